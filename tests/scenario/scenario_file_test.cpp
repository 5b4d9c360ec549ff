// Scenario files on a real new game: what a good entry places, and that a bad one is refused
// with its reason and places nothing at all.
#include "game/ScenarioFile.h"
#include "game/WorldSummary.h"
#include "scenario/WorldScenario.h"
#include "world/WorldManager.h"

namespace {

// Builds JSON actor lists in memory, hands them to PlaceScenario and then reads the world back
// through the actor manager and the tile grid. New actors go to the end of the active list, so a
// count taken before the call is also the index of the first actor placed. Placement is all or
// nothing: a list with one bad entry leaves both the actor count and the tiles as they were. The
// last two tests check how many levels a template offers and whether the summary's live count
// agrees with a count made by hand.
size_t ActorCount() { return ActorManager::Instance()->activeActors.size(); }

// The newest actor, which after a two-entry list is the second entry. The list must not be empty,
// because back() on an empty container is undefined.
GameActor* Last() { return ActorManager::Instance()->activeActors.back(); }

}  // namespace

TEST_F(WorldScenario, ScenarioEntriesStandOnTheirTileOrWorldPosition) {
  // One entry names its tile and the other a world position. A tile is half a world unit wide and
  // the world origin lies at tile 50, so worldZ 2.0 is 4 tiles on, giving row 54.
  nlohmann::json list = {{{"template", "S_Infantry"}, {"tileX", 52}, {"tileY", 47}, {"level", 1}},
                         {{"template", "S_Infantry"}, {"worldX", -1.25}, {"worldZ", 2.0}}};
  std::string error;
  size_t before = ActorCount();
  // A fatal check, because the indexing below would run past the end of the list if nothing had
  // been placed.
  ASSERT_TRUE(ScenarioFile::PlaceScenario(list, error)) << error;
  ASSERT_EQ(ActorCount(), before + 2);
  GameActor* onTile = ActorManager::Instance()->activeActors[before];
  EXPECT_EQ(onTile->TileX, 52);
  EXPECT_EQ(onTile->TileY, 47);
  // -1.25 world units is 2.5 tiles left of the origin, truncated toward zero: column 48.
  EXPECT_EQ(Last()->TileX, 48);
  EXPECT_EQ(Last()->TileY, 54);
  // The truncated tile must also be the one marked as occupied, so the actor's coordinates and the
  // grid agree.
  EXPECT_TRUE(WorldManager::WorldMgr->GetTileInfo(48, 54)->IsBlock());
}

TEST_F(WorldScenario, AScenarioEntryMayStartDamagedButNeverAboveFullHitPoints) {
  // A level-2 wall has more hit points than the level-1 template says.
  nlohmann::json list = {{{"template", "S_Wall"}, {"tileX", 62}, {"tileY", 47}, {"hp", 1234}},
                         {{"template", "S_Wall"}, {"tileX", 63}, {"tileY", 47}, {"level", 2}, {"hp", 100000}}};
  std::string error;
  size_t before = ActorCount();
  ASSERT_TRUE(ScenarioFile::PlaceScenario(list, error)) << error;
  EXPECT_EQ(ActorManager::Instance()->activeActors[before]->CurrHP(), 1234);
  // Compared with HP() of the placed wall rather than a number, so the cap tested is the one of
  // its own level, 2, and not that of the template.
  EXPECT_EQ(Last()->CurrHP(), Last()->HP());
}

