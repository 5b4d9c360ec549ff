#pragma once
// The hit-point bars over actors in the world; made anew for every game. An actor asks for a
// bar and gives it back; each frame every bar in use follows its actor on the screen, shows
// its share of hit points and shrinks as the camera zooms out. Bars handed back are hidden
// and kept for the next actor, never destroyed while the window lives.
#include <vector>

#include "engine/GameObject.h"
#include "ui/WindowBase.h"

class GameActor;

namespace engine {
class Image;
}

class Window_HUDBar : public WindowT<Window_HUDBar> {
 public:
  struct HPBarInfo {
    engine::GameObject* Bar = nullptr;
    engine::Image* BarProgress = nullptr;  // the fill picture on the bar's root
    engine::Handle<GameActor> actor;       // none while the bar is kept
  };

  // How high above its actor a bar stands at the closest zoom, in reference pixels.
  static constexpr float kLift = 130;
  // The closest zoom (orthographic size) at which bars are drawn at full size.
  static constexpr float kFullSizeZoom = 3.5f;

  Window_HUDBar() { wantsUpdate = true; }
  void Init(engine::Transform* parent) override;
  void Update() override;

  // A bar for actor (a second one if it already holds one).
  void AddHPBar(GameActor* actor);
  // Takes back the first bar actor holds; nothing when it holds none.
  void SubHPBar(GameActor* actor);
  // Moves every bar in use above its actor for the current camera (each frame while open).
  void PlaceBars();

  const std::vector<HPBarInfo>& Bars() const { return bars; }
  const std::vector<HPBarInfo>& BarKeeps() const { return barKeeps; }

 private:
  void Keep(size_t index);

  std::vector<HPBarInfo> bars;
  std::vector<HPBarInfo> barKeeps;
  const engine::GameObject* hpBar = nullptr;
  engine::GameObject* barParent = nullptr;
};
