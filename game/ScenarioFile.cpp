/*
 * Turns a JSON list of actors into actors standing in the running world. Read checks the form of
 * each entry and needs no world. Place then makes two passes: the first holds every entry against
 * its template, the grid and the entries before it, and the second makes the actors. A scenario
 * refused in the first pass has therefore placed nothing.
 */
#include "game/ScenarioFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include "actors/ActorManager.h"
#include "actors/GameActor.h"
#include "game/GameController.h"
#include "engine/AssetPacks.h"
#include "engine/Debug.h"
#include "engine/JsonRead.h"
#include "engine/MessageText.h"
#include "world/WorldManager.h"

namespace {

constexpr const char* kPack = "sactors";
// Compared with the template's English actor name, not with the "template" field of an entry.
constexpr const char* kCommandCenter = "Command Center";
// Far beyond any grid, yet small enough that tile arithmetic cannot overflow.
constexpr long long kFarTile = 1000000;
constexpr double kFarWorld = 500000;

// A field outside this list is refused, so a misspelt one shows up as an error and is not quietly
// ignored.
const std::set<std::string>& KnownFields() {
  static const std::set<std::string> fields = {"template", "tileX", "tileY", "worldX", "worldZ", "level", "hp"};
  return fields;
}

// Takes whole numbers only: 3.0 is refused, as JSON holds it as a float. The callers' limits all
// fit an int, so the cast below loses nothing, and out stays untouched on failure.
bool WholeNumber(const nlohmann::json& v, long long low, long long high, int& out) {
  if (!v.is_number_integer()) return false;
  // Must come before the signed read: 18446744073709551615 would turn into -1 there and pass as a
  // tile.
  if (v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(high)) return false;
  long long n = v.get<long long>();
  if (n < low || n > high) return false;
  out = static_cast<int>(n);
  return true;
}

bool WorldNumber(const nlohmann::json& v, float& out) {
  if (!v.is_number()) return false;
  double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > kFarWorld) return false;
  out = static_cast<float>(d);
  return true;
}

// Reads one entry; the message names the field and what it holds.
bool ReadEntry(const nlohmann::json& a, ScenarioFile::Entry& e, std::string& error) {
  // Each failure sets the message and returns false in one statement through the comma. Messages
  // start with a verb because Read puts the actor's index in front, as in: actor 2 needs a
  // "template" name.
  if (!a.is_object()) return error = "is " + engine::MessageText::Dump(a) + ", not an object", false;
  for (const auto& [key, value] : a.items()) {
    if (KnownFields().count(key)) continue;
    // A bare x, y or z could mean a tile or a world position, so the message asks for one of the
    // clear names.
    if (key == "x" || key == "z" || key == "y")
      return error = "has \"" + key + "\": give a tile as \"tileX\"/\"tileY\" or a world position as \"worldX\"/\"worldZ\"", false;
    return error = "has an unknown field \"" + engine::MessageText::Cut(key) + "\"", false;
  }
  if (!a.contains("template") || !a["template"].is_string() || a["template"].get<std::string>().empty())
    return error = "needs a \"template\" name", false;
  e.templateName = a["template"].get<std::string>();
  // One field of a pair is enough to choose the kind; the loops below then demand the other. With
  // tileX alone the message is: needs "tileY" too.
  bool tile = a.contains("tileX") || a.contains("tileY");
  bool world = a.contains("worldX") || a.contains("worldZ");
  if (tile && world) return error = "gives both a tile and a world position; give one", false;
  // Hit points alone, for the base's own Command Center that already stands.
  e.baseCenter = !tile && !world && a.contains("hp") && !a.contains("level");
  // Hit points together with a level, but no place, end up here, as the level rules out the
  // Command Center form.
  if (!tile && !world && !e.baseCenter)
    return error = "needs a tile (\"tileX\", \"tileY\") or a world position (\"worldX\", \"worldZ\")", false;
  e.onTile = tile;
  for (const char* f : {"tileX", "tileY"}) {
    if (!tile) break;
    // The character after "tile" is at index 4 and tells the two fields apart; after "world" it is
    // at index 5.
    int& out = f[4] == 'X' ? e.tileX : e.tileY;
    if (!a.contains(f)) return error = std::string("needs \"") + f + "\" too", false;
    if (!WholeNumber(a[f], -kFarTile, kFarTile, out))
      return error = std::string("has \"") + f + "\": " + engine::MessageText::Dump(a[f]) + ", wanted a whole number (a tile of the grid)", false;
  }
  for (const char* f : {"worldX", "worldZ"}) {
    if (!world) break;
    float& out = f[5] == 'X' ? e.worldX : e.worldZ;
    if (!a.contains(f)) return error = std::string("needs \"") + f + "\" too", false;
    if (!WorldNumber(a[f], out)) return error = std::string("has \"") + f + "\": " + engine::MessageText::Dump(a[f]) + ", wanted a number", false;
  }
  e.level = 1;
  // The limit of 1000 is only a coarse one. The template's own highest level is known in Place,
  // which checks it again.
  if (a.contains("level") && !WholeNumber(a["level"], 1, 1000, e.level))
    return error = "has \"level\": " + engine::MessageText::Dump(a["level"]) + ", wanted a whole number from 1", false;
  if (a.contains("hp") && !WholeNumber(a["hp"], 1, 1000000000, e.hp))
    return error = "has \"hp\": " + engine::MessageText::Dump(a["hp"]) + ", wanted a whole number from 1", false;
  return true;
}

