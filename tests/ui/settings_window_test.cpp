// The settings window on the real template: every control shows its setting, a press changes
// the setting and what it drives, the words follow the language, and a price that cannot be
// paid gets its second cue with the colour-blind palette.
#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "base/GameSettings.h"
#include "engine/AudioSource.h"
#include "engine/Input.h"
#include "engine/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rules/PlayerInfo.h"
#include "ui/AppliedSettings.h"
#include "ui/PriceColour.h"
#include "ui/WindowCatalog.h"
#include "ui/Window_Settings.h"

namespace {

// These tests press the settings window's controls and check three things: the stored setting,
// what the window shows for it, and the engine value it drives. SetUp first makes the engine
// follow the settings, then registers the window already open, so presses work at once. Most tests
// invoke a button's click directly; the dragging test goes through mouse input and frames instead.
// The settings are one shared object, and TearDown closes it before the base fixture ends.
class SettingsWindowTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    AppliedSettings::Follow();
    // Resetting the hints opens this message box, so it must be registered beforehand.
    ASSERT_TRUE(WindowCatalog::Register(WindowKey::MessageBox, false));
    window = static_cast<Window_Settings*>(WindowCatalog::Register(WindowKey::Settings, true));
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override {
    GameSettings::Current().Close();  // the platform back to the defaults too
    GuiTest::TearDown();
  }
  // A missing path is reported by name and gives null, so a renamed widget is easy to find in the
  // test's output.
  engine::GameObject* At(const std::string& path) const {
    engine::Transform* t = window->transform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t ? t->gameObject() : nullptr;
  }
  // The click is invoked directly, without hit testing, so the check for a visible button keeps a
  // test from pressing what a player could not reach. A failed assertion here leaves only this
  // helper; the calling test goes on.
  void Press(const std::string& path) const {
    engine::GameObject* o = At(path);
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->activeInHierarchy()) << path << " is hidden";
    o->GetComponent<engine::Button>()->onClick.Invoke();
  }
  std::string TextAt(const std::string& path) const { return At(path)->GetComponent<engine::Text>()->text; }

  Window_Settings* window = nullptr;
  GameSettings& settings = GameSettings::Current();
};

TEST_F(SettingsWindowTest, SlidersStepAndFollowThePointer) {
  EXPECT_EQ(TextAt("Window/Music/Bar/Value"), "100");
  // The volume moves in steps of 5: 100, 95, 90.
  Press("Window/Music/Minus");
  Press("Window/Music/Minus");
  EXPECT_EQ(settings.MusicVolume(), 90);
  EXPECT_EQ(TextAt("Window/Music/Bar/Value"), "90");
  EXPECT_FLOAT_EQ(At("Window/Music/Bar/Fill")->GetComponent<engine::Image>()->fillAmount, 0.9f);
  EXPECT_FLOAT_EQ(engine::AudioSource::MusicVolume(), 0.9f);
  // Two presses lead back to 100 and the third must stay there, at the top of the range.
  Press("Window/Music/Plus");
  Press("Window/Music/Plus");
  Press("Window/Music/Plus");
  EXPECT_EQ(settings.MusicVolume(), 100);

  // A press on the bar a quarter from its left sets a quarter.
  engine::Rect bar = engine::RectTransform::ScreenRectOf(At("Window/EffectsVolume/Bar"));
  // The bar's click handler takes its value from the pointer, so the position is set before the
  // press. A quarter of a range from 0 to 100 is 25.
  engine::Input::SetMousePosition({bar.x + bar.width * 0.25f, bar.y + bar.height / 2});
  Press("Window/EffectsVolume/Bar");
  EXPECT_EQ(settings.EffectsVolume(), 25);
  EXPECT_FLOAT_EQ(engine::AudioSource::EffectsVolume(), 0.25f);

  Press("Window/InterfaceScale/Plus");
  EXPECT_EQ(settings.InterfaceScale(), 125);
  EXPECT_EQ(TextAt("Window/InterfaceScale/Bar/Value"), "125 %");
  EXPECT_FLOAT_EQ(engine::Canvas::InterfaceScale(), 1.25f);
  // From 125 the steps of 25 lead to 100 and 75; the last two presses must not go below that.
  for (int i = 0; i < 4; ++i) Press("Window/InterfaceScale/Minus");
  EXPECT_EQ(settings.InterfaceScale(), 75);
}

TEST_F(SettingsWindowTest, DraggingAlongABarFollowsThePointer) {
  engine::Rect bar = engine::RectTransform::ScreenRectOf(At("Window/Music/Bar"));
  float y = bar.y + bar.height / 2;
  // The drag starts at a tenth of the bar and ends at six tenths, so 60 shows that the value
  // followed the pointer while the button was held. The frames between give the interface time to
  // see each change.
  engine::Input::SetMousePosition({bar.x + bar.width * 0.1f, y});
  engine::Input::SetMouseButton(0, true);
  Frames(2);
  engine::Input::SetMousePosition({bar.x + bar.width * 0.6f, y});
  Frames(2);
  EXPECT_EQ(settings.MusicVolume(), 60);
  engine::Input::SetMouseButton(0, false);
  Frames(2);
  // Letting go must keep the value, not return it to where the drag began.
  EXPECT_EQ(settings.MusicVolume(), 60);
}

