#include "engine/sdl/SdlBackend.h"

#include <algorithm>

#include <cstdio>
#include <SDL2/SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/FrameClock.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/SpeedGovernor.h"
#include "engine/sdl/FrameStats.h"
#include "engine/sdl/WindowFit.h"
#include "engine/sdl/SceneScan.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/TextRenderer.h"
#include "engine/ui/FontLibrary.h"
#include "engine/sdl/WorldRenderer.h"

namespace engine {
namespace {

#ifndef __EMSCRIPTEN__
// Without a wish from the game, frames are paced to this rate by our own clock.
constexpr int kDefaultFps = 60;
#endif

struct Backend {
  SdlOptions options;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<WorldRenderer> world;
  std::unique_ptr<TextRenderer> worldTexts;  // floating numbers and labels in the world
  SdlAudio audio;
  SdlInput input;
  SceneScan scene;
  bool fullscreen = false;
  bool quit = false;
  bool screenshotWritten = false;
  FrameStats stats;
  bool showStats = false;
  std::function<int()> statsTop;
  std::string openError;
  // The run of frames under way.
  FrameClock clock;
  std::function<void(int)> beforeFrame;
  int ran = 0;
  Uint64 frameStart = 0;
  // A fast game gives way before the frame rate drops under 30 fps. A recorded run (a fixed
  // frame time) is not paced, so it keeps the speed it is given.
  SpeedGovernor governor{Runtime::kMaxSpeed};
  int drawn = 0;  // frames are drawn frames: at a higher speed each runs several steps
  int firstFrame = 0;
};

Backend& B() {
  static Backend b;
  return b;
}

std::vector<SdlBackend::Overlay>& Overlays() {
  static std::vector<SdlBackend::Overlay> overlays;
  return overlays;
}

// A window the player can see, or nothing: SDL left to itself falls back to an invisible
// driver when the display named does not answer, and the game would then run unseen. A
// driver named in SDL_VIDEODRIVER (offscreen, for screenshots) is used as asked.
bool StartVideo(std::string& error) {
#ifdef __EMSCRIPTEN__
  // A browser has one display: the page's canvas.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
  error = std::string("SDL cannot start in this browser: ") + SDL_GetError();
  return false;
#endif
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked && *asked) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
    error = std::string("SDL_VIDEODRIVER=") + asked + " cannot start: " + SDL_GetError();
    return false;
  }
  struct Display {
    const char* driver;
    const char* variable;
  };
  constexpr Display kDisplays[] = {{"x11", "DISPLAY"}, {"wayland", "WAYLAND_DISPLAY"}};
  std::string tried;
  for (const Display& d : kDisplays) {
    const char* where = SDL_getenv(d.variable);
    if (!where || !*where) continue;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, d.driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
    tried += std::string(tried.empty() ? "" : "; ") + d.variable + "=" + where + " does not answer (" + SDL_GetError() + ")";
  }
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  error = tried.empty() ? "no display: DISPLAY and WAYLAND_DISPLAY are not set" : "no usable display: " + tried;
  return false;
}

// Window units and output pixels differ on high-DPI displays: a 1280x720 window may have a
// 2560x1440 output. The screen uses the output size; input needs both, since SDL gives mouse
// positions in window units.
void UpdateSizes() {
  Backend& b = B();
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(b.window, &ww, &wh);
  if (SDL_GetRendererOutputSize(b.renderer, &ow, &oh) != 0) ow = ww, oh = wh;
  Screen::SetSize(ow, oh);
  b.input.SetOutputSize(ww, wh, ow, oh);
}

// On a real desktop the window is held within what the desktop can show; the offscreen and
// dummy drivers draw at the size asked for.
void FitToDesktop(SDL_Window* window, int width, int height) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string(driver) == "offscreen" || std::string(driver) == "dummy") return;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable) != 0) return;
  WindowBorders borders;
  // Before the window manager has framed the window its borders read as nothing: a title
  // bar's worth is kept free then.
  if (SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0 ||
      borders.top == 0)
    borders.top = 30;
  WindowArea fit = FitWindow({width, height}, {usable.w, usable.h}, borders);
  if (fit.width == width && fit.height == height) return;
  Debug::Log("SdlBackend: the desktop shows " + std::to_string(usable.w) + "x" + std::to_string(usable.h) +
             "; the window opens at " + std::to_string(fit.width) + "x" + std::to_string(fit.height));
  SDL_SetWindowSize(window, fit.width, fit.height);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void PumpEvents() {
  Backend& b = B();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        b.quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) b.input.ReleaseAll();
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSizes();
        break;
      case SDL_KEYDOWN:
#ifndef __EMSCRIPTEN__
        // In a browser the page answers F11 (fullscreen must be asked from the key's own event).
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) SdlBackend::SetFullscreen(!b.fullscreen);
#endif
        if (e.key.keysym.sym == SDLK_F3 && !e.key.repeat) b.showStats = !b.showStats;
        break;
      default:
        break;
    }
    b.input.Handle(e);
  }
  b.input.EndFrame();
}

