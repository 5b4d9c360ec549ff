// The base buildings on the real packs: production, caps, walls, the nuclear strike and the
// fall of the Command Center.
#include <cstdio>

#include "actors/CapBuilding.h"
#include "actors/CommandCenter.h"
#include "actors/Energy.h"
#include "actors/GameActorLinks.h"
#include "actors/Wall.h"
#include "game/ScenarioFile.h"
#include "game/WorldSummary.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "scenario/WorldScenario.h"
#include "support/TempDir.h"
#include "world/WorldManager.h"

namespace {

// Places base buildings in a running world, moves the game clock and compares what the player and
// the actors report with fixed numbers. Place goes through the scenario list, RunUntil then
// advances to an absolute game time, and Kill or Destory takes the building away again, the first
// by a death that lasts DestroyTime, the second at once. Currencies, caps, research levels and the
// reload timer live in the shared PlayerInfo, so several tests read a value first and check the
// change from it. The last test leaves the fixture aside and runs the built program as a process
// of its own.
class Buildings : public WorldScenario {
 protected:
  // Places one actor through the scenario list and returns it.
  template <typename T = GameActor>
  static T* Place(const std::string& name, int tileX, int tileY, int level = 1) {
    // The cast yields null for an actor of another type as well as for a null from PlaceOn, so
    // callers assert the pointer before they use it.
    return dynamic_cast<T*>(PlaceOn(name, tileX, tileY, level));
  }
  // Hits for exactly the hit points left, so it works at whatever level or damage the actor has.
  static void Kill(GameActor* a) { a->Hit(a->CurrHP()); }
  static PlayerInfo& Player() { return *PlayerInfo::Instance(); }
  // The look children of a levelled building that are shown.
  static std::vector<std::string> ShownLooks(GameActor* a) {
    std::vector<std::string> shown;
    // Finding "Level" at position 0 is a prefix test. The names come in child order, and the tests
    // expect a list of one, so a look left on from the previous level fails them too.
    for (engine::Transform* t : a->transform().Children())
      if (t->gameObject()->activeSelf() && t->gameObject()->name.rfind("Level", 0) == 0) shown.push_back(t->gameObject()->name);
    return shown;
  }
};

TEST_F(Buildings, APowerPlantYields8EnergyOneSecondAfterPlacingThenEveryTwoUpToTheCap) {
  Place("S_Energy", 40, 40);
  const int start = Player().Energy.value();
  // The checks stand 0.05 s either side of a yield, which pins its moment and not just its amount.
  RunUntil(0.95);
  EXPECT_EQ(Player().Energy.value(), start);
  RunUntil(1.05);
  EXPECT_EQ(Player().Energy.value(), start + 8);
  RunUntil(2.95);
  EXPECT_EQ(Player().Energy.value(), start + 8);
  RunUntil(3.05);
  EXPECT_EQ(Player().Energy.value(), start + 16);
  // Yields fall at 1, 3, 5, 7, 9 and 11 s: six of 8 make 48.
  RunUntil(11.05);
  EXPECT_EQ(Player().Energy.value(), start + 48);

  // Room for 3 is left, so the yield at 13 s can add 3 of its 8. Those at 15 and 17 s must then
  // add nothing.
  Player().Energy.value(Player().MaxEnergy.value() - 3);
  RunUntil(13.05);
  EXPECT_EQ(Player().Energy.value(), Player().MaxEnergy.value());  // clamped, not +8
  RunUntil(17.05);
  EXPECT_EQ(Player().Energy.value(), Player().MaxEnergy.value());
}

TEST_F(Buildings, PowerPlantLevelsSetYieldAndHitPointsAndAnUpgradeRepairsFully) {
  struct Case {
    int level, production, hp;
    std::string look;
  };
  for (Case c : {Case{1, 8, 6000, "Level1"}, Case{2, 10, 7000, "Level2"}, Case{3, 16, 8000, "Level3"}}) {
    Energy* plant = Place<Energy>("S_Energy", 40, 40 + 3 * c.level, c.level);
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ(plant->Production(), c.production) << c.level;
    EXPECT_EQ(plant->CurrHP(), c.hp) << c.level;
    EXPECT_EQ(ShownLooks(plant), std::vector<std::string>{c.look}) << c.level;
  }
  // Levels past either end (a damaged save) are taken as the nearest level there is.
  auto take = [](const char* name, int tileX, int level) {
    // Tiles are half a unit wide and tile 50 lies at 0, so tile 30 gives x = -10.
    engine::GameObject* o = ActorManager::Instance()->ActiveActor("sactors", name, {(tileX - 50) * 0.5f, 0, -10}, engine::Quaternion::identity());
    GameActor* a = o->GetComponent<GameActor>();
    // Init is called directly instead of through Place, so the actor itself receives the level out
    // of range.
    a->Init(level, 0);
    return a;
  };
  // Asked for 0 the wall takes level 1 with 5000 hit points, asked for 7 it takes level 3 with
  // 15000.
  for (auto [asked, level, hp] : {std::tuple{0, 1, 5000}, std::tuple{7, 3, 15000}}) {
    GameActor* wall = take("S_Wall", 30 + asked, asked);
    EXPECT_EQ(wall->Level(), level) << asked;
    EXPECT_EQ(wall->CurrHP(), hp) << asked;
    EXPECT_EQ(take("S_Energy", 60 + 3 * asked, asked)->Level(), level) << asked;
  }
  Energy* plant = Place<Energy>("S_Energy", 60, 60);
  // Leaves 2000 of 6000. The upgrade must give the full 7000 of level 2, not 7000 less the damage;
  // a wall behaves differently, as its own test shows.
  plant->Hit(4000);
  ASSERT_TRUE(plant->IsUpgrade());
  EXPECT_TRUE(plant->OnUpgrade());
  EXPECT_EQ(plant->Level(), 2);
  EXPECT_EQ(plant->CurrHP(), 7000);
  EXPECT_EQ(ShownLooks(plant), std::vector<std::string>{"Level2"});
  EXPECT_TRUE(plant->OnUpgrade());
  EXPECT_FALSE(plant->IsUpgrade());
  EXPECT_FALSE(plant->OnUpgrade());  // there is no fourth level
  EXPECT_EQ(plant->Level(), 3);
  EXPECT_EQ(plant->CurrHP(), 8000);
}

TEST_F(Buildings, StoragesAndDepotsRaiseTheirCapWhileTheyStand) {
  struct Case {
    std::string name;
    // A reference to the player's live cap, so each read of c.cap below sees the current value and
    // not a copy from when the table was built.
    Observable<int>& cap;
    int amount;
  };
  for (const Case& c : {Case{"S_EnergyStorage", Player().MaxEnergy, 5000}, Case{"S_MetalStorage", Player().MaxMetal, 5000},
                        Case{"S_SupplyDepot", Player().MaxPopulation, 10}}) {
    const int before = c.cap.value();
    GameActor* a = Place(c.name, 40, 40);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(c.cap.value(), before + c.amount) << c.name;
    GameActor* b = Place(c.name, 44, 40);
    EXPECT_EQ(c.cap.value(), before + 2 * c.amount) << c.name;
    Kill(a);
    EXPECT_EQ(c.cap.value(), before + 2 * c.amount) << c.name << ": lowered only when the ruin is removed";
    // Death alone keeps the share; it goes when the ruin is removed after DestroyTime, and 0.1 s
    // more lets that frame pass. For depots the cap runs before, +10, +20, +20 after the kill, +10
    // here.
    RunUntil(GameTime() + a->DestroyTime() + 0.1);
    EXPECT_EQ(c.cap.value(), before + c.amount) << c.name;
    b->Destory();
    EXPECT_EQ(c.cap.value(), before) << c.name;
  }
}

TEST_F(Buildings, EveryBuildingFallsWithItsModelsDeathAndGoesBackToThePool) {
  int x = 30;
  for (const char* name : {"S_Wall", "S_Energy", "S_EnergyStorage", "S_MetalStorage", "S_SupplyDepot", "S_EngineeringBay",
                           "S_NuclearLab", "S_Factory", "S_Starport", "S_Biotechnology"}) {
    // x is stepped before use, so the ten buildings stand at tiles 34 to 70.
    GameActor* a = Place(name, x += 4, 30);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_FALSE(a->ActorName(LanguageKey::English).empty()) << name;
    Kill(a);
    ASSERT_NE(a->ModelAnimator(), nullptr) << name;
    EXPECT_EQ(a->ModelAnimator()->CurrentState(), "Death") << name;
    RunUntil(GameTime() + a->DestroyTime() + 0.1);
    // The pooled object is switched off, not freed, which is why the pointer can still be read
    // here.
    EXPECT_FALSE(a->gameObject()->activeSelf()) << name;
  }
}

TEST_F(Buildings, ALostMetalStorageLeavesTheMetalHeldAboveTheLoweredCap) {
  GameActor* storage = Place("S_MetalStorage", 40, 40);
  EXPECT_EQ(Player().MaxMetal.value(), 10000);
  // Above the 5000 that remains without the storage and below the 10000 with it. Losing the
  // storage lowers the cap but takes no metal, whereas loading a save does cut metal to the cap.
  Player().Metal.value(9000);
  storage->Destory();
  EXPECT_EQ(Player().MaxMetal.value(), 5000);
  EXPECT_EQ(Player().Metal.value(), 9000);
}

TEST_F(Buildings, ACapCountsOnlyBuildingsThatWerePlaced) {
  const int before = Player().MaxPopulation.value();
  // Bought but cancelled: handed out by the pool, never initialised, then put back.
  engine::GameObject* held = ActorManager::Instance()->ActiveActor("sactors", "S_SupplyDepot", {}, engine::Quaternion::identity());
  // No share was added, so none may be taken off; otherwise a cancelled purchase would lower the
  // cap by 10.
  held->GetComponent<GameActor>()->Destory();
  EXPECT_EQ(Player().MaxPopulation.value(), before);
  // Placed, then picked up by the player and lost while held: its share still goes.
  GameActor* depot = Place("S_SupplyDepot", 40, 40);
  depot->Stop();
  // The share has to go although the depot was stopped first: what counts is that it was added,
  // not whether the building is in play when removed.
  depot->Destory();
  EXPECT_EQ(Player().MaxPopulation.value(), before);
  // Initialised twice while standing (registered again): counted once.
  depot = Place("S_SupplyDepot", 40, 40);
  // A second Init must not add another 10, or the cap would stay too high once the depot is gone.
  depot->Init(1, 0);
  EXPECT_EQ(Player().MaxPopulation.value(), before + 10);
}

TEST_F(Buildings, ThickeningAWallAddsHitPointsButKeepsItsDamage) {
  Wall* wall = Place<Wall>("S_Wall", 40, 40);
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->CurrHP(), 5000);
  EXPECT_EQ(ShownLooks(wall), std::vector<std::string>{"Level1"});
  // Damage of 2000 is carried along: 3000 of 5000 becomes 8000 of 10000, then 13000 of 15000.
  wall->Hit(2000);
  EXPECT_TRUE(wall->OnUpgrade());
  EXPECT_EQ(wall->HP(), 10000);
  EXPECT_EQ(wall->CurrHP(), 8000);
  EXPECT_EQ(ShownLooks(wall), std::vector<std::string>{"Level2"});
  EXPECT_TRUE(wall->OnUpgrade());
  EXPECT_EQ(wall->CurrHP(), 13000);
  EXPECT_FALSE(wall->IsUpgrade());
  EXPECT_FALSE(wall->OnUpgrade());
  EXPECT_EQ(wall->CurrHP(), 13000);

