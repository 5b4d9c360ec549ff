#include "engine/ui/EventSystem.h"

#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiPass.h"

namespace engine {

float EventSystem::dragThreshold = 10;

namespace {

struct Pointer {
  Vector2 position;
  bool pressed = false;   // went down this frame
  bool held = false;
  bool released = false;  // came up this frame
  bool touch = false;
};

struct PointerState {
  bool down = false;
  Vector2 pressPosition, lastPosition;
  Handle<GameObject> pressObject;
  Handle<Button> pressButton;
  Handle<ScrollRect> dragScroll;
  bool dragging = false;
  Handle<Button> hoverButton;
};

PointerState state;
std::vector<UiHitTarget> hits;

Pointer ReadPointer() {
  Pointer p;
  if (Input::touchCount() > 0) {
    Touch t = Input::GetTouch(0);
    p.touch = true;
    p.position = t.position;
    p.pressed = t.phase == TouchPhase::Began;
    p.released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    p.held = !p.released;
    return p;
  }
  p.position = Input::mousePosition();
  p.pressed = Input::GetMouseButtonDown(0);
  p.held = Input::GetMouseButton(0);
  p.released = Input::GetMouseButtonUp(0);
  return p;
}

// The topmost graphic's object under a point in the last laid-out hit list.
GameObject* TopAt(Vector2 p) {
  for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
    if (!it->Contains(p)) continue;
    GameObject* o = it->graphic->gameObject();
    if (o && o->activeInHierarchy()) return o;
  }
  return nullptr;
}

template <typename T>
T* Nearest(GameObject* o) {
  for (; o; o = o->parent())
    if (T* t = o->GetComponent<T>(); t && t->isActiveAndEnabled()) return t;
  return nullptr;
}

void SetHover(Button* b) {
  if (state.hoverButton.get() == b) return;
  if (Button* old = state.hoverButton.get()) old->SetHovered(false);
  state.hoverButton = b;
  if (b) b->SetHovered(true);
}

void Press(Vector2 at) {
  GameObject* top = TopAt(at);
  state.down = true;
  state.pressPosition = at;
  state.lastPosition = at;
  state.pressObject = top;
  state.pressButton = Nearest<Button>(top);
  state.dragScroll = Nearest<ScrollRect>(top);
  state.dragging = false;
  if (Button* b = state.pressButton.get()) b->SetPressed(true);
  // A press elsewhere ends typing; a press on a field starts it.
  Handle<InputField> field = Nearest<InputField>(top);
  if (InputField* f = InputField::Focused(); f && f != field.get()) f->DeactivateInputField();
  if (InputField* f = field.get()) f->ActivateInputField();
}

void Move(Vector2 at) {
  if (!state.down) return;
  Vector2 fromPress = at - state.pressPosition;
  if (!state.dragging && state.dragScroll && fromPress.Magnitude() >= EventSystem::dragThreshold) {
    // The press becomes a drag of the scroll view: the button under it will not click.
    state.dragging = true;
    if (Button* b = state.pressButton.get()) b->SetPressed(false);
    state.pressButton = nullptr;
    state.dragScroll->BeginDrag();
    state.dragScroll->Drag(fromPress);
  } else if (state.dragging) {
    if (ScrollRect* s = state.dragScroll.get()) s->Drag(at - state.lastPosition);
  }
  state.lastPosition = at;
}

void Release(Vector2 at) {
  if (!state.down) return;
  Move(at);
  if (state.dragging) {
    if (ScrollRect* s = state.dragScroll.get()) s->EndDrag();
  } else if (Button* b = state.pressButton.get()) {
    b->SetPressed(false);
    // A click only when the pointer comes up over the button it went down on.
    if (Nearest<Button>(TopAt(at)) == b) b->Press();
  }
  state = PointerState{false, {}, {}, {}, {}, {}, false, state.hoverButton};
}

}  // namespace

void EventSystem::Process() {
  Pointer p = ReadPointer();
  UiPass::Run(nullptr, &hits);
  bool changed = p.pressed || (state.down && (p.released || !p.held));
  if (p.pressed) {
    if (state.down) {  // a press we never saw end
      Release(state.lastPosition);
      UiPass::Run(nullptr, &hits);
    }
    Press(p.position);
  }
  if (state.down) {
    if (p.released || !p.held) Release(p.position);
    else Move(p.position);
  }
  // Handlers may have shown, hidden or even replaced widgets (a scene switch): look again.
  if (changed) UiPass::Run(nullptr, &hits);
  // Hover follows the mouse; a finger only hovers while it touches.
  GameObject* top = TopAt(p.position);
  Button* over = (p.touch && !p.held) ? nullptr : Nearest<Button>(top);
  SetHover(over);
  if (Button* b = state.pressButton.get()) b->SetHovered(over == b);

  float wheel = Input::GetAxis("Mouse ScrollWheel");
  if (wheel != 0)
    if (ScrollRect* s = Nearest<ScrollRect>(top)) s->Scroll(wheel);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
  std::vector<UiHitTarget> all;
  UiPass::Run(nullptr, &all);
  std::vector<RaycastResult> out;
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if (!it->Contains(screenPoint)) continue;
    GameObject* o = it->graphic->gameObject();
    if (o && o->activeInHierarchy()) out.push_back({o, it->graphic, it->sortingOrder});
  }
  return out;
}

bool EventSystem::IsPointerOverGameObject(Vector2 screenPoint) {
  // Asked by the world every frame: a list of its own, reused, so the answer allocates nothing.
  static std::vector<UiHitTarget> scratch;
  UiPass::Run(nullptr, &scratch);
  for (const UiHitTarget& h : scratch) {
    GameObject* o = h.graphic->gameObject();
    if (h.Contains(screenPoint) && o && o->activeInHierarchy()) return true;
  }
  return false;
}

bool EventSystem::IsPointerOverGameObject() { return IsPointerOverGameObject(ReadPointer().position); }

GameObject* EventSystem::PressedObject() { return state.down ? state.pressObject.get() : nullptr; }

bool EventSystem::WantsTextInput() { return InputField::Focused() != nullptr; }

Rect EventSystem::TextInputRect() {
  InputField* f = InputField::Focused();
  return f ? RectTransform::ScreenRectOf(f->gameObject()) : Rect{};
}

void EventSystem::Reset() {
  state = PointerState{};
  hits.clear();
}

}  // namespace engine
