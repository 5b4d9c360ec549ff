#include "app/WindowRun.h"

// Built only with the SDL backend (the program links it then).
#ifdef RINGHOLD_HAVE_SDL

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Runtime.h"
#include "engine/sdl/SdlBackend.h"

namespace {

bool Set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

}  // namespace

bool WindowRun::CanOpenWindow() {
  if (Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return true;
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
}

int WindowRun::Run(const CommandLine& cl) {
  if (!cl.screenshot.empty() && cl.frames < 0) {
    std::fprintf(stderr, "ringhold: --screenshot needs --frames N (the frame to save)\n");
    return 2;
  }
  engine::SdlOptions options;
  options.fullscreen = cl.fullscreen;
  options.softwareRenderer = cl.renderer == "software";
  options.frames = cl.frames;
  options.dt = cl.dt;
  options.screenshot = cl.screenshot;
  if (!engine::SdlBackend::Open(options)) {
    std::fprintf(stderr, "ringhold: cannot open a window here; run it headless instead:\n"
                         "  ringhold --headless --world --frames 3000\n");
    return 1;
  }
  engine::SdlBackend::Run();
  bool screenshotMissing = !cl.screenshot.empty() && !engine::SdlBackend::ScreenshotWritten();
  engine::Runtime::Reset();
  engine::SdlBackend::Close();
  if (screenshotMissing) {
    std::fprintf(stderr, "ringhold: the screenshot %s was not written\n", cl.screenshot.c_str());
    return 1;
  }
  return 0;
}

#endif  // RINGHOLD_HAVE_SDL