  // A fallen wall is not brought back by thickening it, and returns to the pool at level 1.
  Wall* ruin = Place<Wall>("S_Wall", 42, 40, 2);
  Kill(ruin);
  EXPECT_FALSE(ruin->OnUpgrade());
  EXPECT_LE(ruin->CurrHP(), 0);
  // The ruin was placed at level 2 so that the return to the Level1 look is visible after removal.
  ruin->Destory();
  EXPECT_EQ(ShownLooks(ruin), std::vector<std::string>{"Level1"});
}

TEST_F(Buildings, AClosedRingOfWallsHoldsTheZombiesOff) {
  const int r = 8;  // outside the mines of the starting base
  nlohmann::json ring = nlohmann::json::array();
  // Keeps the tiles whose larger offset from 50 is exactly 8: a closed square from 42 to 58, 64
  // walls in all.
  for (int x = 50 - r; x <= 50 + r; ++x)
    for (int y = 50 - r; y <= 50 + r; ++y)
      if (std::abs(x - 50) == r || std::abs(y - 50) == r) ring.push_back({{"template", "S_Wall"}, {"tileX", x}, {"tileY", y}});
  std::string error;
  ASSERT_TRUE(ScenarioFile::PlaceScenario(ring, error)) << error;
  const int fullHp = CommandCenter()->CurrHP();
  RunUntil(110, 0.05f);
  // Proves that zombies did reach the ring; without a damaged wall, an unhurt Command Center would
  // show nothing.
  bool wallHit = false;
  for (GameActor* a : ActorManager::Instance()->activeActors)
    if (a->key == "sactorsS_Wall" && a->CurrHP() < a->HP()) wallHit = true;
  EXPECT_TRUE(wallHit);
  EXPECT_EQ(CommandCenter()->CurrHP(), fullHp);
  for (GameActor* z : LiveZombies()) EXPECT_GE(Ring(z), r + 1);
}

