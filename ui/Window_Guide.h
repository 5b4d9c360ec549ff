#pragma once
// The hint of the first-game guide: a panel under the in-game bar with the hint and a button
// that dismisses it, and an arrow that follows the widget or the ground the hint means.
#include "ui/FirstGameGuide.h"
#include "ui/WindowBase.h"

namespace engine {
class RectTransform;
class Text;
}

class Window_Guide : public WindowT<Window_Guide> {
 public:
  Window_Guide() { wantsUpdate = true; }

  void Init(engine::Transform* parent) override;
  void OpenWindow() override;
  void CloseWindow() override;
  // A window thrown away while open stops listening too.
  void OnDestroy() override;
  // Shows the hint's words in the player's language.
  void ShowHint(FirstGameGuide::Hint hint);
  // Puts the arrow beside the target (or hides it without one), pointing at it; a widget is
  // ringed by a pulsing frame besides, and where the arrow would cover the time controls the
  // ring alone shows it.
  void PointAt(const FirstGameGuide::Target& target);
  engine::GameObject* Arrow() const { return arrow; }
  engine::GameObject* Frame() const { return frame; }

 protected:
  void Update() override;

 private:
  void ShowTexts();
  void RingWidget(const FirstGameGuide::Target& target);
  void HidePointers();
  void KeepClearOfTheShop();

  FirstGameGuide::Hint hint = FirstGameGuide::Hint::SelectCommandCenter;
  engine::Text* title = nullptr;
  engine::Text* message = nullptr;
  engine::Text* gotIt = nullptr;
  engine::GameObject* arrow = nullptr;
  engine::Text* arrowText = nullptr;
  engine::GameObject* frame = nullptr;
  engine::RectTransform* panel = nullptr;
  float panelHome = 0;  // the panel's place under the bar, as the layout gives it
};
