/*
 * Boots the game from a component: Awake starts a routine that waits for the game engine's
 * StartEngine to end.
 */
#include "game/Launcher.h"

#include "game/GameEngine.h"
#include "engine/Runtime.h"

Launcher* Launcher::Launch() {
  engine::GameObject* host = engine::GameObject::Create("Launcher");
  engine::Runtime::Get().DontDestroyOnLoad(host);
  return host->AddComponent<Launcher>();
}

void Launcher::Awake() { StartCoroutine(Boot()); }

engine::Routine Launcher::Boot() { co_await GameEngine::Instance()->StartEngine(); }