TEST_F(Buildings, TheNuclearStrikeHitsTheRingsOfItsResearchLevelAndReloads) {
  struct Case {
    int powerLevel, ring;
    bool hit;
  };
  // The leading :: is needed because the fixture's CommandCenter() function hides the class of
  // that name.
  auto* cc = dynamic_cast<::CommandCenter*>(CommandCenter());
  ASSERT_NE(cc, nullptr);
  Player().IsLodinag = true;  // no waves: only the zombies placed here
  for (Case c : {Case{0, 19, true}, Case{0, 23, false}, Case{2, 24, true}}) {
    Player().GetUpgradeInfo(UpgradeType::NuclearPower)->Level.value(c.powerLevel);
    // World position 0 is tile 50, so a zombie at 50 + ring on the same row stands that many tiles
    // from the strike's centre.
    GameActor* z = Place("S_Zombie_1", 50 + c.ring, 50);
    ASSERT_NE(z, nullptr);
    cc->NeclearFire({0, 0, 0});
    RunUntil(GameTime() + 3.5);
    EXPECT_EQ(z->CurrHP() <= 0, c.hit) << "research " << c.powerLevel << ", ring " << c.ring;
    // Removes the survivor of a miss before the next row. The 10 s that follow, on top of the 3.5
    // s above, outlast the longest reload.
    z->Hit(z->CurrHP());
    RunUntil(GameTime() + 10);
  }
  // The last row left the research at level 2, so 25 is that level's radius and ring 24 lies
  // inside it. No :: is needed here, since a name before :: is not looked up among functions.
  EXPECT_EQ(CommandCenter::NuclearRadius(), 25);

  // The reload: 10 s, 8 s or 5 s by the delay research.
  for (auto [delayLevel, seconds] : {std::pair{0, 10}, std::pair{1, 8}, std::pair{2, 5}}) {
    Player().GetUpgradeInfo(UpgradeType::NuclearDelay)->Level.value(delayLevel);
    const double fired = GameTime();
    cc->NeclearFire({10, 0, 10});
    EXPECT_TRUE(Player().NuclearTimer.IsDelay.value());
    EXPECT_EQ(Player().NuclearTimer.TimeSec.value(), seconds);
    // TimeSec shows whole seconds rounded up: with 0.5 s left it still reads 1, and 0 comes when
    // the delay ends.
    RunUntil(fired + seconds - 0.5);
    EXPECT_TRUE(Player().NuclearTimer.IsDelay.value()) << delayLevel;
    EXPECT_EQ(Player().NuclearTimer.TimeSec.value(), 1) << delayLevel;
    RunUntil(fired + seconds + 0.05);
    EXPECT_FALSE(Player().NuclearTimer.IsDelay.value()) << delayLevel;
    EXPECT_EQ(Player().NuclearTimer.TimeSec.value(), 0);
  }
}

