/*
 * Boots the game and moves it between scenes. StartEngine applies the settings, hands out the
 * callbacks that lead back to ChangedScene, then loads the lobby. Both routes keep the running
 * loading in one handle, so a later change can stop it.
 */
#include "game/GameEngine.h"

#include "game/LobbyScene.h"
#include "game/StoredSettings.h"
#include "game/WorldScene.h"
#include "engine/Application.h"
#include "engine/AssetPacks.h"
#include "campaign/GameSaveSystem.h"
#include "rules/PlayerInfo.h"
#include "ui/UiLinks.h"
#include "ui/WindowCatalog.h"
#include "ui/WindowShortcuts.h"

engine::Routine GameEngine::StartEngine() {
  StoredSettings::ApplyFrameRate();
  GameSaveSystem::LoadList();
  StoredSettings::ApplySound();
  StoredSettings::ApplyShadow();
  PlayerInfo* player = PlayerInfo::Instance();
  player->IsTestMode = false;
  player->CurrLanguage.value(GameSaveSystem::LoadLanguage());
  player->ChangeToWorldScene = [] { GameEngine::Instance()->ChangedScene(SCENE_KEY::World); };
  WindowCatalog::ConnectActorLinks();
  ui_links::Current().backToLobby = [] { GameEngine::Instance()->ChangedScene(SCENE_KEY::Lobby); };
  // The desktop keys of the windows and the first-game guide.
  WindowShortcuts::Start();

  // Only a first boot adds the scene components; a second one would reuse them.
  if (registScenes.empty()) {
    registScenes[SCENE_KEY::Lobby] = gameObject()->AddComponent<LobbyScene>();
    registScenes[SCENE_KEY::World] = gameObject()->AddComponent<WorldScene>();
  }
  for (auto& [key, scene] : registScenes) scene->SetEnabled(false);

  co_await AssetBundleInitialize();

  // Until here currScene is null and SceneReady is false, so a waiting caller goes on through the
  // pack setup.
  currSceneKey = SCENE_KEY::Lobby;
  currScene = registScenes[SCENE_KEY::Lobby];
  loading = StartCoroutine(currScene->LoadingStart());
  co_await engine::WaitRoutine(loading);
}

engine::Routine GameEngine::AssetBundleInitialize() {
  engine::AssetPacks::SetFolder("/AssetBundles/" + engine::Application::PackPlatform() + "/");
  co_await engine::WaitOperation(engine::AssetPacks::Initialize());
}

void GameEngine::ChangedScene(SCENE_KEY key) {
  // The old scene clears its windows, effects and actors before the next one starts to load.
  if (currScene) currScene->LeaveScene();
  // A scene left while it was still loading must not go on building itself beside the next.
  StopCoroutine(loading);
  currSceneKey = key;
  currScene = Scene(key);
  if (currScene) loading = StartCoroutine(currScene->LoadingStart());
}

// Gives null for a key without a registered scene, such as Intro.
GameScene* GameEngine::Scene(SCENE_KEY key) const {
  auto it = registScenes.find(key);
  return it == registScenes.end() ? nullptr : it->second;
}
