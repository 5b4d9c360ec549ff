/*
 * Turns the program's arguments into one set of options and refuses bad ones before a run starts.
 * Parse reads the flags one by one into a fresh object, then has Check judge the combination, so
 * the order of flags on the command line does not matter. ReadFiles is a separate, later step that
 * looks at the disk. Parse and Check hand their message back through error, while ReadFiles prints
 * its own on stderr.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include "campaign/GameSaveSystem.h"
#include "engine/Runtime.h"
#include "engine/MessageText.h"

namespace {

// The platforms the game knows how to behave as (their packs share the Linux build's).
constexpr const char* kPlatforms[] = {"Linux", "Android", "IPhonePlayer"};

// The whole text must be one number: "12" passes, while "12x", "+12", " 12" and an empty text
// fail. A number too large for long long fails through ec.
bool ParseInt(const std::string& text, long long& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Text left over after the number fails, as in "1.5s". The empty test is needed because strtof
// stops at the start of an empty text, which is also its end. strtof also accepts "nan" and "inf",
// so callers must check the range.
bool ParseFloat(const std::string& text, float& out) {
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size();
}

}  // namespace

bool CommandLine::ReadFiles(Files& files) const {
  files = {};
  std::string error;
  std::error_code ec;
  // A folder that does not exist yet passes; only an existing path of another kind is refused. The
  // error_code overloads report trouble without throwing.
  if (!dataDir.empty() && std::filesystem::exists(dataDir, ec) && !std::filesystem::is_directory(dataDir, ec)) {
    std::fprintf(stderr, "ringhold: --data-dir %s is a file, not a folder for saves\n", dataDir.c_str());
    return false;
  }
  if (!screenshot.empty()) {
    // Made absolute first because a bare name such as "shot.png" has an empty parent path; this
    // way its parent is the current folder. Checking now spares a long run that could not write
    // its result at the end.
    std::filesystem::path folder = std::filesystem::absolute(screenshot, ec).parent_path();
    if (!std::filesystem::is_directory(folder, ec)) {
      std::fprintf(stderr, "ringhold: --screenshot %s: there is no folder %s to write it in\n", screenshot.c_str(),
                   folder.c_str());
      return false;
    }
  }
  if (!record.empty()) {
    std::filesystem::path folder = std::filesystem::absolute(record, ec).parent_path();
    if (!std::filesystem::is_directory(folder, ec)) {
      std::fprintf(stderr, "ringhold: --record %s: there is no folder %s to write it in\n", record.c_str(),
                   folder.c_str());
      return false;
    }
  }
  // The assignment inside the condition stores the script in files and tests it at once; an empty
  // result means error holds the reason.
  if (!inputScript.empty() && !(files.input = engine::InputScript::FromFile(inputScript, error))) {
    std::fprintf(stderr, "ringhold: %s\n", error.c_str());
    return false;
  }
  if (!scenario.empty() && !(files.scenario = ScenarioFile::ReadFile(scenario, error))) {
    std::fprintf(stderr, "ringhold: %s\n", error.c_str());
    return false;
  }
  // The save itself says what is wrong with it (the file and the reason, in one line). Its
  // values are checked when the world loads it: the balance tables are not read yet here.
  return load.empty() || GameSaveSystem::ReadGame(load).has_value();
}

// The adjacent literals join into one constant string that the caller must not free. The text is
// not built from Parse's tables, so a new flag has to be added here by hand.
const char* CommandLine::Usage() {
  return "usage: ringhold [options]\n"
         "  --help               show this help and exit\n"
         "  --version            print the version and exit\n"
         "  --headless           run without a window, sound device or real input\n"
         "  --frames N           stop after N frames\n"
         "  --dt SECONDS         fixed frame time (headless default 1/30)\n"
         "  --speed N            headless game speed 1 to 3: each frame runs N steps of --dt\n"
         "  --seed N             seed of the random source\n"
         "  --data-dir DIR       folder for saves (default: XDG data folder/ringhold)\n"
         "  --platform NAME      act as this platform (Linux, Android, IPhonePlayer)\n"
         "  --world              start a new game directly, without the lobby\n"
         "  --gallery            page through every animation, building, effect and icon\n"
         "  --scenario FILE      place actors from a JSON list before the first frame\n"
         "  --save NAME          save the running game under NAME at the end\n"
         "  --load NAME          start from the save NAME\n"
         "  --dump-save FILE     print a save, save list or language file and exit\n"
         "  --input FILE         scripted input for headless runs\n"
         "  --state-hash         add the hash of the whole game state to the headless summary\n"
         "  --autoplay STRATEGY  let the autoplayer play (careful, economy, infantry, or a file)\n"
         "  --record FILE        write every input event of the run, by frame, as an input script\n"
         "  --progress           print figures of the run on stderr each game minute (headless)\n"
         "  --replay-speed X     play a recording (--input) in the window X times as fast (0.25 to 16)\n"
         "  --fullscreen         start in desktop fullscreen\n"
         "  --window-size WxH    the window's size in pixels (default 1280x720)\n"
         "  --renderer software  use SDL's software renderer\n"
         "  --stats              print frame rate and time per part once a second (F3 shows it)\n"
         "  --screenshot PATH    write the last frame as PNG (with --frames)\n";
}

// Accepts both "--flag value" and "--flag=value", and a repeated flag keeps its last value. The
// first problem ends the parse: each "return error = ..., std::nullopt" uses the comma operator to
// store the message and then return nothing.
std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, std::string& error) {
  CommandLine cl;
  // Both tables point into the local cl, so a plain switch or text flag needs only a table entry
  // here and no branch below.
  std::map<std::string, bool*> switches = {
      {"--help", &cl.help},         {"-h", &cl.help},   {"--version", &cl.version},
      {"--headless", &cl.headless}, {"--world", &cl.world}, {"--fullscreen", &cl.fullscreen},
      {"--gallery", &cl.gallery},   {"--state-hash", &cl.stateHash}, {"--stats", &cl.stats},
      {"--progress", &cl.progress},
  };
  std::map<std::string, std::string*> texts = {
      {"--data-dir", &cl.dataDir}, {"--platform", &cl.platform}, {"--scenario", &cl.scenario},
      {"--save", &cl.save},         {"--load", &cl.load},         {"--dump-save", &cl.dumpSave},
      {"--renderer", &cl.renderer}, {"--screenshot", &cl.screenshot}, {"--input", &cl.inputScript},
      {"--autoplay", &cl.autoplay}, {"--record", &cl.record},
  };
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    bool hasInlineValue = false;
    // Splits at the first '=', so the value may contain more of them: "--save=a=b" gives the flag
    // "--save" and the value "a=b". Arguments without the leading "--" stay whole.
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      hasInlineValue = true;
    }
    if (auto s = switches.find(arg); s != switches.end()) {
      if (hasInlineValue) return error = "flag " + arg + " takes no value", std::nullopt;
      *s->second = true;
      continue;
    }
    // The flags with numeric values are named here and again in the chain below. One added only
    // here would be accepted and its value dropped; one added only below would be refused as
    // unknown.
    bool known = texts.count(arg) || arg == "--frames" || arg == "--dt" || arg == "--seed" || arg == "--speed" ||
                 arg == "--window-size" || arg == "--replay-speed";
    if (!known && arg.rfind("-", 0) != 0)
      return error = "unexpected argument \"" + engine::MessageText::Cut(arg) + "\" (every option is a flag, such as --scenario FILE)", std::nullopt;
    // Quotes argv[i] rather than arg, so the message shows the argument as typed, including any
    // "=value" already cut off.
    if (!known) return error = "unknown flag: " + engine::MessageText::Cut(argv[i]), std::nullopt;
    if (!hasInlineValue) {
      if (i + 1 >= argc) return error = "flag " + arg + " needs a value", std::nullopt;
      // Advancing i keeps the loop from reading the value as a flag. The next argument is taken
      // even if it starts with a dash, so "--seed -5" is refused for its range and not as an
      // unknown flag.
      value = argv[++i];
    }
    if (auto t = texts.find(arg); t != texts.end()) {
      // Catches "--save=" and a quoted empty argument. Check relies on this, since it takes an
      // empty text to mean that the flag was not given.
      if (value.empty()) return error = "flag " + arg + " needs a value", std::nullopt;
      *t->second = value;
    } else if (arg == "--frames") {
      long long n = 0;
      // The upper limit also keeps the value within an int for the cast below.
      if (!ParseInt(value, n) || n < 0 || n > 1000000000) return error = "bad value for --frames: " + engine::MessageText::Cut(value), std::nullopt;
      cl.frames = static_cast<int>(n);
    } else if (arg == "--dt") {
      float dt = 0;
      // Written as !(dt > 0) because every comparison with NaN is false, so "nan" is refused here,
      // where dt <= 0 would let it through. The lower limit of --replay-speed uses the same form.
      if (!ParseFloat(value, dt) || !(dt > 0) || dt > 10) return error = "bad value for --dt: " + engine::MessageText::Cut(value), std::nullopt;
      cl.dt = dt;
    } else if (arg == "--speed") {
      long long n = 0;
      if (!ParseInt(value, n) || n < 1 || n > engine::Runtime::kMaxSpeed)
        return error = "bad value for --speed: " + value + " (1, 2 or 3)", std::nullopt;
      cl.speed = static_cast<int>(n);
    } else if (arg == "--replay-speed") {
      float speed = 0;
      if (!ParseFloat(value, speed) || !(speed >= 0.25f) || speed > 16)
        return error = "bad value for --replay-speed: " + value + " (from 0.25 to 16)", std::nullopt;
      cl.replaySpeed = speed;
    } else if (arg == "--window-size") {
      size_t x = value.find('x');
      long long w = 0, h = 0;
      // "1280x720" splits into "1280" and "720". A second 'x' stays in the height, so "1280x720x2"
      // fails in ParseInt. The size limits are tested last, when both numbers have been read.
      if (x == std::string::npos || !ParseInt(value.substr(0, x), w) || !ParseInt(value.substr(x + 1), h) ||
          w < 320 || w > 7680 || h < 240 || h > 4320)
        return error = "bad value for --window-size: " + engine::MessageText::Cut(value) + " (WIDTHxHEIGHT, from 320x240 to 7680x4320)", std::nullopt;
      cl.windowWidth = static_cast<int>(w);
      cl.windowHeight = static_cast<int>(h);
    } else if (arg == "--seed") {
      long long n = 0;
      if (!ParseInt(value, n) || n < 0) return error = "bad value for --seed: " + engine::MessageText::Cut(value), std::nullopt;
      cl.seed = static_cast<unsigned long long>(n);
      // Tells an explicit "--seed 0" from no seed at all, as the field is 0 in both cases.
      cl.seedSet = true;
    }
  }
  // Runs after the last argument, so "--scenario FILE --world" is as good as the reverse order.
  if (!cl.Check(error)) return std::nullopt;
  return cl;
}

// Rules are tried from top to bottom and the first one broken gives the message. Fields still at
// their defaults count as flags not given.
bool CommandLine::Check(std::string& error) const {
  if (!renderer.empty() && renderer != "software" && renderer != "default")
    return error = "bad value for --renderer: " + engine::MessageText::Cut(renderer) + " (software or default)", false;
  if (!platform.empty() && std::find(std::begin(kPlatforms), std::end(kPlatforms), platform) == std::end(kPlatforms))
    return error = "bad value for --platform: " + engine::MessageText::Cut(platform) + " (Linux, Android or IPhonePlayer)", false;
  // Loading a save enters a game just as --world does, so either one satisfies the rules that need
  // a game.
  bool game = world || !load.empty();
  if (!scenario.empty() && !game) return error = "--scenario needs --world (or --load): it places actors in a game", false;
  if (!save.empty() && !game) return error = "--save needs --world (or --load): there is no game to save", false;
  if (gallery && (game || !scenario.empty() || !save.empty()))
    return error = "--gallery shows the art only; it cannot be combined with --world, --load, --scenario or --save", false;
  // Both names go through the same test; the pairs hold pointers to the fields, so the texts are
  // not copied.
  for (auto [flag, name] : {std::pair{"--save", &save}, std::pair{"--load", &load}})
    if (!name->empty() && !GameSaveSystem::IsAcceptedName(*name))
      return error = std::string("bad value for ") + flag + ": \"" + engine::MessageText::Cut(*name) +
                     "\" cannot name a saved game: " + GameSaveSystem::NameProblem(*name), false;
  if (stateHash && !(headless && game)) return error = "--state-hash needs --headless and --world (or --load)", false;
  if (!screenshot.empty() && headless) return error = "--screenshot needs a window; it cannot be combined with --headless", false;
  // A negative frame count means the run has no set end, so there would be no frame to pick for
  // the picture.
  if (!screenshot.empty() && frames < 0) return error = "--screenshot needs --frames N (the frame to save)", false;
  // Zero can only mean that the flag was not given, because Parse refuses values below 1.
  if (speed != 0 && !(headless && game)) return error = "--speed needs --headless and --world (or --load)", false;
  if (stats && headless) return error = "--stats needs a window; it cannot be combined with --headless", false;
  if (!autoplay.empty() && !game) return error = "--autoplay needs --world (or --load): the autoplayer plays a game", false;
  if (!autoplay.empty() && !inputScript.empty())
    return error = "--autoplay and --input both drive the player; give one of them", false;
  // An empty platform passes because it counts as Linux.
  if (!autoplay.empty() && !platform.empty() && platform != "Linux")
    return error = "--autoplay plays with the mouse; it cannot be combined with --platform " + platform, false;
  if (!record.empty() && gallery) return error = "--record records a game; it cannot be combined with --gallery", false;
  if (progress && !headless) return error = "--progress needs --headless", false;
  // 1 is the default, so an explicit "--replay-speed 1" looks the same as no flag and passes
  // without a recording.
  if (replaySpeed != 1 && (headless || inputScript.empty()))
    return error = "--replay-speed needs a window and a recording to replay (--input FILE)", false;
  return true;
}
