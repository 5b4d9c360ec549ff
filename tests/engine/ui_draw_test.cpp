/*
 * Checks the draw commands that the UI pass produces, without rendering anything. Tests build
 * canvases and widgets, run one pass into a list and compare its rectangles, order, clipping and
 * borders. Positions are in screen pixels: at the starting size the centre is (640, 360), so a
 * centred 100 × 50 picture begins at (590, 335).
 */
#include <memory>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiPass.h"

using engine::Rect;

namespace {

class UiDrawTest : public UiTest {
 protected:
  // Runs a fresh pass on every call, so changes made to widgets since the last one show up. The
  // commands are returned as a copy that later passes do not touch.
  static std::vector<engine::UiDrawCommand> Draws() {
    engine::UiDrawList list;
    engine::UiPass::Run(&list, nullptr);
    return list.commands;
  }
  // A 100 × 50 picture: its sprite is the 40 × 20 rectangle at (8, 4) of a 64 × 32 page.
  engine::Image* MakeImage(engine::GameObject* parent, engine::Vector2 pos = {}) {
    engine::RectTransform* rt = Widget("Picture", parent, {100, 50}, pos);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    // The page has a size but no pixels, which is enough for comparing rectangles.
    sprite.texture = std::make_shared<engine::Texture>(64, 32, std::vector<std::uint8_t>{});
    sprite.rect = {8, 4, 40, 20};
    image->SetSprite(&sprite);
    return image;
  }
  // Images are handed the address of this sprite, so it is a fixture member that outlives the test
  // body. Pictures made by MakeImage in one test share it.
  engine::Sprite sprite;
};

TEST_F(UiDrawTest, FilledPicturesShowTheirShare) {
  // Screen and source are cut by the same share. A quarter from the end starts 75 pixels in on
  // screen (590 + 75 = 665) and 30 pixels in on the page (8 + 30 = 38). Vertically the two run in
  // opposite directions: the half with the lower screen y takes the source rows with the higher y,
  // from 4 + 10 = 14. An amount of 7 counts as 1 and shows the whole picture.
  struct Case {
    engine::FillMethod method;
    engine::FillOrigin origin;
    float amount;
    Rect shown, source;
  };
  // The picture covers (590, 335) to (690, 385).
  const std::vector<Case> cases = {
      {engine::FillMethod::Horizontal, engine::FillOrigin::Start, 0.25f, {590, 335, 25, 50}, {8, 4, 10, 20}},
      {engine::FillMethod::Horizontal, engine::FillOrigin::End, 0.25f, {665, 335, 25, 50}, {38, 4, 10, 20}},
      {engine::FillMethod::Vertical, engine::FillOrigin::Start, 0.5f, {590, 335, 100, 25}, {8, 14, 40, 10}},
      {engine::FillMethod::Vertical, engine::FillOrigin::End, 0.5f, {590, 360, 100, 25}, {8, 4, 40, 10}},
      {engine::FillMethod::Horizontal, engine::FillOrigin::Start, 7, {590, 335, 100, 50}, {8, 4, 40, 20}},
  };
  engine::Image* image = MakeImage(MakeCanvas("Canvas")->gameObject());
  image->type = engine::ImageType::Filled;
  for (const Case& c : cases) {
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    auto draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].rect, c.shown) << c.amount;
    EXPECT_EQ(draws[0].source, c.source) << c.amount;
  }
  // A share of nothing gives no command at all, not one with an empty rectangle.
  image->fillAmount = 0;
  EXPECT_TRUE(Draws().empty());
}

TEST_F(UiDrawTest, WhatIsHiddenOrInvisibleIsNotDrawn) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  engine::Image* image = MakeImage(canvas->gameObject());
  EXPECT_EQ(Draws().size(), 1u);
  // Each way of hiding is undone before the next is tried, so an empty list has a single cause.
  image->color.a = 0;
  EXPECT_TRUE(Draws().empty());
  image->color.a = 1;
  image->SetEnabled(false);
  EXPECT_TRUE(Draws().empty());
  image->SetEnabled(true);
  image->gameObject()->SetActive(false);
  EXPECT_TRUE(Draws().empty());
  image->gameObject()->SetActive(true);
  // A sprite named in a template that cannot be found draws nothing rather than a blank block.
  image->spritePack = "gui";
  image->spriteSheet = "Nothing";
  image->spriteName = "Missing";
  auto* other = Widget("Other", canvas->gameObject(), {10, 10})->gameObject()->AddComponent<engine::Image>();
  other->spritePack = "no pack";
  other->spriteName = "Missing";
  EXPECT_EQ(Draws().size(), 1u);  // image still has its sprite; other draws nothing
}

TEST_F(UiDrawTest, DrawingFollowsCanvasOrderThenTheTree) {
  engine::Canvas* top = MakeCanvas("Top", 10);
  engine::Canvas* bottom = MakeCanvas("Bottom", 5);
  // The red value serves as a label, by which the order of the commands can be read back.
  auto block = [](engine::GameObject* parent, float r) {
    auto* i = Widget("Block", parent, {10, 10})->gameObject()->AddComponent<engine::Image>();
    i->color = {r, 0, 0, 1};
    return i;
  };
  engine::Image* a = block(top->gameObject(), 0.1f);
  block(a->gameObject(), 0.2f);
  block(top->gameObject(), 0.3f);
  block(bottom->gameObject(), 0.4f);
  // Bottom was created later but has the lower order, 5, so its 0.4 comes first. Top's tree
  // follows with parents before children: 0.1, its child 0.2, then the sibling 0.3.
  std::vector<float> order;
  for (auto& d : Draws()) order.push_back(d.color.r);
  EXPECT_EQ(order, (std::vector<float>{0.4f, 0.1f, 0.2f, 0.3f}));
}

TEST_F(UiDrawTest, MasksClipTheirChildrenAndSlicesKeepTheirBorders) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  engine::RectTransform* view = Widget("Viewport", canvas->gameObject(), {200, 100});
  view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
  view->gameObject()->AddComponent<engine::Image>();
  // Moved by 60, the picture still overlaps the viewport by 15 units, so it is drawn and needs the
  // clip.
  engine::Image* image = MakeImage(view->gameObject(), {0, 60});
  image->type = engine::ImageType::Sliced;
  image->sliceBorder = 6;
  // At scale 2 the 200 × 100 viewport becomes 400 × 200 around (1280, 720), so the clip starts at
  // (1080, 620). The border grows from 6 to 12 on screen, while sourceBorder stays 6 because it is
  // measured in sprite pixels.
  engine::Screen::SetSize(2560, 1440);  // scale 2: the border doubles on screen
  auto draws = Draws();
  ASSERT_EQ(draws.size(), 1u);  // the mask's own picture is hidden
  EXPECT_EQ(draws[0].kind, engine::UiDrawKind::SlicedPicture);
  EXPECT_TRUE(draws[0].clipped);
  EXPECT_EQ(draws[0].clip, (Rect{1080, 620, 400, 200}));
  EXPECT_FLOAT_EQ(draws[0].border, 12);
  EXPECT_FLOAT_EQ(draws[0].sourceBorder, 6);
}

}  // namespace
