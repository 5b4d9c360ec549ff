/*
 * Animates a loading bar from counters that the loading scenes write through references.
 * OpenWindow starts the Progress coroutine, which advances the bar every 0.05 seconds and clears
 * isLoading once the work is done and the bar is full.
 */
#include "ui/Window_Loading.h"

#include <algorithm>
#include <string>

#include "base/GameContext.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/PlayerInfo.h"

namespace {
struct LoadingProgress {
  int maxTaskCount = 0;
  int doneTaskCount = 0;
  bool isLoading = false;
};
// The counters belong to the current game context, not to a window, so they can be set before one
// opens.
LoadingProgress& LoadingState() { return GameContext::Current().Data<LoadingProgress>(); }
}  // namespace

int& Window_Loading::MaxTaskCount() { return LoadingState().maxTaskCount; }
int& Window_Loading::DoneTaskCount() { return LoadingState().doneTaskCount; }
bool& Window_Loading::isLoading() { return LoadingState().isLoading; }

void Window_Loading::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  IsClose = true;
  progressText = ChildComponent<engine::Text>({"Panel_Bar", "Text"});
  progressImg = ChildComponent<engine::Image>({"Panel_Bar", "FillMask"});
}

void Window_Loading::OpenWindow() {
  WindowBase::OpenWindow();
  amount = 0;
  Show(0);
  if (progressText) progressText->text = "0%";
  isLoading() = true;
  progress = StartCoroutine(Progress());
}

void Window_Loading::CloseWindow() {
  WindowBase::CloseWindow();
  PlayerInfo::Instance()->IsLodinag = false;
  StopCoroutine(progress);
}

float Window_Loading::StepAmount(float value, int done, int max) {
  float d = static_cast<float>(done);
  float m = static_cast<float>(max);
  // With 1 of 4 done the bar gains 0.1 a step below 0.25, 0.005 up to 0.5 and 0.001 beyond, so it
  // slows down but keeps moving.
  if (value < d / m) value += 0.1f;
  else if (value < (d + 1) / m) value += 0.005f;
  else value += 0.001f;
  return std::min(value, 1.0f);
}

void Window_Loading::Show(float value) {
  if (progressImg) progressImg->fillAmount = value;
  // The cast cuts off the fraction: 0.999 still reads 99%.
  if (progressText) progressText->text = std::to_string(static_cast<int>(value * 100)) + "%";
}

void Window_Loading::ShowFailure(const std::string& message) {
  // Stopped first, or the next step would overwrite the message with a percentage.
  StopCoroutine(progress);
  if (progressText) progressText->text = message;
}

engine::Routine Window_Loading::Progress() {
  // The total must be set before this runs; with 0 the routine ends at once and the bar stays put.
  if (MaxTaskCount() == 0) co_return;
  amount = 0;
  while (true) {
    amount = StepAmount(amount, DoneTaskCount(), MaxTaskCount());
    Show(amount);
    if (DoneTaskCount() == MaxTaskCount() && amount >= 1) {
      if (progressText) progressText->text = "Wait";
      isLoading() = false;
      co_await engine::WaitFrame();
      co_return;
    }
    co_await engine::WaitSeconds(0.05f);
  }
}
