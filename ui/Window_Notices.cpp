/*
 * Keeps the player informed during a running game: a wave clock, the Command Center's hit points,
 * wave banners, a stack of fading notices and arrows toward attacks out of sight. Init finds the
 * widgets and binds the buttons, OpenWindow resets the state and registers Show with Notices, and
 * Update then redraws from the game's state. Hits and losses come in through OnPlayerHit and
 * OnPlayerLost, which raise notices through Notices and do not call Show themselves. The ages of
 * notices, banner, alerts and hit bars are measured on one clock, now, which Update advances and
 * OpenWindow sets back to 0.
 */
#include "ui/Window_Notices.h"

#include <algorithm>
#include <cmath>

#include "actors/GameActor.h"
#include "actors/GameActorLinks.h"
#include "actors/GamePawn.h"
#include "engine/AssetPacks.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/CameraMath.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/LTExplanation.h"
#include "localization/LTNotice.h"
#include "localization/LocalizeString.h"
#include "rules/PlayerInfo.h"
#include "rules/ResearchRecords.h"
#include "campaign/ZombieFactory.h"
#include "ui/GUIController.h"
#include "ui/TextFormat.h"

namespace {

// Both fades are the tail of the time on screen, not added to it: a banner stands at full strength
// for 2.5 of its 3 seconds, a notice for 4 of its 5.
constexpr float kBannerFade = 0.5f;
constexpr float kNoticeFade = 1.0f;
constexpr float kRayDistance = 10000;
// Where the Home button puts the camera over the Command Center on the world origin: the
// camera's offset from the ground point it looks at, when no ground is in view.
constexpr engine::Vector3 kLookOffset{-35, 51, 35};
// The arrows keep inside this much of the screen (reference pixels), clear of the bar, the
// clock, the notices above and the HUD's panel below.
constexpr float kArrowSide = 44;
constexpr float kArrowTop = 270;
constexpr float kArrowBottom = 180;

const engine::Color kWaveColour{1.0f, 0.55f, 0.45f, 1};
const engine::Color kBreakColour{0.55f, 0.95f, 0.6f, 1};

void SetAlpha(engine::Text* text, float alpha) {
  if (text) text->color.a = alpha;
}
// full is the opacity the image has when not fading, so a see-through back fades in step with its
// text: alpha 0.5 with full 0.8 gives 0.4.
void SetAlpha(engine::Image* image, float alpha, float full) {
  if (image) image->color.a = alpha * full;
}

// The windows that stand in the middle of the screen, where the banner is: while one is open
// the banner stays hidden under it (its time runs on; the clock and the notices still tell).
bool BannerCovered() {
  // A non-null GetWindow counts as open. A new window that stands in the middle has to be added
  // here, or the banner stays visible while it is open.
  static constexpr WindowKey kMiddle[] = {WindowKey::Menu,     WindowKey::ActorInfo, WindowKey::UpgradeInfo,
                                          WindowKey::MessageBox, WindowKey::SaveGame, WindowKey::LoadGame,
                                          WindowKey::Languages, WindowKey::Settings,  WindowKey::InputBox,
                                          WindowKey::Extinction};
  GUIController* gui = GUIController::Instance();
  return std::any_of(std::begin(kMiddle), std::end(kMiddle), [gui](WindowKey key) { return gui->GetWindow(key) != nullptr; });
}

GameActor* CommandCenterActor() { return actor_links::CommandCenter(); }

// Prefers the actor's localized name and falls back to its English one when it has none.
std::string NameOf(const GameActor& actor) {
  if (const LocalizeString* name = actor.LocalizeName()) return name->Text(LanguageKey::None);
  return actor.ActorName(LanguageKey::English);
}

// Turns a tile into a world point at height 0: a tile step is half a unit and tile 50 lies on the
// axis, so tile 60 gives 5 and tile 48 gives -1.
engine::Vector3 CentreOf(int tileX, int tileY) {
  return {(static_cast<float>(tileX) - 50) * 0.5f, 0, (static_cast<float>(tileY) - 50) * 0.5f};
}

}  // namespace

// ---- setting up ---------------------------------------------------------------------------