TEST_F(Buildings, TheCommandCentersFallEndsTheGame) {
  // The request counter is shared state outside the world, so it is cleared to make the counts
  // below this test's own.
  actor_links::ResetExtinctionRequests();
  GameActor* cc = CommandCenter();
  RunUntil(5);
  cc->Hit(0);
  cc->Hit(-50);  // a hit never heals
  EXPECT_EQ(cc->CurrHP(), cc->HP());
  // Stops one hit point short, to show that the end comes at 0 and not before.
  cc->Hit(cc->HP() - 1);
  EXPECT_EQ(actor_links::ExtinctionRequests(), 0);
  EXPECT_FALSE(WorldSummary::Report()["gameOver"].get<bool>());
  EXPECT_EQ(WorldSummary::Report()["commandCenterHp"].get<int>(), 1);

  cc->Hit(1);
  EXPECT_EQ(actor_links::ExtinctionRequests(), 1);  // at the hit that takes it to 0
  ASSERT_NE(cc->ModelAnimator(), nullptr);
  EXPECT_EQ(cc->ModelAnimator()->CurrentState(), "Death");
  cc->Hit(100);                                     // a fallen Command Center takes no more
  EXPECT_EQ(actor_links::ExtinctionRequests(), 1);
  const int spawned = Spawner().SpawnedCount();
  RunUntil(30);  // long past its removal, which refills the pooled object's hit points
  nlohmann::json summary = WorldSummary::Report();
  EXPECT_TRUE(summary["gameOver"].get<bool>());
  // The actor's own hit points are full again by now, so the report has to give 0 because the game
  // is over.
  EXPECT_EQ(summary["commandCenterHp"].get<int>(), 0);
  EXPECT_EQ(Spawner().SpawnedCount(), spawned);  // no more waves
  EXPECT_EQ(actor_links::ExtinctionRequests(), 1);
}

