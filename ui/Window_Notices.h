#pragma once
// What the game tells the player while it runs, on a layer above the bar and the HUD: the
// wave clock (wave number, wave or break, time left, zombies alive) and the Command Center's
// hit points under the bar; a banner for three seconds when a wave begins or is held; the
// notice stack (short messages that fade, the newest on top); and arrows at the screen's
// edge toward attacks out of sight. Pressing an attack's notice or arrow moves the camera
// there. Everything stays clear of the bar's buttons and of the HUD's panel.
#include <array>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "ui/AttackAlerts.h"
#include "ui/HitBars.h"
#include "ui/Notices.h"
#include "ui/WaveClock.h"
#include "ui/WindowBase.h"

class GameActor;

namespace engine {
class AudioSource;
class Image;
class Text;
struct Sprite;
}  // namespace engine

class Window_Notices : public WindowT<Window_Notices> {
 public:
  static constexpr int kRows = 4;
  static constexpr int kArrows = 4;
  static constexpr double kNoticeSeconds = 5;
  static constexpr double kBannerSeconds = 3;
  static constexpr float kLowShare = 1.0f / 3.0f;  // the base's bar turns red below it
  static constexpr int kZombieRecountFrames = 10;

  Window_Notices() { wantsUpdate = true; }
  void Init(engine::Transform* parent) override;
  void OpenWindow() override;
  void CloseWindow() override;
  void Update() override;
  void OnDestroy() override;

  // A player actor was hit (after the damage) or died of a hit.
  void OnPlayerHit(GameActor* actor);
  void OnPlayerLost(GameActor* actor);

  // What is shown now, for checks: the clock's reading, the banner's lines (empty when
  // none is up), the stack's texts newest first, the arrows shown with their direction (0 east,
  // counter-clockwise in eighths).
  const WaveClock::Reading& ClockShown() const { return clock; }
  std::vector<std::string> BannerShown() const;
  std::vector<std::string> NoticesShown() const;
  std::vector<int> ArrowsShown() const;
  const AttackAlerts& Alerts() const { return alerts; }
  HitBars& Bars() { return hitBars; }
  // Puts the camera over a point of the ground, keeping its height and angle.
  static void LookAt(engine::Vector3 ground);

 private:
  struct Row {
    engine::GameObject* root = nullptr;
    engine::Image* back = nullptr;
    engine::Text* text = nullptr;
  };
  struct Shown {
    Notices::Entry entry;
    double at = 0;
    int count = 1;
  };
  struct Arrow {
    engine::GameObject* root = nullptr;
    engine::Image* image = nullptr;
    engine::Vector3 target;
    int direction = 0;
  };

  void Show(const Notices::Entry& entry);
  void PressRow(int index);
  void RefreshClock();
  void RefreshBase();
  void RefreshRows();
  void RefreshArrows();
  void Banner(const std::string& title, const std::string& subtitle);
  void FadeBanner();
  void WatchWaves();
  void Listen(bool on);
  void Play(engine::AudioSource* sound);

  engine::Text* clockTitle = nullptr;
  engine::Text* clockTime = nullptr;
  engine::Text* clockZombies = nullptr;
  engine::Image* clockBack = nullptr;
  engine::Image* baseFill = nullptr;
  engine::Text* baseText = nullptr;
  const engine::Sprite* baseHealthy = nullptr;  // the base's bar, and the same below a third
  const engine::Sprite* baseLow = nullptr;
  engine::GameObject* banner = nullptr;
  engine::Image* bannerBack = nullptr;
  engine::Text* bannerTitle = nullptr;
  engine::Text* bannerSubtitle = nullptr;
  engine::GameObject* arrowLayer = nullptr;
  std::array<Row, kRows> rows{};
  std::array<Arrow, kArrows> arrows{};
  std::array<const engine::Sprite*, 8> arrowSprites{};
  engine::AudioSource* waveStartSound = nullptr;
  engine::AudioSource* waveEndSound = nullptr;
  engine::AudioSource* alertSound = nullptr;
  engine::AudioSource* loudAlertSound = nullptr;

  std::vector<Shown> shown;  // newest last
  WaveClock::Reading clock;
  AttackAlerts alerts;
  HitBars hitBars;
  double now = 0;        // game seconds since the window opened
  double bannerAt = -1;  // when the banner was raised; negative while hidden
  bool lastBreak = false;
  int zombieRecount = 0;
  bool listening = false;
};
