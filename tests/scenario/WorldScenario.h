#pragma once
// A new game on the real packs, entered through the lobby as a player would, for scenario
// tests. Game time counts from the end of the world's loading.
#include <algorithm>
#include <string>
#include <cstdlib>
#include <vector>

#include "actors/ActorManager.h"
#include "actors/GameActor.h"
#include "game/ComponentTypes.h"
#include "game/GameBoot.h"
#include "game/GameController.h"
#include "game/ScenarioFile.h"
#include "engine/Application.h"
#include "engine/AssetPacks.h"
#include "engine/Random.h"
#include "rules/PlayerInfo.h"
#include "campaign/ZombieFactory.h"
#include "support/BuiltPacks.h"
#include "support/EngineTest.h"
#include <nlohmann/json.hpp>

class WorldScenario : public EngineTest {
 protected:
  void SetUp() override {
    Prepare();
    Enter("");
  }
  // The engine with the real packs and the game's components, before anything is booted.
  void Prepare() {
    EngineTest::SetUp();
    engine::Debug::SetEcho(false, false);
    built_packs::UseBuiltData();
    RegisterGameComponents();
    engine::Random::InitState(1);
  }
  // Boots into the lobby and enters the world: a new game for "", else the named save.
  void Enter(const std::string& loadName) {
    std::string error;
    int loadingFrames = 0;
    ASSERT_TRUE(GameBoot::StartWorld(loadName, 1.0f / 30.0f, loadingFrames, error)) << error;
    worldStart = rt().time();
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Debug::SetEcho(false, true);
  }

  static ZombieFactory& Spawner() { return *ZombieFactory::Instance; }
  static int Kills() { return PlayerInfo::Instance()->Kill.value(); }
  static GameActor* CommandCenter() { return GameController::GameCtr->CommandCenter(); }

  static std::vector<GameActor*> LiveZombies() {
    std::vector<GameActor*> out;
    for (GameActor* a : ActorManager::Instance()->activeActors)
      if (a->ActorType() == ActorType::Enemy && a->CurrHP() > 0 && a->gameObject()->activeSelf()) out.push_back(a);
    return out;
  }
  // Places one actor of `name` (a "sactors" template) on tile (x, y) at `level` through the
  // scenario file's rules, and returns it (null, with a failure, when it could not be placed).
  static GameActor* PlaceOn(const std::string& name, int x, int y, int level = 1) {
    nlohmann::json list = nlohmann::json::array({{{"template", name}, {"tileX", x}, {"tileY", y}, {"level", level}}});
    std::string error;
    EXPECT_TRUE(ScenarioFile::PlaceScenario(list, error)) << error;
    for (GameActor* a : ActorManager::Instance()->activeActors)
      if (a->gameObject()->activeInHierarchy() && a->key == "sactors" + name && a->TileX == x && a->TileY == y) return a;
    ADD_FAILURE() << name << " was not placed on (" << x << ", " << y << ")";
    return nullptr;
  }

  // The ring of a tile around the centre tile (50, 50): 0 at the centre.
  static int Ring(const GameActor* a) { return std::max(std::abs(a->TileX - 50), std::abs(a->TileY - 50)); }

  // Seconds the world has run since its loading ended.
  double GameTime() const { return rt().time() - worldStart; }
  // Runs until the game clock reaches t seconds (frames of dt).
  void RunUntil(double t, float dt = 1.0f / 30.0f) const {
    while (GameTime() + 1e-6 < t) rt().Step(dt);
  }

  double worldStart = 0;
};
