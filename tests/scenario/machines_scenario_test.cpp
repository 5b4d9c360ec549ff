// Machines and turrets on the real packs, placed through the scenario file: the tank's blast,
// the battleship's guns and Nemesis lasers, turrets that fight and are upgraded, drones in the
// air, the flame unit's line of fire and the goliath's Ultra Boost.
#include <cmath>
#include <map>

#include "base/GameSettings.h"
#include "actors/Battleship.h"
#include "actors/GameActorLinks.h"
#include "actors/GamePawn.h"
#include "actors/GameTurret.h"
#include "actors/Turret_T1.h"
#include "game/ScenarioFile.h"
#include "game/WorldSummary.h"
#include "engine/Camera.h"
#include "engine/CameraMath.h"
#include "engine/HeadlessBackend.h"
#include "engine/InputScript.h"
#include "engine/Transform.h"
#include "actors/GameLaser.h"
#include "rules/GameDatas.h"
#include "scenario/WorldScenario.h"
#include "world/WorldManager.h"

namespace {

constexpr float kDt = 1.0f / 30.0f;

class MachinesScenario : public WorldScenario {
 protected:
  void SetUp() override {
    WorldScenario::SetUp();
    // Only the zombies a test places: no waves from the edge.
    spawner = ZombieFactory::Instance;
    ZombieFactory::Instance = nullptr;
  }
  void TearDown() override {
    ZombieFactory::Instance = spawner;
    actor_links::Current().selectHudActor = nullptr;
    WorldScenario::TearDown();
  }

  // One actor of a "sactors" template on a tile, placed as a scenario file places it.
  static GameActor* Place(const std::string& name, int x, int y) {
    std::string error;
    EXPECT_TRUE(ScenarioFile::PlaceScenario(nlohmann::json::array({{{"template", name}, {"tileX", x}, {"tileY", y}}}), error))
        << error;
    // The pool may hand out an actor it made before: find it where it now stands.
    const WorldManager::TileInfo* tile = WorldManager::WorldMgr->GetTileInfo(x, y);
    for (const auto* list : {&tile->actors, &tile->airActors})
      for (GridActor* a : *list)
        if (a->gameObject()->name.rfind(name + "(", 0) == 0) return AsGameActor(a);
    ADD_FAILURE() << "no " << name << " on " << x << "," << y;
    return nullptr;
  }
  // A zombie that will stand still where it is put, once HoldZombies has run.
  GameActor* StandingZombie(int kind, int x, int y) {
    held.emplace_back(x, y);
    return Place(ZombieFactory::ZombieName(kind), x, y);
  }
  // Mines fill every free tile around the standing zombies, so they have nowhere to walk
  // (mines are no enemies: no machine aims at them, blasts or burns them).
  void HoldZombies() {
    for (auto [x, y] : held)
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          if (!WorldManager::WorldMgr->GetTileInfo(x + dx, y + dy)->IsBlock()) Place("S_Mine", x + dx, y + dy);
    held.clear();
  }
  static void Run(double seconds) {
    double end = rt().time() + seconds;
    while (rt().time() + 1e-6 < end) rt().Step(kDt);
  }
  static bool Alive(GameActor* a) { return a->gameObject()->activeInHierarchy() && a->CurrHP() > 0; }
  // What a turret next to it does in one attack: from its first hit to just before the next
  // attack starts (the turrets attack twice a second).
  static int DamageOfOneAttack(GameActor* z) {
    int start = z->CurrHP();
    for (int i = 0; i < 150 && z->CurrHP() == start; ++i) rt().Step(kDt);
    Run(0.25);
    return start - z->CurrHP();
  }
  static void Research(UpgradeType type) { PlayerInfo::Instance()->GetUpgradeInfo(type)->IsComplete.value(true); }

