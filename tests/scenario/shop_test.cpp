// The shop in a real game: its cards as the catalogue lists them, locks and counts that
// follow the player's laboratories and research while the shop is open, soldier prices and
// the population limit, buying into the HUD's placement, and the tabs.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "rules/GameDatas.h"
#include "scenario/WorldScenario.h"
#include "ui/GUIController.h"
#include "ui/Window_ActorInfo.h"
#include "ui/Window_HUD.h"
#include "ui/Window_Shop.h"
#include "world/WorldManager.h"

namespace {

using ShopTab = Window_Shop::ShopTab;

// Starts each test with the shop open over a new game. Tests look cards up by asset name and press
// buttons through the On... handlers, which take a card's index. The `shop` pointer is kept across
// closing and reopening, so the fixture depends on the window object outliving CloseWindow() and
// being used again by OpenWindow().
class ShopScenario : public WorldScenario {
 protected:
  // The base SetUp() runs first, before the GUI is looked up. A failed ASSERT here makes the test
  // framework skip the test body, so tests may use `hud` and `shop` without checking them.
  void SetUp() override {
    WorldScenario::SetUp();
    gui = GUIController::Instance();
    hud = gui->GetWindow<Window_HUD>(WindowKey::HUD);
    ASSERT_NE(hud, nullptr);
    shop = Open();
    ASSERT_NE(shop, nullptr);
  }
  Window_Shop* Open() const { return dynamic_cast<Window_Shop*>(gui->OpenWindow(WindowKey::Shop)); }
  // GetWindow() gives null for a closed window, which is how the tests tell that a purchase went
  // through or was refused.
  bool IsOpen() const { return gui->GetWindow(WindowKey::Shop) != nullptr; }
  // The card of a template on a tab.
  const Window_Shop::ShopItemInfo& Card(ShopTab tab, const std::string& asset) const {
    for (const auto& item : shop->Items(tab))
      if (item.entry.assetName == asset) return item;
    // ADD_FAILURE() marks the test failed but does not leave the function, and a reference still
    // has to be returned. The first card stands in, which needs a tab with at least one card.
    ADD_FAILURE() << asset << " is not on the tab";
    return shop->Items(tab).front();
  }
  // Card() returns a reference into the tab's own contiguous list, so the distance from data() is
  // the index. Returning a copy from Card() would make this subtraction meaningless.
  int Index(ShopTab tab, const std::string& asset) const { return static_cast<int>(&Card(tab, asset) - shop->Items(tab).data()); }
  bool Locked(ShopTab tab, const std::string& asset) const { return Window_Shop::IsLocked(Card(tab, asset)); }
  // Exact comparison works because 0 and 1 have exact float values. Red marks a price the player
  // cannot pay, white one he can.
  static bool Red(const engine::Text* t) { return t->color.r == 1 && t->color.g == 0 && t->color.b == 0; }
  static bool White(const engine::Text* t) { return t->color.r == 1 && t->color.g == 1 && t->color.b == 1; }
  // Puts an actor on the map without going through the shop or the HUD, so a test can change the
  // player's buildings and soldiers while the shop stays open.
  static GameActor* Put(const std::string& asset, int x, int y) {
    engine::Vector3 at = WorldManager::WorldMgr->GetCenterPosition(x, y);
    GameActor* a = ActorManager::Instance()->ActiveActor("sactors", asset, at, {})->GetComponent<GameActor>();
    a->Init(1, 0);
    return a;
  }

  GUIController* gui = nullptr;
  Window_HUD* hud = nullptr;
  Window_Shop* shop = nullptr;
};

}  // namespace

