/*
 * Runs the selection panel: a selection fills in the name, the command buttons and the world
 * markers, and Update then refreshes markers, repair buttons and prices each frame. The commands
 * work from what those steps left behind, taking the cached prices and the shown state of the
 * buttons as the record of what is possible and what it costs. A single actor is tracked by handle
 * in selectedActor, while a gathered row is also listed in multiSelected, and a non-empty list
 * switches pricing, upgrading and repairing to the whole row. Init has to come first, since it
 * finds the widgets and creates the markers the rest relies on.
 */
#include "ui/Window_HUD.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actors/ActorManager.h"
#include "actors/GameActor.h"
#include "actors/GamePawn.h"
#include "engine/AssetPacks.h"
#include "engine/Debug.h"
#include "engine/MeshRenderer.h"
#include "engine/Runtime.h"
#include "engine/Application.h"
#include "engine/ui/Text.h"
#include "input/SelectionHud.h"
#include "localization/LTNotice.h"
#include "base/LanguageKey.h"
#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"
#include "ui/GUIController.h"
#include "ui/Notices.h"
#include "ui/PriceColour.h"
#include "ui/Window_ActorInfo.h"

namespace {


// Holding exactly the price counts as affordable, which matches the commands: they refuse only
// when the metal is below the price.
void ShowPrice(engine::Text* text, int price) {
  if (!text) return;
  text->text = std::to_string(price);
  PriceColour::Paint(text, PlayerInfo::Instance()->Metal.value() >= price);
}

// The English name is the key for price lookups and for the "Command Center" test, so neither
// depends on the language the player reads.
const std::string& EnglishName(const GameActor& actor) { return actor.ActorName(LanguageKey::English); }

// The phone rules: a phone platform, or a browser on a touch screen.
bool OnPhone() { return engine::Application::IsPhone(); }

// A marker of the "gui" pack made as a world object, or null (logged).
engine::GameObject* Marker(const char* name) {
  const engine::GameObject* prefab = engine::AssetPacks::LoadAsset("gui", name);
  if (!prefab) {
    engine::Debug::LogError(std::string("Window_HUD: no marker template \"") + name + "\" in pack \"gui\"");
    return nullptr;
  }
  // Instantiated without the window as its parent, which is why OnDestroy destroys the markers
  // itself.
  engine::GameObject* marker = engine::Runtime::Get().Instantiate(*prefab);
  marker->SetActive(false);
  return marker;
}

// A null parent gives null, so a missing "Arrows" template leaves the grid and arrow handles empty
// instead of failing in Init.
engine::GameObject* ChildOf(engine::GameObject* parent, const char* name) {
  engine::Transform* t = parent ? parent->transform().Find(name) : nullptr;
  return t ? t->gameObject() : nullptr;
}

// Raises the markers slightly above the actor's position, so that they do not lie in the same
// plane as ground at that height.
constexpr engine::Vector3 kLift{0, 0.01f, 0};

// The row refresh asks this about the centre actor alone and lets the answer stand for the whole
// row.
bool Repairable(const GameActor& actor) {
  return actor.Material() == ActorMatrial::iron && actor.SelectedName() != "Soldier";
}

}  // namespace

// ---- setting up -------------------------------------------------------------------------

