/*
 * Mirrors the player's state in the bar of a running game and turns its buttons into orders.
 * Opening draws every item once and then registers refresh methods on PlayerInfo's change lists;
 * closing takes them off again. The nuclear button has two faces, price and countdown: OnNuclear
 * shows the first, OnNuclearTimer chooses between them. OnNuclearReady checks the player's state
 * anew on each press instead of relying on what the button shows.
 */
#include "ui/Window_Ingame.h"

#include <string>

#include "engine/Application.h"
#include "engine/AssetPacks.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "base/DurationText.h"
#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"
#include "localization/LTNotice.h"
#include "localization/LocalizeString.h"
#include "actors/GameActor.h"
#include "ui/GUIController.h"
#include "ui/Notices.h"
#include "ui/PriceColour.h"
#include "ui/TextFormat.h"
#include "ui/Window_HUD.h"

namespace {


// The phone rules: a phone platform, or a browser on a touch screen.
bool OnPhone() { return engine::Application::IsPhone(); }

}  // namespace

void Window_Ingame::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  energyText = ChildComponent<engine::Text>({"Resources", "Energy", "Panel_Bar", "Text"});
  energyProgress = ChildComponent<engine::Image>({"Resources", "Energy", "Panel_Bar", "FillMask"});
  metalText = ChildComponent<engine::Text>({"Resources", "Metal", "Panel_Bar", "Text"});
  metalProgress = ChildComponent<engine::Image>({"Resources", "Metal", "Panel_Bar", "FillMask"});
  populationText = ChildComponent<engine::Text>({"Resources", "Population", "Panel_Bar", "Text"});
  populationProgress = ChildComponent<engine::Image>({"Resources", "Population", "Panel_Bar", "FillMask"});
  killText = ChildComponent<engine::Text>({"Kill", "Text"});
  nuclearInfo = Child({"Nuclear", "Info"});
  nuclearTimer = Child({"Nuclear", "Timer"});
  nuclearImg = ChildComponent<engine::Image>({"Nuclear", "Mask", "Image"});
  nuclearPriceText = ChildComponent<engine::Text>({"Nuclear", "Info", "Price"});
  nuclearTimerText = ChildComponent<engine::Text>({"Nuclear", "Timer", "Time"});
  // Phones have no keyboard, so the key hint would only puzzle.
  if (engine::GameObject* hint = Child({"Nuclear", "Info", "Sortcut"}); hint && OnPhone()) hint->SetActive(false);

  // The pack is loaded first because both pictures below are taken from it.
  engine::AssetPacks::LoadPackNow("soldiers/soldier16");
  nuclearSprite = engine::AssetPacks::LoadSprite("soldiers/soldier16", "Soldier16", "Z_Nuclear");
  nuclearSpriteGS = engine::AssetPacks::LoadSprite("soldiers/soldier16", "Soldier16", "Z_NuclearGS");
  if (!nuclearSprite || !nuclearSpriteGS)
    engine::Debug::LogError("Window_Ingame: the nuclear pictures Z_Nuclear and Z_NuclearGS are not in the pack soldiers/soldier16");

  Bind({"Shop"}, [this] { OnShop(); });
  Bind({"Nuclear"}, [this] { OnNuclearReady(); });
  Bind({"Settings"}, [this] { OnSettings(); });
  Bind({"Home"}, [this] { OnHome(); });
}

void Window_Ingame::OpenWindow() {
  WindowBase::OpenWindow();
  // Drawn once directly, so the bar is right even if no value changes after opening. OnEnergy also
  // colours the nuclear price.
  OnEnergy();
  OnMetal();
  OnPopulation();
  Listen(true);
  if (nuclearPriceText) nuclearPriceText->text = std::to_string(GameDatas::NuclearPrice());
  // Sets the price face first; the check below then replaces it with the countdown if a reload is
  // running. In the opposite order the price would cover the countdown.
  OnNuclear();
  // A game loaded (or a bar reopened) in the middle of a reload shows the countdown at once.
  if (PlayerInfo::Instance()->NuclearTimer.IsDelay.value()) OnNuclearTimer();
  OnKill();
}

