/*
 * Builds the shop's cards from the balance tables and keeps their prices, colours and locks in
 * step with the player. Init makes the cards once; OpenWindow starts listening to PlayerInfo and
 * runs the On... handlers by hand, and CloseWindow stops the listening. The handlers write their
 * results into the card widgets, and Buy later relies on them: it reads the lock from the overlay
 * and the price from the card. A purchase ends with the actor handed to the HUD, and no resources
 * are taken here.
 */
#include "ui/Window_Shop.h"

#include <optional>

#include "actors/GameActor.h"
#include "engine/AssetPacks.h"
#include "engine/Camera.h"
#include "engine/CameraMath.h"
#include "engine/Debug.h"
#include "engine/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "localization/LTExplanation.h"
#include "localization/LTNotice.h"
#include "localization/LocalizeString.h"
#include "localization/LocalizeText.h"
#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"
#include "ui/GUIController.h"
#include "ui/PriceColour.h"
#include "ui/Window_ActorInfo.h"
#include "ui/Notices.h"
#include "ui/Window_HUD.h"

namespace {

constexpr const char* kActorPack = "sactors";
// Indexed by ShopTab, so the order must follow that enum. The names serve for both the tab button
// and the card list in the template.
constexpr std::array<const char*, BalanceTables::kShopTabs> kTabNames{"Building", "Soldier", "Machine"};
constexpr float kRayDistance = 10000;


// A laboratory stands when the player's record holds a building for it. None counts as standing,
// so a card that needs nothing passes the test in Barred.
bool Has(BalanceTables::Laboratory lab) {
  PlayerInfo* p = PlayerInfo::Instance();
  switch (lab) {
    case BalanceTables::Laboratory::None: return true;
    case BalanceTables::Laboratory::NuclearLab: return p->NuclearLab.value() != nullptr;
    case BalanceTables::Laboratory::EngineeringBay: return p->EngineeringBay.value() != nullptr;
    case BalanceTables::Laboratory::Biotechnology: return p->Biotechnology.value() != nullptr;
    case BalanceTables::Laboratory::Starport: return p->Starport.value() != nullptr;
    case BalanceTables::Laboratory::Factory: return p->Factory.value() != nullptr;
  }
  // A value without a case above counts as not standing, which keeps a card that needs it locked.
  return false;
}

// A research without a record counts as not done.
bool Complete(UpgradeType research) {
  const PlayerInfo::UpgradeInfo* info = PlayerInfo::Instance()->GetUpgradeInfo(research);
  return info && info->IsComplete.value();
}

// What keeps the player from one more of this card, whatever the tab.
bool Barred(const BalanceTables::ShopItem& entry) {
  // None must be ruled out first: Has(None) is true, and without this test every card that is not
  // unique would be barred.
  if (entry.unique != BalanceTables::Laboratory::None && Has(entry.unique)) return true;
  if (!Has(entry.needs)) return true;
  return entry.research && !Complete(*entry.research);
}

int Held(ResourcesType currency) {
  PlayerInfo* p = PlayerInfo::Instance();
  return currency == ResourcesType::Energy ? p->Energy.value() : p->Metal.value();
}

// Finds a widget and logs its full path when it is absent: whole "Building" with the path
// ShopItem3 reads "Building/ShopItem3". A null root gives null without a message, so one missing
// parent does not set off a row of errors for its children.
engine::GameObject* Under(engine::GameObject* root, const std::vector<std::string>& path, const char* whole) {
  engine::Transform* t = root ? WindowBase::FindChildByTreePath(&root->transform(), path) : nullptr;
  if (!t && root) {
    std::string shown;
    for (const std::string& name : path) shown += "/" + name;
    engine::Debug::LogError(std::string("Window_Shop: no widget \"") + whole + shown + "\" in the window's template");
  }
  return t ? t->gameObject() : nullptr;
}

// Passes null through, so the result of Under can be handed in unchecked.
template <typename T>
T* ComponentOf(engine::GameObject* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

void BindButton(engine::GameObject* object, std::function<void()> handler) {
  if (auto* button = ComponentOf<engine::Button>(object)) button->onClick.AddListener(std::move(handler));
}

}  // namespace

// ---- setting up -------------------------------------------------------------------------

void Window_Shop::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  // The order matters: ShowTabPictures takes index 0 for the chosen tab and 1 for the others.
  tabImgs = {engine::AssetPacks::LoadSprite("soldiers/soldier16", "Soldier16", "Z_Panel_Tab_Active"),
             engine::AssetPacks::LoadSprite("soldiers/soldier16", "Soldier16", "Z_Panel_Tab_Inactive")};
  if (!tabImgs[0] || !tabImgs[1])
    engine::Debug::LogError("Window_Shop: the tab pictures Z_Panel_Tab_Active and Z_Panel_Tab_Inactive are not in the pack soldiers/soldier16");
  scrollRect = ChildComponent<engine::ScrollRect>({"Panel_Shop", "Scroll View"});
  for (size_t i = 0; i < kTabNames.size(); ++i) {
    tabs[i] = Under(gameObject(), {"Panel_Shop", "Tabs", kTabNames[i]}, "");
    BindButton(tabs[i], [this, i] { OnTab(static_cast<int>(i)); });
    tabItems[i] = Under(gameObject(), {"Panel_Shop", "Scroll View", kTabNames[i]}, "");
    MakeCards(static_cast<ShopTab>(i), tabItems[i]);
  }
  Bind({"Exit"}, [this] { OnClose(); });
  Bind({"Background"}, [this] { OnClose(); });
  ShowTabPictures();
}

