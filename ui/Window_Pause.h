#pragma once
// The player's time, beside the in-game bar: pause and resume, the speeds x1, x2 and x3, and
// during a break "Next wave" with the break's time left, which ends the break at once. While
// paused a "Paused" notice shows (the world, its routines and countdowns, the wave clock and
// the sound stand still; camera, selection, windows and shop go on). A line under the
// buttons says when a slow machine holds the speed down, and one line of notices shows
// autosaves and the like. Keys: P or Pause, 1, 2, 3, and N.
#include <string>

#include "ui/WindowBase.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class Window_Pause : public WindowT<Window_Pause> {
 public:
  Window_Pause() { wantsUpdate = true; }

  void Init(engine::Transform* parent) override;
  void OpenWindow() override;

  // Pauses a running game, or lets a paused one run on.
  void OnPause();
  // Runs the game at this speed (1 to 3); a paused game runs on at it.
  void OnSpeed(int speed);
  // Ends the break at once; outside a break a notice says why nothing happens.
  void OnNextWave();

  // What the window shows now (the headless summary): the speed chosen (0 while paused),
  // whether the next-wave button and the slow-machine line show, and the texts.
  struct Shown {
    bool paused = false;
    bool nextWave = false;
    std::string nextWaveTime;
    std::string slow;
    std::string notice;
  };
  Shown ShownNow() const;

 protected:
  void Update() override;

 private:
  void PollKeys();
  void Refresh();

  engine::Image* speedImages[4] = {};  // [0] the pause button, [1..3] the speeds
  engine::Text* pauseText = nullptr;
  const engine::Sprite* plainSprite = nullptr;   // the blue button
  const engine::Sprite* chosenSprite = nullptr;  // the gold one: what runs now
  engine::GameObject* nextWave = nullptr;
  engine::Text* nextWaveTime = nullptr;
  engine::Text* slowText = nullptr;
  engine::GameObject* pausedBanner = nullptr;
  engine::GameObject* notice = nullptr;
  engine::Text* noticeText = nullptr;
};
