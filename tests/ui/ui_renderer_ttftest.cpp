// What the interface puts on the screen: the sample window of the "gui" pack with its
// colours, texts and buttons, clipping by masks, and texts in every font group.
#include <string>

#include "UiSdlFixture.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// All three channels must pass 200, so white lettering counts while a strongly coloured button
// face does not. Passed to Count as its pixel test.
bool Bright(Pixel p) { return p.r > 200 && p.g > 200 && p.b > 200; }

class UiRendererTest : public UiSdlTest {
 protected:
  // Uses EXPECT because ASSERT cannot return from a function that gives back a value. A missing
  // template therefore yields nullptr, and each caller has to check for it before using the box.
  engine::GameObject* MessageBox() {
    const engine::GameObject* tmpl = engine::AssetPacks::LoadAsset("gui", "MessageBox");
    EXPECT_NE(tmpl, nullptr);
    return tmpl ? rt().Instantiate(*tmpl) : nullptr;
  }
  // The path is followed from the root by child names and the result is used unchecked, so it must
  // exist. The rectangle's y grows upwards, as the tests below rely on.
  static engine::Rect RectOf(engine::GameObject* root, const char* path) {
    return engine::RectTransform::ScreenRectOf(root->transform().Find(path)->gameObject());
  }
};

TEST_F(UiRendererTest, TheSampleWindowDrawsItsPanelButtonsAndTexts) {
  engine::GameObject* box = MessageBox();
  ASSERT_NE(box, nullptr);
  // The text is set before Render, since the picture read by the checks is the one drawn there.
  // The line break gives one line of text for each half of the message area.
  box->transform().Find("Window/CenterLayout/Message")->gameObject()->GetComponent<engine::Text>()->text =
      "The file Base 1 exists.\nAre you sure you want to overwrite it?";
  Render();
  Save("message_box");

  // The background darkens the world behind the window.
  Pixel corner = At(10, 10);
  EXPECT_LT(corner.g, 30);
  // The OK button is green with a white label; Cancel is red.
  engine::Rect ok = RectOf(box, "Window/BottomLayout/OK");
  engine::Rect cancel = RectOf(box, "Window/BottomLayout/Cancel");
  // Four pixels in from the corner lies on the button's face, clear of the label in its middle.
  // The checks compare channels with a margin of 40 instead of exact values, so small changes of
  // tint still pass.
  Pixel okEdge = At(static_cast<int>(ok.x + 4), static_cast<int>(ok.y + 4));
  EXPECT_GT(okEdge.g, okEdge.r + 40);
  Pixel cancelEdge = At(static_cast<int>(cancel.x + 4), static_cast<int>(cancel.y + 4));
  EXPECT_GT(cancelEdge.r, cancelEdge.g + 40);
  EXPECT_GT(Count(ok, Bright), 40);
  EXPECT_GT(Count(cancel, Bright), 60);
  // Both lines of the message show.
  engine::Rect msg = RectOf(box, "Window/CenterLayout/Message");
  // Because y grows upwards, the upper half starts at the middle: with y 300 and height 80 it
  // covers 340 to 380 and the lower half 300 to 340.
  engine::Rect upper{msg.x, msg.y + msg.height / 2, msg.width, msg.height / 2};
  engine::Rect lower{msg.x, msg.y, msg.width, msg.height / 2};
  EXPECT_GT(Count(upper, Bright), 50);
  EXPECT_GT(Count(lower, Bright), 50);
}

TEST_F(UiRendererTest, HoveringAButtonChangesItsLook) {
  engine::GameObject* box = MessageBox();
  ASSERT_NE(box, nullptr);
  engine::Rect ok = RectOf(box, "Window/BottomLayout/OK");
  Render();
  // Taken at the same spot as the later sample and before the pointer moves, so a difference comes
  // from hovering alone.
  Pixel before = At(static_cast<int>(ok.x + 4), static_cast<int>(ok.y + 4));
  engine::Input::BeginFrame();
  // The pointer goes to the middle of OK after BeginFrame, and only the following Step lets the
  // interface react to it. Rendering without that step would draw the old look again.
  engine::Input::SetMousePosition({ok.x + ok.width / 2, ok.y + ok.height / 2});
  rt().Step(1.0f / 30.0f);
  Render();
  Pixel hovered = At(static_cast<int>(ok.x + 4), static_cast<int>(ok.y + 4));
  EXPECT_NE(before.g, hovered.g);
  // The input state is static, so the pointer would otherwise still rest on the button in the next
  // test.
  engine::Input::Reset();
}

