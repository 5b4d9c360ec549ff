#include "UiTestSupport.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

namespace {

// A 200 × 200 viewport in the middle of the screen over a 200 × 600 list whose top starts
// at the viewport's top; its anchored y is how far the list has been scrolled up.
class UiScrollTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Canvas* canvas = MakeCanvas("Canvas");
    engine::RectTransform* view = Widget("Scroll View", canvas->gameObject(), {200, 200});
    view->gameObject()->AddComponent<engine::Image>();
    view->gameObject()->AddComponent<engine::Mask>();
    scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    content = Widget("Content", view->gameObject(), {200, 600});
    content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1};
    scroll->content = content;
    scroll->movementType = engine::MovementType::Clamped;
    scroll->inertia = false;
  }
  // Drags from the viewport's centre by dy in steps of 25 pixels, then lets go.
  void Drag(float dy) {
    Mouse(Centre(), true);
    float step = dy > 0 ? 25.0f : -25.0f;
    for (float d = step; std::abs(d) <= std::abs(dy); d += step) Mouse(Centre({0, d}), true);
    Mouse(Centre({0, dy}), false);
  }
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
};

TEST_F(UiScrollTest, DraggingMovesTheContentWithinItsEnds) {
  Drag(100);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 100);
  Drag(-50);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 50);
  Drag(-200);  // past the top: stops at it
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1);
  Drag(1000);  // past the bottom
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 400);
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0);
  scroll->SetNormalizedPosition({0, 0.5f});
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 200);
}

TEST_F(UiScrollTest, TheWheelScrollsTheViewUnderThePointer) {
  Mouse(Centre(), false, -2);  // turning toward the player scrolls down the list
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 80);
  Mouse(Centre(), false, 1);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 40);
  Mouse(Centre(), false, 5);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
  Mouse(Centre({400, 0}), false, -3);  // not over the view
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
}

TEST_F(UiScrollTest, ADragThatStartsOnARowScrollsInsteadOfClicking) {
  int clicks = 0;
  MakeButton("Row", content->gameObject(), {200, 50}, {0, 200}, &clicks);  // at the viewport's centre
  Drag(100);
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 100);
  // The row's lower half now shows at the viewport's top; a wobble below the drag threshold
  // is still a click.
  Mouse(Centre({0, 90}), true);
  Mouse(Centre({0, 94}), true);
  Mouse(Centre({0, 94}), false);
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 100);
}

TEST_F(UiScrollTest, ElasticContentSpringsBackAfterBeingPulledPastItsEnd) {
  scroll->movementType = engine::MovementType::Elastic;
  Mouse(Centre(), true);
  Mouse(Centre({0, -50}), true);
  Mouse(Centre({0, -100}), true);
  float pulled = content->anchoredPosition.y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -100);  // it gives way less than the pointer moved
  Mouse(Centre({0, -100}), false);
  Idle(30);
  EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f);
}

TEST_F(UiScrollTest, AFlickKeepsGlidingAndSlowsDown) {
  scroll->inertia = true;
  Mouse(Centre(), true);
  Mouse(Centre({0, 30}), true);
  Mouse(Centre({0, 60}), true);
  Mouse(Centre({0, 60}), false);
  float released = content->anchoredPosition.y;
  Idle(3);
  float later = content->anchoredPosition.y;
  EXPECT_GT(later, released);
  float speed = scroll->velocity.y;
  Idle(30);
  EXPECT_LT(scroll->velocity.y, speed);
  EXPECT_LE(content->anchoredPosition.y, 400);  // never past the end
}

}  // namespace
