#pragma once
// The first-game guide: six hints in order, each shown once while the player has not yet done
// what it asks, until it is done or dismissed (the settings remember which were seen, so a
// dismissed hint never comes back until the player resets the hints). A hint already done
// when its turn comes is passed over unseen. Hints show only in a running world and while the
// "hints" setting is on, and step aside while a window covers the middle of the screen; the
// hint window draws an arrow to what the hint means.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/GameManager.h"
#include "engine/Math.h"

class GameActor;

class FirstGameGuide : public engine::ComponentT<FirstGameGuide, GameManager<FirstGameGuide>> {
 public:
  enum class Hint { SelectCommandCenter, MinersBesideMine, MetalStorage, PowerPlant, Defences, Research };
  static constexpr int kHintCount = 6;
  // Seconds between one hint going and the next coming, so a done hint is seen to go.
  static constexpr float kPause = 1.0f;
  // Seconds between two looks at what the player has done (a look walks the actors).
  static constexpr float kLookEvery = 0.2f;

  FirstGameGuide() {
    wantsUpdate = true;
    runsWhilePaused = true;  // a hint answers what the player does while paused too
  }

  // The hint's name, as the settings and the summary write it ("MetalStorage").
  static std::string_view Name(Hint hint);
  // The hint showing now, if any.
  std::optional<Hint> Current() const { return current; }
  // The hints shown in this run, in the order they came.
  const std::vector<std::string>& Shown() const { return shown; }
  // The hint window's button: the hint goes and is not shown again.
  void Dismiss();
  // Whether the player has done what the hint asks.
  static bool Done(Hint hint);

  // Where the arrow points: the screen rectangle of a widget, or a point of the ground.
  struct Target {
    bool any = false;
    bool ground = false;
    engine::Rect widget;
    engine::Vector3 point;
  };
  static Target TargetOf(Hint hint);

 protected:
  void Update() override;

 private:
  void Show(Hint hint);
  void Hide();
  static bool GameRunning();
  bool TimeToLook();

  std::optional<Hint> current;
  std::vector<std::string> shown;
  float pause = 0;
  float lookIn = 0;
  bool stepsAside = false;  // the hint is shown but a window in the middle hides it for now
};