void Window_HUD::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  IsDestroy = true;
  arrows = Marker("Arrows");
  greenGrid = ChildOf(arrows.get(), "Green");
  arrowTop = ChildOf(arrows.get(), "Arrow1");
  arrowBottom = ChildOf(arrows.get(), "Arrow2");
  arrowRight = ChildOf(arrows.get(), "Arrow3");
  arrowLeft = ChildOf(arrows.get(), "Arrow4");
  circle_Observer = Marker("Circle2");
  circle_Rader = Marker("Circle1");
  nuclear_Aim = Marker("NuclearAim");
  InitPlacement();
  selectedInfo = Child({"SelectedInfo"});
  actorNameText = ChildComponent<engine::Text>({"SelectedInfo", "ActorName"});
  actorInfo = Child({"SelectedInfo", "ActorMenu", "Info"});
  upgrade = Child({"SelectedInfo", "ActorMenu", "Upgrade"});
  upgradePriceText = ChildComponent<engine::Text>({"SelectedInfo", "ActorMenu", "Upgrade", "Price"});
  row = Child({"SelectedInfo", "ActorMenu", "Row"});
  rotation = Child({"SelectedInfo", "ActorMenu", "Rotation"});
  repair = Child({"SelectedInfo", "ActorMenu", "Repair"});
  repairText = ChildComponent<engine::Text>({"SelectedInfo", "ActorMenu", "Repair", "Info", "Price"});
  repairAll = Child({"SelectedInfo", "ActorMenu", "RepairAll"});
  repairTextAll = ChildComponent<engine::Text>({"SelectedInfo", "ActorMenu", "RepairAll", "Info", "Price"});
  Bind({"SelectedInfo", "ActorMenu", "Info"}, [this] { OnInfo(); });
  Bind({"SelectedInfo", "ActorMenu", "Upgrade"}, [this] { OnUpgrade(); });
  Bind({"SelectedInfo", "ActorMenu", "Row"}, [this] { OnRow(); });
  Bind({"SelectedInfo", "ActorMenu", "Rotation"}, [this] { OnRotation(); });
  Bind({"SelectedInfo", "ActorMenu", "Repair"}, [this] { OnRepair(); });
  Bind({"SelectedInfo", "ActorMenu", "RepairAll"}, [this] { OnRepairAll(); });
  // The keys E, R and F exist only where there is a keyboard.
  if (OnPhone())
    for (const char* command : {"Row", "Repair", "RepairAll"})
      if (engine::Transform* hint = FindChildByTreePath(&transform(), {"SelectedInfo", "ActorMenu", command, "Sortcut"}))
        hint->gameObject()->SetActive(false);
  BuildUpgradeSlots();
  Show(selectedInfo, false);
  Show(initiationReserve, false);
}

void Window_HUD::OpenWindow() {
  WindowBase::OpenWindow();
  // While open, every metal change recolours the prices shown.
  if (!listeningMetal) PlayerInfo::Instance()->Metal.valueChanged.Add(this, [this] { Recolour(); });
  // The flag keeps a second OpenWindow without a close between from adding the listener twice, and
  // tells CloseWindow and OnDestroy whether there is one to remove.
  listeningMetal = true;
}

void Window_HUD::CloseWindow() {
  WindowBase::CloseWindow();
  StopPlacementRoutines();
  if (listeningMetal) PlayerInfo::Instance()->Metal.valueChanged.Remove(this);
  listeningMetal = false;
}

void Window_HUD::OnDestroy() {
  // The player's data may already be gone when the window is destroyed, so its existence is
  // checked before it is asked for.
  if (listeningMetal && PlayerInfo::Exists()) PlayerInfo::Instance()->Metal.valueChanged.Remove(this);
  listeningMetal = false;
  ForgetUpgradeSlots();
  // The grid and the four arrows are children of the arrows object and go with it, so they are not
  // listed.
  for (const auto& marker : {arrows, circle_Observer, circle_Rader, nuclear_Aim})
    if (engine::GameObject* m = marker.get()) engine::Destroy(m);
}

void Window_HUD::Show(engine::GameObject* widget, bool shown) {
  if (widget) widget->SetActive(shown);
}

// Reads the widget's own flag, not that of its parents, and counts null as hidden. Hiding
// selectedInfo therefore does not make its buttons count as hidden; SelectActor has to switch each
// of them off.
bool Window_HUD::Shown(const engine::GameObject* widget) { return widget && widget->activeSelf(); }

// ---- selection --------------------------------------------------------------------------

void Window_HUD::SelectActor(GameActor* actor) {
  if (GameActor* old = selectedActor.get()) old->Selected(false);
  // Has to come before Selected(true) below, because laboratories and soldiers show their research
  // slots from that call. The row list is emptied here too, or SetUpUpgrade would price the old
  // row instead of the new actor.
  HideUpgradeSlots();
  multiSelected.clear();
  for (engine::GameObject* w : {row, rotation, repair, repairAll}) Show(w, false);
  HideMarkers();
  Show(actorInfo, true);
  selectedActor = actor;
  if (!actor) {
    Show(selectedInfo, false);
    Show(upgrade, false);
    OnEnergy();
    return;
  }
  // This is the full repair price. Once the actor is damaged, FollowSingle replaces it with the
  // price of the missing share; until then the Repair button stays hidden.
  repairPrice = GameDatas::RepairPrice(EnglishName(*actor), actor->Level());
  actor->Selected(true);
  Show(selectedInfo, true);
  if (actorNameText) actorNameText->text = actor->ActorName(LanguageKey::None);
  SetUpUpgrade();
  if (actor->IsSelectRow()) Show(row, SelectionHud::HasRowNeighbour(*actor));
  if (!actor->IsFixed()) PlaceMarkers(*actor);
  OnEnergy();
}