// Cards are matched to the catalogue by name, counted from one: the first entry belongs to the
// widget ShopItem1. A template with fewer widgets than entries simply shows fewer cards.
void Window_Shop::MakeCards(ShopTab tab, engine::GameObject* list) {
  const std::vector<BalanceTables::ShopItem>& catalogue = GameDatas::Tables().shop[static_cast<size_t>(tab)];
  std::vector<ShopItemInfo>& cards = items[static_cast<size_t>(tab)];
  cards.clear();
  // The missing list was already logged by Under in Init.
  if (!list) return;
  for (size_t i = 0; i < catalogue.size(); ++i) {
    const BalanceTables::ShopItem& entry = catalogue[i];
    std::string cardName = "ShopItem" + std::to_string(i + 1);
    engine::GameObject* card = Under(list, {cardName}, kTabNames[static_cast<size_t>(tab)]);
    if (!card) continue;  // the catalogue lists more than the template shows: logged
    int index = static_cast<int>(i);
    BindButton(card, [this, tab, index] { Buy(tab, index); });
    BindButton(Under(card, {"Paper", "Info"}, cardName.c_str()), [this, tab, index] { ShowInfo(tab, index); });
    ShopItemInfo item;
    // The card keeps its own copy of the entry. Its price there stays the base price, while Price
    // may change later.
    item.entry = entry;
    item.actor = engine::AssetPacks::LoadAsset<GameActor>(kActorPack, entry.assetName);
    if (!item.actor)
      engine::Debug::LogError("Window_Shop: the card \"" + entry.assetName + "\" names no actor template in the pack \"" +
                              kActorPack + "\"");
    engine::GameObject* name = Under(card, {"Paper", "Name"}, cardName.c_str());
    item.NameText = ComponentOf<engine::Text>(name);
    // Without an actor or a name string the widget keeps the text of the template.
    if (auto* localized = ComponentOf<LocalizeText>(name); localized && item.actor && item.actor->LocalizeName())
      localized->SetLocalizeString(*item.actor->LocalizeName());
    ShowIcon(card, item.actor);
    item.PriceText = ComponentOf<engine::Text>(Under(card, {"Paper", "Inset", "Price"}, cardName.c_str()));
    item.Close = Under(card, {"Paper", "Close"}, cardName.c_str());
    // The count is looked up without Under, because a building card may rightly have none and that
    // is no error to log.
    if (tab == ShopTab::Building)
      if (engine::Transform* amount = FindChildByTreePath(&card->transform(), {"Paper", "Amount"}))
        item.Amount = amount->gameObject()->GetComponent<engine::Text>();
    item.Price = entry.price;
    if (item.PriceText) item.PriceText->text = std::to_string(item.Price);
    cards.push_back(item);
  }
}

