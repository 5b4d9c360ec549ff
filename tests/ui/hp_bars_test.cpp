// The hit-point bars: handed out, taken back and reused, and placed over their actors by zoom.
#include "GuiFixture.h"
#include "actors/GameActor.h"
#include "actors/GameActorLinks.h"
#include "engine/Camera.h"
#include "engine/CameraMath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/WindowCatalog.h"
#include "ui/Window_HUDBar.h"

namespace {

// Makes the maximum hit points settable, so that a test can choose the share a bar shows.
class BarActor : public engine::ComponentT<BarActor, GameActor> {
 public:
  using GameActor::hp;
};

class HpBarsTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    WindowCatalog::Register(WindowKey::HUDBar, false);
    bars = Gui()->OpenWindow<Window_HUDBar>(WindowKey::HUDBar);
    ASSERT_NE(bars, nullptr);
    // The bars are placed by the camera's zoom and view, so each test needs one.
    camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  }
  // hp is the maximum and curHP the current value: Actor(100, 40) stands for a bar filled to 0.4.
  BarActor* Actor(int hp, int curHP, engine::Vector3 at = {}) {
    auto* a = engine::GameObject::Create("actor")->AddComponent<BarActor>();
    a->hp = hp;
    a->CurrHP(curHP);
    a->transform().SetPosition(at);
    return a;
  }
  Window_HUDBar* bars = nullptr;
  engine::Camera* camera = nullptr;
};

}  // namespace

TEST_F(HpBarsTest, AHandedBackBarIsReusedByTheNextActor) {
  BarActor* first = Actor(100, 40);
  BarActor* second = Actor(100, 70);
  bars->AddHPBar(first);
  bars->AddHPBar(second);
  ASSERT_EQ(bars->Bars().size(), 2u);
  // Remembered now, because the entry leaves Bars() when the bar is handed back and only the
  // widget shows later that it was reused.
  engine::GameObject* firstWidget = bars->Bars()[0].Bar;
  EXPECT_NE(firstWidget, bars->Bars()[1].Bar);

  bars->SubHPBar(first);
  EXPECT_FALSE(firstWidget->activeSelf());
  ASSERT_EQ(bars->BarKeeps().size(), 1u);
  // A kept entry holds its widget but no actor.
  EXPECT_EQ(bars->BarKeeps()[0].actor.get(), nullptr);

  BarActor* third = Actor(100, 10);
  bars->AddHPBar(third);
  EXPECT_TRUE(bars->BarKeeps().empty());
  ASSERT_EQ(bars->Bars().size(), 2u);
  // Removing the first entry moved the second actor to index 0, so the new entry lands at index 1
  // with the old widget.
  EXPECT_EQ(bars->Bars()[1].Bar, firstWidget);
  EXPECT_TRUE(firstWidget->activeSelf());
  EXPECT_EQ(bars->Bars()[1].actor.get(), third);

  // Handing back a bar nobody holds, or twice, changes nothing.
  bars->SubHPBar(first);
  bars->SubHPBar(nullptr);
  EXPECT_EQ(bars->Bars().size(), 2u);
  EXPECT_TRUE(bars->BarKeeps().empty());
}

TEST_F(HpBarsTest, BarsStandAboveTheirActorsByZoomAndShowTheirShare) {
  BarActor* actor = Actor(100, 50, {1, 0, 2});
  bars->AddHPBar(actor);
  const Window_HUDBar::HPBarInfo& info = bars->Bars()[0];
  struct Case {
    float zoom, lift, scale;
  };
  // Lift and scale both shrink by 3.5 / zoom: at zoom 7 the factor is 0.5, giving a lift of 65 and
  // a scale of 0.5.
  for (Case c : {Case{3.5f, 130, 1}, Case{7, 65, 0.5f}, Case{12, 130 * 3.5f / 12, 3.5f / 12}}) {
    camera->orthographicSize = c.zoom;
    Frames(1);
    engine::Vector3 at = engine::CameraView::Of(*camera).WorldToScreen(actor->transform().position());
    float canvasScale = engine::Canvas::Of(bars->gameObject())->ScaleFactor();
    engine::Vector2 shown = engine::RectTransform::Of(info.Bar)->ScreenPosition();
    EXPECT_NEAR(shown.x, at.x, 0.01f) << c.zoom;
    // The lift is in canvas units while both positions are in screen pixels, hence the canvas
    // scale. Without it the check would hold only at a scale of 1.
    EXPECT_NEAR(shown.y - at.y, c.lift * canvasScale, 0.01f) << c.zoom;
    EXPECT_FLOAT_EQ(info.Bar->transform().localScale.x, c.scale) << c.zoom;
  }
  EXPECT_FLOAT_EQ(info.BarProgress->fillAmount, 0.5f);
  actor->CurrHP(0);  // at 0 the bar is empty until the actor hands it back
  Frames(1);
  EXPECT_FLOAT_EQ(info.BarProgress->fillAmount, 0.0f);
}

TEST_F(HpBarsTest, ABarWhoseActorIsGoneIsKeptForTheNextOne) {
  BarActor* actor = Actor(100, 100);
  bars->AddHPBar(actor);
  engine::GameObject* widget = bars->Bars()[0].Bar;
  // Nobody calls SubHPBar here: the window has to notice the dead actor by itself during the next
  // frame.
  engine::Runtime::Get().DestroyImmediate(actor->gameObject());
  Frames(1);
  EXPECT_TRUE(bars->Bars().empty());
  ASSERT_EQ(bars->BarKeeps().size(), 1u);
  EXPECT_FALSE(widget->activeSelf());
}

TEST_F(HpBarsTest, ActorsReachTheBarsOnlyWhileTheWindowIsOpen) {
  WindowCatalog::ConnectActorLinks();
  BarActor* actor = Actor(100, 20);
  actor_links::AddHpBar(actor);
  EXPECT_EQ(bars->Bars().size(), 1u);
  actor_links::SubHpBar(actor);
  EXPECT_EQ(bars->BarKeeps().size(), 1u);
  Gui()->CloseWindow(WindowKey::HUDBar);
  // With the window closed the link does nothing, so not even the kept bar is handed out.
  actor_links::AddHpBar(actor);
  EXPECT_TRUE(bars->Bars().empty());
}