void Window_Notices::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  IsDestroy = true;
  IsClose = false;
  clockBack = ChildComponent<engine::Image>({"Clock"});
  clockTitle = ChildComponent<engine::Text>({"Clock", "Title"});
  clockTime = ChildComponent<engine::Text>({"Clock", "Time"});
  clockZombies = ChildComponent<engine::Text>({"Clock", "Zombies", "Count"});
  baseFill = ChildComponent<engine::Image>({"Base", "Bar", "FillMask"});
  baseText = ChildComponent<engine::Text>({"Base", "Bar", "Text"});
  baseHealthy = engine::AssetPacks::LoadSprite("gui", "GUI", "HPBar_Green");
  baseLow = engine::AssetPacks::LoadSprite("gui", "GUI", "HPBar_Red");
  banner = Child({"Banner"});
  bannerBack = ChildComponent<engine::Image>({"Banner"});
  bannerTitle = ChildComponent<engine::Text>({"Banner", "Title"});
  bannerSubtitle = ChildComponent<engine::Text>({"Banner", "Subtitle"});
  if (banner) banner->SetActive(false);
  // Row i is the widget Notice(i + 1). A missing one keeps a null root, which the binding below
  // and RefreshRows skip.
  for (int i = 0; i < kRows; ++i) {
    std::string name = "Notice" + std::to_string(i + 1);
    Row& row = rows[static_cast<size_t>(i)];
    if (engine::Transform* t = FindChildByTreePath(&transform(), {"Messages", name})) {
      row.root = t->gameObject();
      row.back = row.root->GetComponent<engine::Image>();
      if (engine::Transform* label = FindChildByTreePath(t, {"Text"})) row.text = label->gameObject()->GetComponent<engine::Text>();
      row.root->SetActive(false);
    } else {
      Child({"Messages", name.c_str()});  // logs the missing row
    }
  }
  arrowLayer = Child({"Arrows"});
  for (int i = 0; i < kArrows; ++i) {
    std::string name = "Arrow" + std::to_string(i + 1);
    Arrow& arrow = arrows[static_cast<size_t>(i)];
    if (engine::Transform* t = arrowLayer ? FindChildByTreePath(&arrowLayer->transform(), {name}) : nullptr) {
      arrow.root = t->gameObject();
      arrow.image = arrow.root->GetComponent<engine::Image>();
      arrow.root->SetActive(false);
    }
  }
  // The index of a sprite is the direction RefreshArrows works out, an eighth of a turn apart, so
  // the numbers in the names must keep that order.
  for (int d = 0; d < 8; ++d)
    arrowSprites[static_cast<size_t>(d)] = engine::AssetPacks::LoadSprite("gui", "GUI", "Alert_Arrow" + std::to_string(d));
  // i is captured by value, since the press comes long after the loop. It names a row and not a
  // notice; PressRow finds what the row shows at that moment.
  for (int i = 0; i < kRows; ++i) {
    std::string name = "Notice" + std::to_string(i + 1);
    if (rows[static_cast<size_t>(i)].root) Bind({"Messages", name.c_str()}, [this, i] { PressRow(i); });
  }
  for (int i = 0; i < kArrows; ++i) {
    std::string name = "Arrow" + std::to_string(i + 1);
    // The target is read on the press, so the camera goes to the attack the arrow points at then.
    if (arrows[static_cast<size_t>(i)].root)
      Bind({"Arrows", name.c_str()}, [this, i] { LookAt(arrows[static_cast<size_t>(i)].target); });
  }
  waveStartSound = ChildComponent<engine::AudioSource>({"Sounds", "WaveStart"});
  waveEndSound = ChildComponent<engine::AudioSource>({"Sounds", "WaveEnd"});
  alertSound = ChildComponent<engine::AudioSource>({"Sounds", "Alert"});
  loudAlertSound = ChildComponent<engine::AudioSource>({"Sounds", "AlertLoud"});
}

// ---- opening and closing ------------------------------------------------------------------

void Window_Notices::OpenWindow() {
  WindowBase::OpenWindow();
  // A new game: its notices, alerts and bars start afresh.
  Notices::ClearLog();
  // Entries and bannerAt hold times on the old clock, so they go when now starts again at 0. A
  // notice left from second 300 would otherwise seem to lie in the future and stay up for minutes.
  shown.clear();
  alerts.Clear();
  hitBars.Clear();
  now = 0;
  bannerAt = -1;
  if (banner) banner->SetActive(false);
  // From here on Notices hands its entries to Show. The callback holds this, which is why both
  // CloseWindow and OnDestroy take it back.
  Notices::ShowWith(this, [this](const Notices::Entry& entry) { Show(entry); });
  Listen(true);
  clock = WaveClock::Read();
  // Starting from the present phase keeps WatchWaves from taking a break already under way for a
  // change. The first wave has no change to announce it either, hence the check below; the timer
  // must be within a second of the full length, so a window opened later in wave one raises no
  // banner.
  lastBreak = clock.isBreak;
  // The first wave begins with a new game.
  if (ZombieFactory* spawner = ZombieFactory::Instance; spawner && spawner->stage == 1 && !spawner->isBreakTime &&
                                                         spawner->timer >= ZombieFactory::FirstWaveLength() - 1)
    Banner(LTNotice::Phrase("ClockWave", "1"), "");
  RefreshClock();
  RefreshBase();
  RefreshRows();
}