// With no picture for the actor the icon is hidden; with no actor at all it is left as the
// template has it.
void Window_Shop::ShowIcon(engine::GameObject* card, const GameActor* actor) {
  engine::Transform* icon = FindChildByTreePath(&card->transform(), {"Paper", "Icon"});
  auto* image = icon ? icon->gameObject()->GetComponent<engine::Image>() : nullptr;
  if (!image || !actor) return;
  // The picture the information window shows for the actor; a card without one stays plain.
  const engine::Sprite* picture = engine::AssetPacks::LoadSprite("gui", "ActorIcons", Window_ActorInfo::IconKey(*actor));
  if (picture) image->SetSprite(picture);
  icon->gameObject()->SetActive(picture != nullptr);
}

// The one place that ties a tab to its currency; Recolour, Buy and the notices all depend on it.
ResourcesType Window_Shop::Currency(ShopTab tab) {
  return tab == ShopTab::Soldier ? ResourcesType::Energy : ResourcesType::Metal;
}

// ---- opening and closing ----------------------------------------------------------------

void Window_Shop::OpenWindow() {
  WindowBase::OpenWindow();
  // Nothing was followed while the shop was closed, so the handlers below are also run once by
  // hand to catch up.
  Listen(true);
  OnEnergy();
  OnMetal();
  OnPopulation();
  OnNuclearLab();
  OnEngineeringBay();
  OnBiotechnology();
  OnStarport();
  OnFactory();
  OnTank();
  OnBattleship();
}

void Window_Shop::CloseWindow() {
  WindowBase::CloseWindow();
  Listen(false);
}

// Adds or removes the whole set of listeners through one list of pairs, so opening and closing
// cannot drift apart. A handler added here is removed by the same line.
void Window_Shop::Listen(bool on) {
  // Asking twice for the same state does nothing, which keeps a listener from being added twice.
  if (on == listening || !PlayerInfo::Exists()) return;
  listening = on;
  PlayerInfo* p = PlayerInfo::Instance();
  auto follow = [this, on](ListenerList<>& changed, void (Window_Shop::*refresh)()) {
    if (on) changed.Add(this, [this, refresh] { (this->*refresh)(); });
    else changed.Remove(this);
  };
  follow(p->Energy.valueChanged, &Window_Shop::OnEnergy);
  follow(p->Metal.valueChanged, &Window_Shop::OnMetal);
  follow(p->Population.valueChanged, &Window_Shop::OnPopulation);
  // Both numbers lead to the same handler: a higher limit can unlock the soldiers just as a
  // smaller population can.
  follow(p->MaxPopulation.valueChanged, &Window_Shop::OnPopulation);
  follow(p->NuclearLab.valueChanged, &Window_Shop::OnNuclearLab);
  follow(p->EngineeringBay.valueChanged, &Window_Shop::OnEngineeringBay);
  follow(p->Biotechnology.valueChanged, &Window_Shop::OnBiotechnology);
  follow(p->Starport.valueChanged, &Window_Shop::OnStarport);
  follow(p->Factory.valueChanged, &Window_Shop::OnFactory);
  follow(p->MachineShipInfo().IsComplete.valueChanged, &Window_Shop::OnTank);
  follow(p->PhysicsLabInfo().IsComplete.valueChanged, &Window_Shop::OnBattleship);
}

// ---- refreshing -------------------------------------------------------------------------

void Window_Shop::OnEnergy() { Recolour(ResourcesType::Energy); }
void Window_Shop::OnMetal() { Recolour(ResourcesType::Metal); }

// Paints against the card's present Price, not the catalogue's, so a soldier's surcharge counts.
// Holding exactly the price is enough.
void Window_Shop::Recolour(ResourcesType currency) {
  int held = Held(currency);
  for (size_t tab = 0; tab < items.size(); ++tab) {
    if (Currency(static_cast<ShopTab>(tab)) != currency) continue;
    for (ShopItemInfo& item : items[tab])
      PriceColour::Paint(item.PriceText, held >= item.Price);
  }
}

// The price is worked out from the base each time, so surcharges do not pile up: with a base of
// 50, an Additionalcost of 10 gives 60 and a later 20 gives 70, not 80. The limit and the bars of
// the card are joined into one lock, since a later Lock call would overwrite an earlier one.
void Window_Shop::OnPopulation() {
  PlayerInfo* p = PlayerInfo::Instance();
  bool full = p->Population.value() >= p->MaxPopulation.value();
  for (ShopItemInfo& item : items[static_cast<size_t>(ShopTab::Soldier)]) {
    // Every living soldier makes the next one dearer; the colour follows at the next OnEnergy.
    item.Price = item.entry.price + p->Additionalcost;
    if (item.PriceText) item.PriceText->text = std::to_string(item.Price);
    Lock(item, full || Barred(item.entry));
  }
}

