#include "game/WorldSummary.h"

#include <cmath>

#include "actors/ActorManager.h"
#include "actors/GameActor.h"
#include "campaign/GameEnd.h"
#include "game/GameController.h"
#include "game/GameEngine.h"
#include "engine/Runtime.h"
#include "input/GameState.h"
#include "localization/UpgradeKeys.h"
#include "rules/PlayerInfo.h"
#include "campaign/ZombieFactory.h"
#include "ui/GUIController.h"
#include "ui/LayoutCheck.h"
#include "ui/Notices.h"
#include "ui/WaveClock.h"
#include "ui/Window_Ingame.h"
#include "ui/Window_Notices.h"
#include "ui/Window_Pause.h"
#include "ui/FirstGameGuide.h"

namespace {

double Rounded(double v) { return std::round(v * 1000.0) / 1000.0; }

// The template an actor was made from ("S_Wall"), or null for no actor.
nlohmann::json TemplateName(const GameActor* actor) {
  if (!actor) return nullptr;
  std::string name = actor->gameObject()->name;
  if (name.ends_with("(Clone)")) name.resize(name.size() - 7);
  return name;
}

// The tiles of the selection, the row in its order or the one selected actor, so that
// scripted games can see what they moved.
nlohmann::json SelectedTiles(const InputHud* hud) {
  nlohmann::json tiles = nlohmann::json::array();
  if (!hud) return tiles;
  std::vector<GameActor*> shown = hud->multiSelected;
  if (shown.empty() && hud->SelectedActor()) shown.push_back(hud->SelectedActor());
  for (const GameActor* a : shown) tiles.push_back({a->TileX, a->TileY});
  return tiles;
}

nlohmann::json SelectedHp(const GameActor* actor) {
  if (!actor) return nullptr;
  return {actor->CurrHP(), actor->HP()};
}

// The player's actors taken from the pool and standing on the grid (bought, scripted or
// loaded; the scene's own base is left out), with their anchor tiles.
nlohmann::json Placed(const ActorManager& actors) {
  nlohmann::json placed = nlohmann::json::array();
  for (const GameActor* a : actors.activeActors)
    if (a->ActorType() == ActorType::Player && !a->key.empty() && !a->IsReserveActor && a->CurrHP() > 0 && a->InPlay())
      placed.push_back({{"template", TemplateName(a)}, {"tile", {a->TileX, a->TileY}}});
  return placed;
}

InputHud* Hud() {
  GameController* gc = GameController::GameCtr;
  if (!gc || gc->States().empty()) return nullptr;
  auto* state = dynamic_cast<GameState*>(gc->States().front());
  return state ? state->Hud() : nullptr;
}

}  // namespace

nlohmann::json WorldSummary::Report() {
  engine::Runtime& rt = engine::Runtime::Get();
  PlayerInfo* player = PlayerInfo::Instance();
  ActorManager* actors = ActorManager::Instance();
  ZombieFactory* spawner = ZombieFactory::Instance;
  // The pool's list keeps pooled zombies too (full hit points, inactive): only those in play count.
  int live = 0;
  for (GameActor* a : actors->activeActors)
    if (a->ActorType() == ActorType::Enemy && a->CurrHP() > 0 && a->gameObject()->activeSelf()) ++live;
  GameController* game = GameController::GameCtr;
  GameActor* cc = game ? game->CommandCenter() : nullptr;
  // A fallen Command Center reads 0, never the hit points refilled for the pool.
  int ccHp = cc && !(game->IsGameOver()) && cc->CurrHP() > 0 ? cc->CurrHP() : 0;
  InputHud* hud = Hud();
  int loadingFrames = WorldLoadingFrames();
  nlohmann::json summary = {
      {"frames", rt.frameCount() - loadingFrames},
      {"loadingFrames", loadingFrames},
      // The game's, over a load; the world's clock from the end of its loading.
      {"time", Rounded((spawner ? spawner->timeBefore : 0) + rt.time() - WorldLoadingTime())},
      {"stage", spawner ? spawner->stage : 0},
      {"isBreakTime", spawner ? spawner->isBreakTime : false},
      {"timer", spawner ? Rounded(spawner->timer) : 0.0},
      {"spawned", spawner ? spawner->GameSpawnedCount() : 0},
      {"live", live},
      {"kills", player->Kill.value()},
      {"commandCenterHp", ccHp},
      {"gameOver", game ? game->IsGameOver() : false},
      {"actors", actors->activeActors.size()},
      {"spriteUpdateCount", player->SpriteUpdateCount},
      {"energy", player->Energy.value()},
      {"metal", player->Metal.value()},
      {"selected", TemplateName(hud ? hud->SelectedActor() : nullptr)},
      {"placing", TemplateName(hud ? hud->ReservedActor() : nullptr)},
      {"selectedTiles", SelectedTiles(hud)},
      {"selectedHp", SelectedHp(hud ? hud->SelectedActor() : nullptr)},
      {"placingTile", hud && hud->ReservedActor() ? nlohmann::json{hud->ReservedActor()->TileX, hud->ReservedActor()->TileY}
                                                  : nlohmann::json(nullptr)},
      {"placed", Placed(*actors)},
  };
  // Researches begun or done: {"InfantryWeapons": {"level": 1, "wait": false}}.
  nlohmann::json research = nlohmann::json::object();
  for (const ResearchRecord& r : kResearchRecords) {
    const PlayerInfo::UpgradeInfo& info = player->upgradeInfos[UpgradeIndex(r.type)];
    if (info.Level.value() > 0 || info.IsWait.value())
      research[std::string(kResearchKeyNames[UpgradeIndex(r.type)])] = {{"level", info.Level.value()}, {"wait", info.IsWait.value()}};
  }
  summary["research"] = research;
  // A lost game's figures and the best after it, as the end window shows them.
  if (const auto& end = GameEnd::Finished()) {
    nlohmann::json game = end->game.ToJson();
    game["best"] = end->best.ToJson();
    game["newBest"] = end->newBest;
    summary["gameSummary"] = game;
  }
  // The first-game guide's hints, in the order they were shown.
  summary["hints"] = FirstGameGuide::Exists() ? FirstGameGuide::Instance()->Shown() : std::vector<std::string>{};
  AddSceneFlow(summary);
  summary["layoutFaults"] = LayoutCheck::Faults(LayoutCheck::WorldScreens());
  if (auto* bar = GUIController::Exists() ? GUIController::Instance()->GetWindow<Window_Ingame>(WindowKey::InGame) : nullptr)
    summary["inGameBar"] = bar->ShownTexts();
  AddNotices(summary, loadingFrames);
  return summary;
}

