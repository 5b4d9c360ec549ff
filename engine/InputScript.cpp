/*
 * Turns a JSON list of events into a checked script sorted by frame, and plays it into Input.
 * FromJson does the checking: it refuses the whole list at the first bad event, and copies what a
 * recording adds (times, hashes, end frame, first screen size, flags) into members of their own.
 * Feed relies on those checks when it reads the stored events, so a new input field needs its name
 * in KnownField, a check in FromJson and its handling in Feed. Feed and Locate are const but write
 * to the mutable failure and located, where the caller finds the outcome. Widget paths go through
 * clickTarget, which has to be set before Feed meets one.
 */
#include "engine/InputScript.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/CameraMath.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/JsonRead.h"
#include "engine/MessageText.h"

namespace engine {
namespace {

// Read in both directions, by KeyByName and by KeyName, so a name or a key must stand here only
// once. Letters and digits are worked out from their codes instead.
constexpr std::pair<const char*, KeyCode> kNamedKeys[] = {
    {"Escape", KeyCode::Escape}, {"Return", KeyCode::Return}, {"Space", KeyCode::Space},
    {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab}, {"Delete", KeyCode::Delete},
    {"Left", KeyCode::LeftArrow}, {"Right", KeyCode::RightArrow}, {"Up", KeyCode::UpArrow},
    {"Down", KeyCode::DownArrow}, {"Shift", KeyCode::LeftShift}, {"Control", KeyCode::LeftControl},
    {"RightShift", KeyCode::RightShift}, {"RightControl", KeyCode::RightControl},
    {"F11", KeyCode::F11}, {"PageUp", KeyCode::PageUp}, {"PageDown", KeyCode::PageDown},
    {"Pause", KeyCode::Pause}, {"Plus", KeyCode::Plus}, {"Minus", KeyCode::Minus}, {"Home", KeyCode::Home},
    {"F1", KeyCode::F1}};

// Counts on A to Z and Alpha0 to Alpha9 standing in unbroken order in KeyCode: "E" is A + 4, "7"
// is Alpha0 + 7. Case matters, so "e" is no key.
std::optional<KeyCode> KeyByName(const std::string& name) {
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
  for (auto& [n, k] : kNamedKeys)
    if (name == n) return k;
  return std::nullopt;
}

std::optional<TouchPhase> PhaseByName(const std::string& name) {
  if (name == "Began") return TouchPhase::Began;
  if (name == "Moved") return TouchPhase::Moved;
  if (name == "Stationary") return TouchPhase::Stationary;
  if (name == "Ended") return TouchPhase::Ended;
  if (name == "Canceled") return TouchPhase::Canceled;
  return std::nullopt;
}

// A name missing here makes FromJson refuse the event, so a misspelt field is reported rather than
// ignored.
bool KnownField(const std::string& name) {
  static const char* const fields[] = {"frame", "mouse",  "ground", "button", "down",      "key",
                                       "scroll", "text",  "touches", "click", "locate",   "dt",
                                       "screen", "stateHash", "end", "recorded"};
  for (const char* f : fields)
    if (name == f) return true;
  return false;
}

// Takes an array of exactly two numbers. On anything else, null included, out keeps its old value.
// FromJson uses it as a plain test and drops the point.
bool ReadVec2(const nlohmann::json& j, Vector2& out) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>()};
  return true;
}

// Where a point of the ground [x, z] is on the screen through the main camera now: a script
// aims at things on the map wherever the camera stands, not at pixels.
Vector2 GroundOnScreen(const nlohmann::json& point) {
  Vector2 v;
  const Camera* camera = Camera::main();
  // Without a main camera there is nothing to project through, so the answer is where the mouse
  // already is. Locate asks for the camera itself first, to report null instead of this fallback.
  if (!camera || !ReadVec2(point, v)) return Input::mousePosition();
  // The second number of the script's point is the world z, and the ground is the plane y = 0:
  // [1.0, 0.5] becomes (1, 0, 0.5).
  Vector3 at = WorldToScreenPoint(*camera, {v.x, 0, v.y});
  return {at.x, at.y};
}

}  // namespace