TEST_F(SettingsWindowTest, SliderValuesSnapToStepsWithinTheRange) {
  // The bar starts at 0 and is 100 long. Positions outside it are held to the ends, so -5 gives 0
  // and 140 gives 100. Steps count from the low end: position 40 in 75 to 150 is 75 + 0.4 * 75 =
  // 105, which is 1.2 steps above 75 and rounds to one step, 100. Position 60 is 120, or 1.8
  // steps, and rounds to 125.
  struct Case {
    float x;
    int lo, hi, step, want;
  } cases[] = {{-5, 0, 100, 5, 0}, {0, 0, 100, 5, 0}, {51, 0, 100, 5, 50}, {53, 0, 100, 5, 55}, {140, 0, 100, 5, 100},
               {0, 75, 150, 25, 75}, {40, 75, 150, 25, 100}, {60, 75, 150, 25, 125}, {100, 75, 150, 25, 150}};
  for (const Case& c : cases)
    EXPECT_EQ(Window_Settings::SliderValue(c.x, 0, 100, c.lo, c.hi, c.step), c.want) << c.x << " in " << c.lo << "-" << c.hi;
}

TEST_F(SettingsWindowTest, EachSwitchShowsItsStateAndTurnsIt) {
  struct Case {
    const char* row;
    const char* shownAtFirst;
    const char* other;
    // Tells whether the setting has left its first state, which is why the switches that start on
    // are negated. The lambdas capture nothing, as a plain function pointer requires, so they ask
    // the shared settings. The effects quality is read from the engine, which also proves that the
    // switch reaches it.
    bool (*changed)();
  } cases[] = {
      {"Fullscreen", "Off", "On", [] { return GameSettings::Current().Fullscreen(); }},
      {"ExtraHpBars", "On", "Off", [] { return !GameSettings::Current().ExtraHpBars(); }},
      {"Minimap", "On", "Off", [] { return !GameSettings::Current().Minimap(); }},
      {"Hints", "On", "Off", [] { return !GameSettings::Current().Hints(); }},
      {"ColourBlind", "Off", "On", [] { return GameSettings::Current().ColourBlind(); }},
      {"EffectsQuality", "High", "Low", [] { return engine::QualitySettings::lowEffects(); }},
  };
  for (const Case& c : cases) {
    std::string row = std::string("Window/") + c.row + "/";
    EXPECT_TRUE(At(row + c.shownAtFirst)->activeSelf()) << c.row;
    EXPECT_FALSE(At(row + c.other)->activeSelf()) << c.row;
    // Each state has its own button and only the current one is visible, so the one to press is
    // the one shown.
    Press(row + c.shownAtFirst);
    EXPECT_TRUE(c.changed()) << c.row;
    EXPECT_FALSE(At(row + c.shownAtFirst)->activeSelf()) << c.row;
    EXPECT_TRUE(At(row + c.other)->activeSelf()) << c.row;
  }
}

TEST_F(SettingsWindowTest, ResetHintsSaysSoAndTheWordsFollowTheLanguage) {
  // One hint is marked as seen first, since an empty list would otherwise prove nothing about the
  // reset.
  settings.MarkHintSeen("SelectCommandCenter");
  Press("Window/ResetHints/Reset");
  EXPECT_TRUE(settings.HintsSeen().empty());
  EXPECT_NE(Gui()->GetWindow(WindowKey::MessageBox), nullptr);
  EXPECT_EQ(TextAt("Window/Music/Label"), "Music");
  PlayerInfo::Instance()->CurrLanguage.value(LanguageKey::Korean);
  EXPECT_EQ(TextAt("Window/Music/Label"), "음악");
  EXPECT_EQ(TextAt("Window/Minimap/On/Text"), "켜짐");
  // The language belongs to the shared player and TearDown does not reset it, so later tests would
  // otherwise meet Korean words.
  PlayerInfo::Instance()->CurrLanguage.value(LanguageKey::English);
}

TEST_F(SettingsWindowTest, ATooDearPriceHasASecondCueOnlyWithTheColourBlindPalette) {
  engine::GameObject* o = engine::GameObject::Create("price");
  auto* price = o->AddComponent<engine::Text>();
  // A known starting width lets the test follow the outline from 1 to 3 for a price too dear and
  // back to 1 once it can be paid.
  price->outlineWidth = 1;
  PriceColour::Paint(price, false);
  EXPECT_EQ(price->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(price->fontStyle, engine::FontStyle::Normal);
  settings.SetColourBlind(true);
  PriceColour::Paint(price, false);
  EXPECT_EQ(price->fontStyle, engine::FontStyle::Italic);
  EXPECT_EQ(price->outlineWidth, 3);
  // The same text is painted again as affordable, so the italics and the wide outline of the last
  // call must be taken back, not just the colour.
  PriceColour::Paint(price, true);
  EXPECT_EQ(price->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(price->fontStyle, engine::FontStyle::Normal);
  EXPECT_EQ(price->outlineWidth, 1);
}

}  // namespace
