#include "ui/FirstGameGuide.h"

#include <algorithm>
#include <limits>

#include "actors/ActorManager.h"
#include "actors/GameActor.h"
#include "actors/ResearchLab.h"
#include "base/GameSettings.h"
#include "engine/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "localization/UpgradeKeys.h"
#include "rules/PlayerInfo.h"
#include "ui/GUIController.h"
#include "ui/WindowBase.h"
#include "ui/Window_Guide.h"
#include "ui/Window_HUD.h"
#include "world/WorldManager.h"

namespace {

constexpr std::array<std::string_view, FirstGameGuide::kHintCount> kNames = {
    "SelectCommandCenter", "MinersBesideMine", "MetalStorage", "PowerPlant", "Defences", "Research"};

// The research slots of the HUD, in the order they are laid out.
constexpr std::array<const char*, 11> kSlots = {"NuclearPower", "NuclearDelay", "InfantryWeapons", "InfantryArmor",
                                                "Tank",         "UltraBoost",   "Battleship",      "Nemesis",
                                                "DragonSkin",   "BladeStorm",   "Warrior"};

const std::string& English(const GameActor* a) { return a->ActorName(LanguageKey::English); }

// The player's actors that were bought or placed (the scene's own base is not), standing.
template <typename Test>
bool AnyPlaced(Test test) {
  if (!ActorManager::Exists()) return false;
  for (GameActor* a : ActorManager::Instance()->activeActors)
    if (a->ActorType() == ActorType::Player && !a->key.empty() && !a->IsReserveActor && a->CurrHP() > 0 && a->InPlay() &&
        test(a))
      return true;
  return false;
}

bool Placed(std::string_view name) {
  return AnyPlaced([name](GameActor* a) { return English(a) == name; });
}

Window_HUD* Hud() { return GUIController::Instance()->GetWindow<Window_HUD>(WindowKey::HUD); }

// A window over the middle of the screen (the menu, the settings, a card, a question): the
// hint steps aside until it closes. The shop stays beside the hint, which speaks of it.
bool Covered() {
  for (WindowKey key : GUIController::Instance()->OpenKeysInDrawingOrder()) {
    switch (key) {
      case WindowKey::Menu:
      case WindowKey::Settings:
      case WindowKey::Help:
      case WindowKey::ActorInfo:
      case WindowKey::UpgradeInfo:
      case WindowKey::MessageBox:
      case WindowKey::SaveGame:
      case WindowKey::LoadGame:
      case WindowKey::Languages:
      case WindowKey::Extinction: return true;
      default: break;
    }
  }
  return false;
}

FirstGameGuide::Target WidgetTarget(std::initializer_list<const char*> path, WindowKey key) {
  FirstGameGuide::Target t;
  WindowBase* w = GUIController::Instance()->GetWindow(key);
  if (!w) return t;
  engine::Transform* node = WindowBase::FindChildByTreePath(&w->transform(), std::vector<std::string>(path.begin(), path.end()));
  if (!node || !node->gameObject()->activeInHierarchy()) return t;
  t.any = true;
  t.widget = engine::RectTransform::ScreenRectOf(node->gameObject());
  return t;
}

FirstGameGuide::Target GroundTarget(engine::Vector3 point) {
  FirstGameGuide::Target t;
  t.any = t.ground = true;
  t.point = point;
  return t;
}

// The mine nearest the Command Center (the origin), where a miner being placed should go.
const GameActor* NearestMine() {
  if (!ActorManager::Exists()) return nullptr;
  const GameActor* best = nullptr;
  float bestD = std::numeric_limits<float>::max();
  for (GameActor* a : ActorManager::Instance()->activeActors) {
    if (a->ActorType() != ActorType::Mine || !a->InPlay()) continue;
    engine::Vector3 p = a->transform().position();
    float d = p.x * p.x + p.z * p.z;
    if (d < bestD) bestD = d, best = a;
  }
  return best;
}

}  // namespace

std::string_view FirstGameGuide::Name(Hint hint) { return kNames[static_cast<size_t>(hint)]; }

bool FirstGameGuide::GameRunning() {
  return GUIController::Exists() && Hud() && !PlayerInfo::Instance()->IsLodinag;
}