void Window_Notices::CloseWindow() {
  WindowBase::CloseWindow();
  Notices::StopShowing(this);
  Listen(false);
}

void Window_Notices::OnDestroy() {
  // A world torn down without closing its windows must not leave the stack reachable.
  Notices::StopShowing(this);
  WindowBase::OnDestroy();
}

// Adds or removes the handlers for the nuclear delay and the research waits. The listening flag
// makes a repeated call do nothing, so a second opening without a close does not add them twice.
// this is the key that Remove goes by; the lambdas use nothing of the window.
void Window_Notices::Listen(bool on) {
  if (on == listening || !PlayerInfo::Exists()) return;
  listening = on;
  PlayerInfo* p = PlayerInfo::Instance();
  if (!on) {
    p->NuclearTimer.IsDelay.valueChanged2.Remove(this);
    for (const ResearchRecord& r : kResearchRecords) p->GetUpgradeInfo(r.type)->IsWait.valueChanged2.Remove(this);
    return;
  }
  // The delay can run out when the lab is no longer there, so the notice is raised only while
  // NuclearLab is set.
  p->NuclearTimer.IsDelay.valueChanged2.Add(this, [](bool reloading) {
    if (!reloading && PlayerInfo::Instance()->NuclearLab.value()) Notices::Raise("NuclearReady", LTNotice::Text("NuclearReady"));
  });
  for (const ResearchRecord& r : kResearchRecords) {
    UpgradeType type = r.type;
    p->GetUpgradeInfo(type)->IsWait.valueChanged2.Add(this, [type](bool waiting) {
      if (!waiting) Notices::Raise("ResearchComplete", LTNotice::Phrase("ResearchComplete", LTExplanation::UpgradeName(type)));
    });
  }
}

// ---- each frame ---------------------------------------------------------------------------

void Window_Notices::Update() {
  // now moves first, so the ages worked out below all belong to this frame.
  now += engine::Time::deltaTime();
  WatchWaves();
  RefreshClock();
  RefreshBase();
  RefreshRows();
  RefreshArrows();
  FadeBanner();
  hitBars.Update(now);
}

// Finds the start and end of a break by comparing the spawner's flag with the one kept from the
// last call, so a change is announced once and not on every frame of the new phase.
void Window_Notices::WatchWaves() {
  ZombieFactory* spawner = ZombieFactory::Instance;
  if (!spawner) return;
  if (spawner->isBreakTime && !lastBreak) {
    // Once the break runs, stage stands for the coming wave, so the one held is stage - 1: with
    // stage at 4 the banner names wave 3.
    std::string held = LTNotice::Phrase("WaveHeld", std::to_string(spawner->stage - 1));
    Banner(held, LTNotice::Phrase("BreakLeft", WaveClock::MinSec(WaveClock::SecondsLeft(spawner->timer))));
    Play(waveEndSound);
    // The same text goes to the stack, where it outlasts the three-second banner by two seconds.
    Notices::Raise("WaveCleared", held);
  } else if (!spawner->isBreakTime && lastBreak) {
    Banner(LTNotice::Phrase("ClockWave", std::to_string(spawner->stage)), "");
    Play(waveStartSound);
  }
  lastBreak = spawner->isBreakTime;
}

void Window_Notices::RefreshClock() {
  ZombieFactory* spawner = ZombieFactory::Instance;
  if (!spawner) return;
  // Counting the zombies walks the pool, which holds tens of thousands in a late wave: three
  // times a second is enough for the eye.
  if (zombieRecount-- <= 0) {
    clock.zombiesAlive = WaveClock::ZombiesAlive();
    zombieRecount = kZombieRecountFrames;
  }
  clock.stage = spawner->stage;
  clock.isBreak = spawner->isBreakTime;
  clock.secondsLeft = WaveClock::SecondsLeft(spawner->timer);
  if (clockTitle) {
    clockTitle->text = WaveClock::Title(clock);
    clockTitle->color = clock.isBreak ? kBreakColour : kWaveColour;
  }
  if (clockTime) clockTime->text = WaveClock::MinSec(clock.secondsLeft);
  if (clockZombies) clockZombies->text = TextFormat::N0(clock.zombiesAlive);
}

