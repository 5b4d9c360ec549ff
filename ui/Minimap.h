#pragma once
// The minimap in a corner of the in-game bar: the whole field turned as the camera sees it, the
// player's actors, the zombies as red density and the camera's view as a rectangle. A click,
// a tap or a drag on it moves the camera there; the press reaches it through the interface's
// pointer path like any button's. It hides on a screen too small to read it and while the
// player's option says so.
//
// The component sits on the bar's root and shows or hides the bar's child "Minimap", which
// holds the frame (a button), the field picture ("Field") and the marks ("Marks").
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/BlockSet.h"

namespace engine {
class Camera;
}

class Minimap : public engine::ComponentT<Minimap> {
 public:
  Minimap() { wantsUpdate = true; }
  Minimap(const Minimap& other) : ComponentT(other) {}

  // The player's option "minimap" (on unless turned off).
  static void SetShown(bool shown);
  static bool Shown();
  // The map is left out when it would draw smaller than this on the screen (pixels).
  static constexpr float kMinPixels = 96;
  // The actors are looked at this often; the camera's rectangle follows every frame.
  static constexpr float kRefreshSeconds = 0.2f;

  // Where a point of the ground lies on the map (fractions of the field's square, from its
  // bottom-left) and back, for the current camera's heading.
  engine::Vector2 ToMap(engine::Vector3 ground) const;
  engine::Vector3 ToGround(engine::Vector2 fraction) const;
  // Puts the camera's view centre over the ground that a screen point on the map stands for
  // (within the camera's pan limits); nothing when the point is off the map.
  void MoveCameraTo(engine::Vector2 screenPoint);
  // The map is on the screen.
  bool Visible() const;
  // Looks at the actors again now (otherwise every kRefreshSeconds).
  void Refresh();
  const std::vector<engine::Block>& Marks() const;
  // The marks drawn again: the view's rectangle, and the actors too when asked (a frame does
  // that every kRefreshSeconds).
  void Redraw(bool gatherActors);

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The frame of the field and the map's axes, from the grid and the camera.
  bool Geometry();
  void GatherActors();
  void AddView();
  bool BigEnough() const;

  engine::GameObject* map = nullptr;
  engine::BlockSet* marks = nullptr;
  std::vector<engine::Block> actorMarks;
  float sinceRefresh = kRefreshSeconds;
  bool following = false;  // a press on the map is being dragged
  // The field's centre on the ground, its half size along the map's axes, and the axes.
  engine::Vector3 centre;
  float extent = 1;
  engine::Vector3 right{1, 0, 0}, up{0, 0, 1};
};
