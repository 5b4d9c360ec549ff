/*
 * Stores one game record under a single key of a JSON settings file that also holds other keys.
 * Load and Save both read the file through ReadSettings, whose result separates a missing file,
 * which Save may create, from an unusable one, which Save must leave alone. Record ties them
 * together at the end of a game: it loads the kept record, compares, and saves only a better one.
 * The keptToFile flag holds for the whole process and turns off writing but not reading.
 */
#include "campaign/PlayerBest.h"

#include <string>

#include "campaign/SaveFile.h"
#include "engine/Application.h"
#include "engine/Debug.h"

namespace {

// A settings file is small; anything larger is no settings file of ours.
constexpr std::size_t kMaxSettingsBytes = 1 << 20;
constexpr const char* kKey = "best";

enum class Read { Missing, Object, Unusable };

// The settings file's whole object, when it holds one.
Read ReadSettings(nlohmann::json& object, std::string& problem) {
  std::error_code ec;
  if (!std::filesystem::exists(PlayerBest::Path(), ec)) return Read::Missing;
  auto bytes = SaveFile::Read(PlayerBest::Path(), kMaxSettingsBytes, problem);
  if (!bytes) return Read::Unusable;
  // With exceptions turned off, a parse error comes back as a discarded value, which is told apart
  // below from valid JSON of another kind, such as an array.
  object = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (object.is_object()) return Read::Object;
  problem = object.is_discarded() ? "not valid JSON" : "not a JSON object";
  return Read::Unusable;
}

}  // namespace

std::filesystem::path PlayerBest::Path() { return engine::Application::ConfigPath() / "settings.json"; }

std::optional<GameRecord> PlayerBest::Load() {
  nlohmann::json settings;
  std::string problem;
  Read read = ReadSettings(settings, problem);
  if (read == Read::Unusable) {
    engine::Debug::LogWarning("settings at " + Path().string() + " cannot be read (" + problem + "); no best is known");
    return std::nullopt;
  }
  // The key is looked for first because operator[] on a non-const object would insert a null for a
  // missing one.
  if (read == Read::Missing || !settings.contains(kKey)) return std::nullopt;
  GameRecord best;
  if (!GameRecord::FromJson(settings[kKey], best)) {
    engine::Debug::LogWarning("settings at " + Path().string() + ": \"best\" is " + settings[kKey].dump() +
                              ", not {\"waves\", \"seconds\", \"kills\"} of whole numbers; no best is known");
    return std::nullopt;
  }
  return best;
}

namespace {
bool keptToFile = true;
}  // namespace

void PlayerBest::SetKept(bool kept) { keptToFile = kept; }

bool PlayerBest::Save(const GameRecord& best) {
  if (!keptToFile) return true;  // kept for this run's end window only
  nlohmann::json settings = nlohmann::json::object();
  std::string problem;
  // A missing file passes this test and leaves settings as the empty object, so the first save
  // creates a file with only this key.
  if (ReadSettings(settings, problem) == Read::Unusable) {
    // Writing would lose whatever else the player keeps there.
    engine::Debug::LogError("settings at " + Path().string() + " cannot be read (" + problem +
                            "); the best is not kept until the file is mended or removed");
    return false;
  }
  settings[kKey] = best.ToJson();
  std::string text = settings.dump(2) + "\n";
  std::string error;
  if (!SaveFile::Replace(Path(), {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error)) {
    engine::Debug::LogError("cannot keep the best in " + Path().string() + ": " + error);
    return false;
  }
  return true;
}

GameRecord PlayerBest::Record(const GameRecord& game, bool& newBest) {
  std::optional<GameRecord> kept = Load();
  // An unusable file also loads as nothing, so the game then counts as a new best and is returned,
  // though Save refuses to write it.
  newBest = !kept || game.Beats(*kept);
  if (!newBest) return *kept;
  if (Save(game)) engine::Debug::Log("a new best: " + game.ToJson().dump() + ", kept in " + Path().string());
  return game;
}
