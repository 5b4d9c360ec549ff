#include "game/WorldScene.h"

#include <string>

#include "actors/ActorManager.h"
#include "game/GameController.h"
#include "engine/AssetPacks.h"
#include "engine/MessageText.h"
#include "engine/Runtime.h"
#include "presentation/EffectManager.h"
#include "campaign/GameSaveState.h"
#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"
#include "ui/GUIController.h"
#include "ui/WindowCatalog.h"
#include "ui/Window_Loading.h"

namespace {

constexpr WindowRegistration kLoadingWindow[] = {{WindowKey::Loading, true}};

constexpr WindowRegistration kWorldWindows[] = {
    {WindowKey::InGame, false},     {WindowKey::Shop, false},      {WindowKey::HUD, false},
    {WindowKey::HUDBar, false},     {WindowKey::UpgradeInfo, false}, {WindowKey::ActorInfo, false},
    {WindowKey::Settings, false},   {WindowKey::Menu, false},      {WindowKey::MessageBox, false},
    {WindowKey::Languages, false},  {WindowKey::LoadGame, false},  {WindowKey::SaveGame, false},
    {WindowKey::Extinction, false}, {WindowKey::Notices, false}, {WindowKey::Pause, false},
    {WindowKey::Guide, false},      {WindowKey::Help, false}};

constexpr int kZombiePacks = 33;
constexpr int kSoldierPacks = 16;
constexpr int kSceneTasks = 25;

}  // namespace

engine::Routine WorldScene::LoadingStart() {
  BeginLoading();
  PlayerInfo* player = PlayerInfo::Instance();
  std::optional<GameSaveSystem::SaveData> saved;
  if (!player->LoadGame.empty()) {
    saved = GameSaveSystem::LoadGame(player->LoadGame);
    if (!saved) {
      Window_Loading::MaxTaskCount() = 0;  // a bar that stands still under the reason
      WindowCatalog::RegisterAll(kLoadingWindow);
      FailLoading("The saved game \"" + engine::MessageText::Cut(player->LoadGame) + "\" cannot be read", true);
      co_return;
    }
  }
  Window_Loading::MaxTaskCount() = kZombiePacks + kSoldierPacks + kSceneTasks + (saved ? 1 : 0);
  Window_Loading::DoneTaskCount() = 0;
  // The loading window opens once the task count is set: opened with no count, its bar
  // would end at once and never clear isLoading, and the loading would wait for ever.
  if (std::string missing = WindowCatalog::RegisterAll(kLoadingWindow); !missing.empty()) {
    FailLoading("The world cannot be loaded: the window template \"" + missing + "\" is missing from pack \"gui\"", true);
    co_return;
  }

  // The lobby's packs, then the world's own: without any of them the world would play
  // broken (no prices, no waves, no zombies), so the loading stops under the reason instead.
  if (!NeedPack("shaders") || !NeedPack("sounds") || !NeedTables() || !NeedPack("effects")) co_return;
  co_await engine::AssetPacks::LoadPack("effects");
  for (int n = 1; n <= kZombiePacks; ++n) {
    if (!NeedPack("zombies/zombie" + std::to_string(n))) co_return;
    co_await engine::AssetPacks::LoadPack("zombies/zombie" + std::to_string(n));
    Window_Loading::DoneTaskCount() += 1;
  }
  if (!NeedPack("sactors")) co_return;
  co_await engine::AssetPacks::LoadPack("sactors");
  for (int n = 1; n <= kSoldierPacks; ++n) {
    if (!NeedPack("soldiers/soldier" + std::to_string(n))) co_return;
    co_await engine::AssetPacks::LoadPack("soldiers/soldier" + std::to_string(n));
    Window_Loading::DoneTaskCount() += 1;
  }
  co_await SceneLoading("scenes", "WorldScene");
  Window_Loading::DoneTaskCount() += kSceneTasks;

  EffectManager::Instance()->ClearEffects();
  ActorManager::Instance()->DestoryAll();
  if (std::string missing = WindowCatalog::RegisterAll(kWorldWindows); !missing.empty()) {
    FailLoading("The world cannot be loaded: the window template \"" + missing + "\" is missing from pack \"gui\"", true);
    co_return;
  }
  if (saved) {
    co_await Restore(std::move(*saved));
    Window_Loading::DoneTaskCount() += 1;
  }
  while (Window_Loading::isLoading()) co_await engine::WaitFrame();
  GUIController::Instance()->CloseWindow(WindowKey::Loading);

  engine::GameObject* game = engine::Runtime::Get().Find("Game");
  GameController* controller = game ? game->GetComponent<GameController>() : nullptr;
  if (!controller) {
    FailLoading("The world cannot be loaded: the scene \"WorldScene\" has no object \"Game\" with its controller");
    co_return;
  }
  controller->Init();
  FinishLoading();
}

bool WorldScene::NeedPack(const std::string& pack) {
  std::string error;
  if (engine::AssetPacks::LoadPackNow(pack, error)) return true;
  // One line: the run that entered the world prints the reason.
  FailLoading("The world cannot be loaded: " + error, true);
  return false;
}

bool WorldScene::NeedTables() {
  std::string error;
  if (GameDatas::HasTables() || GameDatas::LoadTables(error)) return true;
  FailLoading("The world cannot be loaded: " + error, true);
  return false;
}

engine::Routine WorldScene::Restore(GameSaveSystem::SaveData saved) {
  GameSaveState::RestoreCounters(saved);
  GameSaveState::RestoreSpawner(saved);
  GameSaveState::RestoreResearch(saved);
  for (size_t i = 0; i < saved.actorInfos.size(); ++i) {
    // An actor whose template cannot be made is logged by the pool and left out.
    GameSaveState::RestoreActor(saved.actorInfos[i]);
    if (WaitsAfterActor(i)) co_await engine::WaitFrame();
  }
  GameSaveState::RestoreFinished();
}
