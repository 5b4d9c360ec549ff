#include "ui/WindowCatalog.h"

#include <array>

#include "actors/GameActorLinks.h"
#include "input/InputLinks.h"
#include "engine/Debug.h"
#include "ui/GUIController.h"
#include "ui/Window_ActorInfo.h"
#include "ui/Window_Extinction.h"
#include "ui/Window_Guide.h"
#include "ui/Window_Help.h"
#include "ui/Window_HUD.h"
#include "ui/Window_HUDBar.h"
#include "ui/Window_Ingame.h"
#include "ui/Window_Languages.h"
#include "ui/Window_LoadGame.h"
#include "ui/Window_Loading.h"
#include "ui/Window_Lobby.h"
#include "ui/Window_Menu.h"
#include "ui/Window_MessageBox.h"
#include "ui/Window_Notices.h"
#include "ui/Window_Pause.h"
#include "ui/Window_SaveGame.h"
#include "ui/Window_Settings.h"
#include "ui/Window_Shop.h"
#include "ui/Window_UpgradeInfo.h"

namespace {

using Maker = WindowBase* (*)(const char* asset, WindowKey key, bool open);

// One instance per window class turns the type into an ordinary function pointer, so that the
// table can hold them all with the same signature.
template <typename T>
WindowBase* Make(const char* asset, WindowKey key, bool open) {
  return GUIController::Instance()->RegistWindow<T>("gui", asset, key, open);
}

// A null make marks a key without a window, which Register refuses.
struct Entry {
  const char* asset = "";
  Maker make = nullptr;
};

// Indexed by WindowKey; keys without a window class have no row.
constexpr std::array<Entry, kWindowKeyCount> kEntries = [] {
  std::array<Entry, kWindowKeyCount> e{};
  auto set = [&e](WindowKey k, const char* asset, Maker make) { e[static_cast<size_t>(k)] = {asset, make}; };
  set(WindowKey::Loading, "Loading", &Make<Window_Loading>);
  set(WindowKey::Lobby, "Lobby", &Make<Window_Lobby>);
  set(WindowKey::InGame, "InGame", &Make<Window_Ingame>);
  set(WindowKey::Shop, "Shop", &Make<Window_Shop>);
  set(WindowKey::MessageBox, "MessageBox", &Make<Window_MessageBox>);
  set(WindowKey::Settings, "Settings", &Make<Window_Settings>);
  set(WindowKey::Menu, "Menu", &Make<Window_Menu>);
  set(WindowKey::LoadGame, "LoadGame", &Make<Window_LoadGame>);
  set(WindowKey::SaveGame, "SaveGame", &Make<Window_SaveGame>);
  set(WindowKey::HUD, "HUD", &Make<Window_HUD>);
  set(WindowKey::HUDBar, "HUDBar", &Make<Window_HUDBar>);
  set(WindowKey::UpgradeInfo, "UpgradeInfo", &Make<Window_UpgradeInfo>);
  set(WindowKey::ActorInfo, "ActorInfo", &Make<Window_ActorInfo>);
  set(WindowKey::Languages, "Languages", &Make<Window_Languages>);
  set(WindowKey::Extinction, "Extinction", &Make<Window_Extinction>);
  set(WindowKey::Notices, "Notices", &Make<Window_Notices>);
  set(WindowKey::Pause, "Pause", &Make<Window_Pause>);
  set(WindowKey::Guide, "Guide", &Make<Window_Guide>);
  set(WindowKey::Help, "Help", &Make<Window_Help>);
  return e;
}();

}  // namespace

// Gives "" for a key outside the table as well as for one without a row.
const char* WindowCatalog::TemplateOf(WindowKey key) {
  auto i = static_cast<size_t>(key);
  return i < kEntries.size() ? kEntries[i].asset : "";
}

// Null, with a logged error, when the key has no row; otherwise whatever the controller's
// registration returns.
WindowBase* WindowCatalog::Register(WindowKey key, bool open) {
  auto i = static_cast<size_t>(key);
  if (i >= kEntries.size() || !kEntries[i].make) {
    engine::Debug::LogError("WindowCatalog: the key " + std::string(WindowKeyName(key)) + " has no window");
    return nullptr;
  }
  return kEntries[i].make(kEntries[i].asset, key, open);
}

std::string WindowCatalog::RegisterAll(std::span<const WindowRegistration> windows) {
  // Registers in the order given and stops at the first null, so the windows after that one stay
  // unregistered.
  for (const WindowRegistration& w : windows)
    if (!Register(w.key, w.open)) return TemplateOf(w.key);
  return "";
}

void WindowCatalog::ConnectActorLinks() {
  actor_links::Links& links = actor_links::Current();
  links.openExtinctionWindow = [] { GUIController::Instance()->OpenWindow(WindowKey::Extinction); };
  links.clearHudSelection = [] {
    if (auto* hud = GUIController::Instance()->GetWindow<Window_HUD>(WindowKey::HUD)) hud->SelectActor(nullptr);
  };
  // The input state selects through the HUD window while a game has one.
  input_links::Current().hud = []() -> InputHud* { return GUIController::Instance()->GetWindow<Window_HUD>(WindowKey::HUD); };
  links.activeUpgradeInfo = [](UpgradeType type) {
    if (auto* hud = GUIController::Instance()->GetWindow<Window_HUD>(WindowKey::HUD)) hud->ActiveUpgradeInfo(type);
  };
  links.selectHudActor = [](GameActor* actor) {
    if (auto* hud = GUIController::Instance()->GetWindow<Window_HUD>(WindowKey::HUD)) hud->SelectActor(actor);
  };
  // The D key fires as the nuclear button does.
  input_links::Current().nuclearReady = [] {
    if (auto* bar = GUIController::Instance()->GetWindow<Window_Ingame>(WindowKey::InGame)) bar->OnNuclearReady();
  };
  links.addHpBar = [](GameActor* actor) {
    if (auto* bars = GUIController::Instance()->GetWindow<Window_HUDBar>(WindowKey::HUDBar)) bars->AddHPBar(actor);
  };
  links.subHpBar = [](GameActor* actor) {
    if (auto* bars = GUIController::Instance()->GetWindow<Window_HUDBar>(WindowKey::HUDBar)) bars->SubHPBar(actor);
  };
  // Hits and losses of the player's actors become alerts, bars and notices.
  links.playerHit = [](GameActor* actor) {
    if (auto* notices = GUIController::Instance()->GetWindow<Window_Notices>(WindowKey::Notices)) notices->OnPlayerHit(actor);
  };
  links.playerLost = [](GameActor* actor) {
    if (auto* notices = GUIController::Instance()->GetWindow<Window_Notices>(WindowKey::Notices)) notices->OnPlayerLost(actor);
  };
}
