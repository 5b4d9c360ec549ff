#include "engine/ui/Button.h"

#include "engine/GameObject.h"

namespace engine {

void Button::Awake() {
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
  RefreshLook();
}

void Button::OnDisable() {
  // A hidden button forgets the pointer; it shows its normal look when shown again.
  hovered = false;
  pressed = false;
  RefreshLook();
}

SelectionState Button::State() const {
  if (!interactable) return SelectionState::Disabled;
  if (pressed && hovered) return SelectionState::Pressed;
  if (hovered || pressed) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Button::SetHovered(bool value) {
  hovered = value;
  RefreshLook();
}

void Button::SetPressed(bool value) {
  pressed = value;
  RefreshLook();
}

void Button::Press() {
  if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

void Button::RefreshLook() {
  // A graphic added after the button is taken up as soon as it is there.
  if (!targetGraphic && gameObject()) targetGraphic = gameObject()->GetComponent<Graphic>();
  if (!targetGraphic) return;
  switch (State()) {
    case SelectionState::Normal: targetGraphic->tint = normalColor; break;
    case SelectionState::Highlighted: targetGraphic->tint = highlightedColor; break;
    case SelectionState::Pressed: targetGraphic->tint = pressedColor; break;
    case SelectionState::Disabled: targetGraphic->tint = disabledColor; break;
  }
}

}  // namespace engine
