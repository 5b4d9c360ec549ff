/*
 * Checks where interface rectangles land on the screen, in pixels with the origin at the bottom
 * left and y going up. Widgets are built under a canvas, then anchors, scale, window size or
 * layout settings are changed and the resulting screen rectangles compared with numbers worked out
 * by hand. Plain rectangles can be read straight away, but the tests with layout groups run UiPass
 * after each change before they read positions. The last test applies the same checks to a window
 * loaded from a built asset pack, at several window sizes.
 */
#include <vector>

#include "UiTestSupport.h"
#include "game/ComponentTypes.h"
#include "engine/Application.h"
#include "engine/AssetPacks.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiPass.h"
#include "support/BuiltPacks.h"

using engine::Rect;
using engine::Vector2;

namespace {

// The x and y are the lower left corner. The small tolerance absorbs float rounding from scaling
// and anchoring.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 0.01f);
  EXPECT_NEAR(r.y, y, 0.01f);
  EXPECT_NEAR(r.width, w, 0.01f);
  EXPECT_NEAR(r.height, h, 0.01f);
}

class UiLayoutTest : public UiTest {};

TEST_F(UiLayoutTest, AnchorsPivotAndSizePlaceTheRectangle) {
  // The position is the offset of the pivot from the anchors, and the size is added to the span
  // between them, so it may be negative when they are apart.
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    Rect want;
  };
  // With a 1280x720 canvas, the centred case has its pivot at (640, 360) and starts half its size
  // lower, at (540, 310). Stretched, the width is 1280 - 40 = 1240. With the pivot at the top, the
  // upper edge is at 720 - 5 = 715 and the lower one at 715 - 40 = 675.
  const std::vector<Case> cases = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {540, 310, 200, 100}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1170, 660, 100, 50}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10, 1240, 700}},
      {"bar along the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 60}, {0, 0, 1280, 60}},
      {"pivot at the top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -5}, {300, 40}, {490, 675, 300, 40}},
  };
  engine::Canvas* canvas = MakeCanvas("Canvas");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::RectTransform* rt = Widget(c.what, canvas->gameObject(), c.size, c.pos);
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    ExpectRect(rt->ScreenRect(), c.want.x, c.want.y, c.want.width, c.want.height);
  }
}

TEST_F(UiLayoutTest, ChildrenFollowTheirParentAndScaleAboutThePivot) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  engine::RectTransform* panel = Widget("Panel", canvas->gameObject(), {400, 200}, {100, 50});
  engine::RectTransform* corner = Widget("Corner", panel->gameObject(), {40, 20});
  // Anchors and pivot all sit at the top left. The panel is centred on (740, 410) and spans 540 to
  // 940 by 310 to 510, so the corner hangs from (540, 510) and its lower edge is at 490.
  corner->anchorMin = corner->anchorMax = corner->pivot = {0, 1};
  ExpectRect(corner->ScreenRect(), 540, 490, 40, 20);

  // A plain object (no rect transform) fills its parent; its children place inside it.
  engine::GameObject* group = engine::GameObject::Create("Group", panel->gameObject());
  engine::RectTransform* inner = Stretch("Inner", group);
  ExpectRect(inner->ScreenRect(), 540, 310, 400, 200);

  // The pivot (740, 410) stays put while the size becomes 800x100, so the left edge moves to 740 -
  // 400 = 340 and the lower one to 410 - 50 = 360.
  panel->gameObject()->transform().localScale = {2, 0.5f, 1};
  ExpectRect(panel->ScreenRect(), 340, 360, 800, 100);
}

TEST_F(UiLayoutTest, ReferenceResolutionScalesToAnyWindow) {
  struct Case {
    int w, h;
    engine::ScreenMatchMode mode;
    float scale;
  };
  // Two ratios compete, width / 1280 and height / 720. Expand takes the smaller and Shrink the
  // larger: at 2560x720 they are 2 and 1, giving 1 and 2. The matching mode lands between them
  // here, at the square root of 2 x 1.
  const std::vector<Case> cases = {
      {1280, 720, engine::ScreenMatchMode::Expand, 1},    {1920, 1080, engine::ScreenMatchMode::Expand, 1.5f},
      {2560, 720, engine::ScreenMatchMode::Expand, 1},    {640, 720, engine::ScreenMatchMode::Expand, 0.5f},
      {720, 1280, engine::ScreenMatchMode::Expand, 0.5625f}, {2560, 720, engine::ScreenMatchMode::Shrink, 2},
      {2560, 720, engine::ScreenMatchMode::MatchWidthOrHeight, 1.41421f},
  };
  engine::Canvas* canvas = MakeCanvas("Canvas");
  engine::RectTransform* box = Widget("Box", canvas->gameObject(), {1280, 720});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    engine::Screen::SetSize(c.w, c.h);
    canvas->screenMatchMode = c.mode;
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
    // The reference area stays centred; with Expand it is always wholly on the screen.
    Rect r = box->ScreenRect();
    EXPECT_NEAR(r.x + r.width / 2, c.w / 2.0f, 0.01f);
    EXPECT_NEAR(r.width, 1280 * c.scale, 0.05f);
    // Only Expand promises a fit. Shrink at 2560x720 doubles the box to 2560x1440, twice the
    // height of the window.
    if (c.mode == engine::ScreenMatchMode::Expand) {
      EXPECT_GE(r.x, -0.01f);
      EXPECT_LE(r.x + r.width, c.w + 0.01f);
      EXPECT_LE(r.height, c.h + 0.01f);
    }
  }
}

