/*
 * Checks how the actor manager makes, pools, lists, updates and forgets actors. The fixture writes
 * five small templates into a pack in a temporary folder and loads it before a test body runs.
 * Take asks the manager for one of them and DisableActor gives it back; the tests then compare
 * activeActors, repairAll, the pool counts and the grid. The sprite figure is read from
 * PlayerInfo, where the update pass leaves it.
 */
#include <string>
#include <vector>

#include "actors/ActorManager.h"
#include "game/ComponentTypes.h"
#include "engine/AssetPacks.h"
#include "engine/pack/PackFile.h"
#include "engine/pack/TreeBuilder.h"
#include "rules/PlayerInfo.h"
#include "support/TempDir.h"
#include "world/GridFixture.h"

namespace {

// A template tree of one actor with its name holder; `path` is where the actor sits in the
// whole tree ("" for a tree's root).
nlohmann::json ActorTree(const std::string& name, const std::string& english, nlohmann::json fields,
                         const std::string& path = "") {
  // The reference is resolved from the root of the whole tree, not from this actor, so a nested
  // actor must pass its full path, such as "Group/Depot".
  fields["actorName"] = {{"ref", path}, {"component", "LocalizeString"}};
  return {{"name", name},
          {"components",
           {{{"type", "LocalizeString"}, {"fields", {{"English", english}}}}, {{"type", "GameActor"}, {"fields", fields}}}}};
}

// Counts its updates, and can hand out another actor from inside the pass.
class CountingActor : public engine::ComponentT<CountingActor, GameActor> {
 public:
  // MyUpdate does not call the base version, so this counts calls from the pass and nothing else
  // of an actor runs.
  int updates = 0;
  bool spawnOnUpdate = false;
  void MyUpdate() override {
    ++updates;
    if (spawnOnUpdate) {
      // Cleared before the call, so one setting makes exactly one zombie. That call can add to
      // activeActors while the pass is still walking it.
      spawnOnUpdate = false;
      ActorManager::Instance()->ActiveActor("sactors", "S_Zombie", {}, {});
    }
  }
};

// GridTest supplies the world and tiles; this adds the component types and a loaded pack named
// sactors.
class ActorManagerTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    engine::Debug::SetEcho(false, false);
    RegisterGameComponents();
    std::vector<engine::pack::Entry> entries;
    auto add = [&](const nlohmann::json& tree) {
      // The template is stored as CBOR under the tree's own name, which is the asset name Take
      // asks for.
      entries.push_back({tree["name"], engine::pack::EntryKind::Template, nlohmann::json::to_cbor(tree)});
    };
    // The templates differ in just the fields that the tests sort by: actorType 1 for the zombie
    // against 0, material 1 for iron, and the selected name.
    add(ActorTree("S_Wall", "Wall", {{"actorType", 0}, {"material", 1}, {"hp", 500}, {"selectedName", "Wall"}}));
    add(ActorTree("S_Infantry", "Marine", {{"actorType", 0}, {"material", 0}, {"hp", 100}, {"selectedName", "Soldier"}}));
    add(ActorTree("S_Tank", "Tank", {{"actorType", 0}, {"material", 1}, {"hp", 900}, {"selectedName", "Soldier"}}));
    add(ActorTree("S_Zombie", "Zombie", {{"actorType", 1}, {"material", 0}, {"hp", 30}, {"destroyTime", 0}}));
    // It has no components, so it loads as a template but can never yield an actor.
    add({{"name", "S_Empty"}});
    std::string error;
    ASSERT_TRUE(engine::pack::PackFile::Write(dir / "sactors", entries, error)) << error;
    // The pack file must be on disk and the folder set before Initialize and LoadPackNow, or there
    // is no sactors to load.
    engine::AssetPacks::Reset();
    engine::AssetPacks::SetFolder(dir.path().string());
    engine::AssetPacks::Initialize();
    ASSERT_TRUE(engine::AssetPacks::LoadPackNow("sactors"));
    mgr = ActorManager::Instance();
  }
  // The pack state is static and outlives the fixture, so it is reset here to keep this folder and
  // its templates out of later tests.
  void TearDown() override {
    GridTest::TearDown();
    engine::AssetPacks::Reset();
    engine::Debug::SetEcho(false, true);
  }
  // Does not call Init, so the actor is not on the grid until the test does so. The default
  // position is the origin, which lies on tile (50, 50).
  GameActor* Take(const std::string& asset, engine::Vector3 at = {}) {
    engine::GameObject* o = mgr->ActiveActor("sactors", asset, at, engine::Quaternion::identity());
    return o ? o->GetComponent<GameActor>() : nullptr;
  }

  TempDir dir;
  ActorManager* mgr = nullptr;
};

}  // namespace

