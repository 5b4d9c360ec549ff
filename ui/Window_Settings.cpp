/*
 * Wires the controls of the settings window to GameSettings. Init has to run first: its Bind
 * helpers attach the press handlers and store closures in two lists, one that redraws values and
 * one that rewrites captions. OpenWindow runs both lists and then listens, so a change of the
 * settings redraws the values and a change of language rewrites the captions until CloseWindow or
 * OnDestroy takes the listeners away. The toggle and slider handlers pass a new value to a setter
 * and do no redrawing themselves. While a slider's bar is held, Update keeps feeding it the
 * pointer's position.
 */
#include "ui/Window_Settings.h"

#include <algorithm>
#include <cmath>

#include "base/GameSettings.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/TextLookup.h"
#include "localization/TextTables.h"
#include "rules/PlayerInfo.h"
#include "ui/GUIController.h"
#include "ui/Window_MessageBox.h"

namespace {

std::string Word(std::string_view key) { return TextLookup::Text(TextTables::SettingsWords(), key); }

}  // namespace

void Window_Settings::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  sounds.Set(Child({"Window", "SoundEffects", "On"}), Child({"Window", "SoundEffects", "Off"}));
  auto close = [] { GUIController::Instance()->CloseWindow(WindowKey::Settings); };
  Bind({"Background"}, close);
  Bind({"Window", "Button_Close"}, close);
  // The visible button names the present state, as in the toggles below, so pressing On turns the
  // sounds off.
  Bind({"Window", "SoundEffects", "On"}, [this] { sounds.TurnOff(); });
  Bind({"Window", "SoundEffects", "Off"}, [this] { sounds.TurnOn(); });
  Bind({"Window", "Language", "On"}, [] { GUIController::Instance()->OpenWindow(WindowKey::Languages); });

  // The lambdas below keep this reference as long as the window lives, so the settings object must
  // outlive it.
  GameSettings& s = GameSettings::Current();
  BindSlider("Music", 0, 100, 5, "", [&s] { return s.MusicVolume(); }, [&s](int v) { s.SetMusicVolume(v); });
  BindSlider("EffectsVolume", 0, 100, 5, "", [&s] { return s.EffectsVolume(); }, [&s](int v) { s.SetEffectsVolume(v); });
  BindSlider("InterfaceScale", GameSettings::kMinScale, GameSettings::kMaxScale, 25, " %", [&s] { return s.InterfaceScale(); },
             [&s](int v) { s.SetInterfaceScale(v); });
  // The screen changes within the press itself: a browser lets a page go fullscreen only then.
  BindToggle("Fullscreen", "On", "Off", [&s] { return s.Fullscreen(); }, [&s](bool on) {
    engine::Screen::SetFullScreen(on);
    s.SetFullscreen(on);
  });
  BindToggle("ExtraHpBars", "On", "Off", [&s] { return s.ExtraHpBars(); }, [&s](bool on) { s.SetExtraHpBars(on); });
  BindToggle("Minimap", "On", "Off", [&s] { return s.Minimap(); }, [&s](bool on) { s.SetMinimap(on); });
  BindToggle("Hints", "On", "Off", [&s] { return s.Hints(); }, [&s](bool on) { s.SetHints(on); });
  BindToggle("ColourBlind", "On", "Off", [&s] { return s.ColourBlind(); }, [&s](bool on) { s.SetColourBlind(on); });
  // A setting of two values handled as a switch: High counts as true and shows the "High" button,
  // anything else shows "Low".
  BindToggle("EffectsQuality", "High", "Low", [&s] { return s.Effects() == GameSettings::EffectsQuality::High; },
             [&s](bool high) { s.SetEffects(high ? GameSettings::EffectsQuality::High : GameSettings::EffectsQuality::Low); });
  Bind({"Window", "ResetHints", "Reset"}, [&s] {
    s.ResetHints();
    Window_MessageBox::Ask(Word("HintsAgain"), Window_MessageBox::OK, nullptr);
  });
  // The widget is tested once, here: a missing label adds no closure, so ShowTexts can run the
  // list without checks.
  if (auto* label = ChildComponent<engine::Text>({"Window", "ResetHints", "Label"}))
    texts.push_back([label] { label->text = Word("ResetHints"); });
  if (auto* reset = ChildComponent<engine::Text>({"Window", "ResetHints", "Reset", "Text"}))
    texts.push_back([reset] { reset->text = Word("Reset"); });
}

