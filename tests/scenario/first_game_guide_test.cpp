// The first-game guide in a new game: its hints come in order as the player does what each
// asks, each goes once done or dismissed, and a dismissed one never comes back.
#include <gtest/gtest.h>

#include "WorldScenario.h"
#include "base/GameSettings.h"
#include "localization/UpgradeKeys.h"
#include "ui/FirstGameGuide.h"
#include "engine/ui/RectTransform.h"
#include "ui/GUIController.h"
#include "ui/Window_Guide.h"
#include "ui/Window_HUD.h"
#include "ui/Window_Shop.h"

namespace {

using Hint = FirstGameGuide::Hint;

class FirstGameGuideTest : public WorldScenario {
 protected:
  static FirstGameGuide& Guide() { return *FirstGameGuide::Instance(); }
  static Window_Guide* Shown() { return GUIController::Instance()->GetWindow<Window_Guide>(WindowKey::Guide); }
  static Window_HUD* Hud() { return GUIController::Instance()->GetWindow<Window_HUD>(WindowKey::HUD); }
  // Long enough for a done hint to go and the next to come.
  static void Settle() { Frames(45); }

  // A widget's screen rectangle, or an empty one where the window or the widget is not there.
  static engine::Rect RectOf(WindowKey key, const char* path) {
    WindowBase* w = GUIController::Instance()->GetWindow(key);
    engine::Transform* node = w ? w->transform().Find(path) : nullptr;
    return node ? engine::RectTransform::ScreenRectOf(node->gameObject()) : engine::Rect{};
  }

