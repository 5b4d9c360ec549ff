#pragma once
// Lives for the whole run: applies the stored settings at boot, owns one scene component
// per scene key, prepares the asset pack loader, and switches scenes.
#include <map>

#include "game/GameScene.h"
#include "base/SceneKey.h"
#include "base/GameManager.h"

class GameEngine : public engine::ComponentT<GameEngine, GameManager<GameEngine>> {
 public:
  // Scene flow goes on while a game is paused.
  GameEngine() { runsWhilePaused = true; }

  // The boot routine: settings, saves list, language, scenes, packs, then the lobby.
  engine::Routine StartEngine();
  engine::Routine AssetBundleInitialize();
  // Leaves the current scene and starts loading key's scene; returns at once.
  void ChangedScene(SCENE_KEY key);

  GameScene* CurrScene() const { return currScene; }
  SCENE_KEY CurrSceneKey() const { return currSceneKey; }
  void CurrSceneKey(SCENE_KEY key) { currSceneKey = key; }
  GameScene* Scene(SCENE_KEY key) const;
  // The current scene has finished loading.
  bool SceneReady() const { return currScene && currScene->IsLoaded(); }

 private:
  std::map<SCENE_KEY, GameScene*> registScenes;
  GameScene* currScene = nullptr;
  SCENE_KEY currSceneKey = SCENE_KEY::Intro;
  engine::RoutineHandle loading;  // the current scene's loading routine
};
