// The world renderer against bare SDL: 1,000, 5,000 and 20,000 units spread over the whole
// 50 x 50 unit map, seen by the game's camera at its default zoom, drawn each frame once
// through the scene (walk, culling to the view, projection, depth sort, batching) and once as
// plain SDL_RenderCopyF calls of the same visible sprites with everything worked out
// beforehand. Both run on SDL's offscreen video driver in the same process; the ratio of the
// two and the frame rates are printed at the end (the aim is a ratio of at most 1.1).
// SDL_RENDER_DRIVER=software measures the software renderer.
#include <benchmark/benchmark.h>

#include <cstdio>

#ifdef RINGHOLD_HAVE_SDL
#include <SDL2/SDL.h>
#include <zstd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/QualitySettings.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/sdl/SceneScan.h"
#include "engine/sdl/WorldRenderer.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kFrame = 48;    // sprite frames of 48 x 48 pixels, as the unit sheets have
constexpr int kSheets = 8;    // pages the sprites are spread over
constexpr int kPerRow = 512 / kFrame;
constexpr float kMapHalf = 25.0f;  // the 100 x 100 tile map, half a unit a tile

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<std::shared_ptr<const engine::Texture>> pages;
  std::vector<engine::Sprite> sprites;  // every frame of every page
  std::vector<SDL_Texture*> bareTextures;
};

Window& W() {
  static Window w;
  if (w.renderer) return w;
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  SDL_Init(SDL_INIT_VIDEO);
  w.window = SDL_CreateWindow("render_bench", 0, 0, kWidth, kHeight, 0);
  w.renderer = SDL_CreateRenderer(w.window, -1, 0);
  engine::Screen::SetSize(kWidth, kHeight);
  // Bare SDL draws no shadows; the comparison is of the sprites alone.
  engine::QualitySettings::SetShadows(0);
  std::vector<std::uint8_t> px(512 * 512 * 4);
  for (int p = 0; p < kSheets; ++p) {
    for (int y = 0; y < 512; ++y)
      for (int x = 0; x < 512; ++x) {
        int fx = x % kFrame - kFrame / 2, fy = y % kFrame - kFrame / 2;
        bool body = fx * fx * 3 + fy * fy < 300;
        size_t i = (static_cast<size_t>(y) * 512 + static_cast<size_t>(x)) * 4;
        px[i] = static_cast<std::uint8_t>(60 + p * 20);
        px[i + 1] = static_cast<std::uint8_t>(120 + (x * 7) % 100);
        px[i + 2] = static_cast<std::uint8_t>(80 + (y * 5) % 100);
        px[i + 3] = body ? 255 : 0;
      }
    std::vector<std::uint8_t> packed(ZSTD_compressBound(px.size()));
    packed.resize(ZSTD_compress(packed.data(), packed.size(), px.data(), px.size(), 1));
    auto page = std::make_shared<engine::Texture>(512, 512, std::move(packed));
    w.pages.push_back(page);
    SDL_Texture* t = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 512, 512);
    SDL_UpdateTexture(t, nullptr, page->Pixels().data(), 512 * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    w.bareTextures.push_back(t);
    for (int f = 0; f < kPerRow * kPerRow; ++f) {
      engine::Sprite s;
      s.texture = page;
      s.rect = {static_cast<float>(f % kPerRow * kFrame), static_cast<float>(f / kPerRow * kFrame), kFrame, kFrame};
      s.pivot = {0.5f, 1.0f / 6};
      s.pixelsPerUnit = 60;
      w.sprites.push_back(s);
    }
  }
  return w;
}

