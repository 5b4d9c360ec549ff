#include "game/GameScene.h"

#include "actors/ActorManager.h"
#include "engine/AssetPacks.h"
#include "engine/Debug.h"
#include "engine/Runtime.h"
#include "presentation/EffectManager.h"
#include "ui/GUIController.h"
#include "ui/Window_Loading.h"

engine::Routine GameScene::LoadingStart() {
  co_await engine::WaitFrame();
}

void GameScene::LeaveScene() {
  // A game left while paused does not leave the next scene standing still.
  engine::Runtime::Get().SetPaused(false);
  GUIController::Instance()->DestroyAll();
  EffectManager::Instance()->ClearEffects();
  ActorManager::Instance()->DestoryAll();
}

engine::Routine GameScene::SceneLoading(std::string bundleName, std::string name) {
  sceneName = name;
  // Neither scene's loading lists the pack of scenes among its packs: the pack is loaded
  // here, as a scene can only come from a loaded pack.
  co_await engine::AssetPacks::LoadPack(bundleName);
  co_await engine::WaitOperation(engine::AssetPacks::LoadScene(bundleName, name));
}

void GameScene::BeginLoading() {
  loaded = false;
  loadingError.clear();
}

void GameScene::FailLoading(const std::string& message, bool logged) {
  loadingError = message;
  if (!logged) engine::Debug::LogError(message);
  auto* gui = GUIController::Instance();
  if (auto* loading = dynamic_cast<Window_Loading*>(gui->GetRegistered(WindowKey::Loading)))
    loading->ShowFailure(message);
}

void GameScene::FinishLoading() {
  loaded = true;
  loadedAtFrame = engine::Time::frameCount();
  loadedAtTime = engine::Time::time();
}