double SecondsSince(Uint64 start) {
  return static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void Render() {
  Backend& b = B();
  int w = Screen::width(), h = Screen::height();
  Uint64 start = SDL_GetPerformanceCounter();
  if (Camera* cam = b.scene.MainCamera()) {
    b.world->Draw(b.scene, *cam, w, h);
  } else {
    SDL_SetRenderDrawColor(b.renderer, 14, 16, 14, 255);
    SDL_RenderClear(b.renderer);
  }
  b.stats.Add(FrameStats::Phase::Drawing, SecondsSince(start));
  start = SDL_GetPerformanceCounter();
  SDL_SetRenderDrawBlendMode(b.renderer, SDL_BLENDMODE_BLEND);
  for (const auto& overlay : Overlays()) overlay(b.renderer, w, h);
  if (b.showStats && b.worldTexts)
    FrameStats::Draw(b.renderer, *b.worldTexts, b.stats.Last(), b.statsTop ? b.statsTop() : 4);
  if (b.worldTexts) b.worldTexts->EndFrame();
  b.stats.Add(FrameStats::Phase::Interface, SecondsSince(start));
}

}  // namespace

void SdlBackend::AddOverlay(Overlay overlay) { Overlays().push_back(std::move(overlay)); }
void SdlBackend::ClearOverlays() { Overlays().clear(); }

SDL_Window* SdlBackend::Window() { return B().window; }
SDL_Renderer* SdlBackend::Renderer() { return B().renderer; }
bool SdlBackend::IsOpen() { return B().renderer != nullptr; }
bool SdlBackend::Fullscreen() { return B().fullscreen; }
bool SdlBackend::ScreenshotWritten() { return B().screenshotWritten; }
void SdlBackend::SetActorCounter(std::function<int()> counter) { B().stats.SetActorCounter(std::move(counter)); }
void SdlBackend::ShowStats(bool on) { B().showStats = on; }
void SdlBackend::SetStatsTop(std::function<int()> top) { B().statsTop = std::move(top); }
bool SdlBackend::StatsShown() { return B().showStats; }
FrameStats::Figures SdlBackend::TotalStats() { return B().stats.Totals(); }
void SdlBackend::ResetTotalStats() { B().stats.ResetTotals(); }
const std::string& SdlBackend::OpenError() { return B().openError; }

std::string SdlBackend::RendererName() {
  SDL_RendererInfo info;
  if (!B().renderer || SDL_GetRendererInfo(B().renderer, &info) != 0) return "";
  return info.name ? info.name : "";
}