  static GameActor* AMine() {
    for (GameActor* a : ActorManager::Instance()->activeActors)
      if (a->ActorType() == ActorType::Mine && a->InPlay()) return a;
    return nullptr;
  }
};

TEST_F(FirstGameGuideTest, AScriptedFirstGameShowsEveryHintInOrder) {
  Settle();
  ASSERT_EQ(Guide().Current(), Hint::SelectCommandCenter);
  ASSERT_NE(Shown(), nullptr);
  // The arrow points at the Command Center on the ground: above it, on the screen.
  ASSERT_NE(Shown()->Arrow(), nullptr);
  EXPECT_TRUE(Shown()->Arrow()->activeSelf());

  Hud()->SelectActor(CommandCenter());
  Frames(8);
  EXPECT_EQ(Guide().Current(), std::nullopt);
  EXPECT_EQ(Shown(), nullptr);
  Settle();
  ASSERT_EQ(Guide().Current(), Hint::MinersBesideMine);
  Hud()->SelectActor(nullptr);

  // A miner away from every mine does not count; one right beside a mine does.
  PlaceOn("S_Miner", 30, 30);
  Settle();
  EXPECT_EQ(Guide().Current(), Hint::MinersBesideMine);
  GameActor* mine = AMine();
  ASSERT_NE(mine, nullptr);
  PlaceOn("S_Miner", mine->TileX + 1, mine->TileY);
  Settle();
  ASSERT_EQ(Guide().Current(), Hint::MetalStorage);

  PlaceOn("S_MetalStorage", 40, 62);
  Settle();
  ASSERT_EQ(Guide().Current(), Hint::PowerPlant);
  PlaceOn("S_Energy", 62, 40);
  Settle();
  ASSERT_EQ(Guide().Current(), Hint::Defences);
  // Walls alone are not enough: a turret too.
  PlaceOn("S_Wall", 45, 38);
  Settle();
  EXPECT_EQ(Guide().Current(), Hint::Defences);
  PlaceOn("S_Turret_T1", 38, 45);
  Settle();
  ASSERT_EQ(Guide().Current(), Hint::Research);
  PlayerInfo::Instance()->upgradeInfos[UpgradeIndex(UpgradeType::InfantryWeapons)].IsWait.value(true);
  Settle();
  EXPECT_EQ(Guide().Current(), std::nullopt);

  const std::vector<std::string> order = {"SelectCommandCenter", "MinersBesideMine", "MetalStorage",
                                          "PowerPlant",          "Defences",         "Research"};
  EXPECT_EQ(Guide().Shown(), order);
  EXPECT_EQ(GameSettings::Current().HintsSeen(), order);
}

// A hint about a button of the bar rings the button; the arrow, which would stand over the
// time controls under it, gives way to the ring. A hint about the ground has no ring.
TEST_F(FirstGameGuideTest, AButtonIsRingedAndItsArrowNeverCoversTheTimeControls) {
  Settle();
  ASSERT_EQ(Guide().Current(), Hint::SelectCommandCenter);
  ASSERT_NE(Shown()->Frame(), nullptr);
  EXPECT_FALSE(Shown()->Frame()->activeSelf());

  Hud()->SelectActor(CommandCenter());
  Frames(8);
  Settle();
  ASSERT_EQ(Guide().Current(), Hint::MinersBesideMine);
  const engine::Rect shop = RectOf(WindowKey::InGame, "Shop");
  ASSERT_GT(RectOf(WindowKey::Pause, "Controls").width, 0);
  ASSERT_TRUE(Shown()->Frame()->activeSelf());
  const engine::Rect ring = engine::RectTransform::ScreenRectOf(Shown()->Frame());
  EXPECT_LT(ring.x, shop.x);
  EXPECT_GT(ring.x + ring.width, shop.x + shop.width);
  EXPECT_LT(ring.y, shop.y);
  EXPECT_GT(ring.y + ring.height, shop.y + shop.height);
  // Under the shop stand the time controls: no arrow over them, the ring alone.
  EXPECT_FALSE(Shown()->Arrow()->activeSelf());

  // The shop open: the hint, which speaks of it, stands above its panel, and back after.
  const engine::Rect home = RectOf(WindowKey::Guide, "Panel");
  GUIController::Instance()->OpenWindow(WindowKey::Shop);
  Frames(2);
  const engine::Rect shopPanel = RectOf(WindowKey::Shop, "Panel_Shop");
  const engine::Rect hintPanel = RectOf(WindowKey::Guide, "Panel");
  ASSERT_GT(shopPanel.height, 0);
  EXPECT_GE(hintPanel.y, shopPanel.y + shopPanel.height);
  EXPECT_FALSE(hintPanel.Overlaps(RectOf(WindowKey::Notices, "Clock")));
  GUIController::Instance()->CloseWindow(WindowKey::Shop);
  Frames(2);
  EXPECT_EQ(RectOf(WindowKey::Guide, "Panel"), home);
}

// While a miner is being placed the arrow points at the nearest mine, never over the
// placement's Confirm and Cancel that stand by the miner.
TEST_F(FirstGameGuideTest, TheMinersArrowStandsClearOfThePlacementsButtons) {
  Settle();
  Hud()->SelectActor(CommandCenter());
  Frames(8);
  Settle();
  ASSERT_EQ(Guide().Current(), Hint::MinersBesideMine);
  auto* shop = dynamic_cast<Window_Shop*>(GUIController::Instance()->OpenWindow(WindowKey::Shop));
  ASSERT_NE(shop, nullptr);
  const auto& cards = shop->Items(Window_Shop::ShopTab::Soldier);
  for (size_t i = 0; i < cards.size(); ++i)
    if (cards[i].entry.assetName == "S_Miner") shop->OnSoldier(static_cast<int>(i));
  Frames(2);
  ASSERT_NE(Hud()->ReservedActor(), nullptr);
  ASSERT_TRUE(Shown()->Arrow()->activeSelf());
  const engine::Rect arrow = engine::RectTransform::ScreenRectOf(Shown()->Arrow());
  for (const char* button : {"InitiationReserve/Confirm", "InitiationReserve/Cancle"}) {
    ASSERT_GT(RectOf(WindowKey::HUD, button).width, 0) << button;
    EXPECT_FALSE(arrow.Overlaps(RectOf(WindowKey::HUD, button))) << button;
  }
}

TEST_F(FirstGameGuideTest, ADismissedHintNeverComesBackAndResetBringsItBack) {
  Settle();
  ASSERT_EQ(Guide().Current(), Hint::SelectCommandCenter);
  Guide().Dismiss();
  Settle();
  EXPECT_EQ(Guide().Current(), Hint::MinersBesideMine);
  Guide().Dismiss();
  Settle();
  EXPECT_EQ(Guide().Current(), Hint::MetalStorage);

  // A new game: the two dismissed hints stay away.
  PlayerInfo::Instance()->StartGame("");
  for (int i = 0; i < 600 && PlayerInfo::Instance()->IsLodinag; ++i) Frames(1);
  Settle();
  EXPECT_EQ(Guide().Current(), Hint::MetalStorage);

  // Hints off: nothing shows; on again after a reset: the first again.
  GameSettings::Current().SetHints(false);
  Frames(2);
  EXPECT_EQ(Guide().Current(), std::nullopt);
  EXPECT_EQ(Shown(), nullptr);
  GameSettings::Current().ResetHints();
  GameSettings::Current().SetHints(true);
  Settle();
  EXPECT_EQ(Guide().Current(), Hint::SelectCommandCenter);
}

TEST_F(FirstGameGuideTest, AHintAlreadyDoneIsPassedOverUnseen) {
  Settle();
  PlaceOn("S_MetalStorage", 40, 62);
  Guide().Dismiss();  // the first
  Settle();
  Guide().Dismiss();  // the miners
  Settle();
  EXPECT_EQ(Guide().Current(), Hint::PowerPlant);
  EXPECT_EQ(Guide().Shown(), (std::vector<std::string>{"SelectCommandCenter", "MinersBesideMine", "PowerPlant"}));
  EXPECT_TRUE(GameSettings::Current().HintSeen("MetalStorage"));
}

}  // namespace