// ---- world markers ----------------------------------------------------------------------

void Window_HUD::HideMarkers() {
  for (const auto& marker : {arrows, circle_Observer, circle_Rader}) Show(marker.get(), false);
}

// The circles are scaled directly by the range, so a range of 6 gives a scale of 6. The footprint
// gets the unlifted position because PlaceFootprint adds kLift itself.
void Window_HUD::PlaceMarkers(GameActor& actor) {
  engine::Vector3 at = actor.transform().position() + kLift;
  if (engine::GameObject* c = circle_Observer.get(); c && actor.IsObserver()) {
    float r = static_cast<float>(actor.ObserverRange());
    c->transform().localScale = {r, r, r};
    c->transform().SetPosition(at);
    c->SetActive(true);
  }
  if (auto* pawn = dynamic_cast<GamePawn*>(&actor); pawn && circle_Rader.get()) {
    float r = static_cast<float>(pawn->RaderRange());
    circle_Rader->transform().localScale = {r, r, r};
    circle_Rader->transform().SetPosition(at);
    circle_Rader->SetActive(true);
  }
  // The tile bounds are inclusive, hence the added one: from -1 to 1 is 3 tiles, from 0 to 1 is 2.
  int w = std::abs(actor.SizeMaxX() - actor.SizeMinX()) + 1;
  int h = std::abs(actor.SizeMaxY() - actor.SizeMinY()) + 1;
  PlaceFootprint(w, h, actor.transform().position());
}

void Window_HUD::PlaceFootprint(int w, int h, engine::Vector3 centre) {
  if (!arrows.get()) return;
  // A tile is 0.5 units wide. An odd footprint is centred on the actor's tile; an even one has its
  // middle on a tile edge, so it shifts by half a tile, 0.25. With w = 3 the arrows stand at -1.5
  // and 1.5 around an unshifted grid. With w = 2 the grid centre is at 0.25 and the arrows at -1
  // and 1.5, again equally far from it.
  float ox = w % 2 == 1 ? 0 : 0.25f, oz = h % 2 == 1 ? 0 : 0.25f;
  float ax = static_cast<float>(w / 2) * 0.5f + 1, az = static_cast<float>(h / 2) * 0.5f + 1;
  if (engine::GameObject* grid = greenGrid.get()) {
    // The texture repeats once per tile, so the squares keep their size whatever the footprint.
    if (auto* mesh = grid->GetComponent<engine::MeshRenderer>(); mesh && mesh->material())
      mesh->material()->SetTextureScale("_MainTex", {static_cast<float>(w), static_cast<float>(h)});
    grid->transform().localScale = {static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f, 1};
    grid->transform().localPosition = {ox, 0.02f, oz};
  }
  auto put = [](const engine::Handle<engine::GameObject>& arrow, engine::Vector3 p) {
    if (arrow.get()) arrow->transform().localPosition = p;
  };
  put(arrowLeft, {w % 2 == 1 ? -ax : -(ax - 0.5f), 0.01f, oz});
  put(arrowRight, {ax, 0.01f, oz});
  put(arrowTop, {ox, 0.01f, az});
  put(arrowBottom, {ox, 0.01f, h % 2 == 1 ? -az : -(az - 0.5f)});
  arrows->transform().SetPosition(centre + kLift);
  arrows->SetActive(true);
}

// Moving the arrows object carries its grid and arrows along. Hidden markers are skipped, as they
// get a position when they are next shown.
void Window_HUD::FollowMarkers(const GameActor& actor) {
  engine::Vector3 at = actor.transform().position() + kLift;
  for (const auto& marker : {arrows, circle_Observer, circle_Rader})
    if (Shown(marker.get())) marker->transform().SetPosition(at);
}