void Window_Notices::RefreshBase() {
  GameActor* cc = CommandCenterActor();
  // A Command Center that is missing, dead or not in play reads 0. Without one full is 0 as well,
  // so the text is 0 / 0 and share skips the division by zero.
  int hp = cc && cc->CurrHP() > 0 && cc->InPlay() ? cc->CurrHP() : 0;
  int full = cc ? cc->HP() : 0;
  float share = full > 0 ? static_cast<float>(hp) / static_cast<float>(full) : 0.0f;
  if (baseFill) {
    baseFill->fillAmount = share;
    // 300 of 1000 gives 0.3, below a third, and the low sprite; 400 gives 0.4 and the healthy one.
    // A sprite that is null leaves the present one in place.
    if (const engine::Sprite* look = share < kLowShare ? baseLow : baseHealthy) baseFill->SetSprite(look);
  }
  if (baseText) baseText->text = TextFormat::N0(hp) + " / " + TextFormat::N0(full);
}

// ---- hits and losses ----------------------------------------------------------------------

void Window_Notices::OnPlayerHit(GameActor* actor) {
  if (!actor) return;
  int frame = engine::Runtime::Get().frameCount();
  // The bar hears of each hit, while the result of alerts.OnHit decides whether this one is worth
  // a notice and a sound.
  hitBars.OnHit(actor, now);
  if (alerts.OnHit(actor->TileX, actor->TileY, now, frame)) {
    Notices::RaiseAt("BaseUnderAttack", LTNotice::Text("BaseUnderAttack"), CentreOf(actor->TileX, actor->TileY));
    Play(alertSound);
  }
  // One hit can raise both notices. HP() is tested first because it is the divisor, and the casts
  // keep whole-number division from cutting the share to 0: 400 of 1000 gives 0.4.
  if (actor == CommandCenterActor() && actor->HP() > 0 &&
      alerts.OnCommandCenter(static_cast<float>(actor->CurrHP()) / static_cast<float>(actor->HP()), actor->TileX, actor->TileY, frame)) {
    Notices::RaiseAt("CommandCenterBelowHalf", LTNotice::Text("CommandCenterBelowHalf"), actor->transform().position());
    Play(loudAlertSound);
  }
}

void Window_Notices::OnPlayerLost(GameActor* actor) {
  if (!actor) return;
  // Comes before the early return below, so the Command Center's bar is dropped as well.
  hitBars.Forget(actor);
  if (actor == CommandCenterActor()) return;  // the game is lost: the extinction window says so
  // Buildings and turrets are destroyed; soldiers and machines are lost.
  bool building = !dynamic_cast<const GamePawn*>(actor) || actor->IsFixed();
  // key serves twice, as the notice's kind and as the name of the phrase that takes the actor's
  // name.
  std::string_view key = building ? "BuildingLost" : "UnitLost";
  Notices::RaiseAt(key, LTNotice::Phrase(key, NameOf(*actor)), actor->transform().position());
}

// ---- the notice stack ---------------------------------------------------------------------

void Window_Notices::Show(const Notices::Entry& entry) {
  // The same notice again while it is still up counts on it instead of pushing others off.
  if (!shown.empty() && shown.back().entry.key == entry.key && shown.back().entry.text == entry.text) {
    // Only the newest entry is compared, so A, B, A makes three rows while A, A makes one marked
    // ×2. Setting at again gives the notice its full five seconds, and the new place makes a press
    // lead to the latest spot.
    shown.back().at = now;
    shown.back().count += 1;
    shown.back().entry.place = entry.place;
  } else {
    shown.push_back({entry, now, 1});
    // The oldest stands first and gives way, so shown holds no more entries than there are rows.
    if (shown.size() > static_cast<size_t>(kRows)) shown.erase(shown.begin());
  }
  RefreshRows();
}