TEST_F(ActorManagerTest, MakesActorsFromTemplatesLoadedOnce) {
  GameActor* a = Take("S_Wall", {1.0f, 0, -2.0f});
  GameActor* b = Take("S_Wall");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  // A template's key is the pack name followed directly by the asset name; the pool counts use the
  // same key.
  EXPECT_TRUE(mgr->HasTemplate("sactorsS_Wall"));
  EXPECT_EQ(a->key, "sactorsS_Wall");
  EXPECT_EQ(a->gameObject()->name, "S_Wall(Clone)");
  EXPECT_EQ(a->ActorName(LanguageKey::English), "Wall");
  EXPECT_EQ(a->HP(), 500);
  EXPECT_EQ(a->Material(), ActorMatrial::iron);
  EXPECT_TRUE(a->IsReserveActor);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_EQ(a->transform().position(), (engine::Vector3{1.0f, 0, -2.0f}));
  EXPECT_TRUE(a->Comeout.Empty());  // Init puts it on the grid, not the pool
  a->Init(1, 0);
  // Tiles are half a unit wide with the origin on tile 50: x 1.0 gives 50 + 2 = 52 and z -2.0
  // gives 50 - 4 = 46.
  EXPECT_EQ(std::pair(a->TileX, a->TileY), std::pair(52, 46));
  EXPECT_EQ(mgr->activeActors, (std::vector<GameActor*>{a, b}));
}

TEST_F(ActorManagerTest, PoolHandsOutTheOldestTakenBackFirst) {
  GameActor* a = Take("S_Zombie");
  GameActor* b = Take("S_Zombie");
  a->Init(1, 0);
  b->Init(1, 0);
  a->Hit(1000);  // destroy time 0: back in the pool at once
  mgr->DisableActor(b->gameObject());
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(mgr->PooledCount("sactorsS_Zombie"), 2u);
  // First in, first out: a died before b was disabled, so a is handed out first, moved to the new
  // position and made active again.
  EXPECT_EQ(Take("S_Zombie", {0.5f, 0, 0.5f}), a);
  EXPECT_EQ(a->transform().position(), (engine::Vector3{0.5f, 0, 0.5f}));
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_TRUE(a->IsReserveActor);
  EXPECT_EQ(Take("S_Zombie"), b);
  GameActor* c = Take("S_Zombie");
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  // Five takes leave three entries, since a reused actor must not be listed twice or the pass
  // would update it twice.
  EXPECT_EQ(mgr->activeActors, (std::vector<GameActor*>{a, b, c}));

  // Taken back twice without being handed out in between: it waits in the pool once.
  mgr->DisableActor(c->gameObject());
  mgr->DisableActor(c->gameObject());
  EXPECT_EQ(mgr->PooledCount("sactorsS_Zombie"), 1u);
  // An object without an actor is ignored.
  mgr->DisableActor(engine::GameObject::Create("plain"));
  mgr->DisableActor(nullptr);
}

TEST_F(ActorManagerTest, ActorsTakenBackLeaveTheGrid) {
  GameActor* wall = Take("S_Wall");
  wall->Init(1, 0);
  ASSERT_TRUE(Tile(50, 50).Find(wall));
  mgr->DisableActor(wall->gameObject());  // a cancelled placement, a replaced unit
  EXPECT_FALSE(Tile(50, 50).Find(wall));
  EXPECT_TRUE(Watchers(50, 50, 0)->empty());
}

TEST_F(ActorManagerTest, MissingTemplatesGiveNothingAndSayWhy) {
  EXPECT_EQ(mgr->ActiveActor("sactors", "S_Nope", {}, {}), nullptr);
  EXPECT_TRUE(engine::Debug::Contains("ActorManager.ActiveActor actor null Name = sactorsS_Nope"));
  EXPECT_EQ(mgr->ActiveActor("nopack", "S_Wall", {}, {}), nullptr);
  EXPECT_TRUE(engine::Debug::Contains("ActorManager.ActiveActor actor null Name = nopackS_Wall"));
  // A template without an actor makes no object at all.
  size_t roots = rt().Roots().size();
  EXPECT_EQ(mgr->ActiveActor("sactors", "S_Empty", {}, {}), nullptr);
  EXPECT_EQ(rt().Roots().size(), roots);
  EXPECT_TRUE(mgr->activeActors.empty());
}

