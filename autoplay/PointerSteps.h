#pragma once
// The autoplayer's hands: a queue of small steps, each of which moves the pointer, presses or
// lets go of a button or key, or waits for the game to answer, one frame at a time. Every
// step feeds engine::Input before the frame runs, as the window or an input script does, so
// the game sees a player and a recording of the run replays without the autoplayer.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

class GameActor;

class PointerSteps {
 public:
  // Done: over, the next step may act this frame; Acted: over, having fed this frame's input;
  // Wait: not over, again next frame; Fail: the plan cannot go on.
  enum class Result { Done, Acted, Wait, Fail };
  using Step = std::function<Result()>;

  // Runs the first step (and the following ones that end at once without input) for this
  // frame. False when a step failed: the queue is emptied, and why is in LastFailure().
  bool Run();
  bool Idle() const { return steps.empty(); }
  void Clear() { steps.clear(); }
  const std::string& LastFailure() const { return failure; }

  void Add(Step step) { steps.push_back(std::move(step)); }
  // Puts steps before the rest (a step that finds out what comes next).
  void Insert(std::vector<Step> first);

  // Clicks the centre of a widget ("HUD/InitiationReserve/Confirm") once it is shown,
  // waiting up to `frames` frames for it.
  Step Click(const std::string& path, int frames = 10);
  // A tap (press and release without moving) on a point of the ground.
  Step Tap(engine::Vector3 ground);
  // A tap where the actor is the first thing under the pointer (so it, and not what stands
  // before it, is selected); fails when no such point is free on the screen.
  Step TapActor(const GameActor* actor);
  // Presses at one ground point, drags to another and lets go. `from` must hold what is to
  // be dragged; the pointer moves past the start threshold first, then in one step.
  Step Drag(engine::Vector3 from, engine::Vector3 to);
  // Drags the ground until `ground` lies under the centre of the screen (as near as the
  // camera's limits let it).
  Step Pan(engine::Vector3 ground);
  Step Key(engine::KeyCode key);
  Step Scroll(float steps);
  // Turns the wheel with the pointer over a screen point (a scroll view there scrolls).
  Step Wheel(engine::Vector2 at, float steps);
  Step Type(const std::string& text);
  Step Wait(int frames);
  // Waits until the test holds; fails after `frames` frames.
  Step Until(std::function<bool()> test, int frames, std::string what);
  // Runs `fn` (which may Insert steps) and goes on.
  Step Do(std::function<void()> fn);
  // Fails with `what` unless the test holds.
  Step Check(std::function<bool()> test, std::string what);

  // Where a ground point is on the screen now, or nothing without a camera.
  static std::optional<engine::Vector2> OnScreen(engine::Vector3 ground);
  // The ground under a screen point, or nothing.
  static std::optional<engine::Vector3> GroundAt(engine::Vector2 screen);
  // Whether a press at the screen point would reach the world: on the screen, off the
  // interface, and (unless `actorsToo`) over no actor.
  static bool FreeToPress(engine::Vector2 screen, bool actorsToo);
  // A screen point where a tap would find the actor first, or nothing.
  static std::optional<engine::Vector2> PointOn(const GameActor& actor);

 private:
  std::deque<Step> steps;
  std::string failure;
};