void Window_Shop::OnNuclearLab() { RefreshLaboratory(Laboratory::NuclearLab); }
void Window_Shop::OnEngineeringBay() { RefreshLaboratory(Laboratory::EngineeringBay); }
void Window_Shop::OnBiotechnology() { RefreshLaboratory(Laboratory::Biotechnology); }

// The cards that wait for the PhysicsLab research are looked at again after the laboratory's own.
// The order of the two calls does not matter, as both lock by the full test in Barred.
void Window_Shop::OnStarport() {
  RefreshLaboratory(Laboratory::Starport);
  OnBattleship();
}

void Window_Shop::OnFactory() {
  RefreshLaboratory(Laboratory::Factory);
  OnTank();
}

void Window_Shop::OnTank() { RefreshResearch(UpgradeType::MachineShop); }
void Window_Shop::OnBattleship() { RefreshResearch(UpgradeType::PhysicsLab); }

// Soldier cards are left out on purpose: their lock also depends on the population limit, and
// setting it from Barred alone would open them at a full population.
void Window_Shop::RefreshLaboratory(Laboratory lab) {
  for (ShopTab tab : {ShopTab::Building, ShopTab::Machine})
    for (ShopItemInfo& item : items[static_cast<size_t>(tab)]) {
      const BalanceTables::ShopItem& entry = item.entry;
      if (entry.unique != lab && entry.needs != lab) continue;
      // Only the laboratory's own card carries the count; a card that merely needs it gets a new
      // lock and nothing else.
      if (entry.unique == lab && item.Amount) item.Amount->text = Has(lab) ? "1/1" : "0/1";
      Lock(item, Barred(entry));
    }
}

// An entry without a research is an empty optional, which equals no research, so such cards are
// passed over.
void Window_Shop::RefreshResearch(UpgradeType research) {
  for (ShopTab tab : {ShopTab::Building, ShopTab::Machine})
    for (ShopItemInfo& item : items[static_cast<size_t>(tab)])
      if (item.entry.research == research) Lock(item, Barred(item.entry));
}

// The overlay's active state is the lock itself; no flag is kept beside it. Switching the overlay
// for any other reason would change what can be bought.
void Window_Shop::Lock(ShopItemInfo& item, bool locked) {
  if (item.Close) item.Close->SetActive(locked);
}

bool Window_Shop::IsLocked(const ShopItemInfo& item) { return item.Close && item.Close->activeSelf(); }

// ---- tabs -------------------------------------------------------------------------------

void Window_Shop::OnTab(int index) {
  // Pressing the tab already shown must not go on, or its list would be hidden and its scrolling
  // stopped for nothing.
  if (index == currTabIndex || index < 0 || index >= BalanceTables::kShopTabs) return;
  // Init does not switch the lists, so the template has to start with the first one visible,
  // matching currTabIndex at 0.
  if (engine::GameObject* old = tabItems[static_cast<size_t>(currTabIndex)]) old->SetActive(false);
  engine::GameObject* list = tabItems[static_cast<size_t>(index)];
  if (list) list->SetActive(true);
  // The scroll view must be given the new list, or it would go on moving the hidden one; stopping
  // it keeps the old list's motion from carrying over.
  if (scrollRect && list) {
    scrollRect->content = engine::RectTransform::Of(list);
    scrollRect->StopMovement();
  }
  // Set before the pictures are drawn, because ShowTabPictures reads it.
  currTabIndex = index;
  ShowTabPictures();
}

void Window_Shop::ShowTabPictures() {
  for (size_t i = 0; i < tabs.size(); ++i)
    if (auto* image = ComponentOf<engine::Image>(tabs[i]))
      if (const engine::Sprite* picture = tabImgs[static_cast<int>(i) == currTabIndex ? 0 : 1]) image->SetSprite(picture);
}

// ---- buying -----------------------------------------------------------------------------

void Window_Shop::OnBuilding(int index) { Buy(ShopTab::Building, index); }
void Window_Shop::OnSoldier(int index) { Buy(ShopTab::Soldier, index); }
void Window_Shop::OnMachine(int index) { Buy(ShopTab::Machine, index); }