// An actor is listed when its actorType is 0, its material is iron and its selected name is not
// Soldier. The infantry fails on material and name, the tank on name alone, and the zombie on type
// and material.
TEST_F(ActorManagerTest, RepairAllHoldsThePlayersIronActorsButSoldiers) {
  GameActor* wall = Take("S_Wall");
  Take("S_Infantry");
  Take("S_Tank");  // iron, but named as a soldier
  Take("S_Zombie");
  GameActor* wall2 = Take("S_Wall");
  EXPECT_EQ(mgr->repairAll, (std::vector<GameActor*>{wall, wall2}));
  mgr->DisableActor(wall->gameObject());
  EXPECT_EQ(Take("S_Wall"), wall);
  EXPECT_EQ(mgr->repairAll.size(), 2u);  // reused, not listed again
}

TEST_F(ActorManagerTest, SpriteUpdateCountFollowsTheLoad) {
  struct Case {
    int updated, count;
  } cases[] = {{0, 10},   {999, 10}, {1000, 8}, {1499, 8}, {1500, 6}, {1999, 6},
               {2000, 4}, {2999, 4}, {3000, 2}, {3999, 2}, {4000, 1}, {20000, 1}};
  // The cases sit on both sides of each step: 999 updated actors still give 10 and 1000 give 8,
  // down to 1 from 4000 upwards.
  for (const Case& c : cases) EXPECT_EQ(ActorManager::SpriteUpdateCountFor(c.updated), c.count) << c.updated;

  mgr->ActorUpdates();
  EXPECT_EQ(mgr->SpriteUpdateCount(), 10);
  // With no actors the pass still publishes its result, replacing the 5 that PlayerInfo starts
  // with.
  EXPECT_EQ(PlayerInfo::Instance()->SpriteUpdateCount, 10);
}

TEST_F(ActorManagerTest, ThePassUpdatesActiveActorsAndThoseAddedDuringIt) {
  std::vector<CountingActor*> probes;
  for (int i = 0; i < 3; ++i) {
    probes.push_back(engine::GameObject::Create("p" + std::to_string(i))->AddComponent<CountingActor>());
    // Listed by hand, without a template or key, so the test controls exactly what the pass meets.
    mgr->activeActors.push_back(probes.back());
  }
  probes[1]->gameObject()->SetActive(false);  // pooled
  // The last probe spawns, so the list grows from three to four just as the pass reaches its old
  // end; a pass that rebuilt or trimmed the list from its old size would lose the zombie.
  probes[2]->spawnOnUpdate = true;
  mgr->ActorUpdates();
  EXPECT_EQ(probes[0]->updates, 1);
  EXPECT_EQ(probes[1]->updates, 0);
  EXPECT_EQ(probes[2]->updates, 1);
  ASSERT_EQ(mgr->activeActors.size(), 4u);  // the zombie made during the pass is kept
}

TEST_F(ActorManagerTest, AThousandLiveActorsLowerTheCount) {
  for (int i = 0; i < 1000; ++i) Take("S_Zombie");
  mgr->ActorUpdates();
  EXPECT_EQ(PlayerInfo::Instance()->SpriteUpdateCount, 8);
  // One actor fewer leaves 999 to update, just below the step at 1000, so the figure returns to
  // 10.
  mgr->DisableActor(mgr->activeActors.front()->gameObject());
  mgr->ActorUpdates();
  EXPECT_EQ(PlayerInfo::Instance()->SpriteUpdateCount, 10);
}