TEST_F(ShopScenario, EveryCardShowsItsActorsNameAndCataloguePrice) {
  const BalanceTables& tables = GameDatas::Tables();
  struct Case {
    ShopTab tab;
    size_t cards;
    const char* first;
    const char* firstName;
  };
  for (Case c : {Case{ShopTab::Building, 10, "S_Wall", "Wall"}, Case{ShopTab::Soldier, 6, "S_Miner", "Miner"},
                 Case{ShopTab::Machine, 5, "S_Turret_T2", "Turret"}}) {
    shop->OnTab(static_cast<int>(c.tab));  // a list's texts wake when it is first shown
    const auto& cards = shop->Items(c.tab);
    ASSERT_EQ(cards.size(), c.cards);
    EXPECT_EQ(cards.front().entry.assetName, c.first);
    EXPECT_EQ(cards.front().NameText->text, c.firstName);
    for (size_t i = 0; i < cards.size(); ++i) {
      // The price table is indexed by tab number and then by card position, so the ShopTab values
      // and the order of the cards must both match the catalogue.
      EXPECT_EQ(cards[i].entry.price, tables.shop[static_cast<size_t>(c.tab)][i].price);
      EXPECT_NE(cards[i].actor, nullptr) << cards[i].entry.assetName;
      ASSERT_NE(cards[i].PriceText, nullptr);
      // The text is compared with Price and not with entry.price, because a soldier's Price
      // includes the surcharge for living soldiers.
      EXPECT_EQ(cards[i].PriceText->text, std::to_string(cards[i].Price));
      // Only building cards carry a count such as "0/1"; on the other tabs Amount is null and must
      // not be dereferenced.
      EXPECT_EQ(cards[i].Amount != nullptr, c.tab == ShopTab::Building);
    }
  }
  // The name follows the player's language.
  shop->OnTab(0);
  // Setting the value is enough to change the card's text, with no reopening. The Building list
  // was shown again just before, as the loop ended on the Machine tab.
  PlayerInfo::Instance()->CurrLanguage.value(LanguageKey::Deutsch);
  EXPECT_EQ(Card(ShopTab::Building, "S_Wall").NameText->text, "Mauer");
  // Back to English, the language the other expected names are written in.
  PlayerInfo::Instance()->CurrLanguage.value(LanguageKey::English);
}

TEST_F(ShopScenario, LaboratoriesAndResearchUnlockCardsWhileTheShopIsOpen) {
  // A new game: no laboratory, no research.
  for (const char* lab : {"S_EngineeringBay", "S_Biotechnology", "S_Factory", "S_Starport", "S_NuclearLab"}) {
    EXPECT_FALSE(Locked(ShopTab::Building, lab)) << lab;
    // The text reads standing/allowed: none built yet, one permitted.
    EXPECT_EQ(Card(ShopTab::Building, lab).Amount->text, "0/1") << lab;
  }
  EXPECT_FALSE(Locked(ShopTab::Machine, "S_Turret_T2"));
  for (const char* machine : {"S_Goliath", "S_Tank", "S_Drone", "S_Battleship"})
    EXPECT_TRUE(Locked(ShopTab::Machine, machine)) << machine;

  // A Factory goes up: goliaths at once, tanks only with the machine shop research.
  Put("S_Factory", 60, 60);
  EXPECT_EQ(Card(ShopTab::Building, "S_Factory").Amount->text, "1/1");
  // A card at its limit counts as locked, so the same building turns its own card off while
  // opening others.
  EXPECT_TRUE(Locked(ShopTab::Building, "S_Factory"));
  EXPECT_FALSE(Locked(ShopTab::Machine, "S_Goliath"));
  EXPECT_TRUE(Locked(ShopTab::Machine, "S_Tank"));
  // Completing the research must reach the open shop by itself: nothing refreshes the cards
  // between this line and the next check.
  PlayerInfo::Instance()->MachineShipInfo().IsComplete.value(true);
  EXPECT_FALSE(Locked(ShopTab::Machine, "S_Tank"));
  EXPECT_TRUE(Locked(ShopTab::Machine, "S_Battleship"));

  // A second Nuclear Lab cannot be bought while one stands.
  Put("S_NuclearLab", 65, 65);
  EXPECT_EQ(Card(ShopTab::Building, "S_NuclearLab").Amount->text, "1/1");
  // Metal is raised first because a shortage would also refuse the purchase and hide the limit
  // under test.
  PlayerInfo::Instance()->Metal.value(100000);
  shop->OnBuilding(Index(ShopTab::Building, "S_NuclearLab"));
  EXPECT_TRUE(IsOpen());
  // A refused purchase leaves both windows as they were: the shop open and nothing handed to the
  // HUD.
  EXPECT_EQ(hud->ReservedActor(), nullptr);

  // Closed, the shop follows nothing; opened again, it catches up.
  gui->CloseWindow(WindowKey::Shop);
  // Zero listeners shows that closing unsubscribes the shop. If it did not, each reopening would
  // add another handler.
  EXPECT_EQ(PlayerInfo::Instance()->Factory.valueChanged.Count(), 0u);
  Put("S_Starport", 70, 70);
  PlayerInfo::Instance()->PhysicsLabInfo().IsComplete.value(true);
  // The Starport already stands, but the closed shop still holds its old state. The card only
  // unlocks when Open() below refreshes it.
  EXPECT_TRUE(Locked(ShopTab::Machine, "S_Drone"));
  // The returned pointer is not needed, because the same window object comes back and `shop` still
  // points to it.
  Open();
  EXPECT_FALSE(Locked(ShopTab::Machine, "S_Drone"));
  EXPECT_FALSE(Locked(ShopTab::Machine, "S_Battleship"));
}

