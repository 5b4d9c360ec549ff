#include "campaign/GameSaveState.h"

#include <climits>
#include <utility>

#include "actors/ActorManager.h"
#include "actors/CommandCenter.h"
#include "actors/GameActor.h"
#include "engine/Debug.h"
#include "rules/PlayerInfo.h"
#include "campaign/SaveCheck.h"
#include "campaign/ZombieFactory.h"
#include "world/WorldManager.h"

namespace {

using SaveData = GameSaveSystem::SaveData;

// The ten research records a save carries, in the order it lists them: the player's record
// and the save's of the same type.
template <typename Saved, typename F>
void ForEachResearch(PlayerInfo& player, Saved& data, F&& f) {
  for (std::size_t i = 0; i < kSavedResearchCount; ++i) {
    UpgradeType type = kResearchRecords[i].type;
    f(*player.GetUpgradeInfo(type), data.Upgrade(type));
  }
}

// The wave spawner's fields a save carries, each under the same name in both.
template <typename T>
struct SpawnerField {
  T ZombieFactory::*spawner;
  T SaveData::*saved;
};
constexpr SpawnerField<float> kSpawnerFloats[] = {
    {&ZombieFactory::spawnTime, &SaveData::spawnTime},
    {&ZombieFactory::currSpawnTime, &SaveData::currSpawnTime},
    {&ZombieFactory::timer, &SaveData::timer},
};
constexpr SpawnerField<int> kSpawnerInts[] = {
    {&ZombieFactory::stage, &SaveData::stage},
    {&ZombieFactory::currStage, &SaveData::currStage},
    {&ZombieFactory::bossStage, &SaveData::bossStage},
    {&ZombieFactory::zombieCount, &SaveData::zombieCount},
    {&ZombieFactory::deleteCount, &SaveData::deleteCount},  // read back, but always written as 0
    {&ZombieFactory::breakCount, &SaveData::breakCount},
    {&ZombieFactory::totalBreakCount, &SaveData::totalBreakCount},
};
constexpr SpawnerField<bool> kSpawnerBools[] = {
    {&ZombieFactory::isBreakTime, &SaveData::isBreakTime},
};

template <typename F>
void ForEachSpawnerField(F&& f) {
  for (const auto& field : kSpawnerFloats) f(field);
  for (const auto& field : kSpawnerInts) f(field);
  for (const auto& field : kSpawnerBools) f(field);
}

}  // namespace

void GameSaveState::Install() {
  GameSaveSystem::SetCapture(&GameSaveState::Capture);
  GameSaveSystem::SetRefusal(&GameSaveState::Refusal);
}

std::string GameSaveState::Refusal() {
  // A save of an ended game would load as a live one with a fresh Command Center.
  if (!ActorManager::Exists()) return {};
  for (GameActor* actor : ActorManager::Instance()->activeActors)
    if (auto* center = dynamic_cast<CommandCenter*>(actor); center && center->IsBase() && center->HasFallen())
      return "the game has ended (the Command Center has fallen)";
  return {};
}

bool GameSaveState::Capture(SaveData& data) {
  ZombieFactory* spawner = ZombieFactory::Instance;
  if (!spawner) return false;
  PlayerInfo& p = *PlayerInfo::Instance();
  data.Version = p.Version;
  data.Kill = p.Kill.value();
  data.Energy = p.Energy.value();
  data.Metal = p.Metal.value();
  data.NuclearTimeSec = 0;
  data.NuclearDelay = false;
  ForEachSpawnerField([&](const auto& field) { data.*field.saved = spawner->*field.spawner; });
  data.deleteCount = 0;
  data.zombieIndexs = spawner->zombieIndexs;
  ForEachResearch(p, data, [](const PlayerInfo::UpgradeInfo& from, GameSaveSystem::UpgradeInfo& u) {
    u.TimeSec = from.TimeSec.value();
    u.IsWait = from.IsWait.value();
    u.Level = from.Level.value();
    u.IsComplete = from.IsComplete.value();
    u.IsClose = from.IsClose.value();
    u.Money = from.Money.value();
  });
  data.Upgrade(UpgradeType::Warrior) = {};
  for (GameActor* actor : ActorManager::Instance()->activeActors) {
    if (!actor) continue;
    engine::GameObject* object = actor->gameObject();
    engine::Vector3 at = object->transform().position();
    GameSaveSystem::AddActor(data, {object->name, object->activeInHierarchy(), actor->IsBase(), actor->CurrHP(),
                                    actor->Level(), actor->LevelExp(), at.x, at.z});
  }
  return true;
}

