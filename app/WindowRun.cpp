#include "app/WindowRun.h"

// Built only with the SDL backend (the program links it then).
#ifdef RINGHOLD_HAVE_SDL

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "actors/ActorManager.h"
#include "app/RecordedRun.h"
#include "autoplay/AutoPlayer.h"
#include "actors/GameActor.h"
#include "game/GameEngine.h"
#include "game/Launcher.h"
#include "game/ScenarioFile.h"
#include "game/WorldState.h"
#include "game/WorldSummary.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/InputScript.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/sdl/SdlBackend.h"
#include "ui/StatsOverlayPlace.h"
#include "engine/sdl/UiRenderer.h"
#include "rules/PlayerInfo.h"
#include "ui/AppliedSettings.h"
#include "ui/ClickTargets.h"
#include "base/GameSettings.h"

namespace {

bool Set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

int LiveActors() { return ActorManager::Exists() ? ActorManager::Instance()->LiveCount() : 0; }

}  // namespace

bool WindowRun::CanOpenWindow() {
  if (Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return true;
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
}

std::optional<engine::SdlOptions> WindowRun::Options(const CommandLine& cl) {
  engine::SdlOptions options;
  options.fullscreen = cl.fullscreen || GameSettings::Current().Fullscreen();
  options.width = cl.windowWidth;
  options.height = cl.windowHeight;
  options.softwareRenderer = cl.renderer == "software";
  options.frames = cl.frames;
  options.dt = cl.dt;
  options.screenshot = cl.screenshot;
  options.printStats = cl.stats;
  options.replaySpeed = cl.replaySpeed;
  return options;
}

int WindowRun::Run(const CommandLine& cl) {
  std::optional<engine::SdlOptions> options = Options(cl);
  CommandLine::Files files;
  if (!options || !cl.ReadFiles(files)) return 2;
  std::optional<engine::InputScript>& script = files.input;
  // A recording plays in a window of the size it was made in: the pointer's places are its.
  if (script && script->FirstScreen() &&
      (script->FirstScreen()->first != options->width || script->FirstScreen()->second != options->height)) {
    options->width = script->FirstScreen()->first;
    options->height = script->FirstScreen()->second;
    std::fprintf(stderr, "ringhold: %s plays at the size it was recorded at, %dx%d\n", cl.inputScript.c_str(),
                 options->width, options->height);
  }
  // The boot path, as in every mode. With a world asked for, the lobby's new-game (or load)
  // is taken once the lobby is up, and frames and script frames count from the end of the
  // world's loading.
  bool wantsWorld = cl.world || !cl.load.empty();
  bool worldAsked = false;
  bool worldPlaced = false;
  int loadingFrames = 0;
  int status = 0;
  auto worldRunning = [&worldAsked] {
    GameEngine* host = GameEngine::Instance();
    return worldAsked && host->CurrSceneKey() == SCENE_KEY::World && host->SceneReady();
  };
  // The world's frames are those run after the frame in which its loading ended.
  if (wantsWorld) options->countsFrames = [&worldPlaced] { return worldPlaced; };
  RecordedRun recorded(cl, script ? &*script : nullptr);
  if (std::string error; !recorded.FlagsMatch(error)) {
    std::fprintf(stderr, "ringhold: %s\n", error.c_str());
    return 2;
  }
  // A recording's frames run for the time they ran when it was made.
  if (script)
    options->frameTime = [&script, &loadingFrames, &worldPlaced, wantsWorld](int frame) {
      return !wantsWorld || worldPlaced ? script->FrameTime(frame - loadingFrames) : 0.0f;
    };
  std::optional<AutoPlayer> player;
  bool recording = false;
  int lastFrame = 0;
  if (!engine::SdlBackend::Open(*options)) {
    std::fprintf(stderr, "ringhold: cannot open a window: %s; to play without one: ringhold --headless --world\n",
                 engine::SdlBackend::OpenError().c_str());
    return 1;
  }
  engine::UiRenderer::InstallOverlay();  // the interface is drawn over the world
  engine::SdlBackend::SetActorCounter(LiveActors);
  engine::SdlBackend::SetStatsTop(StatsOverlayPlace::Top);
  if (script) script->clickTarget = ClickTargets::Centre;
  Launcher::Launch();
  GameEngine* engineHost = GameEngine::Instance();
  // The settings' fullscreen switch drives the window; F11 changes the setting with it.
  AppliedSettings::SetFullscreenHook([](bool on) {
    if (engine::SdlBackend::Fullscreen() != on) engine::SdlBackend::SetFullscreen(on);
  });
  bool shownFullscreen = engine::SdlBackend::Fullscreen();
  engine::SdlBackend::Run([&](int frame) {
    if (engine::SdlBackend::Fullscreen() != shownFullscreen) {
      shownFullscreen = engine::SdlBackend::Fullscreen();
      GameSettings::Current().SetFullscreen(shownFullscreen);
    }
    if (GameScene* scene = engineHost->CurrScene(); scene && !scene->LoadingError().empty() && status == 0) {
      std::fprintf(stderr, "ringhold: %s\n", scene->LoadingError().c_str());
      status = 1;
      if (cl.frames >= 0) engine::Application::Quit();  // a scripted run ends; a player reads it and quits
    }
    if (wantsWorld && !worldAsked && engineHost->CurrSceneKey() == SCENE_KEY::Lobby && engineHost->SceneReady()) {
      worldAsked = true;
      PlayerInfo::Instance()->StartGame(cl.load);
    }
    if (wantsWorld && worldRunning() && !worldPlaced) {
      worldPlaced = true;
      loadingFrames = frame - 1;
      std::string error;
      if (files.scenario && !ScenarioFile::Place(*files.scenario, error)) {
        std::fprintf(stderr, "ringhold: scenario %s: %s\n", cl.scenario.c_str(), error.c_str());
        status = 2;
        engine::Application::Quit();
      }
      if (!cl.autoplay.empty()) {
        if (std::optional<Strategy> strategy = Strategy::Load(cl.autoplay, error)) {
          player.emplace(std::move(*strategy));
        } else {
          std::fprintf(stderr, "ringhold: --autoplay: %s\n", error.c_str());
          status = 2;
          engine::Application::Quit();
        }
      }
    }
    if (!wantsWorld || worldPlaced) {
      int at = frame - loadingFrames;
      if (!recording) {
        recording = true;
        recorded.Begin(loadingFrames);
      }
      recorded.BeforeFrame(at, engine::Time::deltaTime());
      if (!recorded.Parted().empty()) return;
      if (script) script->Feed(at);
      if (player) player->Feed();
      lastFrame = at;
    }
  });
  if (std::string error; recording && !recorded.Finish(lastFrame, engine::Time::deltaTime(), error)) {
    std::fprintf(stderr, "ringhold: %s\n", error.c_str());
    if (status == 0) status = 1;
  }
  if (!recorded.Parted().empty()) {
    std::fprintf(stderr, "ringhold: %s\n", recorded.Parted().c_str());
    if (status == 0) status = 1;
  }
  if (script && !script->Failure().empty()) {
    std::fprintf(stderr, "ringhold: input script: %s\n", script->Failure().c_str());
    if (status == 0) status = 1;
  }
  // The same summary line as a headless game's, so that a game played in a real window can
  // be checked afterwards.
  if (worldPlaced && GameEngine::Instance()->CurrSceneKey() == SCENE_KEY::World) {
    nlohmann::json summary = WorldSummary::Report();
    if (script && !script->Located().empty()) summary["located"] = script->Located();
    if (player) summary["autoplay"] = player->Summary(cl.frames < 0);
    if (recorded.Checks()) summary["replay"] = {{"hashesAgreed", recorded.Agreed()}};
    if (!cl.record.empty()) summary["stateHash"] = WorldState::Hash();
    std::printf("%s\n", summary.dump().c_str());
    std::fflush(stdout);
  }
  bool screenshotMissing = !cl.screenshot.empty() && !engine::SdlBackend::ScreenshotWritten();
  std::fprintf(stderr, "ringhold: %s\n", engine::SdlBackend::SpriteMemoryReport().c_str());
  engine::Runtime::Reset();
  engine::UiRenderer::Shutdown();
  engine::SdlBackend::Close();
  if (screenshotMissing && status == 0) {
    std::fprintf(stderr, "ringhold: the screenshot %s was not written\n", cl.screenshot.c_str());
    return 1;
  }
  return status;
}

#endif  // RINGHOLD_HAVE_SDL
