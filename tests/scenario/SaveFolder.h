#pragma once
// The game's saves in a fresh folder for one test: it becomes the persistent data path, the
// running game's capture is installed and the (empty) save list read, all before the world
// boots (a fixture member is made before its SetUp); afterwards the path is cleared and the
// folder removed.
#include "engine/Application.h"
#include "campaign/GameSaveState.h"
#include "campaign/GameSaveSystem.h"
#include "support/TempDir.h"

class SaveFolder {
 public:
  SaveFolder() {
    engine::Application::SetPersistentDataPath(dir.path());
    GameSaveState::Install();
    GameSaveSystem::LoadList();
  }
  ~SaveFolder() { engine::Application::SetPersistentDataPath({}); }
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

 private:
  TempDir dir;
};