void Window_Ingame::CloseWindow() {
  WindowBase::CloseWindow();
  Listen(false);
  // Leaves the button on its price face while closed, whatever the reload is doing; OpenWindow
  // brings the countdown back if it is still needed.
  OnNuclear();
}

void Window_Ingame::Listen(bool on) {
  // Opening or closing twice in a row changes nothing here, so no refresh is registered a second
  // time.
  if (on == listening) return;
  listening = on;
  PlayerInfo* p = PlayerInfo::Instance();
  // One table serves both adding and removing, so a value added to it is also dropped on closing.
  // Entries are keyed by this window, which is why Remove needs no handle. The inner lambda copies
  // the method pointer, since refresh is gone once follow returns.
  auto follow = [this, on](ListenerList<>& list, void (Window_Ingame::*refresh)()) {
    if (on) list.Add(this, [this, refresh] { (this->*refresh)(); });
    else list.Remove(this);
  };
  follow(p->Kill.valueChanged, &Window_Ingame::OnKill);
  follow(p->Energy.valueChanged, &Window_Ingame::OnEnergy);
  follow(p->MaxEnergy.valueChanged, &Window_Ingame::OnEnergy);
  follow(p->Metal.valueChanged, &Window_Ingame::OnMetal);
  follow(p->MaxMetal.valueChanged, &Window_Ingame::OnMetal);
  follow(p->Population.valueChanged, &Window_Ingame::OnPopulation);
  follow(p->MaxPopulation.valueChanged, &Window_Ingame::OnPopulation);
  follow(p->NuclearLab.valueChanged, &Window_Ingame::OnNuclear);
  // The start or end of a reload and each change of its remaining time lead to the same refresh,
  // which reads both values afresh.
  follow(p->NuclearTimer.IsDelay.valueChanged, &Window_Ingame::OnNuclearTimer);
  follow(p->NuclearTimer.TimeSec.valueChanged, &Window_Ingame::OnNuclearTimer);
}

void Window_Ingame::ShowResource(engine::Text* text, engine::Image* fill, int value, int maximum) {
  // The casts matter: 150 of 200 gives 0.75, where integer division would give 0. The share is not
  // clamped here, so a value above its maximum yields more than 1.
  if (fill) fill->fillAmount = maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0.0f;
  if (text) text->text = std::to_string(value) + " / " + std::to_string(maximum);
}

void Window_Ingame::OnEnergy() {
  PlayerInfo* p = PlayerInfo::Instance();
  ShowResource(energyText, energyProgress, p->Energy.value(), p->MaxEnergy.value());
  // The price colour depends on the energy, so it is repainted with every energy change. Energy
  // equal to the price counts as enough, as it does in OnNuclearReady.
  PriceColour::Paint(nuclearPriceText, p->Energy.value() >= GameDatas::NuclearPrice());
}

void Window_Ingame::OnMetal() {
  PlayerInfo* p = PlayerInfo::Instance();
  ShowResource(metalText, metalProgress, p->Metal.value(), p->MaxMetal.value());
}

void Window_Ingame::OnPopulation() {
  PlayerInfo* p = PlayerInfo::Instance();
  ShowResource(populationText, populationProgress, p->Population.value(), p->MaxPopulation.value());
}

void Window_Ingame::OnKill() {
  if (killText) killText->text = TextFormat::N0(PlayerInfo::Instance()->Kill.value());
}

void Window_Ingame::ShowNuclearPicture(bool coloured) {
  const engine::Sprite* picture = coloured ? nuclearSprite : nuclearSpriteGS;
  // If the wanted sprite was not found in Init, the image keeps the picture it has.
  if (nuclearImg && picture) nuclearImg->SetSprite(picture);
}