TEST_F(UiRendererTest, MasksClipTextAndPictures) {
  engine::GameObject* root = engine::GameObject::Create("Canvas");
  root->AddComponent<engine::Canvas>();
  engine::GameObject* view = engine::GameObject::Create("Viewport", root);
  auto* vrt = view->AddComponent<engine::RectTransform>();
  // Centred on a 1280 by 720 screen, the view covers x 440 to 840 and y 310 to 410, since (1280 -
  // 400) / 2 is 440 and (720 - 100) / 2 is 310.
  vrt->sizeDelta = {400, 100};
  view->AddComponent<engine::Mask>();
  engine::GameObject* list = engine::GameObject::Create("Text", view);
  auto* lrt = list->AddComponent<engine::RectTransform>();
  lrt->sizeDelta = {400, 400};
  auto* text = list->AddComponent<engine::Text>();
  text->fontSize = 30;
  text->color = {1, 1, 1, 1};
  // Lets lines run past the text's own rectangle, so that what cuts them off is the mask.
  text->verticalOverflow = engine::VerticalWrapMode::Overflow;
  text->text = "one\ntwo\nthree\nfour\nfive\nsix\nseven\neight\nnine";
  engine::GameObject* block = engine::GameObject::Create("Block", view);
  auto* brt = block->AddComponent<engine::RectTransform>();
  // Wider than the view by 100 pixels on each side. Unmasked it would span x 340 to 940 and put 90
  // by 20 bright pixels into the side probe, which covers x 300 to 430.
  brt->sizeDelta = {600, 20};
  block->AddComponent<engine::Image>()->color = {1, 1, 1, 1};
  Render();
  Save("mask_clip");
  engine::Rect inside{440, 310, 400, 100};
  EXPECT_GT(Count(inside, Bright), 1000);
  // Nothing escapes above, below or beside the viewport.
  EXPECT_EQ(Count({440, 420, 400, 200}, Bright), 0);
  // The probes keep 10 pixels away from the view's edges, so soft edge pixels do not count as
  // escaped.
  EXPECT_EQ(Count({440, 100, 400, 200}, Bright), 0);
  EXPECT_EQ(Count({300, 350, 130, 20}, Bright), 0);
}

TEST_F(UiRendererTest, EveryFontGroupDrawsItsLanguages) {
  engine::GameObject* root = engine::GameObject::Create("Canvas");
  root->AddComponent<engine::Canvas>();
  engine::GameObject* panel = engine::GameObject::Create("Grid", root);
  auto* prt = panel->AddComponent<engine::RectTransform>();
  prt->anchorMin = {0, 0};
  prt->anchorMax = {1, 1};
  // With the anchors stretched over the whole parent, a negative size shrinks the panel: 40 less
  // in each direction leaves a margin of 20 on every side.
  prt->sizeDelta = {-40, -40};
  auto* layout = panel->AddComponent<engine::LayoutGroup>();
  layout->spacing = {0, 4};
  // The rows below are made with width 0 and get their real width from the layout.
  layout->controlChildWidth = true;
  struct Row {
    const char* font;
    const char* text;
  };
  const Row rows[] = {
      {"Latin", "English · Deutsch Größe · Español ¿Sí? · Français œ · Português ã · Italiano è"},
      {"Latin", "Bahasa Indonesia · Bahasa Melayu · Türkçe ğışİ"},
      {"CJK", "简体中文 指挥中心 · 繁體中文 指揮中心 · 日本語 コマンドセンター"},
      {"CJK", "Русский Командный центр · Tiếng Việt Trung tâm chỉ huy ạếộữ"},
      {"Korean", "한국어 사령부 에너지 금속 저장하시겠습니까?"},
      {"Latin", "Stand-ins: Save 저장 · 日本 · Москва"},
  };
  for (const Row& r : rows) {
    engine::GameObject* o = engine::GameObject::Create(r.font, panel);
    o->AddComponent<engine::RectTransform>()->sizeDelta = {0, 60};
    auto* t = o->AddComponent<engine::Text>();
    t->font = r.font;
    t->fontSize = 30;
    t->text = r.text;
    // Keeps a long sample on one line; wrapped text would leave its 60 pixel row.
    t->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  }
  Render();
  Save("font_groups");
  // The bound has to match the number of rows. Rows repeat every 64 pixels, 60 of height and 4 of
  // spacing: at a height of 720, row 0 is sampled from y 636 to 696 and row 5 from 316 to 376.
  for (int i = 0; i < 6; ++i) {
    // Row i of 60 pixels from the top inside the 20 pixel margin.
    engine::Rect band{20, static_cast<float>(kHeight - 20 - 64 * (i + 1)), 1240, 60};
    EXPECT_GT(Count(band, Bright), 500) << rows[i].text;
  }
}

}  // namespace