void WorldSummary::AddPlayTime(nlohmann::json& summary) {
  const engine::Runtime& rt = engine::Runtime::Get();
  summary["paused"] = rt.Paused();
  summary["speed"] = rt.Paused() ? 0 : rt.Speed();
  nlohmann::json autosaves = nlohmann::json::array();
  if (GameController::GameCtr)
    for (const Autosave::Record& r : GameController::GameCtr->Autosaves().Records())
      autosaves.push_back({{"slot", r.slot}, {"frame", r.frame}, {"wave", r.wave}});
  summary["autosaves"] = autosaves;
  if (auto* controls = GUIController::Exists() ? GUIController::Instance()->GetWindow<Window_Pause>(WindowKey::Pause) : nullptr) {
    Window_Pause::Shown shown = controls->ShownNow();
    summary["playControls"] = {{"pausedNotice", shown.paused}, {"nextWave", shown.nextWave ? nlohmann::json(shown.nextWaveTime) : nlohmann::json(nullptr)},
                               {"slow", shown.slow}, {"notice", shown.notice}};
  }
}

int WorldSummary::WorldLoadingFrames() {
  if (!GameEngine::Exists() || GameEngine::Instance()->CurrSceneKey() != SCENE_KEY::World) return 0;
  GameScene* world = GameEngine::Instance()->CurrScene();
  return world && world->IsLoaded() ? world->LoadedAtFrame() : 0;
}

double WorldSummary::WorldLoadingTime() {
  if (!GameEngine::Exists() || GameEngine::Instance()->CurrSceneKey() != SCENE_KEY::World) return 0;
  GameScene* world = GameEngine::Instance()->CurrScene();
  return world && world->IsLoaded() ? world->LoadedAtTime() : 0;
}

void WorldSummary::AddNotices(nlohmann::json& summary, int loadingFrames) {
  // What the wave clock shows, read as it reads it.
  WaveClock::Reading clock = WaveClock::Read();
  summary["wave"] = {{"stage", clock.stage},
                     {"phase", clock.isBreak ? "break" : "wave"},
                     {"secondsLeft", clock.secondsLeft},
                     {"zombiesAlive", clock.zombiesAlive}};
  nlohmann::json messages = nlohmann::json::array();
  for (const Notices::Entry& e : Notices::Log())
    messages.push_back({{"frame", e.frame - loadingFrames}, {"key", e.key}, {"text", e.text}});
  summary["messages"] = messages;
  nlohmann::json alerts = nlohmann::json::array();
  auto* window = GUIController::Exists() ? dynamic_cast<Window_Notices*>(GUIController::Instance()->GetRegistered(WindowKey::Notices)) : nullptr;
  if (window)
    for (const AttackAlerts::Alert& a : window->Alerts().Raised())
      alerts.push_back({{"frame", a.frame - loadingFrames}, {"tile", {a.tileX, a.tileY}}, {"loud", a.loud}});
  summary["alerts"] = alerts;
}

void WorldSummary::AddSceneFlow(nlohmann::json& summary) {
  if (GameEngine::Exists()) {
    GameEngine* engineHost = GameEngine::Instance();
    if (engineHost->CurrSceneKey() == SCENE_KEY::Lobby) summary["scene"] = "Lobby";
    if (engineHost->CurrSceneKey() == SCENE_KEY::World) summary["scene"] = "World";
  }
  nlohmann::json open = nlohmann::json::array();
  if (GUIController::Exists())
    for (WindowKey key : GUIController::Instance()->OpenKeysInDrawingOrder()) open.push_back(std::string(WindowKeyName(key)));
  // The save the running game is tied to (loaded or last saved under), or null.
  if (summary.value("scene", "") == "World") {
    const std::string& save = PlayerInfo::Instance()->LoadGame;
    summary["currentSave"] = save.empty() ? nlohmann::json(nullptr) : nlohmann::json(save);
    AddPlayTime(summary);
  }
  summary["openWindows"] = open;
}