std::optional<InputScript> InputScript::FromJson(const nlohmann::json& list, std::string& error) {
  if (!list.is_array()) return error = "an input script is a list of events", std::nullopt;
  InputScript script;
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& e = list[i];
    std::string where = "input event " + std::to_string(i) + ": ";
    // Comes before the other tests because reading a missing key of a const JSON object with [] is
    // undefined; the later tests ask contains first for the same reason.
    if (!e.is_object() || !e.contains("frame") || !e["frame"].is_number_integer())
      return error = where + "needs a whole \"frame\"", std::nullopt;
    Vector2 v;
    for (const auto& [field, value] : e.items())
      if (!KnownField(field)) return error = where + "unknown field \"" + MessageText::Cut(field) + "\"", std::nullopt;
    if (e.contains("mouse") && !ReadVec2(e["mouse"], v)) return error = where + "\"mouse\" is [x, y]", std::nullopt;
    if (e.contains("ground") && !ReadVec2(e["ground"], v))
      return error = where + "\"ground\" is a point of the ground [x, z]", std::nullopt;
    if (e.contains("mouse") && e.contains("ground"))
      return error = where + "gives both \"mouse\" and \"ground\"; give one", std::nullopt;
    // Feed dereferences the result of KeyByName without a test, so an unknown name has to stop
    // here.
    if (e.contains("key") && (!e["key"].is_string() || !KeyByName(e["key"].get<std::string>())))
      return error = where + "unknown key " + MessageText::Dump(e["key"]), std::nullopt;
    if (e.contains("click") && (!e["click"].is_string() || e["click"].get<std::string>().empty()))
      return error = where + "\"click\" is a widget path such as \"Lobby/Play\"", std::nullopt;
    if (e.contains("locate") && !(e["locate"].is_string() && !e["locate"].get<std::string>().empty()) &&
        !ReadVec2(e["locate"], v))
      return error = where + "\"locate\" is a widget path or a point of the ground [x, z]", std::nullopt;
    if (e.contains("button") && !(e["button"].is_number_integer() && e["button"].get<long long>() >= 0 &&
                                  e["button"].get<long long>() <= 2))
      return error = where + "\"button\" is 0, 1 or 2, not " + MessageText::Dump(e["button"]), std::nullopt;
    if (e.contains("down") && !e["down"].is_boolean())
      return error = where + "\"down\" is true or false, not " + MessageText::Dump(e["down"]), std::nullopt;
    if (e.contains("scroll") && !e["scroll"].is_number())
      return error = where + "\"scroll\" is a number, not " + MessageText::Dump(e["scroll"]), std::nullopt;
    if (e.contains("text") && !e["text"].is_string())
      return error = where + "\"text\" is a string, not " + MessageText::Dump(e["text"]), std::nullopt;
    if (e.contains("touches")) {
      if (!e["touches"].is_array()) return error = where + "\"touches\" is a list", std::nullopt;
      // The two ReadVec2 results must differ, so a touch with two valid points or with none is
      // refused. The phase is tested for being a string first, because value() with a string
      // default throws on another type. A missing id counts as 0 and a missing phase as "Began",
      // the same defaults Feed uses.
      for (const auto& t : e["touches"])
        if (!t.is_object() ||
            !(ReadVec2(t.value("position", nlohmann::json()), v) != ReadVec2(t.value("ground", nlohmann::json()), v)) ||
            !(t.value("id", nlohmann::json(0)).is_number_integer()) ||
            !t.value("phase", nlohmann::json("Began")).is_string() ||
            !PhaseByName(t.value("phase", std::string("Began"))))
          return error = where + "a touch is {\"id\": n, \"position\": [x, y] or \"ground\": [x, z], \"phase\": \"Began\"}",
                 std::nullopt;
    }
    // Zero is refused because FrameTime returns 0 to say that no time is given.
    if (e.contains("dt") && !(e["dt"].is_number() && e["dt"].get<double>() > 0 && e["dt"].get<double>() <= 10))
      return error = where + "\"dt\" is a frame time in seconds above 0 and at most 10, not " + e["dt"].dump(), std::nullopt;
    if (e.contains("screen") && !(e["screen"].is_array() && e["screen"].size() == 2 && e["screen"][0].is_number_integer() &&
                                  e["screen"][1].is_number_integer() && e["screen"][0].get<long long>() >= 1 &&
                                  e["screen"][1].get<long long>() >= 1 && e["screen"][0].get<long long>() <= 16384 &&
                                  e["screen"][1].get<long long>() <= 16384))
      return error = where + "\"screen\" is [width, height] in pixels, not " + e["screen"].dump(), std::nullopt;
    if (e.contains("stateHash") && !(e["stateHash"].is_string() && e["stateHash"].get<std::string>().size() == 16 &&
                                     e["stateHash"].get<std::string>().find_first_not_of("0123456789abcdef") ==
                                         std::string::npos))
      return error = where + "\"stateHash\" is 16 hexadecimal digits, not " + e["stateHash"].dump(), std::nullopt;
    // Tied to a state hash, so that endFrame names a frame that has one.
    if (e.contains("end") && !(e["end"] == true && e.contains("stateHash")))
      return error = where + "\"end\" is true, on the last state hash", std::nullopt;
    if (e.contains("recorded") && !e["recorded"].is_object())
      return error = where + "\"recorded\" is an object of the flags a recording was made with", std::nullopt;
    // Compared as long long before the narrowing to int below: a frame of 3000000000 would not fit
    // there.
    if (e["frame"].get<long long>() < 0 || e["frame"].get<long long>() > 1000000000)
      return error = where + "\"frame\" is out of range: " + MessageText::Dump(e["frame"]), std::nullopt;
    int frame = e["frame"].get<int>();
    if (e.contains("dt")) script.frameTimes.emplace_back(frame, e["dt"].get<float>());
    if (e.contains("stateHash")) script.hashes.emplace_back(frame, e["stateHash"].get<std::string>());
    if (e.contains("end")) script.endFrame = std::max(script.endFrame, frame);
    if (e.contains("recorded")) script.recorded = e["recorded"];
    // The events are not sorted yet, so the earliest size is picked here: sizes at frames 5 and
    // then 1 leave the one of frame 1. At equal frames the first listed stays.
    if (e.contains("screen") && (!script.firstScreen || frame < script.firstScreenFrame)) {
      script.firstScreen = std::pair{e["screen"][0].get<int>(), e["screen"][1].get<int>()};
      script.firstScreenFrame = frame;
    }
    script.events.emplace_back(frame, e);
  }
  // Feed and FrameTime use binary searches and need this order. Stable sorting keeps the events of
  // one frame as listed, so a press written before its release is also fed before it.
  std::stable_sort(script.events.begin(), script.events.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::stable_sort(script.frameTimes.begin(), script.frameTimes.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::stable_sort(script.hashes.begin(), script.hashes.end(), [](auto& a, auto& b) { return a.first < b.first; });
  return script;
}

// Reading and checking can both fail, and both reasons get the path in front, since neither
// JsonRead nor FromJson names the file.
std::optional<InputScript> InputScript::FromFile(const std::string& path, std::string& error) {
  std::optional<nlohmann::json> j = JsonRead::ReadFile(path, JsonRead::kMaxFileBytes, error);
  if (!j) return error = "input script " + path + ": " + error, std::nullopt;
  auto script = FromJson(*j, error);
  if (!script) error = "input script " + path + ": " + error;
  return script;
}

const char* InputScript::KeyName(KeyCode key) {
  // Built once and kept until the program ends, so the returned pointers stay valid. Letters take
  // places 0 to 25 and digits 26 to 35: Alpha3 is found at 29.
  static const std::array<std::string, 36> single = [] {
    std::array<std::string, 36> names;
    for (int i = 0; i < 26; ++i) names[static_cast<size_t>(i)] = std::string(1, static_cast<char>('A' + i));
    for (int i = 0; i < 10; ++i) names[static_cast<size_t>(26 + i)] = std::string(1, static_cast<char>('0' + i));
    return names;
  }();
  int k = static_cast<int>(key);
  if (k >= static_cast<int>(KeyCode::A) && k <= static_cast<int>(KeyCode::Z))
    return single[static_cast<size_t>(k - static_cast<int>(KeyCode::A))].c_str();
  if (k >= static_cast<int>(KeyCode::Alpha0) && k <= static_cast<int>(KeyCode::Alpha9))
    return single[static_cast<size_t>(26 + k - static_cast<int>(KeyCode::Alpha0))].c_str();
  for (auto& [n, named] : kNamedKeys)
    if (named == key) return n;
  return "";
}

float InputScript::FrameTime(int frame) const {
  // Finds the first entry after the frame and steps back one. With entries (1, 0.0166) and (40,
  // 0.033), frame 39 gets 0.0166, frame 40 gets 0.033, and frame 0 gets 0. Of two entries for one
  // frame, the later listed counts.
  auto it = std::upper_bound(frameTimes.begin(), frameTimes.end(), frame, [](int f, auto& e) { return f < e.first; });
  return it == frameTimes.begin() ? 0.0f : std::prev(it)->second;
}

void InputScript::Feed(int frame) const {
  // Only events of exactly this frame are fed: a frame number that is passed over loses its
  // events, and one given twice plays them twice.
  auto it = std::lower_bound(events.begin(), events.end(), frame, [](auto& e, int f) { return e.first < f; });
  for (; it != events.end() && it->first == frame; ++it) {
    const nlohmann::json& e = it->second;
    Vector2 v;
    // The fields of one event act in the order of these lines, not of the JSON text. The pointer
    // moves before a button changes, so an event with both "mouse" and "button" presses at the new
    // place.
    if (e.contains("screen") && appliesScreen) Screen::SetSize(e["screen"][0].get<int>(), e["screen"][1].get<int>());
    if (e.contains("mouse") && ReadVec2(e["mouse"], v)) Input::SetMousePosition(v);
    if (e.contains("ground")) Input::SetMousePosition(GroundOnScreen(e["ground"]));
    // Without "down" the event is a press; a release has to say "down": false.
    if (e.contains("button")) Input::SetMouseButton(e["button"].get<int>(), e.value("down", true));
    if (e.contains("key")) Input::SetKey(*KeyByName(e["key"].get<std::string>()), e.value("down", true));
    if (e.contains("scroll")) Input::AddScroll(e["scroll"].get<float>());
    if (e.contains("text")) Input::AddText(e["text"].get<std::string>());
    if (e.contains("click")) {
      std::string path = e["click"].get<std::string>();
      std::optional<Vector2> at = clickTarget ? clickTarget(path) : std::nullopt;
      if (!at) {
        // The first failure is kept, as later ones may only follow from it. The continue leaves
        // out the rest of this event, but the other events of the frame are still fed after Quit.
        if (failure.empty()) failure = "frame " + std::to_string(frame) + ": no open widget \"" + MessageText::Cut(path) + "\" to click";
        Application::Quit();
        continue;
      }
      // Down and up in one frame: the interface sees a whole click at that point.
      Input::SetMousePosition(*at);
      Input::SetMouseButton(0, true);
      Input::SetMouseButton(0, false);
    }
    if (e.contains("locate")) Locate(frame, e["locate"]);
    if (e.contains("touches")) {
      std::vector<Touch> touches;
      for (const auto& t : e["touches"]) {
        Touch touch;
        touch.fingerId = t.value("id", 0);
        // FromJson let the touch through only with one valid point, so "ground" is present
        // whenever "position" cannot be read.
        if (!ReadVec2(t.value("position", nlohmann::json()), touch.position)) touch.position = GroundOnScreen(t["ground"]);
        touch.phase = *PhaseByName(t.value("phase", std::string("Began")));
        touches.push_back(touch);
      }
      Input::SetTouches(std::move(touches));
    }
  }
}

void InputScript::Locate(int frame, const nlohmann::json& what) const {
  std::optional<Vector2> at;
  Vector2 v;
  if (what.is_string()) {
    if (clickTarget) at = clickTarget(what.get<std::string>());
  } else if (ReadVec2(what, v) && Camera::main()) {
    at = GroundOnScreen(what);
  }
  // Stays null when the widget or the camera is not there, so each "locate" event yields one
  // entry, found or not.
  nlohmann::json where = nullptr;
  if (at) where = {at->x, at->y};
  located.push_back({{"frame", frame}, {"locate", what}, {"at", where}});
}

}  // namespace engine
