#include "core/DirectWorldStart.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>

#include "actors/ActorManager.h"
#include "actors/GameActor.h"
#include "core/GameController.h"
#include "engine/AssetPacks.h"
#include "presentation/EffectManager.h"
#include "rules/GameSaveState.h"
#include "rules/GameSaveSystem.h"
#include "engine/Debug.h"
#include "engine/Runtime.h"
#include "rules/PlayerInfo.h"
#include "rules/ZombieFactory.h"
#include "world/WorldManager.h"

namespace {

constexpr const char* kWorldPacks[] = {"effects", "sactors", "scenes", "sounds", "gui", "shaders"};

double Rounded(double v) { return std::round(v * 1000.0) / 1000.0; }

}  // namespace

bool DirectWorldStart::NewGame() { return Start(""); }

bool DirectWorldStart::LoadGame(const std::string& name) { return Start(name); }

bool DirectWorldStart::Start(const std::string& loadName) {
  engine::AssetPacks::SetFolder("/AssetBundles/Linux/");
  if (!engine::AssetPacks::IsInitialized()) engine::AssetPacks::Initialize();
  std::optional<GameSaveSystem::SaveData> saved;
  if (!loadName.empty()) {
    saved = GameSaveSystem::LoadGame(loadName);
    if (!saved) {
      engine::Debug::LogError("the saved game \"" + loadName + "\" cannot be loaded");
      return false;
    }
  }
  PlayerInfo* player = PlayerInfo::Instance();
  bool entered = false;
  player->ChangeToWorldScene = [&entered] {
    bool ok = true;
    for (const char* pack : kWorldPacks) ok = engine::AssetPacks::LoadPackNow(pack) && ok;
    for (int n = 1; n <= 33; ++n) ok = engine::AssetPacks::LoadPackNow("zombies/zombie" + std::to_string(n)) && ok;
    for (int n = 1; n <= 16; ++n) ok = engine::AssetPacks::LoadPackNow("soldiers/soldier" + std::to_string(n)) && ok;
    if (!ok) return;
    engine::AssetPacks::LoadScene("scenes", "WorldScene");
    entered = GameController::GameCtr != nullptr;
  };
  player->StartGame(loadName);
  player->ChangeToWorldScene = nullptr;
  if (!entered) {
    engine::Debug::LogError("the world cannot be entered: its packs or its scene are missing");
    return false;
  }
  // As world loading does: a clean slate of effects and actors, the saved state, then the
  // controller, which registers the base (only its IsBase actors in a loaded game).
  EffectManager::Instance()->ClearEffects();
  ActorManager::Instance()->DestoryAll();
  if (saved) GameSaveState::Restore(*saved);
  GameController::GameCtr->Init();
  player->IsLodinag = false;  // the loading is over
  return true;
}

bool DirectWorldStart::PlaceScenario(const nlohmann::json& list, std::string& error) {
  if (!list.is_array()) return error = "a scenario is a list of actors", false;
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& a = list[i];
    std::string where = "scenario actor " + std::to_string(i) + ": ";
    if (!a.is_object() || !a.contains("template") || !a["template"].is_string())
      return error = where + "needs a \"template\"", false;
    engine::Vector3 position;
    if (a.contains("tileX") || a.contains("tileY")) {
      if (!a.value("tileX", nlohmann::json()).is_number_integer() || !a.value("tileY", nlohmann::json()).is_number_integer())
        return error = where + "\"tileX\" and \"tileY\" are whole numbers", false;
      position = {(a["tileX"].get<int>() - 50) * 0.5f, 0, (a["tileY"].get<int>() - 50) * 0.5f};
    } else {
      if (!a.value("x", nlohmann::json()).is_number() || !a.value("z", nlohmann::json()).is_number())
        return error = where + "needs \"x\" and \"z\" (or \"tileX\" and \"tileY\")", false;
      position = {a["x"].get<float>(), 0, a["z"].get<float>()};
    }
    int level = a.value("level", 1);
    std::string name = a["template"].get<std::string>();
    engine::GameObject* object =
        ActorManager::Instance()->ActiveActor("sactors", name, position, engine::Quaternion::identity());
    GameActor* actor = object ? object->GetComponent<GameActor>() : nullptr;
    if (!actor) return error = where + "no actor template \"" + name + "\" in sactors", false;
    actor->Init(level, 0);
    if (WorldManager::WorldMgr) WorldManager::WorldMgr->AddActor(actor, true);
  }
  return true;
}

bool DirectWorldStart::PlaceScenarioFile(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) return error = "cannot read scenario " + path, false;
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded()) return error = "scenario " + path + " is not valid JSON", false;
  return PlaceScenario(j, error);
}

nlohmann::json DirectWorldStart::Summary() {
  engine::Runtime& rt = engine::Runtime::Get();
  PlayerInfo* player = PlayerInfo::Instance();
  ActorManager* actors = ActorManager::Instance();
  ZombieFactory* spawner = ZombieFactory::Instance;
  int live = 0;
  for (GameActor* a : actors->activeActors)
    if (a->ActorType() == ActorType::Enemy && a->CurrHP() > 0) ++live;
  GameActor* cc = GameController::GameCtr ? GameController::GameCtr->CommandCenter() : nullptr;
  return {
      {"frames", rt.frameCount()},
      {"time", Rounded(rt.time())},
      {"stage", spawner ? spawner->stage : 0},
      {"isBreakTime", spawner ? spawner->isBreakTime : false},
      {"timer", spawner ? Rounded(spawner->timer) : 0.0},
      {"spawned", spawner ? spawner->SpawnedCount() : 0},
      {"live", live},
      {"kills", player->Kill.value()},
      {"commandCenterHp", cc ? cc->CurrHP() : 0},
      {"actors", actors->activeActors.size()},
      {"spriteUpdateCount", player->SpriteUpdateCount},
      {"energy", player->Energy.value()},
      {"metal", player->Metal.value()},
  };
}
