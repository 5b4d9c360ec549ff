/*
 * Runs the pause and speed controls and the early call for the next wave, and shows their state.
 * Buttons and keys lead to the same three handlers, which act on the engine's runtime or the wave
 * spawner and keep no copy of the result here. Refresh reads that state back and sets sprites,
 * texts and visibility, at once after a press and otherwise from Update, so a change made
 * elsewhere shows as well.
 */
#include "ui/Notices.h"
#include "ui/Window_Pause.h"

#include <cmath>

#include "base/DurationText.h"
#include "campaign/ZombieFactory.h"
#include "engine/AssetPacks.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeText.h"
#include "localization/PlayTexts.h"
#include "ui/PlayNotice.h"
#include "ui/TextFormat.h"

namespace {


std::string SpeedName(int speed) { return "\u00d7" + std::to_string(speed); }

// Refresh runs from Update, so Show and SetText touch a widget only when something differs; both
// put up with a missing one.
void Show(engine::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

void SetText(engine::Text* t, const std::string& s) {
  if (t && t->text != s) t->text = s;
}

}  // namespace

void Window_Pause::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  speedImages[0] = ChildComponent<engine::Image>({"Controls", "Pause"});
  for (int i = 1; i <= 3; ++i)
    speedImages[i] = ChildComponent<engine::Image>({"Controls", ("Speed" + std::to_string(i)).c_str()});
  pauseText = ChildComponent<engine::Text>({"Controls", "Pause", "Text"});
  plainSprite = engine::AssetPacks::LoadSprite("gui", "GUI", "Button");
  chosenSprite = engine::AssetPacks::LoadSprite("gui", "GUI", "Button_Gold");
  nextWave = Child({"NextWave"});
  nextWaveTime = ChildComponent<engine::Text>({"NextWave", "Time"});
  slowText = ChildComponent<engine::Text>({"Slow"});
  pausedBanner = Child({"Paused"});
  notice = Child({"Notice"});
  noticeText = ChildComponent<engine::Text>({"Notice", "Text"});
  PlayTexts::Bind(ChildComponent<LocalizeText>({"NextWave", "Text"}), "NextWave");
  PlayTexts::Bind(ChildComponent<LocalizeText>({"Paused", "Text"}), "Paused");

  Bind({"Controls", "Pause"}, [this] { OnPause(); });
  Bind({"Controls", "Speed1"}, [this] { OnSpeed(1); });
  Bind({"Controls", "Speed2"}, [this] { OnSpeed(2); });
  Bind({"Controls", "Speed3"}, [this] { OnSpeed(3); });
  Bind({"NextWave"}, [this] { OnNextWave(); });
}

void Window_Pause::OpenWindow() {
  WindowBase::OpenWindow();
  Refresh();
}

void Window_Pause::OnPause() {
  engine::Runtime& rt = engine::Runtime::Get();
  rt.SetPaused(!rt.Paused());
  Refresh();
}

void Window_Pause::OnSpeed(int speed) {
  engine::Runtime& rt = engine::Runtime::Get();
  rt.SetSpeed(speed);
  rt.SetPaused(false);
  Refresh();
}

void Window_Pause::OnNextWave() {
  ZombieFactory* factory = ZombieFactory::Instance;
  // A spawner that turns the call down and a spawner that is not there end in the same notice.
  if (!factory || !factory->CallNextWave()) Notices::Raise("NoBreak", PlayTexts::Text("NoBreak"));
  Refresh();
}

void Window_Pause::Update() {
  // Update has to go on while the game is paused, or the P key could not resume it.
  PollKeys();
  Refresh();
}

void Window_Pause::PollKeys() {
  using engine::Input;
  using engine::KeyCode;
  // Typing a save name is not a command.
  if (engine::EventSystem::WantsTextInput()) return;
  // The keys are tested one by one and not as alternatives: with 1 and 3 pressed in the same frame
  // speed 3 stays, and P together with a speed leaves the game running.
  if (Input::GetKeyDown(KeyCode::P) || Input::GetKeyDown(KeyCode::Pause)) OnPause();
  if (Input::GetKeyDown(KeyCode::Alpha1)) OnSpeed(1);
  if (Input::GetKeyDown(KeyCode::Alpha2)) OnSpeed(2);
  if (Input::GetKeyDown(KeyCode::Alpha3)) OnSpeed(3);
  if (Input::GetKeyDown(KeyCode::N)) OnNextWave();
}

// Reports what the widgets hold, not the state behind them. A text is given only while its widget
// is on, since a hidden one keeps its last text.
Window_Pause::Shown Window_Pause::ShownNow() const {
  Shown s;
  s.paused = pausedBanner && pausedBanner->activeSelf();
  s.nextWave = nextWave && nextWave->activeSelf();
  if (s.nextWave && nextWaveTime) s.nextWaveTime = nextWaveTime->text;
  if (slowText && slowText->gameObject()->activeSelf()) s.slow = slowText->text;
  if (notice && notice->activeSelf() && noticeText) s.notice = noticeText->text;
  return s;
}

void Window_Pause::Refresh() {
  const engine::Runtime& rt = engine::Runtime::Get();
  const bool paused = rt.Paused();
  // The button of what runs now is gold: the speed, or the pause button while paused.
  for (int i = 0; i <= 3; ++i) {
    // Paused at speed 2, index 0 is gold and index 2 plain; once resumed it is the other way
    // round.
    bool chosen = i == 0 ? paused : !paused && rt.Speed() == i;
    const engine::Sprite* look = chosen ? chosenSprite : plainSprite;
    if (speedImages[i] && look && speedImages[i]->sprite() != look) speedImages[i]->SetSprite(look);
  }
  SetText(pauseText, paused ? "\u25b6" : "II");
  Show(pausedBanner, paused);

  const ZombieFactory* factory = ZombieFactory::Instance;
  const bool inBreak = factory && factory->isBreakTime;
  Show(nextWave, inBreak);
  // Rounded up, so 12.2 seconds left read as 13 and 0 comes only when the time is used up. max
  // keeps a timer below 0 from showing as a negative time.
  if (inBreak) SetText(nextWaveTime, DurationText(static_cast<long long>(std::ceil(std::max(0.0f, factory->timer))), DurationStyle::Clock));

  // With speed 3 chosen and a step limit of 2 the line shows ×2, the speed the game is held to. A
  // paused game shows no such line.
  const bool slowed = !paused && rt.StepLimit() < rt.Speed();
  if (slowText) {
    Show(slowText->gameObject(), slowed);
    if (slowed) SetText(slowText, PlayTexts::Phrase("Slowed", SpeedName(rt.StepLimit())));
  }

  // now is the text of the current notice, not a time; an empty one hides the line.
  const std::string& now = PlayNotice::Current();
  Show(notice, !now.empty());
  SetText(noticeText, now);
}