TEST_F(UiLayoutTest, ScreenPositionPutsThePivotOnAScreenPoint) {
  engine::Screen::SetSize(1920, 1080);  // scale 1.5
  engine::Canvas* canvas = MakeCanvas("Canvas");
  // Placed off centre so that setting the label's screen position has to allow for the parent's
  // offset as well as the canvas scale.
  engine::RectTransform* panel = Widget("Panel", canvas->gameObject(), {300, 300}, {-100, 40});
  engine::RectTransform* label = Widget("Label", panel->gameObject(), {80, 20});
  label->pivot = {0.5f, 0};
  label->SetScreenPosition({700, 900});
  Vector2 at = label->ScreenPosition();
  EXPECT_NEAR(at.x, 700, 0.01f);
  EXPECT_NEAR(at.y, 900, 0.01f);
  Rect r = label->ScreenRect();
  // The 80x20 label is 120x30 pixels at scale 1.5. Its pivot is the middle of the lower edge, so
  // the rectangle starts 60 left of the point and rises from 900.
  ExpectRect(r, 700 - 60, 900, 120, 30);
  // Size is in canvas units, so neither the scale nor the move changes it.
  EXPECT_NEAR(label->Size().x, 80, 0.01f);
}

TEST_F(UiLayoutTest, SetSizeKeepsStretchedAnchors) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  engine::RectTransform* bar = Widget("Bar", canvas->gameObject(), {0, 40});
  bar->anchorMin = {0, 0.5f};
  bar->anchorMax = {1, 0.5f};
  bar->SetSize({1000, 50});
  // The anchors already span 1280 across, so a width of 1000 is stored as 1000 - 1280 = -280.
  // Vertically they coincide, so there the whole height is the delta.
  EXPECT_NEAR(bar->sizeDelta.x, -280, 0.01f);
  EXPECT_NEAR(bar->Size().y, 50, 0.01f);
}

TEST_F(UiLayoutTest, LayoutGroupsStackActiveChildren) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  engine::RectTransform* list = Widget("List", canvas->gameObject(), {200, 400});
  auto* layout = list->gameObject()->AddComponent<engine::LayoutGroup>();
  layout->paddingTop = 10;
  layout->paddingLeft = 5;
  layout->spacing = {0, 4};
  engine::RectTransform* a = Widget("A", list->gameObject(), {100, 30});
  engine::RectTransform* hidden = Widget("Hidden", list->gameObject(), {100, 30});
  engine::RectTransform* b = Widget("B", list->gameObject(), {120, 50});
  hidden->gameObject()->SetActive(false);
  // The group places its children during this pass, so it must run before their rectangles are
  // read, and again after its settings change.
  engine::UiPass::Run(nullptr, nullptr);
  // The list's top-left corner is (540, 560).
  ExpectRect(a->ScreenRect(), 545, 520, 100, 30);
  // A's top is 560 - 10 = 550 and its lower edge 520. B starts 4 below that, at 516, and is 50
  // high, so its lower edge is at 466.
  ExpectRect(b->ScreenRect(), 545, 466, 120, 50);  // right under A: the hidden row leaves no gap

  layout->direction = engine::LayoutDirection::Horizontal;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  layout->spacing = {20, 0};
  // The padding from the first half would shift the centred row, so it is taken out.
  layout->paddingTop = layout->paddingLeft = 0;
  list->sizeDelta = {400, 100};
  engine::UiPass::Run(nullptr, nullptr);
  // 100 + 20 + 120 = 240 wide, centred in 400: starts 80 in from the left edge at 440.
  ExpectRect(a->ScreenRect(), 520, 345, 100, 30);
  // B follows A and the gap: 520 + 100 + 20 = 640. Each child is centred on the list's middle line
  // at 360 by its own height, hence 335 here and 345 for A.
  ExpectRect(b->ScreenRect(), 640, 335, 120, 50);
}