// The tiles an actor of this template would hold with its anchor on (x, y).
template <typename Visit>
void ForFootprint(const GameActor& a, int x, int y, Visit&& visit) {
  // Both ends are included: offsets from -1 to 1 around x = 10 visit columns 9, 10 and 11.
  for (int row = y + a.SizeMinY(); row <= y + a.SizeMaxY(); ++row)
    for (int col = x + a.SizeMinX(); col <= x + a.SizeMaxX(); ++col) visit(col, row);
}

std::string TileText(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

}  // namespace

int ScenarioFile::TemplateMaxLevel(const GameActor& actor) { return actor.LevelCount(); }

// The first bad entry refuses the whole list. An empty list is valid and gives no entries.
std::optional<std::vector<ScenarioFile::Entry>> ScenarioFile::Read(const nlohmann::json& list, std::string& error) {
  if (!list.is_array()) return error = "a scenario is a list of actors, [{\"template\": ...}, ...]", std::nullopt;
  std::vector<Entry> entries(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    std::string why;
    if (!ReadEntry(list[i], entries[i], why)) return error = "actor " + std::to_string(i) + " " + why, std::nullopt;
  }
  return entries;
}

std::optional<std::vector<ScenarioFile::Entry>> ScenarioFile::ReadFile(const std::string& path, std::string& error) {
  std::optional<nlohmann::json> j = engine::JsonRead::ReadFile(path, engine::JsonRead::kMaxFileBytes, error);
  if (!j) return error = "scenario " + path + ": " + error, std::nullopt;
  auto entries = Read(*j, error);
  if (!entries) error = "scenario " + path + ": " + error;
  return entries;
}

