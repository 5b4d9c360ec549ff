#pragma once
// Hit-point bars for the player's units and buildings that are hit: a bar stands over an
// actor for a few seconds after each hit, through the HP bar window's pool. Warriors keep
// the bar of their own rules and get none from here. The "extraHpBars" setting switches
// these bars off (on by default); switched off, the bars shown are handed back.
#include <unordered_map>

#include "engine/GameObject.h"

class GameActor;

class HitBars {
 public:
  static constexpr double kShowSeconds = 4;

  static void SetEnabled(bool enabled);
  static bool Enabled();

  // A hit on a player actor at game time now.
  void OnHit(GameActor* actor, double now);
  // The actor died or left: its bar goes back at once.
  void Forget(GameActor* actor);
  // Hands back the bars of actors not hit for kShowSeconds (all of them while switched off).
  void Update(double now);
  // Forgets every bar without handing any back (the HP bar window went with its game).
  void Clear() { shown.clear(); }
  size_t ShownCount() const { return shown.size(); }

 private:
  struct Shown {
    engine::Handle<GameActor> actor;
    double lastHit = 0;
  };
  // Keyed by the actor, so that a bar goes back even once the handle no longer answers.
  std::unordered_map<GameActor*, Shown> shown;
};
