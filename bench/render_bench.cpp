// The world's drawing with 1,000, 5,000 and 20,000 live zombies spread over the whole map,
// seen through the game's own camera at its default zoom.
//
// First, on SDL's offscreen driver: the world renderer (scene walk, culling to the view,
// projection, depth sort, runs by page, the ground) against bare SDL_RenderCopyExF calls of
// exactly the sprites the world renderer drew, with everything worked out beforehand; the
// ratio of the two at each size (the aim is at most 1.1). Shadows are off for this part:
// bare SDL draws none.
//
// Then, when a display answers (DISPLAY set, e.g. under xvfb-run), the real window run: the
// game's frame loop with its window, the interface over the world and the player's shadow
// setting, at the same sizes, and issue 11's late-wave world: a defended base with 5,000 live
// zombies closing in and the wave spawner at wave 40, the sprite-update throttle working as in
// a game. Printed per case: frames per second (the median of three runs, with the lowest and
// highest), the frame time and its share of simulation, interface and drawing (the drawing
// includes gathering the scene and the present).
//
// SDL_RENDER_DRIVER=software measures SDL's software renderer; LP_NUM_THREADS sets the
// threads of Mesa's software OpenGL (it uses every core when not set).
#include <benchmark/benchmark.h>

#include <cstdio>

#ifdef RINGHOLD_HAVE_SDL
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "actors/ActorManager.h"
#include "actors/GameActor.h"
#include "game/ComponentTypes.h"
#include "game/ScenarioFile.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/QualitySettings.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/sdl/SceneScan.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/UiRenderer.h"
#include "engine/sdl/WorldRenderer.h"
#include "campaign/ZombieFactory.h"
#include "world/WorldManager.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kZombieKinds = ZombieFactory::kZombieKinds;
constexpr float kDt = 1.0f / 30.0f;
// Frames the world runs after the crowd is placed before anything is timed: walks and
// attacks under way, animations past their first frame.
constexpr int kSettleFrames = 15;

// ---- The worlds ----

engine::Vector3 TileCentre(int x, int y) { return {(x - 50) * 0.5f, 0, (y - 50) * 0.5f}; }

// Any tile at least `clear` rings away from the Command Center.
engine::Vector3 SpreadPosition(int clear) {
  while (true) {
    int x = engine::Random::Range(0, 100), y = engine::Random::Range(0, 100);
    if (std::max(std::abs(x - 50), std::abs(y - 50)) >= clear) return TileCentre(x, y);
  }
}

void SpawnZombie(int i, engine::Vector3 at) {
  static const std::vector<std::string> kinds = [] {
    std::vector<std::string> out;
    for (int k = 1; k <= kZombieKinds; ++k) out.push_back(ZombieFactory::ZombieName(k));
    return out;
  }();
  engine::GameObject* o = ActorManager::Instance()->ActiveActor("sactors", kinds[static_cast<size_t>(i % kZombieKinds)],
                                                                at, engine::Quaternion::identity());
  if (GameActor* a = o ? o->GetComponent<GameActor>() : nullptr) a->Init(1, 0);
}

// A new game with `zombies` of every kind spread over the map, every one walking on the base.
void CrowdWorld(int zombies) {
  EnterNewBenchWorld(7);
  for (int i = 0; i < zombies; ++i) SpawnZombie(i, SpreadPosition(6));
}

// Rings of turrets and soldiers around the Command Center, on the tiles the base leaves free.
void DefendBase() {
  static const char* const kMix[] = {"S_Turret_T1", "S_Infantry", "S_Turret_T2", "S_Gunner", "S_Sniper",
                                     "S_Turret_T1Plus", "S_Infantry", "S_Tank", "S_Medic", "S_Goliath"};
  nlohmann::json units = nlohmann::json::array();
  int n = 0;
  for (int ring = 5; ring <= 7; ++ring)
    for (int y = 50 - ring; y <= 50 + ring; ++y)
      for (int x = 50 - ring; x <= 50 + ring; ++x)
        if (std::max(std::abs(x - 50), std::abs(y - 50)) == ring && (x + y) % 2 == 0 &&
            !WorldManager::WorldMgr->GetTileInfo(x, y)->IsBlock())
          units.push_back({{"template", kMix[n++ % std::size(kMix)]}, {"tileX", x}, {"tileY", y}});
  std::string error;
  if (!ScenarioFile::PlaceScenario(units, error)) std::fprintf(stderr, "render_bench: base not placed: %s\n", error.c_str());
}

