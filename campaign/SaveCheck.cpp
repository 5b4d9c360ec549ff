/*
 * Brings the values of a loaded save into the ranges the game can hold and logs what it changes
 * through Report. CheckData works on the plain save data, in an order that matters: the corrected
 * stage decides the fallback spawn interval and zombie kinds, and a corrected research level
 * decides its time and price. The remaining checks need the running game. CheckActor and
 * CheckHitPoints leave the saved actor as it is and hand back corrected values, while
 * CheckCurrencies changes PlayerInfo itself. Several ranges come from the GameDatas tables, so
 * those must be loaded first.
 */
#include "campaign/SaveCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <tuple>

#include "actors/GameActor.h"
#include "campaign/SaveFormat.h"
#include "engine/Debug.h"
#include "engine/MessageText.h"
#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"
#include "campaign/ZombieFactory.h"
#include "world/WorldManager.h"

namespace {

// NaN and the infinities get fixed words because a stream's spelling of them varies between
// libraries. Other values print in the stream's short form, 12.5 rather than 12.500000.
std::string Text(float v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  std::ostringstream out;
  out << v;
  return out.str();
}
std::string Text(int v) { return std::to_string(v); }

// How a saved actor is named in the log.
std::string ActorText(const GameSaveSystem::ActorInfo& info) {
  return "actor \"" + engine::MessageText::Cut(info.assetName) + "\" at x " + Text(info.x) + ", z " + Text(info.z);
}

// Brings an int into [low, high], reporting it when it was outside.
void Clamp(std::string_view save, const std::string& field, int& value, int low, int high) {
  // Callers must pass a low that is not above high, since std::clamp is undefined otherwise.
  if (value >= low && value <= high) return;
  int clamped = std::clamp(value, low, high);
  SaveCheck::Report(save, field + " " + Text(value) + " is outside " + Text(low) + " to " + Text(high) +
                              "; set to " + Text(clamped));
  value = clamped;
}

// The same for a float; a value that is not a number takes the fallback.
void Clamp(std::string_view save, const std::string& field, float& value, float low, float high, float fallback) {
  // NaN fails both comparisons and so reaches the correction. std::clamp would hand NaN back
  // unchanged, which is why it needs the fallback; an infinity is simply clamped to the nearer
  // bound.
  if (value >= low && value <= high) return;
  float fixed = std::isnan(value) ? fallback : std::clamp(value, low, high);
  SaveCheck::Report(save, field + " " + Text(value) + " is outside " + Text(low) + " to " + Text(high) +
                              "; set to " + Text(fixed));
  value = fixed;
}

// The highest research level of a type: the first level with no price is not reached by
// research, so the level before it is the last.
int MaxResearchLevel(UpgradeType type) {
  // The limit of 100 ends the search even if the table gives a price for every level.
  int level = 0;
  while (level < 100 && GameDatas::GetUpgradePrice(type, level) > 0) ++level;
  return level;
}

void CheckSpawner(std::string_view save, GameSaveSystem::SaveData& d) {
  // The stage comes first because it is a divisor below and sets the length of the list
  // KindsOfStage builds; a stage of 0 would divide by zero.
  Clamp(save, "stage", d.stage, 1, SaveCheck::kMaxStage);
  // Counters the game only carries from save to save: each within what a game can reach.
  Clamp(save, "zombieCount", d.zombieCount, 0, SaveCheck::kMaxZombieCount);
  Clamp(save, "deleteCount", d.deleteCount, 0, SaveCheck::kMaxZombieCount);
  Clamp(save, "breakCount", d.breakCount, 0, SaveCheck::kMaxStage);
  Clamp(save, "totalBreakCount", d.totalBreakCount, 0, SaveCheck::kMaxStage);
  Clamp(save, "currStage", d.currStage, 0, SaveCheck::kMaxStage);
  Clamp(save, "bossStage", d.bossStage, 0, SaveCheck::kMaxStage);
  // Used only when spawnTime is NaN; a number out of range goes to the nearer bound instead. Stage
  // 2 gives 1 s and stage 4 gives 0.5 s, while stage 1000 gives 0.002 s, which is also the lower
  // bound.
  const float stageInterval = d.stage == 1 ? SaveCheck::kMaxSpawnTime : 1 / (d.stage * 0.5f);
  Clamp(save, "spawnTime", d.spawnTime, SaveCheck::kMaxSpawnTime / SaveCheck::kMaxStage, SaveCheck::kMaxSpawnTime,
        stageInterval);
  Clamp(save, "currSpawnTime", d.currSpawnTime, 0, SaveCheck::kMaxSpawnTime, 0);
  // The timer can't exceed the length of the phase the save is in, so isBreakTime picks the limit.
  // A NaN timer gets the full phase.
  const float phase = d.isBreakTime ? GameDatas::Tables().waves.breakLength : GameDatas::Tables().waves.waveLength;
  Clamp(save, "timer", d.timer, 0, phase, phase);

  auto bad = [](int kind) { return kind < 1 || kind > ZombieFactory::kZombieKinds; };
  auto first = std::find_if(d.zombieIndexs.begin(), d.zombieIndexs.end(), bad);
  const std::string range = " outside 1 to " + Text(ZombieFactory::kZombieKinds);
  // A list with no bad kind is left alone only if it has entries; an empty one goes on to be
  // filled.
  if (first == d.zombieIndexs.end() && !d.zombieIndexs.empty()) return;
  // The text and the count are taken before the erase, which invalidates the iterator first and
  // removes the entries being counted.
  const std::string firstBad = first == d.zombieIndexs.end() ? std::string() : " (the first " + Text(*first) + ")";
  const auto count = std::count_if(d.zombieIndexs.begin(), d.zombieIndexs.end(), bad);
  d.zombieIndexs.erase(std::remove_if(d.zombieIndexs.begin(), d.zombieIndexs.end(), bad), d.zombieIndexs.end());
  if (!d.zombieIndexs.empty()) {
    SaveCheck::Report(save, "zombieIndexs holds " + std::to_string(count) + " kinds" + range + firstBad + "; left out");
    return;
  }
  // Without a kind no zombie would ever come: the kinds a game of this stage has drawn.
  d.zombieIndexs = SaveCheck::KindsOfStage(d.stage);
  // At stage 1, a list of 0 and -1 loses both entries, is reported with a count of 2 and a first
  // bad kind of 0, and becomes 1 to 5. A list that was empty from the start is reported without a
  // count.
  SaveCheck::Report(save, "zombieIndexs holds no zombie kind" + (count ? " but " + std::to_string(count) + range : std::string()) +
                              firstBad + "; given the " + std::to_string(d.zombieIndexs.size()) + " kinds of stage " +
                              Text(d.stage));
}

void CheckResearch(std::string_view save, GameSaveSystem::SaveData& d) {
  for (std::size_t i = 0; i < kSavedResearchCount; ++i) {
    const ResearchRecord& record = kResearchRecords[i];
    GameSaveSystem::UpgradeInfo& u = d.Upgrade(record.type);
    const std::string name = record.name;
    // The level must be corrected before the time and price are looked up, as both depend on it.
    Clamp(save, name + ".Level", u.Level, 0, MaxResearchLevel(record.type));
    Clamp(save, name + ".TimeSec", u.TimeSec, 0, GameDatas::GetUpgradeTime(record.type, u.Level));
    // The price is filled when the laboratory stands; until then it is 0.
    const int price = GameDatas::GetUpgradePrice(record.type, u.Level);
    // Zero is accepted beside the exact price. If the price is 200, a Money of 150 becomes 200 and
    // a Money of 0 stays.
    if (u.Money != 0 && u.Money != price) {
      SaveCheck::Report(save, name + ".Money " + Text(u.Money) + " is not the price of level " + Text(u.Level + 1) +
                                  "; set to " + Text(price));
      u.Money = price;
    }
  }
}

}  // namespace