  ZombieFactory* spawner = nullptr;
  std::vector<std::pair<int, int>> held;
};

TEST_F(MachinesScenario, ATanksShellHitsEveryZombieOnTheNineTilesAroundItsTarget) {
  GameActor* tank = Place("S_Tank", 40, 50);
  // A 3 x 3 pack of strong zombies and four more two tiles or more off its sides, all further
  // from the tank than the near side of the pack.
  std::map<GameActor*, int> hp;
  for (int x = 39; x <= 41; ++x)
    for (int y = 43; y <= 45; ++y) hp[StandingZombie(46, x, y)] = 0;
  for (auto [x, y] : {std::pair{37, 44}, {43, 44}, {40, 41}, {36, 43}}) hp[StandingZombie(46, x, y)] = 0;
  HoldZombies();
  for (auto& [z, v] : hp) v = z->CurrHP();

  auto anyHit = [&] {
    for (auto& [z, v] : hp)
      if (z->CurrHP() != v) return true;
    return false;
  };
  for (int i = 0; i < 90 && !anyHit(); ++i) rt().Step(kDt);
  ASSERT_TRUE(anyHit());
  GameActor* target = static_cast<GamePawn*>(tank)->Aim();
  ASSERT_NE(target, nullptr);
  int hitCount = 0;
  for (auto& [z, v] : hp) {
    bool near = std::abs(z->TileX - target->TileX) <= 1 && std::abs(z->TileY - target->TileY) <= 1;
    EXPECT_EQ(v - z->CurrHP(), near ? 1000 : 0) << "zombie at " << z->TileX << "," << z->TileY;
    hitCount += near;
  }
  EXPECT_GE(hitCount, 4);  // the target and its neighbours of the pack
}

TEST_F(MachinesScenario, ABattleshipGivesEachZombieInRangeOneGun) {
  auto* ship = static_cast<Battleship*>(Place("S_Battleship", 40, 50));
  GameActor* a = StandingZombie(46, 40, 45);
  GameActor* b = StandingZombie(46, 44, 52);
  HoldZombies();
  int hpA = a->CurrHP(), hpB = b->CurrHP();
  ASSERT_EQ(ship->Guns().size(), 16u);
  for (const auto& gun : ship->Guns()) {  // the ship's own guns, not its template's
    ASSERT_NE(gun.muzzle, nullptr);
    engine::Vector3 offset = gun.muzzle->position() - ship->transform().position();
    EXPECT_NEAR(offset.y, 1.1f, 1e-3f);
    EXPECT_NEAR(std::hypot(offset.x, offset.z), 0.55f, 1e-3f);
  }

  auto gunsOn = [&](GameActor* z) {
    int n = 0;
    for (const auto& gun : ship->Guns()) n += gun.target.get() == z;
    return n;
  };
  rt().Step(kDt);
  EXPECT_EQ(gunsOn(a), 1);
  EXPECT_EQ(gunsOn(b), 1);
  int busy = 0;
  for (const auto& gun : ship->Guns()) busy += gun.target.get() != nullptr;
  EXPECT_EQ(busy, 2);  // the other guns wait, loaded, for the next search
  Run(0.3);            // the next search finds the same two, already under fire
  EXPECT_EQ(gunsOn(a), 1);
  EXPECT_EQ(gunsOn(b), 1);

  // Shots land as the ship's attack power; each gun fires once a second.
  Run(2.0);
  EXPECT_GT(hpA - a->CurrHP(), 0);
  EXPECT_EQ((hpA - a->CurrHP()) % ship->AttackPower(), 0);
  EXPECT_EQ((hpB - b->CurrHP()) % ship->AttackPower(), 0);
  EXPECT_LE(hpA - a->CurrHP(), 3 * ship->AttackPower());
  EXPECT_FALSE(ship->IsNemesisFire());

  // A wrecked ship fires no more (the shots already in the air still land).
  ship->Hit(ship->CurrHP());
  for (const auto& gun : ship->Guns()) EXPECT_EQ(gun.target.get(), nullptr);
  Run(0.6);
  int wreckA = a->CurrHP();
  Run(1.5);
  EXPECT_EQ(a->CurrHP(), wreckA);
}

TEST_F(MachinesScenario, WithNemesisABattleshipFiresLasersUntilItsChargeRunsOutThenShotsUntilFullAgain) {
  Research(UpgradeType::Nemesis);
  std::vector<GameActor*> zombies;
  for (int i = 0; i < 8; ++i) {
    zombies.push_back(StandingZombie(49, 36 + i, 45));
    zombies.push_back(StandingZombie(49, 36 + i, 55));
  }
  HoldZombies();
  auto* ship = static_cast<Battleship*>(Place("S_Battleship", 40, 50));
  auto lasers = [&] {
    int n = 0;
    for (const auto& gun : ship->Guns()) n += gun.Lager.get() != nullptr;
    return n;
  };

  rt().Step(kDt);  // made after the research: charged, lasers at once
  EXPECT_TRUE(ship->IsNemesisFire());
  EXPECT_EQ(lasers(), 16);
  int before = zombies[0]->CurrHP();
  Run(1.0);
  EXPECT_NEAR(before - zombies[0]->CurrHP(), 10 * 100, 200);  // a laser hits 100 ten times a second

  // Sixteen lasers drain 16 a second while the charge adds 3: under 8 s of lasers.
  Run(5.0);
  EXPECT_EQ(lasers(), 16);
  Run(3.0);
  EXPECT_EQ(lasers(), 0);
  EXPECT_FALSE(ship->IsNemesisFire());
  Run(2.0);
  int shooting = 0;
  for (const auto& gun : ship->Guns()) shooting += !gun.IsLoad;
  EXPECT_GT(shooting, 0);  // back to shots

  // 100 / 3 s after running out the lasers are back.
  Run(27.0);
  EXPECT_FALSE(ship->IsNemesisFire());
  Run(5.0);
  EXPECT_TRUE(ship->IsNemesisFire());
  for (GameActor* z : zombies) ASSERT_TRUE(Alive(z));
  EXPECT_EQ(lasers(), 16);

  // Held in reserve (being dragged), the ship lets its lasers go and hits nothing.
  ship->Stop();
  EXPECT_EQ(lasers(), 0);
  int held = zombies[0]->CurrHP();
  Run(1.0);
  EXPECT_EQ(zombies[0]->CurrHP(), held);
}

TEST_F(MachinesScenario, AT1TurretKillsAndIsUpgradedInPlaceIntoAFreshDoubleShotT1Plus) {
  auto* t1 = static_cast<Turret_T1*>(Place("S_Turret_T1", 44, 50));
  GameActor* weak = StandingZombie(1, 44, 46);
  HoldZombies();
  Run(4.0);
  EXPECT_FALSE(Alive(weak));
  EXPECT_EQ(Kills(), 1);

  // One attack cycle of T1 against a strong zombie: a single shot.
  GameActor* strong = StandingZombie(46, 44, 46);
  HoldZombies();
  EXPECT_EQ(DamageOfOneAttack(strong), t1->AttackPower());
  strong->Hit(strong->CurrHP());

  GameActor* selected = nullptr;
  actor_links::Current().selectHudActor = [&](GameActor* a) { selected = a; };
  t1->Selected(true);
  t1->CurrHP(10);  // a worn turret
  ASSERT_TRUE(t1->IsUpgrade());
  EXPECT_FALSE(t1->OnUpgrade());
  GameActor* plus = t1->Replacement();
  ASSERT_NE(plus, nullptr);
  EXPECT_FALSE(t1->gameObject()->activeInHierarchy());  // back in the pool
  EXPECT_EQ(plus->ActorName(LanguageKey::English), "TurretT1+");
  EXPECT_EQ(plus->Level(), 1);
  EXPECT_EQ(plus->CurrHP(), plus->HP());
  EXPECT_EQ(selected, plus);
  EXPECT_EQ(plus->TileX, 44);
  EXPECT_EQ(plus->TileY, 50);
  const auto& onTile = WorldManager::WorldMgr->GetTileInfo(44, 50)->actors;
  ASSERT_EQ(onTile.size(), 1u);
  EXPECT_EQ(onTile[0], plus);
  EXPECT_FALSE(plus->IsUpgrade());  // T1+ is the end of the line

  // Each of its attacks fires two shots.
  GameActor* next = StandingZombie(46, 47, 46);
  HoldZombies();
  EXPECT_EQ(DamageOfOneAttack(next), 2 * static_cast<GamePawn*>(plus)->AttackPower());
}

TEST_F(MachinesScenario, AT2TurretTurnsItsHeadOntoTheTargetBeforeItFires) {
  auto* turret = static_cast<GameTurret*>(Place("S_Turret_T2", 50, 40));
  GameActor* z = StandingZombie(46, 50, 33);  // behind the head, which starts facing +z
  HoldZombies();
  int start = z->CurrHP();
  Run(0.1);
  EXPECT_EQ(turret->CurrState(), GamePawn::States::Aim);
  EXPECT_GT(turret->TargetAngle(), 90.0f);
  EXPECT_EQ(z->CurrHP(), start);
  for (int i = 0; i < 150 && z->CurrHP() == start; ++i) rt().Step(kDt);
  EXPECT_EQ(start - z->CurrHP(), turret->AttackPower());
  EXPECT_LT(turret->TargetAngle(), GameDatas::Tables().turretFireAngle);
}

TEST_F(MachinesScenario, AT2TurretFiresOnlyWithinTwoDegreesOfItsTarget) {
  struct Case {
    float degreesOff;
    bool fires;
  };
  for (Case c : {Case{3.0f, false}, Case{1.9f, true}, Case{-1.9f, true}, Case{-3.0f, false}}) {
    auto* turret = static_cast<GameTurret*>(Place("S_Turret_T2", 50, 40));
    GameActor* z = StandingZombie(46, 50, 47);  // due +z
    HoldZombies();
    turret->Emitter()->transform().SetRotation(engine::Quaternion::AngleAxis(90, engine::Vector3::up()));
    turret->MyUpdate();  // finds it: Aim, loaded
    ASSERT_EQ(turret->CurrState(), GamePawn::States::Aim);
    turret->Emitter()->transform().SetRotation(engine::Quaternion::AngleAxis(c.degreesOff, engine::Vector3::up()));
    turret->MyUpdate();
    EXPECT_NEAR(turret->TargetAngle(), std::fabs(c.degreesOff), 0.01f);
    EXPECT_EQ(turret->CurrState() == GamePawn::States::Action, c.fires) << c.degreesOff << " degrees off";
    turret->Hit(turret->CurrHP());
    z->Hit(z->CurrHP());
    Run(5.0);  // both back in their pools
  }
}

TEST_F(MachinesScenario, ADroneFliesAboveTheGroundAndShootsZombiesBelow) {
  GameActor* drone = Place("S_Drone", 45, 50);
  EXPECT_TRUE(drone->IsAir());
  const auto* tile = WorldManager::WorldMgr->GetTileInfo(45, 50);
  EXPECT_TRUE(tile->actors.empty());
  ASSERT_EQ(tile->airActors.size(), 1u);
  EXPECT_EQ(tile->airActors[0], drone);
  // The ground under it stays free for a ground unit.
  GameActor* tank = Place("S_Tank", 45, 50);
  EXPECT_EQ(tile->actors.size(), 1u);
  tank->Stop();

  GameActor* z = StandingZombie(5, 45, 46);
  HoldZombies();
  Run(3.0);
  EXPECT_FALSE(Alive(z));
  EXPECT_EQ(drone->CurrHP(), drone->HP());
}

TEST_F(MachinesScenario, AFlameReachesTheFirstZombieOnEachOfTheFourTilesTowardItsTarget) {
  GameActor* flammer = Place("S_Flammer", 40, 50);
  // The nearest zombie lies on the diagonal; three more stand on it further out, one off it.
  std::vector<GameActor*> onLine = {StandingZombie(46, 41, 51), StandingZombie(46, 42, 52), StandingZombie(46, 43, 53),
                                    StandingZombie(46, 44, 54)};
  GameActor* beyond = StandingZombie(46, 45, 55);  // a fifth tile: out of the flame's reach
  GameActor* aside = StandingZombie(46, 42, 50);
  HoldZombies();
  std::map<GameActor*, int> hp;
  for (GameActor* z : onLine) hp[z] = z->CurrHP();
  hp[beyond] = beyond->CurrHP();
  hp[aside] = aside->CurrHP();

  for (int i = 0; i < 60 && onLine[0]->CurrHP() == hp[onLine[0]]; ++i) rt().Step(kDt);
  int power = static_cast<GamePawn*>(flammer)->AttackPower();
  for (GameActor* z : onLine) EXPECT_EQ(hp[z] - z->CurrHP(), power) << z->TileX << "," << z->TileY;
  EXPECT_EQ(beyond->CurrHP(), hp[beyond]);
  EXPECT_EQ(aside->CurrHP(), hp[aside]);

  // The model's animation ends the action, and the flame comes again.
  Run(1.5);
  EXPECT_GE(hp[onLine[0]] - onLine[0]->CurrHP(), 2 * power);
  EXPECT_EQ(aside->CurrHP(), hp[aside]);
}

TEST_F(MachinesScenario, UltraBoostLetsAGoliathAttackAgainTheMomentItsAttackEnds) {
  for (bool boost : {false, true}) {
    if (boost) Research(UpgradeType::UltraBoost);
    auto* goliath = static_cast<GamePawn*>(Place("S_Goliath", 40, 50));
    GameActor* z = StandingZombie(49, 40, 46);
    HoldZombies();
    Run(0.2);  // searching, then into the first attack
    int waiting = 0;
    for (int i = 0; i < 60; ++i) {
      rt().Step(kDt);
      waiting += goliath->CurrState() != GamePawn::States::Action;
    }
    if (boost) EXPECT_EQ(waiting, 0) << "a boosted goliath never waits between attacks";
    else EXPECT_GT(waiting, 15);
    goliath->Hit(goliath->CurrHP());
    z->Hit(z->CurrHP());
    Run(5.0);
  }
}

}  // namespace

