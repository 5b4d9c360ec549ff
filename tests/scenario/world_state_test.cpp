// The state hash of the golden determinism check sees every part of the game it promises to.
#include <functional>

#include "game/WorldState.h"
#include "scenario/WorldScenario.h"

TEST_F(WorldScenario, TheStateHashChangesWithEveryPartOfTheGame) {
  RunUntil(5.1);  // a few zombies on their way
  const std::string start = WorldState::Hash();
  EXPECT_EQ(WorldState::Hash(), start);  // reading it changes nothing
  GameActor* zombie = LiveZombies().at(0);
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"hit points", [&] { zombie->CurrHP(zombie->CurrHP() - 1); }},
      {"tile", [&] { zombie->TileX += 1; }},
      {"level", [&] { CommandCenter()->OnUpgrade(); }},
      {"pooled", [&] { zombie->gameObject()->SetActive(false); }},
      {"spawner", [] { Spawner().timer -= 0.001f; }},
      {"spawner kinds", [] { Spawner().zombieIndexs.push_back(6); }},
      {"player", [] { PlayerInfo::Instance()->Energy.value(PlayerInfo::Instance()->Energy.value() + 1); }},
      {"research", [] { PlayerInfo::Instance()->GetUpgradeInfo(UpgradeType::Nemesis)->Level.value(1); }},
  };
  std::string last = start;
  for (const auto& [what, change] : changes) {
    change();
    std::string now = WorldState::Hash();
    EXPECT_NE(now, last) << what;
    last = now;
  }
}