TEST_F(ShopScenario, SoldiersCostWhatLivingSoldiersAddAndWaitForRoom) {
  PlayerInfo* p = PlayerInfo::Instance();
  // A plain field that tells nobody when it changes, so the cards keep their old prices until the
  // population is set on the next line.
  p->Additionalcost = 15;
  p->Population.value(p->Population.value() + 1);  // the population change reprices the soldiers
  // A base price of 200 plus the surcharge of 15; the gunner's 400 becomes 415 in the same way.
  EXPECT_EQ(Card(ShopTab::Soldier, "S_Infantry").PriceText->text, "215");
  EXPECT_EQ(Card(ShopTab::Soldier, "S_Gunner").PriceText->text, "415");
  // One short of 215 is red and exactly 215 is white, so a price equal to the stock counts as
  // payable. The gunner at 415 stays red.
  p->Energy.value(214);
  EXPECT_TRUE(Red(Card(ShopTab::Soldier, "S_Infantry").PriceText));
  p->Energy.value(215);
  EXPECT_TRUE(White(Card(ShopTab::Soldier, "S_Infantry").PriceText));
  EXPECT_TRUE(Red(Card(ShopTab::Soldier, "S_Gunner").PriceText));

  p->Energy.value(5000);
  // The maximum equals the population, so there is no room left. All soldier cards lock although
  // 5000 energy would pay for them.
  p->MaxPopulation.value(p->Population.value());
  for (const auto& card : shop->Items(ShopTab::Soldier)) EXPECT_TRUE(Window_Shop::IsLocked(card)) << card.entry.assetName;
  shop->OnSoldier(Index(ShopTab::Soldier, "S_Infantry"));
  EXPECT_TRUE(IsOpen());
  // Five free places unlock the whole tab, so no soldier on it needs more than five.
  p->MaxPopulation.value(p->Population.value() + 5);
  for (const auto& card : shop->Items(ShopTab::Soldier)) EXPECT_FALSE(Window_Shop::IsLocked(card)) << card.entry.assetName;

  // Bought: the HUD holds one at the current price, in energy, and nothing is paid yet.
  shop->OnSoldier(Index(ShopTab::Soldier, "S_Infantry"));
  EXPECT_FALSE(IsOpen());
  ASSERT_NE(hud->ReservedActor(), nullptr);
  // The reserved price is 200 + 15, the card's current price and not the one in the catalogue.
  EXPECT_EQ(hud->ReservePrice(), 215);
  EXPECT_EQ(hud->ReserveResources(), ResourcesType::Energy);
  EXPECT_EQ(p->Energy.value(), 5000);
  // Drops the reservation before the surcharge that was set by hand is cleared.
  hud->OnCancle();
  p->Additionalcost = 0;
}

TEST_F(ShopScenario, APriceTheMetalJustPaysIsReservedUnpaidAndADearerOneIsRefused) {
  PlayerInfo* p = PlayerInfo::Instance();
  p->Metal.value(1000);
  const int depot = Index(ShopTab::Building, "S_SupplyDepot");
  EXPECT_TRUE(White(Card(ShopTab::Building, "S_SupplyDepot").PriceText));
  EXPECT_TRUE(Red(Card(ShopTab::Building, "S_EnergyStorage").PriceText));
  shop->OnBuilding(Index(ShopTab::Building, "S_EnergyStorage"));
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(hud->ReservedActor(), nullptr);
  // The stock of 1000 equals the price, which is the boundary of what is accepted. The shop closes
  // and hands the actor to the HUD.
  shop->OnBuilding(depot);
  EXPECT_FALSE(IsOpen());
  ASSERT_NE(hud->ReservedActor(), nullptr);
  EXPECT_EQ(hud->ReservedActor()->ActorName(LanguageKey::English), "Supply Depot");
  EXPECT_EQ(hud->ReservePrice(), 1000);
  EXPECT_EQ(hud->ReserveResources(), ResourcesType::Metal);
  EXPECT_EQ(p->Metal.value(), 1000);
  // Payment happens here and not in the shop: 1000 - 1000 leaves 0.
  hud->OnConfirm();
  EXPECT_EQ(p->Metal.value(), 0);
}

