/*
 * Answers pointer questions from the touch list on phones and from the mouse elsewhere, choosing
 * again on each call.
 */
#include "input/PointerInput.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/ui/EventSystem.h"

namespace {

bool Touching(const engine::Touch& t) {
  return t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled;
}

}  // namespace

bool PointerInput::IsPhone() { return engine::Application::IsPhone(); }

bool PointerInput::Held(int button) {
  if (IsPhone()) return FingerCount() == 1;
  return engine::Input::GetMouseButton(button);
}

bool PointerInput::PressedThisFrame() {
  // Only touch 0 is looked at, so a second finger landing is no press.
  if (IsPhone())
    return engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
  return engine::Input::GetMouseButtonDown(0);
}

engine::Vector2 PointerInput::Position() {
  // When the last finger lifts, the count is 0 but its touch is still listed, so that touch gives
  // the position.
  if (IsPhone() && engine::Input::touchCount() > 0) return FingerCount() > 0 ? Finger(0) : engine::Input::GetTouch(0).position;
  return engine::Input::mousePosition();
}

int PointerInput::FingerCount() {
  int n = 0;
  for (int i = 0; i < engine::Input::touchCount(); ++i) n += Touching(engine::Input::GetTouch(i)) ? 1 : 0;
  return n;
}

engine::Vector2 PointerInput::Finger(int index) {
  int n = 0;
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    engine::Touch t = engine::Input::GetTouch(i);
    // Lifted touches do not use up an index: with touches Ended, Moved, Moved, index 0 gives the
    // second one.
    if (Touching(t) && n++ == index) return t.position;
  }
  return {};
}

bool PointerInput::IsPointerOverUIObject(engine::Vector2 screenPoint) {
  return engine::EventSystem::IsPointerOverGameObject(screenPoint);
}