TEST_F(ActorManagerTest, BaseActorsAreRegisteredDownTheTree) {
  std::vector<std::string> errors;
  nlohmann::json tree = {
      {"name", "BaseActors"},
      {"children",
       {ActorTree("CommandCenter", "Command Center", {{"material", 1}, {"hp", 3000}, {"isBase", true}}, "CommandCenter"),
        {{"name", "Group"}, {"children", {ActorTree("Depot", "Supply Depot", {{"material", 1}, {"hp", 400}}, "Group/Depot")}}}}}};
  tree["children"][0]["position"] = {0, 0, 0};
  tree["children"][1]["children"][0]["position"] = {2.0f, 0, 0};
  // Inner is an actor below another actor. The count of two after AddBaseActor shows that the
  // search goes through plain groups such as Group but does not register actors inside Depot.
  tree["children"][1]["children"][0]["children"] = {ActorTree("Inner", "Inner", {{"hp", 1}}, "Group/Depot/Inner")};
  auto templ = engine::pack::TreeBuilder::Build(tree, errors);
  ASSERT_TRUE(templ) << (errors.empty() ? "" : errors.front());

  engine::GameObject* scene = rt().Instantiate(*templ);
  mgr->AddBaseActor(scene);
  ASSERT_EQ(mgr->activeActors.size(), 2u);
  GameActor* cc = mgr->activeActors[0];
  GameActor* depot = mgr->activeActors[1];
  EXPECT_EQ(cc->ActorName(LanguageKey::English), "Command Center");
  EXPECT_EQ(depot->ActorName(LanguageKey::English), "Supply Depot");
  // The test calls no Init here, yet the actors have full hit points, level 1 and a place on the
  // grid.
  EXPECT_EQ(cc->CurrHP(), 3000);
  EXPECT_EQ(cc->Level(), 1);
  EXPECT_TRUE(Tile(50, 50).Find(cc));
  // x 2.0 is four half-unit tiles from the centre, so 50 + 4 = 54.
  EXPECT_TRUE(Tile(54, 50).Find(depot));
  // Base actors are counted under the shared key "base" even while they stand active in the world.
  EXPECT_EQ(mgr->PooledCount("base"), 2u);
  // The base's buildings, iron as they are, are left out of repairing everything.
  EXPECT_TRUE(mgr->repairAll.empty());

  // When a saved game is loading, only the base stays.
  mgr->DestoryAll();
  EXPECT_TRUE(mgr->activeActors.empty());
  EXPECT_EQ(mgr->PooledCount("base"), 0u);
  // A non-empty name means a saved game is loading, and it must be set before AddBaseActor reads
  // the tree. Only the actor with isBase set is then kept, so Depot goes.
  PlayerInfo::Instance()->LoadGame = "slot1";
  engine::GameObject* loaded = rt().Instantiate(*templ);
  mgr->AddBaseActor(loaded);
  Frames(1);
  ASSERT_EQ(mgr->activeActors.size(), 1u);
  EXPECT_EQ(mgr->activeActors[0]->ActorName(LanguageKey::English), "Command Center");
  EXPECT_EQ(mgr->activeActors[0]->CurrHP(), 3000);
  EXPECT_EQ(loaded->transform().Find("Group/Depot"), nullptr);
}

TEST_F(ActorManagerTest, DestoryAllForgetsActorsButKeepsTemplates) {
  GameActor* a = Take("S_Wall");
  // Returned first so that the pool holds an entry for DestoryAll to drop.
  mgr->DisableActor(a->gameObject());
  mgr->DestoryAll();
  EXPECT_TRUE(mgr->activeActors.empty());
  EXPECT_TRUE(mgr->repairAll.empty());
  EXPECT_EQ(mgr->PooledCount("sactorsS_Wall"), 0u);
  EXPECT_TRUE(mgr->HasTemplate("sactorsS_Wall"));
  EXPECT_NE(Take("S_Wall"), a);  // a new object; the old one is left to the scene switch
}

TEST_F(ActorManagerTest, AnActorObjectDestroyedForGoodIsForgotten) {
  GameActor* a = Take("S_Wall");
  GameActor* b = Take("S_Wall");
  mgr->DisableActor(a->gameObject());
  // Destroyed while waiting in the pool, so it has to leave the active list, the repair list and
  // the pool together; an entry left behind would point to a dead object.
  rt().DestroyImmediate(a->gameObject());
  EXPECT_EQ(mgr->activeActors, (std::vector<GameActor*>{b}));
  EXPECT_EQ(mgr->repairAll, (std::vector<GameActor*>{b}));
  EXPECT_EQ(mgr->PooledCount("sactorsS_Wall"), 0u);
  GameActor* c = Take("S_Wall");
  ASSERT_NE(c, nullptr);
  // Compared with b only: a's object is gone, so its address would prove nothing.
  EXPECT_NE(c, b);
  // A last pass walks the active list, where a stale entry for a would be used.
  mgr->ActorUpdates();
}