TEST_F(ShopScenario, TheInfoButtonShowsTheTemplateActorInShopMode) {
  shop->OnMachineInfo(Index(ShopTab::Machine, "S_Tank"));
  auto* info = gui->GetWindow<Window_ActorInfo>(WindowKey::ActorInfo);
  ASSERT_NE(info, nullptr);
  // Compares pointers: the window shows the card's own template actor, not a copy placed in the
  // world.
  EXPECT_EQ(info->SelectedActor(), Card(ShopTab::Machine, "S_Tank").actor);
  EXPECT_TRUE(IsOpen());  // the shop stays behind it
  // Every card carries its actor's picture.
  for (ShopTab tab : {ShopTab::Building, ShopTab::Soldier, ShopTab::Machine})
    for (size_t i = 0; i < shop->Items(tab).size(); ++i) {
      // The ShopItem objects are numbered from 1 while the cards are indexed from 0, hence i + 1.
      engine::Transform* icon = shop->transform().Find(std::string("Panel_Shop/Scroll View/") +
                                                       (tab == ShopTab::Building ? "Building" : tab == ShopTab::Soldier ? "Soldier" : "Machine") +
                                                       "/ShopItem" + std::to_string(i + 1) + "/Paper/Icon");
      ASSERT_NE(icon, nullptr);
      EXPECT_TRUE(icon->gameObject()->activeSelf()) << shop->Items(tab)[i].entry.assetName;
    }
}

TEST_F(ShopScenario, TabsSwitchTheListAndStayAsLeft) {
  // Find() is dereferenced unchecked, so a renamed node crashes the test instead of failing an
  // expectation.
  auto list = [&](const char* name) { return shop->transform().Find(std::string("Panel_Shop/Scroll View/") + name)->gameObject(); };
  auto picture = [&](const char* name) {
    return shop->transform().Find(std::string("Panel_Shop/Tabs/") + name)->gameObject()->GetComponent<engine::Image>()->sprite();
  };
  auto* scroll = shop->transform().Find("Panel_Shop/Scroll View")->gameObject()->GetComponent<engine::ScrollRect>();
  EXPECT_EQ(shop->CurrTabIndex(), 0);
  EXPECT_TRUE(list("Building")->activeSelf());
  // The picture of the active tab is remembered as a pointer. After the switch, the Machine tab
  // must show this same sprite and Building must not.
  const engine::Sprite* active = picture("Building");
  ASSERT_NE(active, nullptr);
  EXPECT_NE(active, picture("Soldier"));
  shop->OnTab(0);  // the tab shown: nothing changes
  EXPECT_TRUE(list("Building")->activeSelf());
  shop->OnTab(2);
  EXPECT_EQ(shop->CurrTabIndex(), 2);
  EXPECT_FALSE(list("Building")->activeSelf());
  EXPECT_TRUE(list("Machine")->activeSelf());
  EXPECT_EQ(picture("Machine"), active);
  EXPECT_NE(picture("Building"), active);
  // The scroll view has to be pointed at the new list as well, or dragging would move the hidden
  // one.
  EXPECT_EQ(scroll->content->gameObject(), list("Machine"));
  shop->OnClose();
  EXPECT_FALSE(IsOpen());
  Open();
  EXPECT_EQ(shop->CurrTabIndex(), 2);
  EXPECT_TRUE(list("Machine")->activeSelf());
  // The chosen tab survives closing, so the test puts the first one back before it ends.
  shop->OnTab(0);
}

TEST_F(ShopScenario, SoldierPricesFollowSoldiersArrivingAndFallingWhileTheShopIsOpen) {
  PlayerInfo* p = PlayerInfo::Instance();
  int base = Card(ShopTab::Soldier, "S_Infantry").entry.price;
  GameActor* soldier = Put("S_Infantry", 60, 60);
  // Placing the soldier raises the surcharge and reprices the card within the same call; no frame
  // is stepped in between.
  EXPECT_EQ(Card(ShopTab::Soldier, "S_Infantry").Price, base + p->Additionalcost);
  EXPECT_GT(p->Additionalcost, 0);
  // More damage than the soldier has hit points, so this one call kills him. He was the only
  // soldier adding to the price, so the surcharge drops to 0 and the card shows the base price
  // again.
  soldier->Hit(soldier->CurrHP() + 1000);
  EXPECT_EQ(p->Additionalcost, 0);
  EXPECT_EQ(Card(ShopTab::Soldier, "S_Infantry").PriceText->text, std::to_string(base));
}