// The checks run from the card outwards: a valid index, the lock, then the money. The last two
// raise a notice and leave the shop open, while an index out of range is ignored silently.
void Window_Shop::Buy(ShopTab tab, int index) {
  const std::vector<ShopItemInfo>& cards = items[static_cast<size_t>(tab)];
  if (index < 0 || static_cast<size_t>(index) >= cards.size()) return;
  const ShopItemInfo& item = cards[static_cast<size_t>(index)];
  ResourcesType currency = Currency(tab);
  // A card the player cannot have or pay for buys nothing; the shop stays open and a notice
  // says why.
  if (IsLocked(item)) return SayWhyLocked(tab, item);
  if (Held(currency) < item.Price) return Notices::NotEnough(currency, item.Price);
  engine::Camera* camera = engine::Camera::main();
  // Stays empty without a main camera or when the ray through the middle of the view (0.5, 0.5)
  // meets no ground.
  std::optional<engine::RaycastHit> hit;
  if (camera)
    hit = engine::Physics::Raycast(engine::ViewportPointToRay(*camera, {0.5f, 0.5f}), kRayDistance, engine::Physics::kGroundMask);
  GUIController* gui = GUIController::Instance();
  auto* hud = gui->GetWindow<Window_HUD>(WindowKey::HUD);
  // ReserveActor is called only with a ground point. Both a missing point and a refused
  // reservation end in the same notice.
  if (hud && !(hit && hud->ReserveActor(kActorPack, item.entry.assetName, item.Price, currency, hit->point)))
    Notices::Raise("NoRoom", LTNotice::Text("NoRoom"));
  // The shop closes even when no room was found, unlike the refusals above.
  gui->CloseWindow(WindowKey::Shop);
}

// Tests the reasons in the same order as Barred and reports the first that holds, so a new bar
// added there needs its notice here too.
void Window_Shop::SayWhyLocked(ShopTab tab, const ShopItemInfo& item) const {
  const BalanceTables::ShopItem& entry = item.entry;
  auto nameOf = [](const GameActor* actor) { return actor && actor->LocalizeName() ? actor->LocalizeName()->Text(LanguageKey::None) : std::string(); };
  if (entry.unique != Laboratory::None && Has(entry.unique))
    return Notices::Raise("OnlyOne", LTNotice::Phrase("OnlyOne", nameOf(item.actor)));
  if (!Has(entry.needs)) {
    // The building it waits for, by the name on that building's own card.
    std::string needed;
    // The needed laboratory cannot be None here, since Has(None) is true, so ordinary buildings do
    // not match. If no card builds it, the name stays empty.
    for (const ShopItemInfo& other : items[static_cast<size_t>(ShopTab::Building)])
      if (other.entry.unique == entry.needs) needed = nameOf(other.actor);
    return Notices::Raise("NeedsBuilding", LTNotice::Phrase("NeedsBuilding", needed));
  }
  if (entry.research && !Complete(*entry.research))
    return Notices::Raise("NeedsResearch", LTNotice::Phrase("NeedsResearch", LTExplanation::UpgradeName(*entry.research)));
  // With the other reasons ruled out, a locked soldier card can only be held by the population
  // limit that OnPopulation added.
  if (tab == ShopTab::Soldier) Notices::Raise("PopulationFull", LTNotice::Text("PopulationFull"));
}

// ---- information ------------------------------------------------------------------------

void Window_Shop::OnBuildingInfo(int index) { ShowInfo(ShopTab::Building, index); }
void Window_Shop::OnSoldierInfo(int index) { ShowInfo(ShopTab::Soldier, index); }
void Window_Shop::OnMachineInfo(int index) { ShowInfo(ShopTab::Machine, index); }

void Window_Shop::ShowInfo(ShopTab tab, int index) {
  const std::vector<ShopItemInfo>& cards = items[static_cast<size_t>(tab)];
  // A card whose actor template did not load has nothing to show, so the information window is not
  // opened for it.
  if (index < 0 || static_cast<size_t>(index) >= cards.size() || !cards[static_cast<size_t>(index)].actor) return;
  if (auto* info = dynamic_cast<Window_ActorInfo*>(GUIController::Instance()->OpenWindow(WindowKey::ActorInfo)))
    info->SetActor(cards[static_cast<size_t>(index)].actor, 0, true);
}

void Window_Shop::OnClose() { GUIController::Instance()->CloseWindow(WindowKey::Shop); }
