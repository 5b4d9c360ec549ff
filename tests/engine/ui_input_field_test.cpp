/*
 * Drives a text input field as a user would, with clicks, typed text and keys, one simulated frame
 * at a time. The fixture builds a 300 × 40 box with a text and a placeholder inside, and listeners
 * record what the field reports. Tests compare the field's text with those records, and the caret
 * with the commands of a UI pass. A field takes input while it has the focus, so most tests begin
 * with a click on it.
 */
#include <string>
#include <vector>

#include "UiFixedMetrics.h"
#include "UiTestSupport.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiPass.h"

namespace {

class UiInputFieldTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Canvas* canvas = MakeCanvas("Canvas");
    engine::RectTransform* box = Widget("Input", canvas->gameObject(), {300, 40});
    box->gameObject()->AddComponent<engine::Image>();
    engine::RectTransform* t = Stretch("Text", box->gameObject());
    text = t->gameObject()->AddComponent<engine::Text>();
    text->fontSize = 10;
    // Long text must stay on one line, since the field scrolls it sideways instead of wrapping it.
    text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    engine::RectTransform* ph = Stretch("Placeholder", box->gameObject());
    placeholder = ph->gameObject();
    placeholder->AddComponent<engine::Text>()->text = "Enter a name";
    // Added after both children exist. It is not handed either of them, so it has to find them
    // itself.
    field = box->gameObject()->AddComponent<engine::InputField>();
    field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
    field->onSubmit.AddListener([this](const std::string& s) { submitted.push_back(s); });
  }
  // The text goes in between BeginFrame and Step, so that it belongs to exactly the frame being
  // stepped.
  static void Type(const std::string& s) {
    engine::Input::BeginFrame();
    engine::Input::AddText(s);
    rt().Step(1.0f / 30.0f);
  }
  // Press and release take a frame each, so every round is a new press and not a held key. Two
  // presses cost four frames.
  static void Key(engine::KeyCode k, int times = 1) {
    for (int i = 0; i < times; ++i) {
      engine::Input::BeginFrame();
      engine::Input::SetKey(k, true);
      rt().Step(1.0f / 30.0f);
      engine::Input::BeginFrame();
      engine::Input::SetKey(k, false);
      rt().Step(1.0f / 30.0f);
    }
  }
  // Keeps the fixed text metrics in force for the life of the fixture. The caret test relies on
  // them: at font size 10 a character is 10 pixels wide.
  UseFixedMetrics fixed;
  engine::InputField* field = nullptr;
  engine::Text* text = nullptr;
  engine::GameObject* placeholder = nullptr;
  std::vector<std::string> changes, ended, submitted;
};

TEST_F(UiInputFieldTest, TypingGoesInAtTheCaretAndDeletesWholeCharacters) {
  EXPECT_TRUE(placeholder->activeSelf());
  Click(Centre());
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(engine::EventSystem::WantsTextInput());
  Type("Save 1");
  EXPECT_EQ(field->text, "Save 1");
  EXPECT_EQ(text->text, "Save 1");
  EXPECT_FALSE(placeholder->activeSelf());
  Type("한글");
  // The caret counts characters: 6 + 2 = 8, although the UTF-8 text has 12 bytes.
  EXPECT_EQ(field->caretPosition(), 8);
  Key(engine::KeyCode::Backspace);
  EXPECT_EQ(field->text, "Save 1한");  // the whole syllable, never a broken byte
  // Two steps back from 7 put the caret at 5, just before the "1". After "#" it stands at 6, so
  // Delete removes that "1".
  Key(engine::KeyCode::LeftArrow, 2);
  Type("#");
  EXPECT_EQ(field->text, "Save #1한");
  Key(engine::KeyCode::Delete);
  EXPECT_EQ(field->text, "Save #한");
  Type("\t\n\x7f");  // control characters are not text
  EXPECT_EQ(field->text, "Save #한");
  EXPECT_EQ(changes.back(), "Save #한");
}