TEST_F(UiLayoutTest, GridFillsRowsFromTheTopLeft) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  engine::RectTransform* grid = Widget("Grid", canvas->gameObject(), {330, 400});
  auto* layout = grid->gameObject()->AddComponent<engine::LayoutGroup>();
  layout->direction = engine::LayoutDirection::Grid;
  layout->cellSize = {100, 40};
  layout->spacing = {10, 5};
  std::vector<engine::RectTransform*> cells;
  // The 1x1 size shows that the grid imposes its cell size on the children.
  for (int i = 0; i < 7; ++i) cells.push_back(Widget("Cell" + std::to_string(i), grid->gameObject(), {1, 1}));
  engine::UiPass::Run(nullptr, nullptr);
  // Three columns fit in 330: 100 + 10 + 100 + 10 + 100.
  ExpectRect(cells[0]->ScreenRect(), 475, 520, 100, 40);
  ExpectRect(cells[2]->ScreenRect(), 695, 520, 100, 40);
  // The fourth cell wraps to the second row, one cell height and one gap lower: 520 - 40 - 5 =
  // 475.
  ExpectRect(cells[3]->ScreenRect(), 475, 475, 100, 40);
  ExpectRect(cells[6]->ScreenRect(), 475, 430, 100, 40);
  // Two columns are used although three would fit, so cell 2 now opens the second row.
  layout->constraintCount = 2;
  engine::UiPass::Run(nullptr, nullptr);
  ExpectRect(cells[2]->ScreenRect(), 475, 475, 100, 40);
}

// The sample window of the "gui" pack: its widgets are found by name paths whatever the
// letter case, and stay on the screen and apart at any window size.
class UiSampleWindowTest : public UiTest {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the body can count on the pack
  // being loaded.
  void SetUp() override {
    UiTest::SetUp();
    RegisterGameComponents();
    ASSERT_TRUE(built_packs::Load({"gui"}));
  }
  void TearDown() override {
    engine::AssetPacks::Reset();
    UiTest::TearDown();
  }
};

TEST_F(UiSampleWindowTest, MessageBoxWidgetsAreFoundByPathAndFitEveryScreen) {
  const engine::GameObject* tmpl = engine::AssetPacks::LoadAsset("gui", "messagebox");
  ASSERT_NE(tmpl, nullptr);
  engine::GameObject* box = rt().Instantiate(*tmpl);
  // The same parts are spelled in different letter cases here and further down, so each lookup
  // also tests that case is ignored.
  const char* paths[] = {"WINDOW/CenterLayout/message", "window/bottomlayout/OK", "Window/BottomLayout/Cancel",
                         "background", "Window/Title/Text"};
  for (const char* p : paths) ASSERT_NE(box->transform().Find(p), nullptr) << p;
  // A path with an unknown middle part yields null, even though an OK button exists elsewhere in
  // the window.
  EXPECT_EQ(box->transform().Find("Window/Nothing/OK"), nullptr);

  // Dereferences the lookup unchecked, so pass only paths that the loop above has found; letter
  // case may differ.
  auto rectOf = [&](const char* p) { return engine::RectTransform::ScreenRectOf(box->transform().Find(p)->gameObject()); };
  // Landscape, portrait and very wide shapes, from 320x200 up, so that both width and height get
  // their turn at being the tight side.
  const int sizes[][2] = {{1280, 720}, {640, 360}, {1920, 1080}, {800, 1280}, {3000, 600}, {320, 200}};
  for (auto& s : sizes) {
    SCOPED_TRACE(std::to_string(s[0]) + "x" + std::to_string(s[1]));
    engine::Screen::SetSize(s[0], s[1]);
    // Repeated for each size, so that the rectangles below reflect the window just set.
    engine::UiPass::Run(nullptr, nullptr);
    for (const char* p : paths) {
      Rect r = rectOf(p);
      // Half a pixel of slack on every side lets rounding pass but not a widget that really sticks
      // out.
      EXPECT_GE(r.x, -0.5f) << p;
      EXPECT_GE(r.y, -0.5f) << p;
      EXPECT_LE(r.x + r.width, s[0] + 0.5f) << p;
      EXPECT_LE(r.y + r.height, s[1] + 0.5f) << p;
    }
    Rect ok = rectOf("Window/BottomLayout/OK"), cancel = rectOf("Window/BottomLayout/Cancel");
    // OK stands left of Cancel; their edges may touch but not overlap.
    EXPECT_LE(ok.x + ok.width, cancel.x);
    // The button labels fit their buttons.
    auto* label = box->transform().Find("Window/BottomLayout/Cancel/Text")->gameObject()->GetComponent<engine::Text>();
    float scale = box->GetComponent<engine::Canvas>()->ScaleFactor();
    // The text is laid out in the button's rectangle at the canvas scale, so both widths are in
    // screen pixels and can be compared.
    EXPECT_LE(label->LayoutFor(cancel, scale).width, cancel.width);
  }
}

}  // namespace
