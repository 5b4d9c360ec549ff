/*
 * Init binds the Accept button to a change to the Lobby scene.
 */
#include "ui/Window_Extinction.h"

#include "core/GameEngine.h"

void Window_Extinction::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  Bind({"Window", "Accept"}, [] { GameEngine::Instance()->ChangedScene(SCENE_KEY::Lobby); });
}
