#pragma once
// The gallery on screen: shows one page at a time under the world camera (animation sets
// playing in their eight headings, buildings at their three level looks, effects replayed
// in a loop, icons on the interface), pages with the keys and quits with Escape.
#include <string>
#include <vector>

#include "app/GalleryPages.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "presentation/SpriteManager.h"

namespace engine {
class Camera;
class SpriteRenderer;
class Text;
}  // namespace engine

class GalleryController : public engine::ComponentT<GalleryController> {
 public:
  GalleryController() { wantsUpdate = true; }

  // Takes the pages and the sprite store the animation pages read from, and shows page 0.
  void Init(std::vector<GalleryPage> pages, const SpriteManager* sprites, engine::Camera* camera);
  // Moves by step pages, wrapping around at both ends.
  void Turn(int step);
  void Show(int index);

  int PageIndex() const { return page; }
  int PageCount() const { return static_cast<int>(pages.size()); }
  const std::vector<GalleryPage>& Pages() const { return pages; }
  int Turns() const { return turns; }
  // What the current page shows (sprites, box models, effects, icons), for the summary.
  int ShownItems() const { return shown; }
  // "page title: item" for everything shown so far that reached into the title band or
  // under the key help along the bottom (a layout fault).
  const std::vector<std::string>& Overlapping() const { return overlapping; }

 protected:
  void Update() override;

 private:
  // One cell of an animation page: a sprite stepping through one heading of a set.
  struct Cell {
    engine::SpriteRenderer* renderer;
    SpriteManager::AnimSetPtr set;
    int direction;
  };

  engine::GameObject* Place(const std::string& name, float x, float y);
  void Label(const std::string& text, float x, float y, float pixels, engine::Color color);
  float FitCamera(float width, float height, float labelPixels, float topPixels);
  void ShowAnimations(const GalleryPage& p);
  void ShowBuildings(const GalleryPage& p);
  void ShowEffects(const GalleryPage& p);
  void ShowIcons(const GalleryPage& p);
  void BuildInterface();
  void Replay();
  // Records what of the current page crosses the title band or the key help.
  void CheckBands(const GalleryPage& p);
  float ReplaySeconds() const;

  std::vector<GalleryPage> pages;
  const SpriteManager* sprites = nullptr;
  engine::Camera* camera = nullptr;
  engine::Handle<engine::GameObject> root;     // the page's world objects
  engine::Handle<engine::GameObject> overlay;  // the page's interface objects
  engine::Text* title = nullptr;
  engine::Text* counter = nullptr;
  std::vector<Cell> cells;
  std::vector<engine::Handle<engine::GameObject>> effects;
  std::vector<std::string> overlapping;
  float clock = 0;
  float replayTimer = 0;
  float replayInterval = 1.5f;
  float pixelsPerUnit = 60;
  int page = 0;
  int turns = 0;
  int replayCount = 0;
  int shown = 0;
};
