#include "engine/HeadlessBackend.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Runtime.h"

namespace engine {

int HeadlessBackend::Run(const HeadlessOptions& options, const std::function<void(int)>& beforeFrame) {
  Runtime& rt = Runtime::Get();
  // Frames are drawn frames: at a higher speed each runs several steps of the game.
  const int first = rt.frameCount() + 1;
  int ran = 0;
  while ((options.frames < 0 || ran < options.frames) && !Application::QuitRequested()) {
    Input::BeginFrame();
    int frame = first + ran;
    if (options.input) options.input->Feed(frame);
    if (beforeFrame) beforeFrame(frame);
    float dt = options.frameTime ? options.frameTime(frame) : 0.0f;
    rt.StepFrame(dt > 0 ? dt : options.dt);
    ++ran;
  }
  return ran;
}

}  // namespace engine