TEST_F(WorldScenario, ABadScenarioEntryIsRefusedWithItsReasonAndNothingIsPlaced) {
  // Valid by itself and put ahead of the bad entry in each list. A loader that placed actors while
  // still checking would leave this one standing on tile (60, 60).
  const nlohmann::json good = {{"template", "S_Infantry"}, {"tileX", 60}, {"tileY", 60}};
  struct Case {
    nlohmann::json entry;
    // A fragment that the error text must contain; the rest of the wording is free to change.
    const char* reason;
  } cases[] = {
      {{{"template", "S_Infantry"}, {"tileX", 61}, {"tileY", 60}, {"level", "two"}}, "\"level\": \"two\""},
      {{{"template", "S_Infantry"}, {"tileX", 61}, {"tileY", 60}, {"level", nullptr}}, "\"level\": null"},
      {{{"template", "S_Infantry"}, {"tileX", 61}, {"tileY", 60}, {"level", 0}}, "\"level\": 0"},
      {{{"template", "S_Infantry"}, {"tileX", 61}, {"tileY", 60}, {"level", 6}}, "its levels are 1 to 5"},
      {{{"template", "S_Miner"}, {"tileX", 61}, {"tileY", 60}, {"level", 2}}, "level 1 only"},
      {{{"template", "S_Infantry"}, {"tileX", 100}, {"tileY", 60}}, "tile (100, 60) is outside"},
      {{{"template", "S_Infantry"}, {"tileX", -1}, {"tileY", 60}}, "off the grid"},
      {{{"template", "S_Infantry"}, {"tileX", 4000000000LL}, {"tileY", 60}}, "wanted a whole number"},
      {{{"template", "S_Infantry"}, {"worldX", 25.0}, {"worldZ", 0}}, "tile (100, 50) is outside"},
      {{{"template", "S_Infantry"}, {"worldX", 1e30}, {"worldZ", 0}}, "\"worldX\""},
      {{{"template", "S_Infantry"}, {"tileX", 60}, {"tileY", 60}}, "an earlier actor of the scenario holds"},
      {{{"template", "S_Infantry"}, {"tileX", 51}, {"tileY", 49}}, "Command Center holds"},
      {{{"template", "S_CommandCenter"}, {"tileX", 20}, {"tileY", 20}}, "second Command Center"},
      {{{"template", "S_Infantry"}, {"x", 52}, {"z", 50}}, "\"tileX\"/\"tileY\" or a world position"},
      {{{"template", "S_Infantry"}, {"tileX", 61}}, "\"tileY\""},
      {{{"template", "S_Infantry"}, {"tileX", 61}, {"tileY", 60}, {"worldX", 1}, {"worldZ", 1}}, "both"},
      {{{"template", "S_Infantry"}, {"tileX", 61}, {"tileY", 60}, {"hitPoints", 5}}, "unknown field \"hitPoints\""},
      {{{"template", "S_Infantry"}, {"tileX", 61}, {"tileY", 60}, {"hp", 0}}, "\"hp\": 0"},
      {{{"template", "S_Infantry"}, {"tileX", 61}, {"tileY", 60}, {"hp", "half"}}, "\"hp\": \"half\""},
      {{{"template", "S_Nothing"}, {"tileX", 61}, {"tileY", 60}}, "no template"},
      {{{"tileX", 61}, {"tileY", 60}}, "\"template\""},
      {"S_Infantry", "not an object"},
  };
  // The cases share one world, so an actor left behind by one of them could change the reason the
  // next one gets.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.dump());
    size_t before = ActorCount();
    std::string error;
    // The braces make a JSON array here: nlohmann::json reads a braced list as an object only when
    // every element is a pair starting with a string, and these elements are not.
    EXPECT_FALSE(ScenarioFile::PlaceScenario({good, c.entry}, error));
    // Entries are numbered from zero, so the bad second entry is reported as actor 1.
    EXPECT_NE(error.find("actor 1"), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(ActorCount(), before);
    // The actor count alone would miss a tile that was reserved and never released.
    EXPECT_FALSE(WorldManager::WorldMgr->GetTileInfo(60, 60)->IsBlock());
  }
  std::string error;
  // The outermost value must be a list; even an empty object is refused instead of being taken as
  // a scenario without actors.
  EXPECT_FALSE(ScenarioFile::PlaceScenario(nlohmann::json::object(), error));
  EXPECT_NE(error.find("list of actors"), std::string::npos);
}

TEST_F(WorldScenario, TheLevelsOfATemplateAreThoseItHasLooksFor) {
  auto* model = engine::GameObject::Create("Building");
  auto* actor = model->AddComponent<GameActor>();
  // With no "Looks" child at all, a template still has its first level.
  EXPECT_EQ(ScenarioFile::TemplateMaxLevel(*actor), 1);
  engine::GameObject* looks = engine::GameObject::Create("Looks", model);
  for (const char* name : {"Level1", "Level2", "Level3", "Level5"}) engine::GameObject::Create(name, looks);
  EXPECT_EQ(ScenarioFile::TemplateMaxLevel(*actor), 3);  // no look of level 4: 5 is out of reach
  // Loads the template itself without placing it, which is enough because the maximum level is
  // read from its child objects.
  const auto* marine = engine::AssetPacks::LoadAsset<GameActor>("sactors", "S_Infantry");
  ASSERT_NE(marine, nullptr);
  EXPECT_EQ(ScenarioFile::TemplateMaxLevel(*marine), 5);
  const auto* miner = engine::AssetPacks::LoadAsset<GameActor>("sactors", "S_Miner");
  ASSERT_NE(miner, nullptr);
  EXPECT_EQ(ScenarioFile::TemplateMaxLevel(*miner), 1);
}

TEST_F(WorldScenario, TheSummaryCountsOnlyZombiesInPlayAsLive) {
  // Defenders around the base kill zombies, which go back to the pool at full hit points.
  nlohmann::json list = nlohmann::json::array();
  // Columns 46 to 53 on rows 46 and 54: sixteen soldiers in two lines, one on either side of the
  // base.
  for (int i = 0; i < 8; ++i) {
    list.push_back({{"template", "S_Infantry"}, {"tileX", 46 + i}, {"tileY", 46}});
    list.push_back({{"template", "S_Infantry"}, {"tileX", 46 + i}, {"tileY", 54}});
  }
  std::string error;
  ASSERT_TRUE(ScenarioFile::PlaceScenario(list, error)) << error;
  // Guards against an empty pass: if no zombie returned to the pool within the 90 seconds, the
  // comparison below would never have met the case it is meant for.
  bool pooledSeen = false;
  for (int second = 0; second < 90; ++second) {
    RunUntil(second + 1.0);
    nlohmann::json summary = WorldSummary::Report();
    int inPlay = 0;
    for (GameActor* a : ActorManager::Instance()->activeActors) {
      if (a->ActorType() != ActorType::Enemy) continue;
      // Pooled zombies stay in the active list with full hit points, so hit points alone would
      // count them as live. The object's active flag has to be tested first, and only then do hit
      // points separate the living from the dying.
      if (!a->gameObject()->activeSelf()) pooledSeen = true;
      else if (a->CurrHP() > 0) ++inPlay;
    }
    ASSERT_EQ(summary["live"].get<int>(), inPlay) << "at " << second + 1 << " s";
    // A spawned zombie may count as live or as killed, but not as both.
    ASSERT_LE(summary["live"].get<int>() + summary["kills"].get<int>(), summary["spawned"].get<int>());
  }
  EXPECT_TRUE(pooledSeen);  // the case that counted wrongly did come up
}