// The wave clock as it stands when wave 40 has begun: every kind the waves add by then, a
// zombie every 1/20 s.
void LateWave() {
  ZombieFactory* f = ZombieFactory::Instance;
  if (!f) return;
  constexpr int kStage = 40;
  while (f->stage < kStage) {
    f->zombieIndexs.push_back(f->stage >= kZombieKinds - 5 ? kZombieKinds : f->stage + 5);
    ++f->stage;
  }
  f->currStage = kStage;
  f->spawnTime = 1 / (kStage * 0.5f);
  f->isBreakTime = false;
}

// Issue 11's measure: a late wave of 5,000 live zombies on a defended base.
void LateWaveWorld() {
  EnterNewBenchWorld(7);
  DefendBase();
  LateWave();
  for (int i = 0; i < 5000; ++i) SpawnZombie(i, SpreadPosition(12));
}

engine::Camera* WorldCamera() {
  static engine::SceneScan scan;
  scan.Collect();
  return scan.MainCamera();
}

void Settle() {
  for (int i = 0; i < kSettleFrames; ++i) engine::Runtime::Get().Step(kDt);
}

// ---- Offscreen: the world renderer against bare SDL ----

struct Offscreen {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<engine::WorldRenderer> world;
};

Offscreen& OffscreenState() {
  static Offscreen o;
  return o;
}

Offscreen& O() {
  Offscreen& o = OffscreenState();
  if (o.renderer) return o;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  o.window = SDL_CreateWindow("render_bench", 0, 0, kWidth, kHeight, 0);
  o.renderer = SDL_CreateRenderer(o.window, -1, 0);
  o.world = std::make_unique<engine::WorldRenderer>(o.renderer);
  engine::Screen::SetSize(kWidth, kHeight);
  return o;
}

void CloseOffscreen() {
  Offscreen& o = OffscreenState();
  if (!o.renderer) return;
  o.world.reset();
  SDL_DestroyRenderer(o.renderer);
  SDL_DestroyWindow(o.window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  o = {};
}

// Waits until the frame is really drawn (reading a pixel back makes the driver finish), so
// both ways are timed to the same point, then shows it.
void Finish(SDL_Renderer* r) {
  SDL_Rect one{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  SDL_RenderPresent(r);
}

// The world drawn frame after frame, the scene standing still. Zero zombies is the ground and
// the base alone.
void WorldRenderer(benchmark::State& state) {
  Offscreen& o = O();
  CrowdWorld(static_cast<int>(state.range(0)));
  Settle();
  engine::QualitySettings::SetShadows(0);
  engine::Camera* cam = WorldCamera();
  engine::SceneScan scan;
  auto frame = [&] {
    scan.Collect();
    o.world->Draw(scan, *cam, kWidth, kHeight);
    Finish(o.renderer);
  };
  for (int i = 0; i < 10; ++i) frame();  // warm: textures uploaded, buffers grown, shaders made
  for (auto _ : state) frame();
  state.counters["visible"] = o.world->LastStats().sprites;
  state.counters["drawCalls"] = o.world->LastStats().drawCalls;
  engine::Runtime::Reset();
}

// The same sprites as plain copies: every one the world renderer drew, in its order.
void BareSdl(benchmark::State& state) {
  Offscreen& o = O();
  CrowdWorld(static_cast<int>(state.range(0)));
  Settle();
  engine::QualitySettings::SetShadows(0);
  engine::SceneScan scan;
  scan.Collect();
  o.world->Draw(scan, *WorldCamera(), kWidth, kHeight);
  struct Copy {
    SDL_Texture* texture;
    SDL_Rect src;
    SDL_FRect dst;
    SDL_RendererFlip flip;
  };
  std::vector<Copy> copies;
  for (const auto& s : o.world->LastSprites()) {
    int pw = 0, ph = 0;
    SDL_QueryTexture(s.texture, nullptr, nullptr, &pw, &ph);
    bool flipped = s.u0 > s.u1;
    float u = std::min(s.u0, s.u1), uw = std::fabs(s.u1 - s.u0);
    copies.push_back({s.texture,
                      {static_cast<int>(std::lround(u * pw)), static_cast<int>(std::lround(s.v0 * ph)),
                       static_cast<int>(std::lround(uw * pw)), static_cast<int>(std::lround((s.v1 - s.v0) * ph))},
                      s.dst, flipped ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE});
  }
  auto frame = [&] {
    SDL_SetRenderDrawColor(o.renderer, 25, 30, 25, 255);
    SDL_RenderClear(o.renderer);
    for (const Copy& c : copies) SDL_RenderCopyExF(o.renderer, c.texture, &c.src, &c.dst, 0, nullptr, c.flip);
    Finish(o.renderer);
  };
  for (int i = 0; i < 10; ++i) frame();
  for (auto _ : state) frame();
  state.counters["visible"] = static_cast<double>(copies.size());
  engine::Runtime::Reset();
}

BENCHMARK(WorldRenderer)->Arg(0)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSdl)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Prints the usual table, then the world renderer's sprite work against bare SDL's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions the medians stand for their benchmarks.
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      times[r.run_name.str()] = r.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    double ground = times.count("WorldRenderer/0") ? times["WorldRenderer/0"] : 0;
    std::printf("\nworld renderer vs bare SDL (the ground and the base, %.2f ms, taken off the world renderer):\n", ground);
    for (int n : {1000, 5000, 20000}) {
      std::string suffix = "/";  // built in steps: GCC 12 misreads "/" + text as an overlap
      suffix += std::to_string(n);
      if (!times.count("WorldRenderer" + suffix) || !times.count("BareSdl" + suffix)) continue;
      double whole = times["WorldRenderer" + suffix], ours = whole - ground, bare = times["BareSdl" + suffix];
      std::printf("  %6d zombies: world %.2f ms (%.0f fps with the ground), bare %.2f ms (%.0f fps), ratio %.2f\n", n,
                  ours, 1000 / whole, bare, 1000 / bare, ours / bare);
    }
  }

 private:
  std::map<std::string, double> times;
};

