// Small battles with the game's own packs: zombies of the first kinds march on the Command
// Center; marines on the rings around it shoot them down, or, without a defence, the
// zombies reach the Command Center and bite it.
#include <string>
#include <vector>

#include "actors/ActorManager.h"
#include "actors/GamePawn.h"
#include "actors/Zombie.h"
#include "game/ComponentTypes.h"
#include "game/GameController.h"
#include "engine/Application.h"
#include "engine/AssetPacks.h"
#include "presentation/SpriteManager.h"
#include "rules/PlayerInfo.h"
#include "campaign/ZombieFactory.h"
#include "support/BuiltPacks.h"
#include "support/EngineTest.h"
#include "world/WorldManager.h"

namespace {

using States = GamePawn::States;

class DefenceScenarioTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Debug::SetEcho(false, false);
    RegisterGameComponents();
    ASSERT_TRUE(built_packs::Load({"sactors", "effects"}));
    built_packs::LoadCharacterPacks();
    engine::GameObject::Create("World")->AddComponent<WorldManager>();
    game = engine::GameObject::Create("Game")->AddComponent<GameController>();  // builds the sprite sets
    pool = ActorManager::Instance();
    world = WorldManager::WorldMgr;
    commandCenter = Take<GameActor>("S_CommandCenter", 50, 50);
    game->commandCenter = commandCenter;
  }
  void TearDown() override {
    engine::AssetPacks::Reset();
    EngineTest::TearDown();
    engine::Debug::SetEcho(false, true);
  }

  template <typename T>
  T* Take(const std::string& asset, int x, int y) {
    engine::GameObject* o = pool->ActiveActor("sactors", asset, world->GetCenterPosition(x, y), {});
    EXPECT_NE(o, nullptr) << asset;
    T* actor = o ? o->GetComponent<T>() : nullptr;
    if (actor) actor->Init(1, 0);
    return actor;
  }
  // The first kinds, in a line on ring 12 to the north.
  std::vector<Zombie*> Horde(int count) {
    std::vector<Zombie*> horde;
    for (int i = 0; i < count; ++i) horde.push_back(Take<Zombie>("S_Zombie_" + std::to_string(1 + i % 5), 44 + 2 * i, 38));
    return horde;
  }
  // Dead, or already back in the pool (where hit points are full again).
  static bool AllDead(const std::vector<Zombie*>& horde) {
    for (Zombie* z : horde)
      if (z->CurrState() != States::Death) return false;
    return true;
  }

  GameController* game = nullptr;
  ActorManager* pool = nullptr;
  WorldManager* world = nullptr;
  GameActor* commandCenter = nullptr;
};

TEST_F(DefenceScenarioTest, MarinesHoldTheLine) {
  ASSERT_GT(SpriteManager::Instance()->SetCount(), 0u);
  std::vector<GamePawn*> marines;
  for (int x : {46, 49, 52, 55}) marines.push_back(Take<GamePawn>("S_Infantry", x, 45));
  std::vector<Zombie*> horde = Horde(6);
  int kills = PlayerInfo::Instance()->Kill.value();

  int frames = 0;
  bool fought = false;
  while (!AllDead(horde) && frames++ < 30 * 120) {
    rt().Step(1.0f / 30.0f);
    for (GamePawn* m : marines) fought = fought || m->CurrState() == States::Action;
  }
  EXPECT_TRUE(AllDead(horde)) << "after " << frames << " frames";
  EXPECT_TRUE(fought);
  EXPECT_TRUE(game->IsBgmTime());
  EXPECT_EQ(PlayerInfo::Instance()->Kill.value(), kills + 6);
  EXPECT_EQ(commandCenter->CurrHP(), commandCenter->HP());
  for (GamePawn* m : marines) EXPECT_GT(m->CurrHP(), 0);

  // The dead go back to their pools after their corpse time; the battle music ends.
  for (int i = 0; i < 30 * 10; ++i) rt().Step(1.0f / 30.0f);
  for (Zombie* z : horde) EXPECT_FALSE(z->gameObject()->activeSelf());
  EXPECT_FALSE(game->IsBgmTime());
  for (GamePawn* m : marines) EXPECT_EQ(m->CurrState(), States::Idle);
}

TEST_F(DefenceScenarioTest, WithoutDefenceTheyReachTheCommandCenter) {
  std::vector<Zombie*> horde = Horde(3);
  int frames = 0;
  while (commandCenter->CurrHP() == commandCenter->HP() && frames++ < 30 * 120) rt().Step(1.0f / 30.0f);
  EXPECT_LT(commandCenter->CurrHP(), commandCenter->HP()) << "after " << frames << " frames";
  bool beside = false;
  for (Zombie* z : horde) beside = beside || std::max(std::abs(z->TileX - 50), std::abs(z->TileY - 50)) == 2;
  EXPECT_TRUE(beside);  // the Command Center covers rings 0 and 1
}

}  // namespace
