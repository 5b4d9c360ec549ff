#pragma once
// The loading screen: a bar that runs quickly up to the share of finished loading steps,
// creeps into the current one, and says "Wait" once everything is loaded and the bar is full.
// The scenes that load share its counters and wait until isLoading is cleared.
#include "engine/Routine.h"
#include "ui/WindowBase.h"

namespace engine {
class Image;
class Text;
}

class Window_Loading : public WindowT<Window_Loading> {
 public:
  // The loading steps of the scene being loaded, shared with the scenes that load (held by
  // the game context).
  static int& MaxTaskCount();
  static int& DoneTaskCount();
  static bool& isLoading();

  void Init(engine::Transform* parent) override;
  void OpenWindow() override;
  void CloseWindow() override;

  // One step of the bar: the amount after amount with done of max tasks finished (max > 0).
  static float StepAmount(float amount, int done, int max);
  // Shows a loading that cannot go on (the player can still quit).
  void ShowFailure(const std::string& message);

  float Amount() const { return amount; }

 private:
  engine::Routine Progress();
  void Show(float value);

  engine::Text* progressText = nullptr;
  engine::Image* progressImg = nullptr;
  engine::RoutineHandle progress;
  float amount = 0;
};