// ---- The real window ----

int LiveActors() { return ActorManager::Exists() ? ActorManager::Instance()->LiveCount() : 0; }

// The game's frame loop for `timed` frames after `warm` ones; the figures of the timed frames.
engine::FrameStats::Figures RunWindow(int warm, int timed) {
  int ran = 0;
  engine::SdlBackend::Run([&](int) {
    if (ran == warm) engine::SdlBackend::ResetTotalStats();
    if (ran++ == warm + timed) engine::Application::Quit();
  });
  engine::Application::ResetQuit();
  return engine::SdlBackend::TotalStats();
}

// Three windows of frames one after the other, the world going on: the one with the median
// frame rate is printed, with the lowest and highest rates (a shared machine swings a lot).
void MeasureWindow(const char* name) {
  constexpr int kRepetitions = 3;
  std::vector<engine::FrameStats::Figures> runs;
  for (int i = 0; i < kRepetitions; ++i) runs.push_back(RunWindow(i == 0 ? 30 : 0, 90));
  std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.fps < b.fps; });
  const engine::FrameStats::Figures& f = runs[kRepetitions / 2];
  double ui = f.frameMs > 0 ? f.phaseMs[1] / f.frameMs * 100 : 0;
  std::printf("  %-27s %5.1f fps (%5.1f-%5.1f) %6.1f ms  simulation %5.1f ms  interface %4.2f ms (%3.1f %%)  "
              "drawing %5.1f ms  actors %d\n",
              name, f.fps, runs.front().fps, runs.back().fps, f.frameMs, f.phaseMs[0], f.phaseMs[1], ui, f.phaseMs[2],
              f.actors);
  std::fflush(stdout);
}

void WindowFigures() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::puts("\nreal window: no display (run under xvfb-run for these figures)");
    return;
  }
  engine::SdlOptions options;
  options.dt = kDt;  // a fixed step runs unpaced: frames go as fast as they can
  options.audio = false;
  options.title = "render_bench";
  if (!engine::SdlBackend::Open(options)) {
    std::printf("\nreal window: cannot open one: %s\n", engine::SdlBackend::OpenError().c_str());
    return;
  }
  engine::UiRenderer::InstallOverlay();
  engine::SdlBackend::SetActorCounter(LiveActors);
  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("\nreal window (%s renderer, %dx%d, LP_NUM_THREADS=%s, the game's shadows, the interface on):\n",
              engine::SdlBackend::RendererName().c_str(), engine::Screen::width(), engine::Screen::height(),
              threads ? threads : "unset");
  for (int n : {1000, 5000, 20000}) {
    CrowdWorld(n);
    std::string name = std::to_string(n) + " zombies spread";
    MeasureWindow(name.c_str());
    engine::Runtime::Reset();
  }
  LateWaveWorld();
  MeasureWindow("late wave, 5,000 on a base");
  engine::Runtime::Reset();
  engine::UiRenderer::Shutdown();
  engine::SdlBackend::Close();
}

}  // namespace

int main(int argc, char** argv) {
  engine::Application::SetDataPath(RINGHOLD_DATA_DIR);
  RegisterGameComponents();
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  CloseOffscreen();
  if (!std::getenv("RINGHOLD_BENCH_NO_WINDOW")) WindowFigures();
  SDL_Quit();
  return 0;
}

#else

int main() {
  std::puts("render_bench: this build has no SDL backend; nothing to measure");
  return 0;
}

#endif
