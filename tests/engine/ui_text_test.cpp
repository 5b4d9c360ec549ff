#include <string>
#include <vector>

#include "UiFixedMetrics.h"
#include "UiTestSupport.h"
#include "engine/ui/UiPass.h"

using engine::Rect;

namespace {

// Returns just the text of each line. A width of 0 turns wrapping off, and at the default size of
// 10 a width of 100 holds ten Latin letters or five wide characters.
std::vector<std::string> Lines(const std::string& text, float width, int px = 10) {
  FixedMetrics m;
  engine::TextLayoutSettings s;
  s.px = px;
  s.wrapWidth = width;
  std::vector<std::string> out;
  for (auto& l : engine::TextLayout::Layout(text, s, m).lines) out.push_back(l.text);
  return out;
}

using V = std::vector<std::string>;

TEST(UiTextLayout, BreaksAtSpacesLineBreaksAndInsideWideScripts) {
  struct Case {
    const char* what;
    std::string text;
    float width;
    V want;
  };
  const std::vector<Case> cases = {
      {"words", "hello world again", 100, {"hello", "world", "again"}},
      {"as many words as fit", "a b c d e f", 100, {"a b c d e", "f"}},
      {"no width: no wrapping", "hello world again", 0, {"hello world again"}},
      {"line breaks", "one\ntwo", 0, {"one", "two"}},
      {"an empty line stays", "one\n\nthree", 0, {"one", "", "three"}},
      {"windows line ends", "one\r\ntwo", 100, {"one", "two"}},
      {"a word wider than the line", "abcdefghijklmnop", 100, {"abcdefghij", "klmnop"}},
      {"chinese without spaces", "这是一个很长的中文句子没有空格", 100, {"这是一个很", "长的中文句", "子没有空格"}},
      {"closing punctuation never starts a line", "あいうえ。か", 80, {"あいう", "え。か"}},
      {"korean by words and syllables", "저장된 게임을 불러옵니다", 100, {"저장된 게", "임을 불러", "옵니다"}},
      {"latin after a wide character", "中文abc def", 70, {"中文abc", "def"}},
      {"trailing spaces do not count", "abcde     fghij", 100, {"abcde", "fghij"}},
      // Katakana words hold together; "・" between two of them is where the line breaks.
      {"katakana breaks after its middle dot", "エンジニアリング・ベイ", 200, {"エンジニアリング・", "ベイ"}},
      {"a middle dot never starts a line", "ベイ・ベイ", 60, {"ベイ・", "ベイ"}},
      {"kanji next to katakana still break", "金属エネルギー", 100, {"金属", "エネルギー"}},
      {"a katakana word wider than the line breaks where it must", "エンジニアリング", 100, {"エンジニア", "リング"}},
      {"empty", "", 100, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.want) << c.what;
}

TEST(UiTextLayout, LayingOutAgainIntoTheSameResultKeepsNothingOfTheOldText) {
  FixedMetrics m;
  engine::TextLayoutSettings s;
  s.px = 10;
  s.wrapWidth = 100;
  engine::TextLayoutResult r;
  // The order matters: three lines, then one, none and two, so the reused result has to shrink,
  // empty and grow again. Comparing its width and height with a fresh layout catches a maximum
  // carried over from longer text.
  const std::vector<std::pair<std::string, V>> texts = {
      {"hello world again", {"hello", "world", "again"}}, {"999 / 20", {"999 / 20"}}, {"", {}}, {"a b\nc", {"a b", "c"}}};
  for (const auto& [text, want] : texts) {
    engine::TextLayout::Layout(text, s, m, r);
    V got;
    for (auto& l : r.lines) got.push_back(l.text);
    EXPECT_EQ(got, want) << text;
    engine::TextLayoutResult fresh = engine::TextLayout::Layout(text, s, m);
    EXPECT_FLOAT_EQ(r.width, fresh.width) << text;
    EXPECT_FLOAT_EQ(r.height, fresh.height) << text;
  }
}

TEST(UiTextLayout, MeasuresLinesAndHeight) {
  FixedMetrics m;
  engine::TextLayoutSettings s;
  s.px = 10;
  s.lineSpacing = 1.5f;
  engine::TextLayoutResult r = engine::TextLayout::Layout("ab\nabcd\nabc", s, m);
  ASSERT_EQ(r.lines.size(), 3u);
  EXPECT_FLOAT_EQ(r.lines[1].width, 40);
  EXPECT_FLOAT_EQ(r.width, 40);
  EXPECT_FLOAT_EQ(r.lineHeight, 20);
  EXPECT_FLOAT_EQ(r.height, 20 + 2 * 30);  // the first line, then two steps of 1.5 lines
}

TEST(UiTextLayout, DamagedBytesNeverStallTheBreaker) {
  FixedMetrics m;
  engine::TextLayoutSettings s;
  s.px = 10;
  s.wrapWidth = 30;
  // Bytes that never occur in UTF-8, a three-byte character cut after two bytes, and a lead byte
  // at the very end. Returning at all is the main check; the size limit below catches output
  // longer than the input.
  std::string bad = "ab\xff\xfe\xe4\xb8 cd\xc3";
  engine::TextLayoutResult r = engine::TextLayout::Layout(bad, s, m);
  std::string joined;
  for (auto& l : r.lines) joined += l.text;
  EXPECT_FALSE(r.lines.empty());
  EXPECT_LE(joined.size(), bad.size());
}

class UiTextTest : public UiTest {
 protected:
  // As a member it is in place before SetUp runs and lasts until the fixture is destroyed, after
  // TearDown.
  UseFixedMetrics fixed;

  // Makes a new canvas on each call. A font size of 10 gives 10-pixel letters at canvas scale 1.
  engine::Text* MakeText(const std::string& s, engine::Vector2 size, engine::TextAnchor a = engine::TextAnchor::UpperLeft) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    engine::RectTransform* rt = Widget("Label", canvas->gameObject(), size);
    auto* t = rt->gameObject()->AddComponent<engine::Text>();
    t->text = s;
    t->fontSize = 10;
    t->alignment = a;
    return t;
  }
  // Runs a whole pass each time, so a test calls it again after changing a Text to see the effect.
  // Commands of other kinds are dropped.
  static std::vector<engine::UiDrawCommand> TextDraws() {
    engine::UiDrawList list;
    engine::UiPass::Run(&list, nullptr);
    std::vector<engine::UiDrawCommand> out;
    for (auto& c : list.commands)
      if (c.kind == engine::UiDrawKind::TextLine) out.push_back(c);
    return out;
  }
};

TEST_F(UiTextTest, AlignmentPlacesLinesInTheRectangle) {
  struct Case {
    engine::TextAnchor anchor;
    float x, y;  // bottom-left corner of the line's box
  };
  // The label is 200 × 100 in the middle of the screen: (540, 310) to (740, 410); "abc" is
  // 30 wide, its line 20 high.
  const std::vector<Case> cases = {
      {engine::TextAnchor::UpperLeft, 540, 390},
      {engine::TextAnchor::MiddleCenter, 625, 350},
      {engine::TextAnchor::LowerRight, 710, 310},
      {engine::TextAnchor::UpperRight, 710, 390},
  };
  // Centred, the line starts at 640 - 15 = 625 and 360 - 10 = 350. At the upper right it starts at
  // 740 - 30 = 710 and 410 - 20 = 390.
  engine::Text* t = MakeText("abc", {200, 100});
  for (const Case& c : cases) {
    t->alignment = c.anchor;
    auto draws = TextDraws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_FLOAT_EQ(draws[0].rect.x, c.x) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(draws[0].rect.y, c.y) << static_cast<int>(c.anchor);
    EXPECT_EQ(*draws[0].line, "abc");
  }
}

TEST_F(UiTextTest, LinesThatDoNotFitAreLeftOutUnlessOverflowIsAllowed) {
  // At 50 wide no two words share a line, since "one two" needs 70. Two lines would need a height
  // of 40, and there is 30.
  engine::Text* t = MakeText("one two three", {50, 30});
  EXPECT_EQ(TextDraws().size(), 1u);  // three lines, room for one
  t->verticalOverflow = engine::VerticalWrapMode::Overflow;
  EXPECT_EQ(TextDraws().size(), 3u);
  // Horizontal overflow turns wrapping off, so the three lines become one, 130 wide.
  t->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  auto draws = TextDraws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(*draws[0].line, "one two three");
}

TEST_F(UiTextTest, BestFitPicksTheLargestSizeThatFits) {
  engine::Text* t = MakeText("hello world", {110, 40});
  // Without wrapping the whole text must fit on one line. "hello world" allows 110 / 11 = 10, and
  // "hi" would allow 55 across but only 40 / 2 = 20 in height. The first answer equals the
  // fontSize from MakeText, so the later two are what prove a search.
  t->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 5;
  t->resizeTextMaxSize = 40;
  // Called for the pass alone, which has to run before LaidOutPixelSize is read.
  TextDraws();
  EXPECT_EQ(t->LaidOutPixelSize(), 10);  // 11 characters in 110 pixels
  t->text = "hi";
  TextDraws();
  EXPECT_EQ(t->LaidOutPixelSize(), 20);  // now the height limits it: two pixel sizes per line
  t->text = std::string(500, 'x');
  TextDraws();
  EXPECT_EQ(t->LaidOutPixelSize(), 5);  // nothing fits: the smallest size
}

TEST_F(UiTextTest, BestFitWrapsBetweenWordsBeforeShrinkingAndShrinksBeforeSplittingOne) {
  // Room for two lines of 20: a long two-word name takes two lines at the largest size.
  engine::Text* t = MakeText("Sklad snabzheniya", {240, 80});
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 8;
  t->resizeTextMaxSize = 20;
  TextDraws();
  EXPECT_EQ(t->LaidOutPixelSize(), 20);
  // One word wider than the box at 20 is not cut in two: it shrinks until it fits whole.
  t->text = "Energokhranilishche";  // 19 letters
  TextDraws();
  EXPECT_EQ(t->LaidOutPixelSize(), 12);
  // A katakana name: the size where it breaks at its "・", not inside a word.
  t->text = "エンジニアリング・ベイ";
  TextDraws();
  EXPECT_EQ(t->LaidOutPixelSize(), 13);  // nine katakana of two sizes each in 240 pixels
  // What no size can keep whole still shows, at the smallest size.
  t->text = std::string(500, 'x');
  TextDraws();
  EXPECT_EQ(t->LaidOutPixelSize(), 8);
}

TEST_F(UiTextTest, SizesFollowTheCanvasScale) {
  engine::Screen::SetSize(1920, 1080);
  engine::Text* t = MakeText("abc", {200, 100});
  auto draws = TextDraws();
  ASSERT_EQ(draws.size(), 1u);
  // The scale is 1920 / 1280 = 1.5, so size 10 becomes 15 pixels and three letters are 45 wide.
  EXPECT_EQ(draws[0].px, 15);
  EXPECT_FLOAT_EQ(draws[0].rect.width, 45);
  EXPECT_EQ(*draws[0].font, "Latin");  // no font named: the default
  t->font = "Korean";
  EXPECT_EQ(*TextDraws()[0].font, "Korean");
}

}  // namespace