void Window_Ingame::OnNuclear() {
  if (nuclearInfo) nuclearInfo->SetActive(true);
  if (nuclearTimer) nuclearTimer->SetActive(false);
  // The lab is held as a pointer; null means the player has none, and the picture is greyed.
  ShowNuclearPicture(PlayerInfo::Instance()->NuclearLab.value() != nullptr);
}

void Window_Ingame::OnNuclearTimer() {
  PlayerInfo* p = PlayerInfo::Instance();
  // Both faces are hidden first, and the branch taken turns exactly one back on: OnNuclear the
  // price, the code after the return the countdown.
  if (nuclearInfo) nuclearInfo->SetActive(false);
  if (nuclearTimer) nuclearTimer->SetActive(false);
  if (!p->NuclearTimer.IsDelay.value()) {
    // The reload is over; the picture again says whether a strike can be ordered at all,
    // which without a Nuclear Lab it cannot.
    OnNuclear();
    return;
  }
  if (nuclearTimer) nuclearTimer->SetActive(true);
  // Greyed during a reload even when there is a lab.
  ShowNuclearPicture(false);
  if (nuclearTimerText) nuclearTimerText->text = DurationText(p->NuclearTimer.TimeSec.value(), DurationStyle::Clock);
}

void Window_Ingame::CancelHud() {
  if (auto* hud = GUIController::Instance()->GetWindow<Window_HUD>(WindowKey::HUD)) hud->OnCancle();
}

void Window_Ingame::OnShop() {
  CancelHud();
  GUIController::Instance()->OpenWindow(WindowKey::Shop);
}

void Window_Ingame::OnSettings() {
  CancelHud();
  GUIController::Instance()->OpenWindow(WindowKey::Menu);
}

void Window_Ingame::OnHome() {
  // Moves the camera without turning it or changing its zoom; without a main camera the button
  // does nothing.
  if (engine::Camera* camera = engine::Camera::main()) camera->transform().SetPosition(kHomePosition);
}

// The first condition that fails is the only one reported, in the order lab, reload, energy. A
// player with neither a lab nor enough energy hears only about the lab.
void Window_Ingame::OnNuclearReady() {
  PlayerInfo* p = PlayerInfo::Instance();
  if (!p->NuclearLab.value()) {
    // Named as its shop card names it.
    const GameActor* lab = engine::AssetPacks::LoadAsset<GameActor>("sactors", "S_NuclearLab");
    // If the asset or its name is missing, the notice is still raised, with an empty building
    // name.
    std::string name = lab && lab->LocalizeName() ? lab->LocalizeName()->Text(LanguageKey::None) : std::string();
    return Notices::Raise("NeedsNuclearLab", LTNotice::Phrase("NeedsBuilding", name));
  }
  if (p->NuclearTimer.IsDelay.value())
    return Notices::Raise("NuclearReloading", LTNotice::Phrase("NuclearReloading", DurationText(p->NuclearTimer.TimeSec.value(), DurationStyle::Clock)));
  if (p->Energy.value() < GameDatas::NuclearPrice()) return Notices::NotEnough(ResourcesType::Energy, GameDatas::NuclearPrice());
  // Passing the checks only starts the aiming in the HUD; this method itself deducts no energy and
  // starts no reload.
  if (auto* hud = GUIController::Instance()->GetWindow<Window_HUD>(WindowKey::HUD)) hud->NeclearAim();
}

std::map<std::string, std::string> Window_Ingame::ShownTexts() const {
  // A missing component gives an empty string, so all five entries are present in the map
  // regardless.
  auto text = [](const engine::Text* t) { return t ? t->text : std::string(); };
  // Reads the same object that OnNuclearTimer switches, so the entry follows the face on the
  // button, not the player's state.
  bool reloading = nuclearTimer && nuclearTimer->activeSelf();
  return {{"energy", text(energyText)},
          {"metal", text(metalText)},
          {"population", text(populationText)},
          {"kills", text(killText)},
          {"nuclear", reloading ? text(nuclearTimerText) : text(nuclearPriceText)}};
}
