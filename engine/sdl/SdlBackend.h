#pragma once
// The windowed platform: an SDL2 window and renderer, the frame loop paced by our own clock,
// input from SDL events, audio through SDL_mixer, the world drawn through the main camera and
// then the overlays (the interface), and a PNG of the last frame when asked.
#include <functional>
#include <string>

#include "engine/sdl/FrameStats.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

struct SdlOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;      // desktop fullscreen at start (F11 toggles it)
  bool softwareRenderer = false;
  int frames = -1;              // stop after this many frames; -1 until the game quits
  float dt = -1;                // fixed frame time; -1 measured
  std::string screenshot;       // PNG of the last rendered frame
  std::string title = "Ringhold";
  bool audio = true;
  bool printStats = false;      // the frame figures on stdout once a second
  // Frames count toward `frames` only while this holds (a game counts its frames from the
  // end of a loading); none: every frame counts.
  std::function<bool()> countsFrames;
  // The frame time of a frame, when a recording gives it (a replay plays at its speed);
  // 0 for the measured or fixed time.
  std::function<float(int frame)> frameTime;
  // How much faster than it was played such a frame is shown (2: twice as fast).
  float replaySpeed = 1;
};

class SdlBackend {
 public:
  // Drawn after the world each frame, in the order added, with the output size in pixels.
  using Overlay = std::function<void(SDL_Renderer*, int width, int height)>;
  static void AddOverlay(Overlay overlay);
  static void ClearOverlays();

  // Opens the window, renderer and audio; false, with the reason in OpenError, when no window
  // the player can see can be made (no display, or one that does not answer).
  static bool Open(const SdlOptions& options);
  static const std::string& OpenError();
  // Runs frames until the game quits, the window closes or options.frames have run.
  // beforeFrame (optional) is called with each frame's number before the frame runs.
  // Returns how many frames ran.
  static int Run(const std::function<void(int)>& beforeFrame = {});
  // The same run a frame at a time, for hosts that own the loop (a browser calls Frame from
  // its animation callback): BeginFrames, then Frame until it returns false, then EndFrames
  // (which returns how many frames counted).
  static void BeginFrames(std::function<void(int)> beforeFrame = {});
  static bool Frame();
  static int EndFrames();
  static void Close();

  static SDL_Window* Window();
  static SDL_Renderer* Renderer();
  static bool IsOpen();
  // The renderer SDL picked ("opengl", "software", ...).
  static std::string RendererName();
  static void SetFullscreen(bool on);
  static bool Fullscreen();
  // Whether the last Run wrote the screenshot it was asked for.
  static bool ScreenshotWritten();
  // The live actor count shown with the frame figures (the game's to tell).
  static void SetActorCounter(std::function<int()> counter);
  // The performance overlay (F3 toggles it; off at start).
  static void ShowStats(bool on);
  static bool StatsShown();
  // Where the overlay's panel starts, in pixels from the top of the window: the game puts it
  // under what the player must see (its bar of readouts). 4 when not told.
  static void SetStatsTop(std::function<int()> top);
  // The frame figures of every frame since ResetTotalStats (benchmarks of the window run).
  static FrameStats::Figures TotalStats();
  static void ResetTotalStats();
  // The world's pictures in video memory: "sprite memory: 12.3 MB in 45 textures".
  static std::string SpriteMemoryReport();
};

}  // namespace engine