// Waits until the frame is really drawn (reading a pixel back makes the driver finish), so
// both ways are timed to the same point, then shows it.
void Finish(SDL_Renderer* r) {
  SDL_Rect one{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  SDL_RenderPresent(r);
}

// The same sprites at the same places for both ways of drawing.
struct Placement {
  engine::Vector3 position;
  int sprite;
};
std::vector<Placement> Placements(int n) {
  engine::Random::InitState(7);
  std::vector<Placement> out;
  for (int i = 0; i < n; ++i)
    out.push_back({{engine::Random::Range(-kMapHalf, kMapHalf), 0, engine::Random::Range(-kMapHalf, kMapHalf)},
                   engine::Random::Range(0, static_cast<int>(W().sprites.size()))});
  return out;
}

engine::Camera* MakeCamera() {
  auto* go = engine::GameObject::Create("MainCamera");
  go->transform().localPosition = {-32.5f, 46, 32.5f};
  go->transform().localRotation = engine::Quaternion::Euler(45, 135, 0);
  auto* cam = go->AddComponent<engine::Camera>();
  cam->orthographicSize = 6;
  return cam;
}

void WorldRenderer(benchmark::State& state) {
  Window& w = W();
  engine::Runtime::Reset();
  engine::Camera* cam = MakeCamera();
  // Units are scene objects with the sprite on a child, as actor templates have them.
  for (const Placement& p : Placements(static_cast<int>(state.range(0)))) {
    auto* unit = engine::GameObject::Create("Unit");
    unit->transform().localPosition = p.position;
    auto* body = engine::GameObject::Create("Body", unit);
    body->AddComponent<engine::SpriteRenderer>()->sprite = &w.sprites[static_cast<size_t>(p.sprite)];
  }
  engine::WorldRenderer renderer(w.renderer);
  engine::SceneScan scan;
  for (int i = 0; i < 10; ++i) {  // warm: textures uploaded, buffers grown, shaders made
    scan.Collect();
    renderer.Draw(scan, *cam, kWidth, kHeight);
    Finish(w.renderer);
  }
  for (auto _ : state) {
    scan.Collect();
    renderer.Draw(scan, *cam, kWidth, kHeight);
    Finish(w.renderer);
  }
  state.counters["visible"] = renderer.LastStats().sprites;
  state.counters["drawCalls"] = renderer.LastStats().drawCalls;
  engine::Runtime::Reset();
}

void BareSdl(benchmark::State& state) {
  Window& w = W();
  engine::Runtime::Reset();
  engine::Camera* cam = MakeCamera();
  auto view = engine::CameraView::Of(*cam, kWidth, kHeight);
  // Everything a renderer has to work out is done here, outside the timing: screen rects,
  // sorted back to front.
  struct Copy {
    float depth;
    SDL_Texture* texture;
    SDL_Rect src;
    SDL_FRect dst;
  };
  std::vector<Copy> copies;
  for (const Placement& p : Placements(static_cast<int>(state.range(0)))) {
    const engine::Sprite& s = w.sprites[static_cast<size_t>(p.sprite)];
    engine::Vector3 at = view.WorldToScreen(p.position);
    float size = kFrame / s.pixelsPerUnit * view.PixelsPerUnit();
    size_t page = static_cast<size_t>(p.sprite / (kPerRow * kPerRow));
    // Off-screen sprites are left out, as the world renderer leaves them out.
    if (at.x + size / 2 < 0 || at.x - size / 2 > kWidth || at.y + size < 0 || at.y - size > kHeight) continue;
    copies.push_back({at.z, w.bareTextures[page],
                      {static_cast<int>(s.rect.x), static_cast<int>(s.rect.y), kFrame, kFrame},
                      {at.x - size / 2, kHeight - at.y - size * (1 - s.pivot.y), size, size}});
  }
  std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) { return a.depth > b.depth; });
  auto frame = [&] {
    SDL_SetRenderDrawColor(w.renderer, 25, 30, 25, 255);
    SDL_RenderClear(w.renderer);
    for (const Copy& c : copies) SDL_RenderCopyF(w.renderer, c.texture, &c.src, &c.dst);
    Finish(w.renderer);
  };
  for (int i = 0; i < 10; ++i) frame();
  for (auto _ : state) frame();
  state.counters["visible"] = static_cast<double>(copies.size());
  engine::Runtime::Reset();
}

// The world renderer also draws the ground; the bare loop only clears. Measured apart so the
// comparison of the sprite work is fair.
void WorldRendererEmpty(benchmark::State& state) {
  Window& w = W();
  engine::Runtime::Reset();
  engine::Camera* cam = MakeCamera();
  engine::WorldRenderer renderer(w.renderer);
  engine::SceneScan scan;
  for (int i = 0; i < 10; ++i) {
    scan.Collect();
    renderer.Draw(scan, *cam, kWidth, kHeight);
    Finish(w.renderer);
  }
  for (auto _ : state) {
    scan.Collect();
    renderer.Draw(scan, *cam, kWidth, kHeight);
    Finish(w.renderer);
  }
  engine::Runtime::Reset();
}

BENCHMARK(WorldRendererEmpty)->Unit(benchmark::kMillisecond);
BENCHMARK(WorldRenderer)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSdl)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Prints the usual table, then the overhead of the world renderer at each size.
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
    double ground = times.count("WorldRendererEmpty") ? times["WorldRendererEmpty"] : 0;
    std::printf("\nworld renderer vs bare SDL (ground %.2f ms taken off the world renderer):\n", ground);
    for (int n : {1000, 5000, 20000}) {
      std::string suffix = "/";  // built in steps: GCC 12 misreads "/" + text as an overlap
      suffix += std::to_string(n);
      if (!times.count("WorldRenderer" + suffix) || !times.count("BareSdl" + suffix)) continue;
      double ours = times["WorldRenderer" + suffix] - ground, bare = times["BareSdl" + suffix];
      double whole = times["WorldRenderer" + suffix];
      std::printf("  %6d units: world %.2f ms (%.0f fps with the ground), bare %.2f ms (%.0f fps), ratio %.2f\n", n,
                  ours, 1000 / whole, bare, 1000 / bare, ours / bare);
    }
  }

 private:
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (W().renderer) {
    SDL_DestroyRenderer(W().renderer);
    SDL_DestroyWindow(W().window);
  }
  SDL_Quit();
  return 0;
}

#else

int main() {
  std::puts("render_bench: this build has no SDL backend; nothing to measure");
  return 0;
}

#endif