void Window_Notices::RefreshRows() {
  const bool gameEnded = GUIController::Instance()->GetWindow(WindowKey::Extinction) != nullptr;
  // Expired entries leave before the rows are filled, so the remaining ones close up in the same
  // frame.
  shown.erase(std::remove_if(shown.begin(), shown.end(), [this](const Shown& s) { return now - s.at >= kNoticeSeconds; }),
              shown.end());
  for (int i = 0; i < kRows; ++i) {
    Row& row = rows[static_cast<size_t>(i)];
    if (!row.root) continue;
    // Newest on top; none over the end window, where the game is over and its figures speak.
    bool used = static_cast<size_t>(i) < shown.size() && !gameEnded;
    row.root->SetActive(used);
    if (!used) continue;
    // shown runs from oldest to newest and the rows the other way: with three entries, row 0 shows
    // shown[2] and row 2 shows shown[0].
    const Shown& s = shown[shown.size() - 1 - static_cast<size_t>(i)];
    // Full until the last second, then down in a straight line: at an age of 4.25 seconds the text
    // has 0.75 and the back 0.75 * 0.8 = 0.6.
    float alpha = static_cast<float>(std::clamp((kNoticeSeconds - (now - s.at)) / kNoticeFade, 0.0, 1.0));
    if (row.text) {
      row.text->text = s.count > 1 ? s.entry.text + " ×" + std::to_string(s.count) : s.entry.text;
      row.text->color = s.entry.place ? engine::Color{1, 0.8f, 0.45f, 1} : engine::Color{1, 1, 1, 1};
    }
    // Has to follow the colour set above, which puts alpha back to 1.
    SetAlpha(row.text, alpha);
    SetAlpha(row.back, alpha, 0.8f);
  }
}

void Window_Notices::PressRow(int index) {
  if (index < 0 || static_cast<size_t>(index) >= shown.size()) return;
  // The same reversal as in RefreshRows. The two have to agree, or a press would act on another
  // notice than the one under it.
  size_t at = shown.size() - 1 - static_cast<size_t>(index);
  // A notice about a place shows it; any other is put away.
  if (shown[at].entry.place) LookAt(*shown[at].entry.place);
  else shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(at));
  RefreshRows();
}

// Reads the widgets and not shown, so rows hidden by the end window are left out.
std::vector<std::string> Window_Notices::NoticesShown() const {
  std::vector<std::string> texts;
  for (const Row& row : rows)
    if (row.root && row.root->activeSelf() && row.text) texts.push_back(row.text->text);
  return texts;
}

// ---- the banner ---------------------------------------------------------------------------

void Window_Notices::Banner(const std::string& title, const std::string& subtitle) {
  if (!banner) return;
  banner->SetActive(true);
  if (bannerTitle) bannerTitle->text = title;
  if (bannerSubtitle) {
    bannerSubtitle->text = subtitle;
    // The start of a wave passes an empty subtitle. Its line is switched off then, and BannerShown
    // goes by that same flag.
    bannerSubtitle->gameObject()->SetActive(!subtitle.empty());
  }
  // Must be set before FadeBanner, which returns at once on a negative value. The call applies
  // opacity and cover right away, and a banner raised over a running one gets its full time.
  bannerAt = now;
  FadeBanner();
}

void Window_Notices::FadeBanner() {
  if (!banner || bannerAt < 0) return;
  double left = kBannerSeconds - (now - bannerAt);
  if (left <= 0) {
    banner->SetActive(false);
    bannerAt = -1;
    return;
  }
  // Asked again on each call, so the banner comes back for what is left of its time when the
  // covering window closes.
  banner->SetActive(!BannerCovered());
  // At 2.75 seconds left is 0.25 and alpha 0.5, which makes the back 0.5 * 0.82 = 0.41.
  float alpha = static_cast<float>(std::min(1.0, left / kBannerFade));
  SetAlpha(bannerTitle, alpha);
  SetAlpha(bannerSubtitle, alpha);
  SetAlpha(bannerBack, alpha, 0.82f);
}

// bannerAt decides here, so a banner hidden under a middle window is still reported.
std::vector<std::string> Window_Notices::BannerShown() const {
  std::vector<std::string> lines;
  if (!banner || bannerAt < 0) return lines;
  if (bannerTitle) lines.push_back(bannerTitle->text);
  if (bannerSubtitle && bannerSubtitle->gameObject()->activeSelf()) lines.push_back(bannerSubtitle->text);
  return lines;
}

// ---- the edge arrows ----------------------------------------------------------------------