TEST(BuildingTemplates, TheProgramPlacesEveryBuildingAtEveryLevelItCanReach) {
  struct Kind {
    const char* name;
    int levels;
  };
  const Kind kinds[] = {{"S_Wall", 3},          {"S_Energy", 3},           {"S_SupplyDepot", 1}, {"S_EnergyStorage", 1},
                        {"S_MetalStorage", 1},  {"S_EngineeringBay", 1},   {"S_Biotechnology", 1}, {"S_Factory", 1},
                        {"S_Starport", 1},      {"S_NuclearLab", 1}};
  nlohmann::json scenario = nlohmann::json::array();
  int x = 20, placed = 0;
  for (const Kind& k : kinds) {
    // Levels go down a column at tiles 34, 38 and 42, kinds four tiles apart. placed ends at 14.
    for (int level = 1; level <= k.levels; ++level, ++placed) scenario.push_back({{"template", k.name}, {"tileX", x}, {"tileY", 30 + 4 * level}, {"level", level}});
    x += 4;
  }
  TempDir dir;
  std::string file = dir.Write("base.json", scenario.dump()).string();
  // The paths are quoted for spaces, and 2>&1 brings the error output into the text shown when a
  // check fails.
  std::string cmd = std::string("\"") + RINGHOLD_BINARY + "\" --headless --world --frames 61 --scenario \"" + file + "\" --data-dir \"" +
                    (dir / "saves").string() + "\" 2>&1";  // a folder of its own: tests run side by side
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) out += buf;
  ASSERT_EQ(pclose(p), 0) << out;
  // The summary is the last line that starts an object (it holds objects of its own).
  size_t line = out.rfind("\n{");
  // Adding 1 skips the newline that was matched; with no match the output is parsed from its
  // start. The false makes a parse error return a discarded value instead of throwing.
  nlohmann::json summary = nlohmann::json::parse(out.substr(line == std::string::npos ? 0 : line + 1), nullptr, false);
  ASSERT_FALSE(summary.is_discarded()) << out;
  EXPECT_GE(summary["actors"].get<int>(), placed) << out;
  // Two seconds of three power plants (levels 1 to 3): their first yield at 1 s.
  EXPECT_EQ(summary["energy"].get<int>(), 2500 + 8 + 10 + 16) << out;
  EXPECT_FALSE(summary["gameOver"].get<bool>());
}

}  // namespace
