#include "app/WebRun.h"

// Built only for the browser.
#ifdef __EMSCRIPTEN__

#include <SDL2/SDL.h>
#include <emscripten.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "actors/ActorManager.h"
#include "game/GameEngine.h"
#include "game/Launcher.h"
#include "game/ScenarioFile.h"
#include "game/WorldSummary.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/CameraMath.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/sdl/SdlBackend.h"
#include "ui/AppliedSettings.h"
#include "engine/sdl/UiRenderer.h"
#include "engine/web/BrowserPage.h"
#include "rules/PlayerInfo.h"
#include "ui/ClickTargets.h"

namespace {

struct WebState {
  double lastFrameMs = 0;
  int viewWidth = 0;
  int viewHeight = 0;
  bool lobbyTold = false;
  bool errorShown = false;
  // --world / --load / --scenario given to the page (benchmarks): the lobby's new game is
  // taken at once and the actors placed once the world runs.
  bool wantsWorld = false;
  bool worldAsked = false;
  bool worldPlaced = false;
  std::string load;
  std::optional<std::vector<ScenarioFile::Entry>> scenario;
};

WebState& S() {
  static WebState s;
  return s;
}

// A point of the screen (pixels, bottom-left) in the page's CSS pixels (top-left), where a
// press or touch must land to reach it.
std::string OnPage(engine::Vector2 p) {
  int w = 0, h = 0;
  engine::BrowserPage::ViewSize(w, h);
  double sx = engine::Screen::width() > 0 ? static_cast<double>(w) / engine::Screen::width() : 1;
  double sy = engine::Screen::height() > 0 ? static_cast<double>(h) / engine::Screen::height() : 1;
  return nlohmann::json::array({p.x * sx, (engine::Screen::height() - p.y) * sy}).dump();
}

int LiveActors() { return ActorManager::Exists() ? ActorManager::Instance()->LiveCount() : 0; }

// The canvas follows the browser's view: its size and orientation.
void FollowView() {
  int w = 0, h = 0;
  engine::BrowserPage::ViewSize(w, h);
  if (w < 1 || h < 1 || (w == S().viewWidth && h == S().viewHeight)) return;
  S().viewWidth = w;
  S().viewHeight = h;
  SDL_SetWindowSize(engine::SdlBackend::Window(), w, h);
}

void BeforeFrame(int) {
  WebState& s = S();
  GameEngine* host = GameEngine::Instance();
  if (GameScene* scene = host->CurrScene(); scene && !scene->LoadingError().empty() && !s.errorShown) {
    s.errorShown = true;
    engine::BrowserPage::Notice(scene->LoadingError());
  }
  if (s.wantsWorld && !s.worldAsked && host->CurrSceneKey() == SCENE_KEY::Lobby && host->SceneReady()) {
    s.worldAsked = true;
    PlayerInfo::Instance()->StartGame(s.load);
  }
  if (s.worldAsked && !s.worldPlaced && host->CurrSceneKey() == SCENE_KEY::World && host->SceneReady()) {
    s.worldPlaced = true;
    std::string error;
    if (s.scenario && !ScenarioFile::Place(*s.scenario, error)) engine::BrowserPage::Notice("Ringhold: scenario: " + error);
  }
}

void OneFrame() {
  // The browser calls at its display's rate; the game's own rate (30 on the phone rules)
  // takes every frame that is due, with a little slack for the callback's jitter.
  double now = emscripten_get_now();
  int fps = engine::Application::TargetFrameRate();
  if (fps > 0 && now - S().lastFrameMs < 1000.0 / fps - 4.0) return;
  S().lastFrameMs = now;
  FollowView();
  if (!engine::SdlBackend::Frame()) {
    emscripten_cancel_main_loop();
    engine::SdlBackend::EndFrames();
    engine::BrowserPage::Notice("Ringhold has stopped. Reload the page to play again.");
    return;
  }
  GameEngine* host = GameEngine::Instance();
  if (!S().lobbyTold && host->CurrSceneKey() == SCENE_KEY::Lobby && host->SceneReady()) {
    S().lobbyTold = true;
    engine::BrowserPage::LobbyDrawn();
  }
}

}  // namespace