namespace {

// The first wave of a new game, as it comes, against a few turrets around the Command Center.
TEST_F(WorldScenario, FourT1AndTwoT2TurretsHoldTheFirstWave) {
  nlohmann::json base = nlohmann::json::array();
  for (auto [x, y] : {std::pair{46, 46}, {54, 46}, {46, 54}, {54, 54}})
    base.push_back({{"template", "S_Turret_T1"}, {"tileX", x}, {"tileY", y}});
  for (int y : {45, 55}) base.push_back({{"template", "S_Turret_T2"}, {"tileX", 50}, {"tileY", y}});
  std::string error;
  ASSERT_TRUE(ScenarioFile::PlaceScenario(base, error)) << error;
  int full = CommandCenter()->CurrHP();
  RunUntil(130.0);  // the wave (120 s) and the start of the break
  EXPECT_EQ(Spawner().SpawnedCount(), 60);
  EXPECT_EQ(CommandCenter()->CurrHP(), full);
  EXPECT_GE(Kills(), 40);  // the rest are still on their way in
}

}  // namespace

namespace {

// A click with the mouse on each machine or turret selects it: its collider answers the ray.
TEST_F(WorldScenario, AClickOnAMachineSelectsIt) {
  // The first-game hint stands over part of the field; this game is not a first one.
  GameSettings::Current().SetHints(false);
  struct Case {
    const char* name;
    int x, y;
  };
  const Case cases[] = {{"S_Turret_T1", 47, 50}, {"S_Turret_T1Plus", 53, 50}, {"S_Turret_T2", 50, 47},
                        {"S_Goliath", 50, 53},   {"S_Tank", 46, 46},          {"S_Drone", 54, 54},
                        {"S_Battleship", 45, 54}, {"S_Flammer", 55, 46}};
  nlohmann::json scenario = nlohmann::json::array();
  for (const Case& c : cases) scenario.push_back({{"template", c.name}, {"tileX", c.x}, {"tileY", c.y}});
  std::string error;
  ASSERT_TRUE(ScenarioFile::PlaceScenario(scenario, error)) << error;
  for (const Case& c : cases) {
    const WorldManager::TileInfo* tile = WorldManager::WorldMgr->GetTileInfo(c.x, c.y);
    GameActor* actor = AsGameActor(!tile->actors.empty() ? tile->actors[0] : tile->airActors.at(0));
    engine::Vector3 point = actor->transform().position() + engine::Vector3{0, actor->HitOffsetY(), 0};
    engine::Vector3 screen = engine::WorldToScreenPoint(*engine::Camera::main(), point);
    int now = rt().frameCount();
    auto script = engine::InputScript::FromJson(
        {{{"frame", now + 1}, {"mouse", {screen.x, screen.y}}, {"button", 0}, {"down", true}},
         {{"frame", now + 2}, {"button", 0}, {"down", false}}},
        error);
    ASSERT_TRUE(script) << error;
    engine::HeadlessOptions options;
    options.frames = 4;
    options.input = &*script;
    engine::HeadlessBackend::Run(options);
    EXPECT_EQ(WorldSummary::Report()["selected"], c.name) << c.name;
  }
}

}  // namespace