// The caller fills multiSelected first; an empty list changes nothing. If no centre is found, the
// actor selected before stays. OnUpgrade calls this again to refresh the price after a row has
// gone up a level.
void Window_HUD::MultiSelectedActor() {
  if (multiSelected.empty()) return;
  if (GameActor* centre = SelectionHud::RowCentre(multiSelected)) selectedActor = centre;
  // The footprint of the whole row, around the middle of its extent.
  SelectionHud::RowFootprint f = SelectionHud::Footprint(multiSelected);
  PlaceFootprint(f.w, f.h, f.centre);
  SetUpUpgrade();
  OnEnergy();
}

void Window_HUD::SetUpUpgrade() {
  int sum = 0;
  bool any = false;
  std::vector<GameActor*> one{selectedActor.get()};
  // Members that cannot be upgraded add nothing: with prices 100 and 100 and a third member that
  // has no upgrade, the button asks 200. Without a row the list holds just the selected actor,
  // which may be null and is then skipped.
  for (GameActor* m : multiSelected.empty() ? one : multiSelected) {
    if (!m || !m->IsUpgrade()) continue;
    any = true;
    sum += GameDatas::UpgadePrice(EnglishName(*m), m->Level());
  }
  upgradePrice = any ? sum : 0;
  Show(upgrade, any);
  if (any) ShowPrice(upgradePriceText, upgradePrice);
}

// The amounts are the cached ones; only their colour can change here, because the metal did.
void Window_HUD::Recolour() {
  if (Shown(upgrade)) ShowPrice(upgradePriceText, upgradePrice);
  if (Shown(repair)) ShowPrice(repairText, repairPrice);
  if (Shown(repairAll)) ShowPrice(repairTextAll, repairPriceAll);
}

int Window_HUD::DamagedPartPrice(const GameActor& actor) {
  // Guards the division below. As an example, a full price of 100 with 30 of 40 hit points left
  // gives 100 x 0.25 = 25, while light damage on a cheap actor can truncate to 0.
  if (actor.HP() <= 0) return 0;
  float missing = 1.0f - static_cast<float>(actor.CurrHP()) / static_cast<float>(actor.HP());
  return static_cast<int>(static_cast<float>(GameDatas::RepairPrice(EnglishName(actor), actor.Level())) * missing);
}

void Window_HUD::EndSelection() {
  SelectActor(nullptr);
  GUIController* gui = GUIController::Instance();
  gui->CloseWindow(WindowKey::UpgradeInfo);
  gui->CloseWindow(WindowKey::ActorInfo);
}

void Window_HUD::Update() {
  GameActor* actor = selectedActor.get();
  if (!actor) {
    // The selected actor's object is gone altogether: nothing is selected any more.
    if (Shown(selectedInfo)) EndSelection();
    // These are plain pointers, so they are dropped even when the panel was already hidden and
    // EndSelection did not run.
    multiSelected.clear();
    return;
  }
  FollowMarkers(*actor);
  if (multiSelected.empty()) FollowSingle(*actor);
  else FollowRow();
}

void Window_HUD::FollowSingle(GameActor& actor) {
  // Checked anew each frame because neighbours can appear or disappear while the actor stays
  // selected.
  if (actor.IsSelectRow()) Show(row, SelectionHud::HasRowNeighbour(actor));
  bool damaged = Repairable(actor) && actor.CurrHP() < actor.HP();
  Show(repair, damaged);
  if (damaged) {
    repairPrice = DamagedPartPrice(actor);
    ShowPrice(repairText, repairPrice);
  }
  if (EnglishName(actor) == "Command Center") {
    // Summed from zero each frame, with null and inactive entries left out. The button stays
    // visible at a sum of 0, and OnRepairAll then answers that there is nothing to repair.
    repairPriceAll = 0;
    for (GameActor* a : ActorManager::Instance()->repairAll)
      if (a && a->gameObject()->activeInHierarchy()) repairPriceAll += DamagedPartPrice(*a);
    ShowPrice(repairTextAll, repairPriceAll);
    Show(repairAll, true);
  }
  // Comes last so that EndSelection also hides the buttons the lines above may just have shown.
  if (SelectionHud::Gone(&actor)) EndSelection();
}

void Window_HUD::FollowRow() {
  // One lost member ends the selection of the whole row, before the prices below read its members.
  if (std::any_of(multiSelected.begin(), multiSelected.end(), [](GameActor* m) { return SelectionHud::Gone(m); }))
    return EndSelection();
  GameActor* actor = selectedActor.get();
  if (!actor || !Repairable(*actor)) return;
  int sum = 0;
  for (GameActor* m : multiSelected)
    if (m->CurrHP() < m->HP()) sum += DamagedPartPrice(*m);
  repairPrice = sum;
  // Each member's price is truncated before it is added, so a row whose damage is worth less than
  // 1 metal per member shows no button.
  Show(repair, sum >= 1);
  if (sum >= 1) ShowPrice(repairText, sum);
}

