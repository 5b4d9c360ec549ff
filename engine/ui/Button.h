#pragma once
// A pressable widget. A click is a press and a release over the button; dragging a
// scroll view from the button cancels it. While hovered or held the target graphic takes
// the highlighted or pressed tint; a button that is not interactable shows the disabled
// tint and ignores the pointer (but still keeps it from what lies behind).
#include "engine/ui/Graphic.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Button : public ComponentT<Button, UiBehaviour> {
 public:
  Button() : ComponentT(UiKind::Button) {}

  bool interactable = true;
  Graphic* targetGraphic = nullptr;  // found on the same object when not given
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.9f, 0.9f, 0.9f, 1};
  Color pressedColor{0.7f, 0.7f, 0.7f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};

  UiEvent<> onClick;

  SelectionState State() const;
  // What the event system tells it.
  void SetHovered(bool value);
  void SetPressed(bool value);
  // A click from the pointer (or from code): calls the listeners when interactable.
  void Press();
  // Gives the target graphic the tint of the current state (the layout pass does it every
  // frame, so a change of interactable shows at once).
  void RefreshLook();

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  bool hovered = false;
  bool pressed = false;
};

}  // namespace engine
