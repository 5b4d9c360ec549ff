#pragma once
// The shop: three tabs of cards (buildings and machines for metal, soldiers for energy) read
// from the catalogue of the balance tables. Each card shows the actor's name in the current
// language and its price, white while the player can pay it and red while not; a card is
// locked while the player cannot have one more (a laboratory that stands, a machine whose
// factory or research is missing, soldiers at the population limit). Buying hands the actor
// to the HUD, which reserves it on the ground under the centre of the screen; it is paid
// for when the player confirms it there. The shop follows the player only while open.
#include <array>
#include <string>
#include <vector>

#include "rules/BalanceTables.h"
#include "ui/ResourcesType.h"
#include "ui/WindowBase.h"

class GameActor;

namespace engine {
class ScrollRect;
class Text;
struct Sprite;
}  // namespace engine

class Window_Shop : public WindowT<Window_Shop> {
 public:
  using ShopTab = BalanceTables::ShopTab;
  using Laboratory = BalanceTables::Laboratory;

  // One card.
  struct ShopItemInfo {
    engine::GameObject* Close = nullptr;  // the lock overlay
    engine::Text* NameText = nullptr;
    engine::Text* PriceText = nullptr;
    int Price = 0;                        // what the card costs now
    engine::Text* Amount = nullptr;       // "1/1" or "0/1" on laboratory cards, else null
    BalanceTables::ShopItem entry;        // the catalogue's line for the card
    GameActor* actor = nullptr;           // the template's actor (not a live one), for its name and figures
  };

  void Init(engine::Transform* parent) override;
  void OpenWindow() override;
  void CloseWindow() override;

  void OnTab(int index);
  void OnBuilding(int index);
  void OnSoldier(int index);
  void OnMachine(int index);
  void OnBuildingInfo(int index);
  void OnSoldierInfo(int index);
  void OnMachineInfo(int index);
  void OnClose();

  // Each reads the player's current state itself.
  void OnEnergy();
  void OnMetal();
  void OnPopulation();
  void OnNuclearLab();
  void OnEngineeringBay();
  void OnBiotechnology();
  void OnStarport();
  void OnFactory();
  void OnTank();
  void OnBattleship();

  int CurrTabIndex() const { return currTabIndex; }
  const std::vector<ShopItemInfo>& Items(ShopTab tab) const { return items[static_cast<size_t>(tab)]; }
  static bool IsLocked(const ShopItemInfo& item);

 private:
  void Buy(ShopTab tab, int index);
  // Raises the notice of what keeps a locked card from being bought.
  void SayWhyLocked(ShopTab tab, const ShopItemInfo& item) const;
  void ShowInfo(ShopTab tab, int index);
  void MakeCards(ShopTab tab, engine::GameObject* list);
  static void ShowIcon(engine::GameObject* card, const GameActor* actor);
  // Locks and counts of every building and machine card that depends on the laboratory.
  void RefreshLaboratory(Laboratory lab);
  // Locks of every card that waits for the research.
  void RefreshResearch(UpgradeType research);
  void Lock(ShopItemInfo& item, bool locked);
  // Prices of the cards paid in the currency, white or red against what the player holds.
  void Recolour(ResourcesType currency);
  void ShowTabPictures();
  void Listen(bool on);
  static ResourcesType Currency(ShopTab tab);

  std::array<engine::GameObject*, BalanceTables::kShopTabs> tabs{};
  std::array<const engine::Sprite*, 2> tabImgs{};  // active, inactive
  std::array<engine::GameObject*, BalanceTables::kShopTabs> tabItems{};
  engine::ScrollRect* scrollRect = nullptr;
  int currTabIndex = 0;
  // The cards of the buildings, soldiers and machines, in catalogue order.
  std::array<std::vector<ShopItemInfo>, BalanceTables::kShopTabs> items;
  bool listening = false;
};