void SaveCheck::Report(std::string_view saveName, const std::string& what) {
  // The whole line is cleaned, not just the name, since what can carry an actor's asset name from
  // the file. The cast to unsigned char keeps UTF-8 bytes of 0x80 and above from comparing as
  // negative and being replaced.
  std::string line = "the saved game \"" + engine::MessageText::Cut(saveName) + "\": " + what;
  // Names come from the file: no control character may break the line or the terminal.
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  engine::Debug::LogWarning(line);
}

// Stage 3 adds 6 and 7 to the first five, as far as kZombieKinds allows; after that the last kind
// is repeated once per stage. Capping the stage at kMaxStage keeps the list to 1004 entries.
std::vector<int> SaveCheck::KindsOfStage(int stage) {
  std::vector<int> kinds = {1, 2, 3, 4, 5};
  for (int ended = 1; ended < std::min(stage, kMaxStage); ++ended)
    kinds.push_back(std::min(ended + 5, ZombieFactory::kZombieKinds));
  return kinds;
}

void SaveCheck::CheckData(std::string_view save, GameSaveSystem::SaveData& d) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // With the largest int as upper bound, only negative values change here. Energy and Metal meet
  // their real caps in CheckCurrencies.
  Clamp(save, "Kill", d.Kill, 0, kMax);
  Clamp(save, "Energy", d.Energy, 0, kMax);
  Clamp(save, "Metal", d.Metal, 0, kMax);
  CheckSpawner(save, d);
  CheckResearch(save, d);
  auto& actors = d.actorInfos;
  // Cutting the list first also bounds the number of lines the position check below can log.
  if (actors.size() > SaveFormat::kMaxSavedActors) {
    Report(save, "actorInfos holds " + std::to_string(actors.size()) + " actors, more than the " +
                     std::to_string(SaveFormat::kMaxSavedActors) + " a saved game holds; the first are kept");
    actors.resize(SaveFormat::kMaxSavedActors);
  }
  // CheckActor later turns x and z into tile numbers, which a NaN or infinite position doesn't
  // have.
  auto noPosition = [](const GameSaveSystem::ActorInfo& a) { return !std::isfinite(a.x) || !std::isfinite(a.z); };
  for (const GameSaveSystem::ActorInfo& a : actors)
    if (noPosition(a))
      Report(save, ActorText(a) + " has no position; left out");
  actors.erase(std::remove_if(actors.begin(), actors.end(), noPosition), actors.end());
}

