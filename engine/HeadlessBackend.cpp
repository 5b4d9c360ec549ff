#include "engine/HeadlessBackend.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Runtime.h"

namespace engine {

int HeadlessBackend::Run(const HeadlessOptions& options, const std::function<void(int)>& beforeFrame) {
  Runtime& rt = Runtime::Get();
  int ran = 0;
  while ((options.frames < 0 || ran < options.frames) && !Application::QuitRequested()) {
    Input::BeginFrame();
    int frame = rt.frameCount() + 1;
    if (options.input) options.input->Feed(frame);
    if (beforeFrame) beforeFrame(frame);
    float dt = options.frameTime ? options.frameTime(frame) : 0.0f;
    rt.Step(dt > 0 ? dt : options.dt);
    ++ran;
  }
  return ran;
}

}  // namespace engine