// ---- commands ---------------------------------------------------------------------------

void Window_HUD::OnInfo() {
  GameActor* actor = selectedActor.get();
  if (!actor) return;
  if (auto* info = GUIController::Instance()->OpenWindow<Window_ActorInfo>(WindowKey::ActorInfo)) info->SetActor(actor, 0, false);
}

void Window_HUD::OnUpgrade() {
  GameActor* actor = selectedActor.get();
  PlayerInfo* p = PlayerInfo::Instance();
  if (!actor || !Shown(upgrade)) return;
  if (p->Metal.value() < upgradePrice) return Notices::NotEnough(ResourcesType::Metal, upgradePrice);
  p->Metal.value(p->Metal.value() - upgradePrice);
  if (!multiSelected.empty()) {
    // Goes through a copy, so the loop stays valid if an upgrade changes multiSelected.
    for (GameActor* m : std::vector<GameActor*>(multiSelected))
      if (m->CurrHP() > 0 && m->IsUpgrade()) m->OnUpgrade();
    MultiSelectedActor();
    return;
  }
  if (actor->IsUpgrade()) actor->OnUpgrade();
  // The level may have changed, so the price is worked out again and the button hidden if no
  // further upgrade exists.
  SetUpUpgrade();
}

// The buttons are only there when they can be pressed; their keys can be pressed any time,
// and are told why nothing happens.
void Window_HUD::OnRepair() {
  GameActor* actor = selectedActor.get();
  PlayerInfo* p = PlayerInfo::Instance();
  if (!actor) return Notices::Raise("SelectFirst", LTNotice::Text("SelectFirst"));
  if (!Shown(repair)) return Notices::Raise("NothingToRepair", LTNotice::Text("NothingToRepair"));
  if (p->Metal.value() < repairPrice) return Notices::NotEnough(ResourcesType::Metal, repairPrice);
  if (multiSelected.empty()) actor->Repair();
  else
    for (GameActor* m : multiSelected) m->Repair();
  p->Metal.value(p->Metal.value() - repairPrice);
  // Hidden at once, so a second press before the next Update finds nothing to repair and is not
  // charged. Update brings the button back if damage remains.
  Show(repair, false);
}

void Window_HUD::OnRepairAll() {
  PlayerInfo* p = PlayerInfo::Instance();
  if (!selectedActor.get()) return Notices::Raise("SelectFirst", LTNotice::Text("SelectFirst"));
  // FollowSingle shows this button only for the Command Center, so a hidden one means that
  // something else is selected.
  if (!Shown(repairAll)) return Notices::Raise("RepairAllFromCenter", LTNotice::Text("RepairAllFromCenter"));
  if (repairPriceAll == 0) return Notices::Raise("NothingToRepair", LTNotice::Text("NothingToRepair"));
  if (p->Metal.value() < repairPriceAll) return Notices::NotEnough(ResourcesType::Metal, repairPriceAll);
  for (GameActor* a : std::vector<GameActor*>(ActorManager::Instance()->repairAll))
    if (a) a->Repair();
  p->Metal.value(p->Metal.value() - repairPriceAll);
  // A second press before the next Update then reports nothing to repair instead of paying the
  // same sum again.
  repairPriceAll = 0;
}

void Window_HUD::OnRow() {
  if (!Shown(row)) {
    if (!selectedActor.get()) return Notices::Raise("SelectFirst", LTNotice::Text("SelectFirst"));
    if (!Shown(rotation)) Notices::Raise("NoRow", LTNotice::Text("NoRow"));  // a row already gathered: nothing to say
    return;
  }
  HideUpgradeSlots();
  Show(upgrade, false);
  Show(actorInfo, false);
  Show(row, false);
  Show(rotation, true);
  // Called after the buttons have changed, so that if the handler calls MultiSelectedActor, the
  // Upgrade button it shows for the row is not hidden again.
  if (onRow) onRow();
}

// The turning itself is left to the handler; without one the press does nothing.
void Window_HUD::OnRotation() {
  if (onRotation) onRotation();
}