TEST_F(UiInputFieldTest, HeldBackspaceRepeatsAfterAPause) {
  field->SetTextWithoutNotify("abcdefghijklmnopqrstuvwxyz");
  Click(Centre());
  // The key is pressed once and not released, so the idle frames below count as holding it.
  engine::Input::BeginFrame();
  engine::Input::SetKey(engine::KeyCode::Backspace, true);
  rt().Step(1.0f / 30.0f);
  EXPECT_EQ(field->text.size(), 25u);
  Idle(10);  // a third of a second: no repeat yet
  EXPECT_EQ(field->text.size(), 25u);
  Idle(20);  // then one every twentieth of a second
  // Going from 25 to below 20 takes at least six repeats. At twenty per second that is 0.3 s, well
  // within the 0.67 s of these 20 frames.
  EXPECT_LT(field->text.size(), 20u);
}

TEST_F(UiInputFieldTest, TheCharacterLimitCountsCharactersNotBytes) {
  field->characterLimit = 4;
  Click(Centre());
  // The two syllables take 6 bytes but count as 2, so "a" and "b" still fit and "c" is dropped.
  // SetText obeys the same limit.
  Type("저장abc");
  EXPECT_EQ(field->text, "저장ab");
  field->SetText("123456");
  EXPECT_EQ(field->text, "1234");
}

TEST_F(UiInputFieldTest, ReturnSubmitsEscapeRestoresAndClickingElsewhereEnds) {
  field->SetTextWithoutNotify("old");
  Click(Centre());
  Type("er");
  Key(engine::KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(submitted, std::vector<std::string>{"older"});
  EXPECT_EQ(ended, std::vector<std::string>{"older"});

  Click(Centre());
  Type("!!!");
  // Escape brings back the text from when the field got the focus, and reports that as a change
  // but not as a submission.
  Key(engine::KeyCode::Escape);
  EXPECT_EQ(field->text, "older");
  EXPECT_EQ(changes.back(), "older");
  EXPECT_EQ(submitted.size(), 1u);

  Click(Centre());
  Type("?");
  Click({10, 10});
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(engine::EventSystem::WantsTextInput());
  EXPECT_EQ(ended.back(), "older?");
  Type("x");  // typing with no field focused changes nothing
  EXPECT_EQ(field->text, "older?");

  field->interactable = false;
  Click(Centre());
  EXPECT_FALSE(field->isFocused());
}

TEST_F(UiInputFieldTest, TheCaretStaysInViewOfALongText) {
  Click(Centre());
  engine::UiDrawList list;
  // The caret is recognised as a block in the caret colour. The returned pointer leads into list,
  // which the next call refills, so it has to be fetched again after each step.
  auto caret = [&]() -> const engine::UiDrawCommand* {
    engine::UiPass::Run(&list, nullptr);
    for (auto& c : list.commands)
      if (c.kind == engine::UiDrawKind::Block && c.color == field->caretColor) return &c;
    return nullptr;
  };
  const engine::UiDrawCommand* c = caret();
  ASSERT_NE(c, nullptr);
  EXPECT_FLOAT_EQ(c->rect.x, 490);  // an empty field: at the text's start
  Type("abc");
  c = caret();
  ASSERT_NE(c, nullptr);
  EXPECT_FLOAT_EQ(c->rect.x, 520);  // three characters of 10 pixels further

  // Unscrolled, the caret would stand at 490 + 430 = 920, past the box's right edge at 790. The
  // text must therefore scroll by at least 130 pixels.
  Type(std::string(40, 'x'));  // 430 pixels of text in a 300 pixel field
  c = caret();
  ASSERT_NE(c, nullptr);
  EXPECT_LE(c->rect.x + c->rect.width, 790.01f);
  EXPECT_GT(c->rect.x, 700);
  EXPECT_GT(text->scrollX, 0);
  // The list still holds the pass made by the last caret() call. A scrolled line is wider than the
  // box and would stick out of it without clipping.
  for (auto& d : list.commands) {
    if (d.kind == engine::UiDrawKind::TextLine) {
      EXPECT_TRUE(d.clipped);
    }
  }
}

}  // namespace
