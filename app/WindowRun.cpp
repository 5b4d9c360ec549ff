#include "app/WindowRun.h"

// Built only with the SDL backend (the program links it then).
#ifdef RINGHOLD_HAVE_SDL

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "actors/ActorManager.h"
#include "actors/GameActor.h"
#include "core/DirectWorldStart.h"
#include "core/ScenarioFile.h"
#include "engine/Input.h"
#include "engine/InputScript.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/UiRenderer.h"

namespace {

bool Set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// The actors taking part now: active ones, pooled ones left out.
int LiveActors() {
  if (!ActorManager::Exists()) return 0;
  int live = 0;
  for (GameActor* a : ActorManager::Instance()->activeActors)
    if (a && a->gameObject()->activeInHierarchy()) ++live;
  return live;
}

}  // namespace

bool WindowRun::CanOpenWindow() {
  if (Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return true;
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
}

std::optional<engine::SdlOptions> WindowRun::Options(const CommandLine& cl) {
  engine::SdlOptions options;
  options.fullscreen = cl.fullscreen;
  options.softwareRenderer = cl.renderer == "software";
  options.frames = cl.frames;
  options.dt = cl.dt;
  options.screenshot = cl.screenshot;
  options.printStats = cl.stats;
  return options;
}

int WindowRun::Run(const CommandLine& cl) {
  std::optional<engine::SdlOptions> options = Options(cl);
  CommandLine::Files files;
  if (!options || !cl.ReadFiles(files)) return 2;
  if (!engine::SdlBackend::Open(*options)) {
    std::fprintf(stderr, "ringhold: cannot open a window: %s; to play without one: ringhold --headless --world\n",
                 engine::SdlBackend::OpenError().c_str());
    return 1;
  }
  engine::UiRenderer::InstallOverlay();  // the interface is drawn over the world
  engine::SdlBackend::SetActorCounter(LiveActors);
  if (cl.world || !cl.load.empty()) {
    bool started = cl.load.empty() ? DirectWorldStart::NewGame() : DirectWorldStart::LoadGame(cl.load);
    std::string error;
    if (!started || (files.scenario && !ScenarioFile::Place(*files.scenario, error))) {
      if (started) std::fprintf(stderr, "ringhold: scenario %s: %s\n", cl.scenario.c_str(), error.c_str());
      else std::fprintf(stderr, "ringhold: the world cannot be entered (see the errors above)\n");
      engine::Runtime::Reset();
      engine::UiRenderer::Shutdown();
      engine::SdlBackend::Close();
      return started ? 2 : 1;
    }
  }
  // Scripted input comes on top of what the player does (screenshots of a set scene).
  engine::SdlBackend::Run([&files](int frame) {
    if (files.input) files.input->Feed(frame);
  });
  bool screenshotMissing = !cl.screenshot.empty() && !engine::SdlBackend::ScreenshotWritten();
  std::fprintf(stderr, "ringhold: %s\n", engine::SdlBackend::SpriteMemoryReport().c_str());
  engine::Runtime::Reset();
  engine::UiRenderer::Shutdown();
  engine::SdlBackend::Close();
  if (screenshotMissing) {
    std::fprintf(stderr, "ringhold: the screenshot %s was not written\n", cl.screenshot.c_str());
    return 1;
  }
  return 0;
}

#endif  // RINGHOLD_HAVE_SDL