bool FirstGameGuide::Done(Hint hint) {
  switch (hint) {
    case Hint::SelectCommandCenter: {
      Window_HUD* hud = Hud();
      return hud && hud->SelectedActor() && English(hud->SelectedActor()) == "Command Center";
    }
    case Hint::MinersBesideMine:
      return AnyPlaced([](GameActor* a) {
        return English(a) == "Miner" && WorldManager::WorldMgr &&
               WorldManager::WorldMgr->FindTargetNeighbor(a, ActorType::Mine, false) != nullptr;
      });
    case Hint::MetalStorage: return Placed("Metal Storage");
    case Hint::PowerPlant: return Placed("Energy");
    case Hint::Defences:
      return Placed("Wall") && AnyPlaced([](GameActor* a) {
               const std::string& n = English(a);
               return n == "TurretT1" || n == "TurretT1+" || n == "Turret";
             });
    case Hint::Research: {
      const PlayerInfo* p = PlayerInfo::Instance();
      return std::any_of(std::begin(p->upgradeInfos), std::end(p->upgradeInfos),
                         [](const PlayerInfo::UpgradeInfo& u) { return u.Level.value() > 0 || u.IsWait.value(); });
    }
  }
  return false;
}

FirstGameGuide::Target FirstGameGuide::TargetOf(Hint hint) {
  Window_HUD* hud = Hud();
  // While the shop is open, the hint waits beside it without an arrow.
  bool shopOpen = GUIController::Instance()->GetWindow(WindowKey::Shop) != nullptr;
  // While something is being placed, only the miner's hint points (at the mine); the other
  // arrows would stand in the way of the placement's buttons.
  if (hud && hud->ReservedActor()) {
    if (hint == Hint::MinersBesideMine && English(hud->ReservedActor()) == "Miner")
      if (const GameActor* mine = NearestMine()) return GroundTarget(mine->transform().position());
    return {};
  }
  switch (hint) {
    case Hint::SelectCommandCenter: return GroundTarget({0, 0, 0});
    case Hint::Research:
      if (hud && dynamic_cast<ResearchLab*>(hud->SelectedActor()))
        for (const char* slot : kSlots)
          if (Target t = WidgetTarget({"SelectedInfo", "ActorMenu", slot}, WindowKey::HUD); t.any) return t;
      break;
    default: break;
  }
  if (shopOpen) return {};
  return WidgetTarget({"Shop"}, WindowKey::InGame);
}

void FirstGameGuide::Show(Hint hint) {
  current = hint;
  shown.emplace_back(Name(hint));
  if (auto* w = GUIController::Instance()->OpenWindow<Window_Guide>(WindowKey::Guide)) w->ShowHint(hint);
}

void FirstGameGuide::Hide() {
  current.reset();
  stepsAside = false;
  if (GUIController::Exists()) GUIController::Instance()->CloseWindow(WindowKey::Guide);
}

void FirstGameGuide::Dismiss() {
  if (!current) return;
  GameSettings::Current().MarkHintSeen(Name(*current));
  Hide();
  pause = kPause;
}

bool FirstGameGuide::TimeToLook() {
  lookIn -= engine::Time::deltaTime();
  if (lookIn > 0) return false;
  lookIn = kLookEvery;
  return true;
}

void FirstGameGuide::Update() {
  GameSettings& settings = GameSettings::Current();
  if (!GameRunning() || !settings.Hints()) {
    if (current) Hide();
    return;
  }
  GUIController* gui = GUIController::Instance();
  // The nuclear aim and a bought actor waiting for its place have their buttons in the middle
  // of the screen: the hint makes room, but for the miner's hint, which points at the mine.
  bool placing = false;
  if (Window_HUD* hud = Hud()) placing = hud->IsNeclearAim() || (hud->ReservedActor() && !(current && *current == Hint::MinersBesideMine));
  bool covered = Covered() || placing;
  if (current) {
    if (covered) {
      if (!stepsAside && gui->GetWindow(WindowKey::Guide)) gui->CloseWindow(WindowKey::Guide);
      stepsAside = true;
      return;
    }
    if (stepsAside) {
      stepsAside = false;
      if (auto* w = gui->OpenWindow<Window_Guide>(WindowKey::Guide)) w->ShowHint(*current);
    }
    // The window was closed some other way: that dismisses the hint too.
    if (!gui->GetWindow(WindowKey::Guide)) return Dismiss();
    if (!TimeToLook() || !Done(*current)) return;
    settings.MarkHintSeen(Name(*current));
    Hide();
    pause = kPause;
    return;
  }
  if (pause > 0) {
    pause -= engine::Time::deltaTime();
    return;
  }
  if (covered || !TimeToLook()) return;
  for (int i = 0; i < kHintCount; ++i) {
    auto hint = static_cast<Hint>(i);
    if (settings.HintSeen(Name(hint))) continue;
    if (Done(hint)) {
      settings.MarkHintSeen(Name(hint));  // done before its turn: nothing to tell
      continue;
    }
    Show(hint);
    return;
  }
}