void GameSaveState::RestoreCounters(const SaveData& data) {
  PlayerInfo& p = *PlayerInfo::Instance();
  p.Kill.value(data.Kill);
  p.Metal.value(data.Metal);
  p.Energy.value(data.Energy);
}

void GameSaveState::RestoreSpawner(const SaveData& data) {
  ZombieFactory* spawner = ZombieFactory::Instance;
  if (!spawner) {
    engine::Debug::LogError("GameSaveState: no wave spawner to restore");
    return;
  }
  ForEachSpawnerField([&](const auto& field) { spawner->*field.spawner = data.*field.saved; });
  // The game's totals so far, as far as the save tells them: its clock, and every zombie
  // made is either killed or among the saved actors (counted as they are placed).
  spawner->timeBefore = ZombieFactory::GameTimeOf(data.stage, data.isBreakTime, data.timer);
  spawner->spawnedBefore = data.Kill;
  spawner->zombieIndexs.insert(spawner->zombieIndexs.end(), data.zombieIndexs.begin(), data.zombieIndexs.end());
}

void GameSaveState::RestoreResearch(const SaveData& data) {
  // Each an observable value, so open windows see the change; in this order.
  ForEachResearch(*PlayerInfo::Instance(), data, [](PlayerInfo::UpgradeInfo& to, const GameSaveSystem::UpgradeInfo& u) {
    to.IsClose.value(u.IsClose);
    to.Level.value(u.Level);
    to.IsComplete.value(u.IsComplete);
    to.IsWait.value(u.IsWait);
    to.Money.value(u.Money);
    to.TimeSec.value(u.TimeSec);
  });
}

bool GameSaveState::RestoreActor(const GameSaveSystem::ActorInfo& info) {
  const std::string& save = PlayerInfo::Instance()->LoadGame;
  engine::GameObject* object = ActorManager::Instance()->ActiveActor("sactors", info.assetName, {info.x, 0, info.z},
                                                                     engine::Quaternion::identity());
  GameActor* actor = object ? object->GetComponent<GameActor>() : nullptr;
  if (!actor) return false;  // the pool has logged it
  int level = 1, exp = 0;
  if (!SaveCheck::CheckActor(save, info, *actor, WorldManager::WorldMgr, level, exp)) {
    ActorManager::Instance()->DisableActor(object);  // back to the pool, never having taken part
    return false;
  }
  actor->Init(level, exp);
  actor->CurrHP(SaveCheck::CheckHitPoints(save, info, actor->CurrHP()));
  ZombieFactory* spawner = ZombieFactory::Instance;
  if (spawner && actor->ActorType() == ActorType::Enemy && spawner->spawnedBefore < INT_MAX) ++spawner->spawnedBefore;
  if (WorldManager::WorldMgr) WorldManager::WorldMgr->AddActor(actor, true);
  return true;
}

void GameSaveState::Restore(const SaveData& data) {
  RestoreCounters(data);
  RestoreSpawner(data);
  RestoreResearch(data);
  for (const GameSaveSystem::ActorInfo& info : data.actorInfos) RestoreActor(info);
  RestoreFinished();
}

void GameSaveState::RestoreFinished() { SaveCheck::CheckCurrencies(PlayerInfo::Instance()->LoadGame); }