// What the page (and the browser tests) can ask the running game.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* ringhold_summary() {
  static std::string text;
  nlohmann::json summary;
  GameEngine* host = GameEngine::Instance();
  if (host->CurrSceneKey() == SCENE_KEY::World && host->SceneReady()) {
    summary = WorldSummary::Report();
  } else {
    summary = nlohmann::json::object();
    WorldSummary::AddSceneFlow(summary);
  }
  summary["platform"] = engine::Application::Platform();
  summary["phoneRules"] = engine::Application::IsPhone();
  summary["engineFrames"] = engine::Runtime::Get().frameCount();
  summary["screen"] = {engine::Screen::width(), engine::Screen::height()};
  if (const engine::Camera* camera = engine::Camera::main()) {
    engine::Vector3 at = camera->transform().position();
    summary["camera"] = {{"x", at.x}, {"z", at.z}, {"size", camera->orthographicSize}};
  }
  text = summary.dump();
  return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* ringhold_stats() {
  static std::string text;
  engine::FrameStats::Figures f = engine::SdlBackend::TotalStats();
  nlohmann::json j = {{"fps", f.fps}, {"frameMs", f.frameMs}, {"simulationMs", f.phaseMs[0]},
                      {"interfaceMs", f.phaseMs[1]}, {"drawingMs", f.phaseMs[2]}, {"actors", LiveActors()}};
  text = j.dump();
  return text.c_str();
}

// Where a widget ("WindowKey/child/path" of an open window) is on the page: "[x, y]", or "null".
EMSCRIPTEN_KEEPALIVE const char* ringhold_locate(const char* path) {
  static std::string text;
  std::optional<engine::Vector2> at = ClickTargets::Centre(path ? path : "");
  text = at ? OnPage(*at) : "null";
  return text.c_str();
}

// Where a point of the ground (x, z) is on the page through the main camera: "[x, y]" or "null".
EMSCRIPTEN_KEEPALIVE const char* ringhold_locate_ground(double x, double z) {
  static std::string text;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return "null";
  engine::Vector3 at = engine::WorldToScreenPoint(*camera, {static_cast<float>(x), 0, static_cast<float>(z)});
  text = OnPage({at.x, at.y});
  return text.c_str();
}

EMSCRIPTEN_KEEPALIVE void ringhold_reset_stats() { engine::SdlBackend::ResetTotalStats(); }

}  // extern "C"

int WebRun::Start(const CommandLine& cl) {
  CommandLine::Files files;
  if (!cl.ReadFiles(files)) {
    engine::BrowserPage::Notice("Ringhold cannot start with the flags the page gave it (see the browser's console).");
    return 2;
  }
  S().wantsWorld = cl.world || !cl.load.empty();
  S().load = cl.load;
  S().scenario = std::move(files.scenario);
  engine::SdlOptions options;
  engine::BrowserPage::ViewSize(options.width, options.height);
  S().viewWidth = options.width;
  S().viewHeight = options.height;
  options.printStats = cl.stats;
  if (!engine::SdlBackend::Open(options)) {
    engine::BrowserPage::Notice("Ringhold cannot draw in this browser: " + engine::SdlBackend::OpenError());
    return 1;
  }
  engine::UiRenderer::InstallOverlay();
  // The settings' fullscreen switch goes to the page, as F11 does.
  AppliedSettings::SetFullscreenHook([](bool on) {
    if (engine::SdlBackend::Fullscreen() != on) engine::SdlBackend::SetFullscreen(on);
  });
  engine::SdlBackend::SetActorCounter(LiveActors);
  Launcher::Launch();
  engine::SdlBackend::BeginFrames(BeforeFrame);
  emscripten_set_main_loop(OneFrame, 0, false);
  return 0;
}

#endif  // __EMSCRIPTEN__