// The row's name is both the widget's name in the template and the key of its caption, and the
// button names are keys as well; renaming one means changing the template and the word table
// together.
void Window_Settings::BindToggle(const char* row, const char* onName, const char* offName, std::function<bool()> get,
                                 std::function<void(bool)> set) {
  engine::GameObject* on = Child({"Window", row, onName});
  engine::GameObject* off = Child({"Window", row, offName});
  if (auto* label = ChildComponent<engine::Text>({"Window", row, "Label"}))
    texts.push_back([label, key = std::string(row)] { label->text = Word(key); });
  if (auto* t = ChildComponent<engine::Text>({"Window", row, onName, "Text"}))
    texts.push_back([t, key = std::string(onName)] { t->text = Word(key); });
  if (auto* t = ChildComponent<engine::Text>({"Window", row, offName, "Text"}))
    texts.push_back([t, key = std::string(offName)] { t->text = Word(key); });
  // The shown button tells the state; pressing it changes to the other.
  Bind({"Window", row, onName}, [set] { set(false); });
  Bind({"Window", row, offName}, [set] { set(true); });
  // Both buttons are switched on each redraw, so exactly one of the pair is active whatever the
  // template showed at first.
  refreshers.push_back([on, off, get] {
    bool now = get();
    if (on) on->SetActive(now);
    if (off) off->SetActive(!now);
  });
}

void Window_Settings::BindSlider(const char* row, int lo, int hi, int step, const std::string& unit, std::function<int()> get,
                                 std::function<void(int)> set) {
  auto* fill = ChildComponent<engine::Image>({"Window", row, "Bar", "Fill"});
  auto* value = ChildComponent<engine::Text>({"Window", row, "Bar", "Value"});
  if (auto* label = ChildComponent<engine::Text>({"Window", row, "Label"}))
    texts.push_back([label, key = std::string(row)] { label->text = Word(key); });
  // The buttons do not clamp: at 0 with a step of 5, Minus hands -5 to the setter, so keeping the
  // range rests there.
  Bind({"Window", row, "Minus"}, [get, set, step] { set(get() - step); });
  Bind({"Window", row, "Plus"}, [get, set, step] { set(get() + step); });
  // One copy goes into the press handler and one into the list that Update walks, so a press and a
  // drag compute the value the same way.
  Slider slider{ChildComponent<engine::Button>({"Window", row, "Bar"}), lo, hi, step, set};
  Bind({"Window", row, "Bar"}, [this, slider] { SetFromPointer(slider); });
  sliders.push_back(slider);
  refreshers.push_back([fill, value, get, lo, hi, unit] {
    int v = get();
    // A value of 35 between 0 and 100 fills 0.35 of the bar; an empty range shows a full bar
    // instead of dividing by zero.
    if (fill) fill->fillAmount = hi > lo ? static_cast<float>(v - lo) / static_cast<float>(hi - lo) : 1;
    if (value) value->text = std::to_string(v) + unit;
  });
}

// With a bar from 200, 400 wide, and 0 to 100 in steps of 5, a pointer at 308 gives a share of
// 0.27, a raw value of 27 and 5.4 steps, rounded to 5, so the result is 25. Steps are counted from
// lo, not from zero.
int Window_Settings::SliderValue(float x, float left, float width, int lo, int hi, int step) {
  float share = width > 0 ? std::clamp((x - left) / width, 0.0f, 1.0f) : 1;
  float raw = static_cast<float>(lo) + share * static_cast<float>(hi - lo);
  int steps = static_cast<int>(std::lround((raw - static_cast<float>(lo)) / static_cast<float>(std::max(step, 1))));
  // Rounding can pass the end when the range is no multiple of the step: 0 to 100 in steps of 35
  // gives 3 steps, 105, cut to 100.
  return std::clamp(lo + steps * std::max(step, 1), lo, hi);
}

void Window_Settings::SetFromPointer(const Slider& slider) const {
  if (!slider.bar || !slider.set) return;
  engine::Rect r = engine::RectTransform::ScreenRectOf(slider.bar->gameObject());
  slider.set(SliderValue(engine::Input::mousePosition().x, r.x, r.width, slider.lo, slider.hi, slider.step));
}

void Window_Settings::Update() {
  // The button's state is asked only while the mouse is down, and a bar must itself be pressed, so
  // dragging from elsewhere across a bar changes nothing.
  if (!engine::Input::GetMouseButton(0)) return;
  for (const Slider& s : sliders)
    if (s.bar && s.bar->State() == engine::SelectionState::Pressed) SetFromPointer(s);
}

void Window_Settings::Refresh() {
  sounds.Refresh();
  for (auto& r : refreshers) r();
}

// Kept apart from Refresh because captions depend only on the language, not on the settings.
void Window_Settings::ShowTexts() {
  for (auto& t : texts) t();
}

void Window_Settings::OpenWindow() {
  WindowBase::OpenWindow();
  ShowTexts();
  Refresh();
  GameSettings::Current().changed.Add(this, [this] { Refresh(); });
  PlayerInfo::Instance()->CurrLanguage.valueChanged.Add(this, [this] { ShowTexts(); });
}

void Window_Settings::CloseWindow() {
  WindowBase::CloseWindow();
  GameSettings::Current().changed.Remove(this);
  PlayerInfo::Instance()->CurrLanguage.valueChanged.Remove(this);
}

// The listeners capture this, so they must go before the window does. The player's record may
// already be gone at that point, hence the Exists test.
void Window_Settings::OnDestroy() {
  GameSettings::Current().changed.Remove(this);
  if (PlayerInfo::Exists()) PlayerInfo::Instance()->CurrLanguage.valueChanged.Remove(this);
}
