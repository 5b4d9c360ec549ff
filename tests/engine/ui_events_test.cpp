#include "UiTestSupport.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiPass.h"

using engine::Vector2;

namespace {

class UiEventsTest : public UiTest {};

TEST_F(UiEventsTest, AClickIsAPressAndAReleaseOverTheSameButton) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  MakeButton("Ok", canvas->gameObject(), {200, 60}, {}, &clicks);
  Click(Centre());
  EXPECT_EQ(clicks, 1);

  // Pressed on the button, let go beside it: no click.
  Mouse(Centre(), true);
  Mouse(Centre({300, 0}), false);
  EXPECT_EQ(clicks, 1);
  // Pressed beside it, let go on it: no click either.
  Mouse(Centre({300, 0}), true);
  Mouse(Centre(), false);
  EXPECT_EQ(clicks, 1);
  // Moving out and back in while held still clicks.
  Mouse(Centre(), true);
  Mouse(Centre({300, 0}), true);
  Mouse(Centre({10, 5}), true);
  Mouse(Centre({10, 5}), false);
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiEventsTest, TheTopmostWidgetTakesThePointer) {
  // Canvas order decides first, then the order of the tree (later children above).
  engine::Canvas* low = MakeCanvas("Low", 100);
  engine::Canvas* high = MakeCanvas("High", 200);
  int lowClicks = 0, highClicks = 0, behind = 0, front = 0;
  MakeButton("OnHigh", high->gameObject(), {200, 200}, {}, &highClicks);
  MakeButton("OnLow", low->gameObject(), {200, 200}, {}, &lowClicks);  // created later, drawn lower
  Click(Centre());
  EXPECT_EQ(highClicks, 1);
  EXPECT_EQ(lowClicks, 0);

  high->sortingOrder = 50;
  Click(Centre());
  EXPECT_EQ(lowClicks, 1);

  engine::Canvas* third = MakeCanvas("Third", 300);
  MakeButton("Behind", third->gameObject(), {100, 100}, {0, 300}, &behind);
  MakeButton("Front", third->gameObject(), {100, 100}, {0, 300}, &front);
  Click(Centre({0, 300}));
  EXPECT_EQ(front, 1);
  EXPECT_EQ(behind, 0);

  // A hidden canvas or widget takes nothing.
  third->gameObject()->SetActive(false);
  high->sortingOrder = 250;
  Click(Centre());
  EXPECT_EQ(highClicks, 2);
}

TEST_F(UiEventsTest, LabelsPassThePointerToTheirButtonAndInvisibleBackgroundsCatchIt) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  int closes = 0, clicks = 0;
  engine::Button* background = MakeButton("Background", canvas->gameObject(), {1280, 720}, {}, &closes);
  background->gameObject()->GetComponent<engine::Image>()->color = {0, 0, 0, 0};
  engine::Button* ok = MakeButton("Ok", canvas->gameObject(), {200, 60}, {}, &clicks);
  engine::RectTransform* label = Stretch("Text", ok->gameObject());
  label->gameObject()->AddComponent<engine::Text>()->text = "OK";
  Click(Centre());
  EXPECT_EQ(clicks, 1);
  Click({20, 20});
  EXPECT_EQ(closes, 1);  // fully transparent, still catches the pointer

  // A button that is not interactable does nothing, and does not let the press through.
  ok->interactable = false;
  Click(Centre());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(closes, 1);
}

TEST_F(UiEventsTest, PointerOverWidgetQuery) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  engine::RectTransform* panel = Widget("Panel", canvas->gameObject(), {200, 100});
  panel->gameObject()->AddComponent<engine::Image>();
  engine::RectTransform* label = Widget("Label", canvas->gameObject(), {200, 100}, {0, 200});
  label->gameObject()->AddComponent<engine::Text>()->text = "score";

  EXPECT_TRUE(engine::EventSystem::IsPointerOverGameObject(Centre()));
  EXPECT_FALSE(engine::EventSystem::IsPointerOverGameObject(Centre({0, 200})));  // texts catch nothing
  EXPECT_FALSE(engine::EventSystem::IsPointerOverGameObject({5, 5}));
  auto hits = engine::EventSystem::RaycastAll(Centre());
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject, panel->gameObject());

  engine::Input::SetMousePosition(Centre({90, 40}));
  EXPECT_TRUE(engine::EventSystem::IsPointerOverGameObject());
  // A finger counts instead of the mouse while it touches.
  engine::Input::SetTouches({{0, {5, 5}, {}, engine::TouchPhase::Began}});
  EXPECT_FALSE(engine::EventSystem::IsPointerOverGameObject());

  panel->gameObject()->SetActive(false);
  EXPECT_FALSE(engine::EventSystem::IsPointerOverGameObject(Centre()));
}