void Window_Notices::RefreshArrows() {
  // Gives attack areas out of sight an arrow slot each until the slots run out, placed where a
  // line from the middle of the arrows' box toward the attack meets the box's edge.
  engine::Camera* camera = engine::Camera::main();
  std::vector<AttackAlerts::HotArea> hot = alerts.Hot(now);
  // The latest attacks first.
  std::reverse(hot.begin(), hot.end());
  engine::Vector2 screen = engine::Canvas::ScreenSize();
  float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  // The margins are in reference pixels and the screen in real ones, hence the scale; the arrow's
  // position is divided by it again further down.
  float side = kArrowSide * scale, top = kArrowTop * scale, bottom = kArrowBottom * scale;
  engine::Rect layer = arrowLayer ? engine::RectTransform::ScreenRectOf(arrowLayer) : engine::Rect{};
  size_t used = 0;
  // Keeps the box at a positive size. On a smaller screen, or with no camera, used stays 0 and the
  // loop at the end hides the arrows.
  if (camera && screen.x > 2 * side && screen.y > top + bottom) {
    engine::CameraView view = engine::CameraView::Of(*camera);
    // The box's middle is not the screen's, as the top and bottom margins differ: at 1920 x 1080
    // and scale 1 it is (960, 495), with halfW 916 and halfH 315.
    engine::Vector2 centre{screen.x / 2, (bottom + screen.y - top) / 2};
    float halfW = screen.x / 2 - side, halfH = (screen.y - top - bottom) / 2;
    for (const AttackAlerts::HotArea& area : hot) {
      if (used >= arrows.size()) break;
      engine::Vector3 target = CentreOf(area.tileX, area.tileY);
      engine::Vector3 at = view.WorldToScreen(target);
      if (at.x >= 0 && at.x <= screen.x && at.y >= 0 && at.y <= screen.y) continue;  // in sight
      float dx = at.x - centre.x, dy = at.y - centre.y;
      if (std::fabs(dx) < 1e-3f && std::fabs(dy) < 1e-3f) continue;
      // Where the line from the centre toward the attack leaves the arrows' box.
      float k = std::min(std::fabs(dx) > 1e-3f ? halfW / std::fabs(dx) : 1e9f, std::fabs(dy) > 1e-3f ? halfH / std::fabs(dy) : 1e9f);
      // k is the smaller of two scales, so the line stops at the side it meets first. In the box
      // above, dx 1832 and dy 315 give 0.5 and 1, so k is 0.5 and the arrow lands at (1876,
      // 652.5), 44 from the right edge. The 1e9 stands for an axis with almost no distance and
      // leaves the choice to the other.
      engine::Vector2 edge{centre.x + dx * k, centre.y + dy * k};
      Arrow& arrow = arrows[used++];
      if (!arrow.root) continue;
      double angle = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
      // Rounds to the nearest eighth of a turn. atan2 is negative below the centre, and adding 8
      // after the remainder brings that into 0 to 7: straight down is -2 and becomes 6.
      arrow.direction = (static_cast<int>(std::lround(angle / (M_PI / 4))) % 8 + 8) % 8;
      arrow.target = target;
      if (arrow.image && arrowSprites[static_cast<size_t>(arrow.direction)])
        arrow.image->SetSprite(arrowSprites[static_cast<size_t>(arrow.direction)]);
      if (auto* rect = engine::RectTransform::Of(arrow.root))
        rect->anchoredPosition = {(edge.x - layer.x) / scale, (edge.y - layer.y) / scale};
      arrow.root->SetActive(true);
    }
  }
  // Slots not given out this time may still show an arrow from the last frame, so they are
  // switched off here.
  for (size_t i = used; i < arrows.size(); ++i)
    if (arrows[i].root) arrows[i].root->SetActive(false);
}

std::vector<int> Window_Notices::ArrowsShown() const {
  std::vector<int> shownArrows;
  for (const Arrow& a : arrows)
    if (a.root && a.root->activeSelf()) shownArrows.push_back(a.direction);
  return shownArrows;
}

// ---- camera and sound ---------------------------------------------------------------------

void Window_Notices::LookAt(engine::Vector3 ground) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::Vector3 position = camera->transform().position();
  // The ray through the middle of the screen finds the ground the camera looks at now. Keeping the
  // camera's offset from that point moves the view without turning it: from (0, 50, 30) looking at
  // (0, 0, 0), a call for (5, 0, 0) puts the camera at (5, 50, 30).
  auto hit = engine::Physics::Raycast(engine::ViewportPointToRay(*camera, {0.5f, 0.5f}), kRayDistance, engine::Physics::kGroundMask);
  engine::Vector3 offset = hit ? position - hit->point : kLookOffset;
  camera->transform().SetPosition(ground + offset);
}

void Window_Notices::Play(engine::AudioSource* sound) {
  if (!sound) return;
  // Stop comes first, so a sound still playing starts over from its beginning.
  sound->Stop();
  sound->Play();
}
