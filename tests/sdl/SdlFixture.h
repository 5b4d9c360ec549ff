#pragma once
// A fresh engine and an offscreen SDL software renderer for each test, with helpers to make
// sprites from pixels and to read back what was drawn.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <zstd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Camera.h"
#include "engine/QualitySettings.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/sdl/SceneScan.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/WorldRenderer.h"
#include "support/EngineTest.h"

struct Rgba {
  int r, g, b, a;
  int Sum() const { return r + g + b; }
};

inline std::shared_ptr<const engine::Texture> MakeTexture(int w, int h, const std::function<Rgba(int x, int y)>& at) {
  std::vector<std::uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgba c = at(x, y);
      size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
      px[i] = static_cast<std::uint8_t>(c.r);
      px[i + 1] = static_cast<std::uint8_t>(c.g);
      px[i + 2] = static_cast<std::uint8_t>(c.b);
      px[i + 3] = static_cast<std::uint8_t>(c.a);
    }
  std::vector<std::uint8_t> packed(ZSTD_compressBound(px.size()));
  packed.resize(ZSTD_compress(packed.data(), packed.size(), px.data(), px.size(), 1));
  return std::make_shared<engine::Texture>(w, h, std::move(packed));
}

// A sprite covering a whole texture, pivot at the bottom centre (its feet).
inline engine::Sprite WholeSprite(std::shared_ptr<const engine::Texture> t, float pixelsPerUnit = 100) {
  engine::Sprite s;
  s.name = "test";
  s.texture = t;
  s.rect = {0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())};
  s.pivot = {0.5f, 0};
  s.pixelsPerUnit = pixelsPerUnit;
  return s;
}

class SdlTest : public EngineTest {
 protected:
  static constexpr int kWidth = 640, kHeight = 360;

  void SetUp() override {
    EngineTest::SetUp();
    // Tests never open a real window or sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Plain software drawing to the window: no GL driver is loaded behind the window's pixels.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    engine::Screen::SetSize(kWidth, kHeight);
    engine::QualitySettings::SetShadows(1);
    engine::QualitySettings::SetAnisotropicFiltering(true);
    world = std::make_unique<engine::WorldRenderer>(renderer);
  }
  void TearDown() override {
    world.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    engine::Screen::SetSize(1280, 720);
    engine::QualitySettings::SetShadows(1);
    engine::QualitySettings::SetAnisotropicFiltering(true);
    EngineTest::TearDown();
  }

  // The game's camera at its home position.
  engine::Camera* MakeCamera(float size = 5, engine::Vector3 pos = {-35, 51, 35}) {
    auto* go = engine::GameObject::Create("MainCamera");
    go->transform().localPosition = pos;
    go->transform().localRotation = engine::Quaternion::Euler(45, 135, 0);
    auto* cam = go->AddComponent<engine::Camera>();
    cam->orthographicSize = size;
    return cam;
  }

  // Draws the running scene and reads the frame back (rows from the top).
  void Render() {
    scan.Collect();
    ASSERT_NE(scan.MainCamera(), nullptr);
    world->Draw(scan, *scan.MainCamera(), kWidth, kHeight);
    pixels.assign(static_cast<size_t>(kWidth) * kHeight * 4, 0);
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kWidth * 4), 0);
  }
  // A pixel of the last frame; y from the top, as SDL counts.
  Rgba At(int x, int y) const {
    EXPECT_TRUE(x >= 0 && y >= 0 && x < kWidth && y < kHeight) << "off the frame: " << x << "," << y;
    x = std::clamp(x, 0, kWidth - 1);
    y = std::clamp(y, 0, kHeight - 1);
    size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
  }
  // The pixel where a world point lands.
  Rgba AtWorld(engine::Vector3 p, float dx = 0, float dy = 0) const {
    engine::Vector3 s = engine::WorldToScreenPoint(*scan.MainCamera(), p);
    return At(static_cast<int>(s.x + dx), static_cast<int>(kHeight - s.y + dy));
  }
  // Keeps the frame for a person to look at: <build>/sdl-test-output/NAME.png.
  bool Save(const char* name) const {
    return engine::Screenshot::Save(renderer, std::string(RINGHOLD_BINARY_DIR) + "/sdl-test-output/" + name + ".png");
  }

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<engine::WorldRenderer> world;
  engine::SceneScan scan;
  std::vector<std::uint8_t> pixels;
};