TEST_F(UiEventsTest, MasksClipWhatThePointerCanReach) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  engine::RectTransform* view = Widget("Viewport", canvas->gameObject(), {200, 100});
  view->gameObject()->AddComponent<engine::Mask>();
  int clicks = 0;
  MakeButton("Row", view->gameObject(), {200, 60}, {0, 60}, &clicks);  // half outside the viewport
  Click(Centre({0, 40}));
  EXPECT_EQ(clicks, 1);
  Click(Centre({0, 80}));  // on the row, but outside the viewport
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(engine::EventSystem::IsPointerOverGameObject(Centre({0, 80})));
}

TEST_F(UiEventsTest, ButtonsLookHoveredPressedAndDisabled) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  engine::Button* b = MakeButton("Ok", canvas->gameObject(), {200, 60}, {}, nullptr);
  auto* image = b->gameObject()->GetComponent<engine::Image>();
  image->color = {0.5f, 1, 1, 1};
  Mouse({10, 10}, false);
  EXPECT_EQ(b->State(), engine::SelectionState::Normal);
  Mouse(Centre(), false);
  EXPECT_EQ(b->State(), engine::SelectionState::Highlighted);
  EXPECT_FLOAT_EQ(image->DrawColor().r, 0.5f * b->highlightedColor.r);
  Mouse(Centre(), true);
  EXPECT_EQ(b->State(), engine::SelectionState::Pressed);
  EXPECT_FLOAT_EQ(image->DrawColor().g, b->pressedColor.g);
  Mouse({10, 10}, true);  // held, but dragged off: no longer looks pressed
  EXPECT_NE(b->State(), engine::SelectionState::Pressed);
  Mouse({10, 10}, false);
  EXPECT_EQ(b->State(), engine::SelectionState::Normal);
  EXPECT_EQ(image->DrawColor(), image->color);

  b->interactable = false;
  engine::UiPass::Run(nullptr, nullptr);
  EXPECT_EQ(b->State(), engine::SelectionState::Disabled);
  EXPECT_FLOAT_EQ(image->DrawColor().a, b->disabledColor.a);
  // The window's own colour is untouched, so a price can still turn red or white.
  EXPECT_EQ(image->color, (engine::Color{0.5f, 1, 1, 1}));
}

TEST_F(UiEventsTest, FingersPressAndReleaseLikeTheMouse) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  MakeButton("Ok", canvas->gameObject(), {200, 60}, {}, &clicks);
  engine::Input::BeginFrame();
  engine::Input::SetTouches({{3, Centre(), {}, engine::TouchPhase::Began}});
  rt().Step(1.0f / 30.0f);
  engine::Input::BeginFrame();
  engine::Input::SetTouches({{3, Centre(), {}, engine::TouchPhase::Ended}});
  rt().Step(1.0f / 30.0f);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsTest, HandlersMayHideOrDestroyWidgets) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  engine::Button* b = MakeButton("Ok", canvas->gameObject(), {200, 60}, {}, &clicks);
  engine::GameObject* window = canvas->gameObject();
  b->onClick.AddListener([window] { engine::Runtime::Get().DestroyImmediate(window); });
  Click(Centre());
  EXPECT_EQ(clicks, 1);
  Mouse(Centre(), false);  // nothing is left to touch; no crash
  EXPECT_FALSE(engine::EventSystem::IsPointerOverGameObject(Centre()));
}

TEST_F(UiEventsTest, CopiedButtonsStartWithoutListeners) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  engine::Button* b = MakeButton("Ok", canvas->gameObject(), {200, 60}, {}, &clicks);
  engine::GameObject* copy = rt().Instantiate(*b->gameObject(), canvas->gameObject());
  EXPECT_EQ(copy->GetComponent<engine::Button>()->onClick.ListenerCount(), 0u);
  Click(Centre());  // the copy lies on top and has no listener
  EXPECT_EQ(clicks, 0);
}

}  // namespace