// Changes the stored flag only once SDL has accepted the mode, so F11 toggles from the real state.
// Sizes are read again at once, without waiting for the window event.
void SdlBackend::SetFullscreen(bool on) {
  Backend& b = B();
  if (!b.window) return;
  if (SDL_SetWindowFullscreen(b.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Debug::LogWarning(std::string("SdlBackend: cannot change fullscreen: ") + SDL_GetError());
    return;
  }
  b.fullscreen = on;
  UpdateSizes();
}

bool SdlBackend::Open(const SdlOptions& options) {
  Backend& b = B();
  if (b.renderer) return true;
  b.options = options;
  b.quit = false;
  b.openError.clear();
  if (!StartVideo(b.openError)) return false;
  if (options.softwareRenderer) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  b.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
  if (!b.window) {
    b.openError = std::string("SDL cannot make a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  SDL_SetWindowMinimumSize(b.window, 320, 200);
  if (!options.fullscreen) FitToDesktop(b.window, options.width, options.height);
  // No vsync: it is not reliable everywhere, so our own clock paces the frames.
  b.renderer = SDL_CreateRenderer(b.window, -1, options.softwareRenderer ? SDL_RENDERER_SOFTWARE : 0);
  if (!b.renderer && !options.softwareRenderer) b.renderer = SDL_CreateRenderer(b.window, -1, SDL_RENDERER_SOFTWARE);
  if (!b.renderer) {
    b.openError = std::string("SDL cannot make a renderer: ") + SDL_GetError();
    SDL_DestroyWindow(b.window);
    b.window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  b.fullscreen = options.fullscreen;
#ifndef __EMSCRIPTEN__
  Screen::SetFullScreenHost([] { return B().fullscreen; }, [](bool on) { SdlBackend::SetFullscreen(on); });
#endif
  b.world = std::make_unique<WorldRenderer>(b.renderer);
  b.worldTexts = std::make_unique<TextRenderer>(b.renderer);
  b.world->SetTextSource([](const std::string& text, int px, bool bold) {
    WorldRenderer::TextImage img;
    TextRenderer* texts = B().worldTexts.get();
    const TextRenderer::Line* line =
        texts ? texts->Render(FontLibrary::DefaultFont(), px, bold ? FontStyle::Bold : FontStyle::Normal, 0, text) : nullptr;
    if (line) img = {line->fill, line->width, line->height};
    return img;
  });
  // With SDL turning the mouse into touch events itself (the SDL_MOUSE_TOUCH_EVENTS hint), the
  // game must not make a second finger of it.
  b.input.SetMouseIsFinger(Application::IsPhone() && !SDL_GetHintBoolean(SDL_HINT_MOUSE_TOUCH_EVENTS, SDL_FALSE));
  UpdateSizes();
  SDL_StartTextInput();
  if (options.audio) b.audio.Open();
  Debug::Log("SdlBackend: " + RendererName() + " renderer, " + std::to_string(Screen::width()) + "x" +
             std::to_string(Screen::height()) + (b.audio.IsOpen() ? ", audio " + b.audio.Driver() : ", no audio"));
  return true;
}

void SdlBackend::BeginFrames(std::function<void(int)> beforeFrame) {
  Backend& b = B();
  b.clock = FrameClock(b.options.dt);
  b.beforeFrame = std::move(beforeFrame);
  b.ran = 0;
  b.drawn = 0;
  b.firstFrame = Runtime::Get().frameCount() + 1;
  b.governor = SpeedGovernor(Runtime::kMaxSpeed);
  b.screenshotWritten = false;
  b.frameStart = SDL_GetPerformanceCounter();
}

bool SdlBackend::Frame() {
  Backend& b = B();
  if (!b.renderer) return false;
  if ((b.options.frames >= 0 && b.ran >= b.options.frames) || Application::QuitRequested() || b.quit) return false;
  Runtime& rt = Runtime::Get();
  const bool governed = b.options.dt <= 0;
  Input::BeginFrame();
  PumpEvents();
  if (b.quit) return false;
  int frame = b.firstFrame + b.drawn++;
  if (b.beforeFrame) b.beforeFrame(frame);
  Uint64 start = SDL_GetPerformanceCounter();
  float dt = b.clock.Tick();
  float recorded = b.options.frameTime ? b.options.frameTime(frame) : 0.0f;
  int steps = rt.StepFrame(recorded > 0 ? recorded : dt);
  double simulation = SecondsSince(start);
  b.stats.Add(FrameStats::Phase::Simulation, simulation);
  start = SDL_GetPerformanceCounter();
  b.scene.Collect();  // what there is to draw and play: part of the drawing's cost
  b.stats.Add(FrameStats::Phase::Drawing, SecondsSince(start));
  b.audio.Update(b.scene.audio);
  Render();
  if (!b.options.countsFrames || b.options.countsFrames()) ++b.ran;
  bool last = b.options.frames >= 0 && b.ran >= b.options.frames;
  if (last && !b.options.screenshot.empty()) b.screenshotWritten = Screenshot::Save(b.renderer, b.options.screenshot);
  start = SDL_GetPerformanceCounter();
  SDL_RenderPresent(b.renderer);  // the software renderer finishes its pixels here
  b.stats.Add(FrameStats::Phase::Drawing, SecondsSince(start));
  if (governed) rt.SetStepLimit(b.governor.FrameDone(steps, simulation, SecondsSince(b.frameStart)));
  // A fixed frame time is a recorded run: it goes as fast as it can (or as a replay's speed
  // asks). In a browser the page's animation callback paces the frames instead of a sleep.
#ifndef __EMSCRIPTEN__
  if (recorded > 0)
    b.clock.PaceFor(recorded / std::max(b.options.replaySpeed, 0.01f));
  else if (b.options.dt <= 0)
    b.clock.Pace(Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : kDefaultFps);
#endif
  if (b.stats.EndFrame(SecondsSince(b.frameStart)) && b.options.printStats) {
    std::printf("stats: %s\n", FrameStats::Format(b.stats.Last()).c_str());
    std::fflush(stdout);
  }
  b.frameStart = SDL_GetPerformanceCounter();
  return true;
}

int SdlBackend::EndFrames() {
  Backend& b = B();
  if (!b.options.screenshot.empty() && !b.screenshotWritten)
    Debug::LogError("SdlBackend: no screenshot: the run ended after " + std::to_string(b.ran) + " of " +
                    std::to_string(b.options.frames) + " frames");
  b.beforeFrame = nullptr;
  return b.ran;
}

int SdlBackend::Run(const std::function<void(int)>& beforeFrame) {
  if (!B().renderer) return 0;
  BeginFrames(beforeFrame);
  while (Frame()) {
  }
  return EndFrames();
}

// Goes from users to what they use: sound, then the world and text renderers, then the SDL
// renderer they were made with, then its window. The pointers are nulled so that IsOpen turns
// false and Open can start again.
void SdlBackend::Close() {
  Backend& b = B();
  b.audio.Close();
  b.world.reset();
  b.worldTexts.reset();
  if (b.renderer) SDL_DestroyRenderer(b.renderer);
  if (b.window) SDL_DestroyWindow(b.window);
  b.renderer = nullptr;
  b.window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  SDL_Quit();
}

std::string SdlBackend::SpriteMemoryReport() {
  const TextureCache* cache = B().world ? &B().world->Textures() : nullptr;
  if (!cache) return "sprite memory: no window";
  char text[96];
  // For example, 3145728 bytes in 12 textures reads as 3.0 MB in 12 textures.
  std::snprintf(text, sizeof text, "sprite memory: %.1f MB in %zu textures",
                static_cast<double>(cache->BytesInUse()) / (1024.0 * 1024.0), cache->TextureCount());
  return text;
}

}  // namespace engine
