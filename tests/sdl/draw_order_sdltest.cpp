// Runs by texture that never change the picture: what may move ahead of what, and the part of
// a sprite frame that is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdl/DrawOrder.h"
#include "engine/sdl/SpriteTrim.h"
#include "sdl/SdlFixture.h"

namespace {

using engine::DrawOrder;

// A drawing: its run (0: a drawing of its own) and where it lies.
struct Drawing {
  int run;
  // Left, top, width and height in pixels. Plan turns them into the left, top, right and bottom
  // edges that Add takes.
  float x, y, w, h;
};

// Feeds the drawings in list order to a new 640 x 360 plan. The result holds indexes into that
// list, first drawn first, and is returned by value because the DrawOrder ends with this call.
std::vector<std::uint32_t> Plan(const std::vector<Drawing>& drawings, int* runs = nullptr) {
  DrawOrder order;
  order.Begin(640, 360);
  for (const Drawing& d : drawings) order.Add(static_cast<std::uint64_t>(d.run), {d.x, d.y, d.x + d.w, d.y + d.h});
  if (runs) *runs = order.Runs();
  return order.Order();
}

TEST(DrawOrder, GathersTexturesOnlyWhereNothingBetweenThemOverlaps) {
  struct Case {
    const char* what;
    std::vector<Drawing> drawings;
    std::vector<std::uint32_t> order;
    int runs;
  };
  // In the first case drawing 2 (x 400 to 440) clears drawing 1 (x 200 to 240), so it joins
  // drawing 0's run, giving 0, 2, 1, 3. In the second it starts at 210, 10, inside drawing 1, so
  // moving it ahead would put it underneath. In the last case the three never touch, but counted
  // at the edge they share one place and must keep their order.
  const Case cases[] = {
      {"apart: one run per texture", {{1, 0, 0, 40, 40}, {2, 200, 0, 40, 40}, {1, 400, 0, 40, 40}, {2, 0, 200, 40, 40}},
       {0, 2, 1, 3}, 2},
      {"a later sprite over another texture stays over it",
       {{1, 0, 0, 40, 40}, {2, 200, 0, 40, 40}, {1, 210, 10, 40, 40}}, {0, 1, 2}, 3},
      {"one texture over itself keeps its order", {{1, 0, 0, 40, 40}, {1, 10, 10, 40, 40}, {1, 20, 20, 40, 40}},
       {0, 1, 2}, 1},
      {"nothing moves across a drawing of its own that covers the view",
       {{1, 0, 0, 40, 40}, {0, 0, 0, 640, 360}, {1, 400, 200, 40, 40}}, {0, 1, 2}, 3},
      {"a drawing of its own is passed where it does not reach",
       {{1, 0, 0, 40, 40}, {0, 300, 200, 60, 60}, {1, 500, 0, 40, 40}, {1, 310, 210, 20, 20}}, {0, 2, 1, 3}, 3},
      {"off the screen counts at the edge", {{1, -500, -500, 10, 10}, {2, -400, -400, 10, 10}, {1, -300, -300, 10, 10}},
       {0, 1, 2}, 3},
  };
  for (const Case& c : cases) {
    int runs = 0;
    std::vector<std::uint32_t> got = Plan(c.drawings, &runs);
    EXPECT_EQ(got, c.order) << c.what;
    EXPECT_EQ(runs, c.runs) << c.what;
  }
}

// The view is one cell high and 4000 wide, and no two drawings share a cell. The second round can
// therefore always join the first: 0, 2000, 1, 2001 and so on.
TEST(DrawOrder, ManyTexturesAndFramesReuseTheirRoom) {
  // More textures than the run table starts with: every one still finds its own run.
  DrawOrder order;
  constexpr int kTextures = 2000;
  // The same object plans three frames; anything left over from an earlier one would break the
  // exact counts below.
  for (int frame = 0; frame < 3; ++frame) {
    order.Begin(kTextures * 2 * DrawOrder::kCell, DrawOrder::kCell);
    for (int k = 0; k < kTextures; ++k) {
      float x = static_cast<float>(k * 2 * DrawOrder::kCell);
      // The key is k + 1 because 0 would mean a drawing of its own.
      order.Add(static_cast<std::uint64_t>(k + 1), {x + 1, 1, x + 2, 2});
    }
    for (int k = 0; k < kTextures; ++k) {
      float x = static_cast<float>((k * 2 + 1) * DrawOrder::kCell);
      order.Add(static_cast<std::uint64_t>(k + 1), {x + 1, 1, x + 2, 2});
    }
    const std::vector<std::uint32_t>& got = order.Order();
    ASSERT_EQ(order.Runs(), kTextures);
    ASSERT_EQ(got.size(), static_cast<size_t>(kTextures * 2));
    EXPECT_EQ(got[0], 0u);
    EXPECT_EQ(got[1], static_cast<std::uint32_t>(kTextures));  // the second of texture 1
    EXPECT_EQ(got[2], 1u);
  }
}

TEST(SpriteTrim, KeepsTheVisiblePixelsWithABorder) {
  // A 20 x 20 page; the only visible pixels are columns 10-11, rows 9-12.
  auto page = MakeTexture(20, 20, [](int x, int y) {
    // The colour is white everywhere, so alpha alone tells visible pixels from the rest.
    return Rgba{255, 255, 255, x >= 10 && x <= 11 && y >= 9 && y <= 12 ? 200 : 0};
  });
  engine::SpriteTrim trim;
  struct Case {
    const char* what;
    int x, y, w, h;
    engine::SpriteTrim::Box box;
  };
  // Boxes count from the frame's corner, with x1 and y1 exclusive. In the first case columns 10-11
  // lie at 6-7 in a frame starting at 4; a border of one pixel makes that 5 to 9, and rows 9-12
  // become 4 to 10.
  const Case cases[] = {
      {"figure inside the frame", 4, 4, 12, 12, {5, 4, 9, 10}},
      {"border cut at the frame's edge", 10, 9, 4, 4, {0, 0, 3, 4}},
      {"frame reaching off the page", 8, 8, 20, 20, {1, 0, 5, 6}},
      {"nothing visible", 0, 0, 8, 8, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const engine::SpriteTrim::Box& b = trim.Of(*page, c.x, c.y, c.w, c.h);
    EXPECT_EQ(std::vector<int>({b.x0, b.y0, b.x1, b.y1}), std::vector<int>({c.box.x0, c.box.y0, c.box.x1, c.box.y1}))
        << c.what;
  }
  EXPECT_TRUE(trim.Of(*page, 0, 0, 8, 8).Empty());
  // Damaged pixels: the whole frame is drawn, as before.
  engine::Texture broken(20, 20, {1, 2, 3});
  // The box is 0, 0, 5, 6 and not shifted by 2, 3, since it is relative to the frame.
  const engine::SpriteTrim::Box& whole = trim.Of(broken, 2, 3, 5, 6);
  EXPECT_EQ(std::vector<int>({whole.x0, whole.y0, whole.x1, whole.y1}), std::vector<int>({0, 0, 5, 6}));
}

}  // namespace