// Sets level and exp only when it returns true. Without a world the grid check is skipped. The
// saved z gives the tile's Y.
bool SaveCheck::CheckActor(std::string_view save, const GameSaveSystem::ActorInfo& info, const GameActor& actor,
                           const WorldManager* world, int& level, int& exp) {
  const std::string who = ActorText(info);
  if (world && !world->IsInside(world->TileXOf(info.x), world->TileYOf(info.z))) {
    Report(save, who + " is off the grid; left out");
    return false;
  }
  if (actor.IsBase()) {
    Report(save, who + " is part of the base the world already has; left out");
    return false;
  }
  // A dead actor is dropped rather than clamped, because raising its hit points to 1 would revive
  // it.
  if (info.HP <= 0) {
    Report(save, who + " HP " + Text(info.HP) + " is not alive; left out");
    return false;
  }
  level = info.Level;
  Clamp(save, who + " Level", level, 1, actor.LevelCount());
  exp = info.Exp;
  Clamp(save, who + " Exp", exp, 0, std::numeric_limits<int>::max());
  return true;
}

// With 100 full hit points, a saved 250 becomes 100. The std::max keeps the upper bound at 1 or
// more, so the range stays valid even for a kind with no hit points.
int SaveCheck::CheckHitPoints(std::string_view save, const GameSaveSystem::ActorInfo& info, int fullHitPoints) {
  int hp = info.HP;
  Clamp(save, ActorText(info) + " HP", hp, 1, std::max(1, fullHitPoints));
  return hp;
}

void SaveCheck::CheckCurrencies(std::string_view save) {
  PlayerInfo& p = *PlayerInfo::Instance();
  // Each tuple pairs a currency with its own cap. The amount passes through a plain int because
  // Clamp changes an int in place, and is then written back.
  for (auto [name, value, cap] : {std::tuple{"Energy", &p.Energy, &p.MaxEnergy}, std::tuple{"Metal", &p.Metal, &p.MaxMetal}}) {
    int v = value->value();
    Clamp(save, name, v, 0, cap->value());
    value->value(v);
  }
}