bool ScenarioFile::Place(const std::vector<Entry>& entries, std::string& error) {
  WorldManager* world = WorldManager::WorldMgr;
  if (!world) return error = "there is no world to place the scenario in", false;
  GameActor* baseCenter = GameController::GameCtr ? GameController::GameCtr->CommandCenter() : nullptr;
  // A fallen Command Center does not count, so a scenario may then bring a new one. The flag is
  // also set by an entry that brings one, which refuses a second in the same list.
  bool haveCenter = baseCenter != nullptr && baseCenter->CurrHP() > 0;
  // Tiles claimed by earlier entries, ground and air apart, as the grid keeps them.
  std::set<std::pair<int, int>> claimed[2];
  std::vector<engine::Vector3> positions;
  std::vector<Entry> placed;  // the entries that make actors
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    std::string where = "actor " + std::to_string(i) + " (" + engine::MessageText::Cut(e.templateName) + ") ";
    const engine::GameObject* tmpl = engine::AssetPacks::LoadAsset(kPack, e.templateName);
    const GameActor* actor = tmpl ? tmpl->GetComponent<GameActor>() : nullptr;
    if (!tmpl) return error = where + "has no template in the " + kPack + " pack", false;
    if (!actor) return error = where + "is not an actor template", false;
    if (e.baseCenter) {
      // This form changes the center that already stands, so it needs one with hit points left. It
      // makes no actor and claims no tiles.
      if (actor->ActorName(LanguageKey::English) != kCommandCenter || !baseCenter || baseCenter->CurrHP() <= 0)
        return error = where + "gives no tile: only the base's standing Command Center may be given by its hit points alone", false;
      continue;
    }
    // placed and positions grow together, one element for each entry that passes, so the second
    // pass can use one index for both.
    placed.push_back(e);
    int maxLevel = TemplateMaxLevel(*actor);
    if (e.level > maxLevel)
      return error = where + "has level " + std::to_string(e.level) +
                     (maxLevel == 1 ? "; it has level 1 only" : "; its levels are 1 to " + std::to_string(maxLevel)),
             false;
    if (actor->ActorName(LanguageKey::English) == kCommandCenter) {
      if (haveCenter) return error = where + "would be a second Command Center (a base has one only)", false;
      haveCenter = true;
    }
    // A world position is turned into a tile only to check the footprint; the actor itself is put
    // at the exact position given.
    int x = e.onTile ? e.tileX : world->TileXOf(e.worldX);
    int y = e.onTile ? e.tileY : world->TileYOf(e.worldZ);
    std::string problem;
    ForFootprint(*actor, x, y, [&](int col, int row) {
      // The visit cannot be broken off, so the first problem is kept and the remaining tiles are
      // skipped.
      if (!problem.empty()) return;
      const WorldManager::TileInfo* tile = world->GetTileInfo(col, row);
      if (!tile) {
        problem = "stands off the grid: tile " + TileText(col, row) + " is outside 0.." +
                  std::to_string(world->TileXCount() - 1) + " x 0.." + std::to_string(world->TileYCount() - 1);
        return;
      }
      const auto& holders = actor->IsAir() ? tile->airActors : tile->actors;
      // IsAir picks set 0 for ground or 1 for air, and insert reports false for a tile already
      // claimed. Two ground actors three tiles wide, centred on columns 10 and 12 of one row, hold
      // 9 to 11 and 11 to 13, so the second is refused at column 11.
      if (!holders.empty() || !claimed[actor->IsAir()].insert({col, row}).second)
        problem = "stands on tile " + TileText(col, row) + ", which " +
                  (holders.empty() ? std::string("an earlier actor of the scenario holds")
                                   : AsGameActor(holders.front())->ActorName(LanguageKey::English) + " holds");
    });
    if (!problem.empty()) return error = where + problem, false;
    engine::Vector3 position =
        e.onTile ? world->GetCenterPosition(x, y) : engine::Vector3{e.worldX, 0, e.worldZ};
    positions.push_back(position);
  }
  // Waits until all entries have passed, so a refused scenario leaves the center as it was. Hit
  // points above full are held to full: 900 on a center with 500 gives 500.
  for (const Entry& e : entries)
    if (e.baseCenter) baseCenter->CurrHP(std::min(e.hp, baseCenter->HP()));
  for (size_t i = 0; i < placed.size(); ++i) {
    engine::GameObject* object = ActorManager::Instance()->ActiveActor(kPack, placed[i].templateName, positions[i],
                                                                       engine::Quaternion::identity());
    GameActor* actor = object ? object->GetComponent<GameActor>() : nullptr;
    if (!actor) return error = "actor " + std::to_string(i) + " (" + placed[i].templateName + ") cannot be made", false;
    // The level has to be set before the hit points, as the full value they are held to comes from
    // it.
    actor->Init(placed[i].level, 0);
    // Full hit points depend on the level, known only now: more than full is held to full.
    if (placed[i].hp > actor->HP())
      engine::Debug::LogWarning("scenario actor " + std::to_string(i) + " (" + placed[i].templateName + ") has \"hp\": " +
                                std::to_string(placed[i].hp) + ", more than its full " + std::to_string(actor->HP()) +
                                "; it starts at full");
    // Hit points given in a file are at least 1; a value of 0 leaves the actor with what Init gave
    // it.
    if (placed[i].hp > 0) actor->CurrHP(std::min(placed[i].hp, actor->HP()));
    world->AddActor(actor, true);
  }
  return true;
}

// Place runs only after a successful Read, so error keeps the message of the step that failed.
bool ScenarioFile::PlaceScenario(const nlohmann::json& list, std::string& error) {
  auto entries = Read(list, error);
  return entries && Place(*entries, error);
}
