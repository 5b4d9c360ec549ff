#pragma once
// An offscreen SDL window and software renderer with the real "gui" pack loaded (once for
// the whole program: its fonts are large), and the interface renderer drawing into it.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/AssetPacks.h"
#include "game/ComponentTypes.h"
#include "engine/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "engine/Screen.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/TextRenderer.h"
#include "engine/sdl/UiRenderer.h"
#include "support/BuiltPacks.h"
#include "support/EngineTest.h"

struct Pixel {
  int r, g, b, a;
};

class UiSdlTest : public EngineTest {
 protected:
  static constexpr int kWidth = 1280, kHeight = 720;

  static void SetUpTestSuite() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    // The window templates carry the game's window classes besides the widgets.
    RegisterGameComponents();
    EXPECT_TRUE(built_packs::Load({"gui"}, built_packs::Start::Keep));
  }

  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(engine::AssetPacks::IsLoaded("gui"));
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("ui test", 0, 0, kWidth, kHeight, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    engine::Screen::SetSize(kWidth, kHeight);
    ui = std::make_unique<engine::UiRenderer>(renderer);
    ASSERT_TRUE(ui->Texts().Ready());
  }
  void TearDown() override {
    ui.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    engine::Screen::SetSize(1280, 720);
    EngineTest::TearDown();
  }

  // Clears to a dark ground, draws the interface and reads the frame back.
  void Render() {
    SDL_SetRenderDrawColor(renderer, 30, 40, 30, 255);
    SDL_RenderClear(renderer);
    ui->Draw(kWidth, kHeight);
    pixels.assign(static_cast<size_t>(kWidth) * kHeight * 4, 0);
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kWidth * 4), 0);
  }
  // A pixel of the last frame, y from the bottom like the interface counts.
  Pixel At(int x, int y) const {
    size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
  }
  // Pixels inside a screen rectangle (bottom-left origin) that pass a test.
  template <typename Pred>
  int Count(engine::Rect r, Pred pred) const {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
        if (pred(At(x, y))) ++n;
    return n;
  }
  // Keeps the frame for a person to look at: <build>/ui-test-output/NAME.png.
  bool Save(const std::string& name) const {
    return engine::Screenshot::Save(renderer, std::string(RINGHOLD_BINARY_DIR) + "/ui-test-output/" + name + ".png");
  }

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<engine::UiRenderer> ui;
  std::vector<std::uint8_t> pixels;
};
