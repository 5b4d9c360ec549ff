#include "app/GalleryController.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/AssetPacks.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/LineRenderer.h"
#include "engine/MeshRenderer.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/GameEffect.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kFramesPerSecond = 12;
constexpr float kReplaySeconds = 1.5f;
constexpr float kGroundToScreen = 0.70710678f;  // the camera looks down at 45°
constexpr float kTitlePixels = 64;              // reference pixels the title band takes
constexpr float kFooterPixels = 38;             // and the key help along the bottom
constexpr float kReferenceHeight = 720;
const Color kLabel{0.92f, 0.94f, 0.85f, 1};
const Color kHeader{1, 0.85f, 0.4f, 1};

float Aspect() {
  int w = engine::Screen::width(), h = engine::Screen::height();
  return w > 0 && h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 16.0f / 9.0f;
}

engine::RectTransform* Widget(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pivot, Vector2 size,
                              Vector2 pos) {
  GameObject* o = GameObject::Create(name, parent);
  auto* rt = o->AddComponent<engine::RectTransform>();
  rt->anchorMin = rt->anchorMax = anchor;
  rt->pivot = pivot;
  rt->sizeDelta = size;
  rt->anchoredPosition = pos;
  return rt;
}

engine::Text* AddText(engine::RectTransform* rt, const std::string& text, int size, engine::TextAnchor align, Color color) {
  auto* t = rt->gameObject()->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = size;
  t->alignment = align;
  t->color = color;
  t->outlineWidth = 1;
  return t;
}

}  // namespace

void GalleryController::Init(std::vector<GalleryPage> list, const SpriteManager* store, engine::Camera* cam) {
  pages = std::move(list);
  sprites = store;
  camera = cam;
  BuildInterface();
  Show(0);
}

void GalleryController::BuildInterface() {
  GameObject* canvasObject = GameObject::Create("GalleryCanvas", gameObject());
  canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 10;
  auto* full = canvasObject->AddComponent<engine::RectTransform>();
  full->anchorMin = {0, 0};
  full->anchorMax = {1, 1};
  full->sizeDelta = {0, 0};
  // A dark band keeps the title readable over the ground.
  auto* band = Widget("TitleBand", canvasObject, {0.5f, 1}, {0.5f, 1}, {0, kTitlePixels - 8}, {0, 0});
  band->anchorMin = {0, 1};
  band->anchorMax = {1, 1};
  auto* bandImage = band->gameObject()->AddComponent<engine::Image>();
  bandImage->color = {0.05f, 0.06f, 0.08f, 0.78f};
  bandImage->raycastTarget = false;
  title = AddText(Widget("Title", canvasObject, {0, 1}, {0, 1}, {900, 44}, {20, -6}), "", 30, engine::TextAnchor::MiddleLeft,
                  {1, 0.9f, 0.55f, 1});
  title->fontStyle = engine::FontStyle::Bold;
  counter = AddText(Widget("Counter", canvasObject, {1, 1}, {1, 1}, {300, 44}, {-20, -6}), "", 22,
                    engine::TextAnchor::MiddleRight, kLabel);
  AddText(Widget("Keys", canvasObject, {0.5f, 0}, {0.5f, 0}, {1200, 26}, {0, 6}),
          "Right / Space / PageDown: next page    Left / PageUp: previous    Esc: quit", 15,
          engine::TextAnchor::MiddleCenter, {0.85f, 0.87f, 0.8f, 0.9f});
}

void GalleryController::Turn(int step) {
  if (pages.empty()) return;
  int n = PageCount();
  ++turns;
  Show(((page + step) % n + n) % n);
}

void GalleryController::Show(int index) {
  if (root) engine::Destroy(root.get());
  if (overlay) engine::Destroy(overlay.get());
  cells.clear();
  effects.clear();
  shown = 0;
  clock = 0;
  replayTimer = 0;
  replayInterval = kReplaySeconds;
  replayCount = 0;
  if (pages.empty()) {
    if (title) title->text = "Nothing to show (see the errors in the log)";
    return;
  }
  page = std::clamp(index, 0, PageCount() - 1);
  // The page's objects sit on a root turned with the camera, so its x runs along the
  // screen's width and its z up the screen.
  GameObject* r = GameObject::Create("GalleryPage");
  r->transform().localRotation = engine::Quaternion::Euler(0, 135, 0);
  root = engine::Handle<GameObject>(r);
  GameObject* canvasObject = title ? title->gameObject()->parent() : nullptr;
  if (canvasObject) {
    GameObject* o = GameObject::Create("PageWidgets", canvasObject);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    overlay = engine::Handle<GameObject>(o);
  }
  const GalleryPage& p = pages[static_cast<size_t>(page)];
  switch (p.kind) {
    case GalleryPage::Kind::Animations: ShowAnimations(p); break;
    case GalleryPage::Kind::Buildings: ShowBuildings(p); break;
    case GalleryPage::Kind::Effects: ShowEffects(p); break;
    case GalleryPage::Kind::Icons: ShowIcons(p); break;
  }
  CheckBands(p);
  if (title) title->text = p.title;
  if (counter) counter->text = "page " + std::to_string(page + 1) + " / " + std::to_string(PageCount());
}

// A point x across and y up the screen, in world units from the middle of the view.
GameObject* GalleryController::Place(const std::string& name, float x, float y) {
  GameObject* o = GameObject::Create(name, root.get());
  o->transform().localPosition = {x, 0, y / kGroundToScreen};
  return o;
}

void GalleryController::Label(const std::string& text, float x, float y, float pixels, Color color) {
  auto* t = Place("Label", x, y)->AddComponent<engine::TextMesh>();
  t->text = text;
  t->color = color;
  t->fontSize = 32;
  t->characterSize = pixels / pixelsPerUnit / (32 * 0.1f);
}

// Sizes the view so content of this size (world units on screen) fits between topPixels
// under the top edge (the title band and any column headings) and the key help at the
// bottom, with labelPixels of room on the left for the row labels. Returns the top of the
// content, in world units up from the middle of the view.
float GalleryController::FitCamera(float width, float height, float labelPixels, float topPixels) {
  float usable = 1 - (topPixels + kFooterPixels) / kReferenceHeight;
  float labelShare = labelPixels / kReferenceHeight;  // of 2S, the view's height
  float size = std::max({height / (2 * usable), width / (2 * (Aspect() * 0.96f - labelShare)), 1.0f});
  if (camera) camera->orthographicSize = size;
  pixelsPerUnit = kReferenceHeight / (2 * size);
  return size - topPixels / pixelsPerUnit;
}

void GalleryController::ShowAnimations(const GalleryPage& p) {
  std::vector<SpriteManager::AnimSetPtr> sets;
  // How far the figures reach above and below their feet (a tank's pivot is its middle).
  float maxW = 0.3f, above = 0.3f, below = 0;
  for (const std::string& key : p.items) {
    SpriteManager::AnimSetPtr set = sprites ? sprites->FindSprites(key) : nullptr;
    sets.push_back(set);
    if (!set) continue;
    for (const auto& list : *set)
      for (const engine::Sprite* s : list)
        if (s) {
          float h = s->rect.height / s->pixelsPerUnit;
          maxW = std::max(maxW, s->rect.width / s->pixelsPerUnit);
          above = std::max(above, h * (1 - s->pivot.y));
          below = std::max(below, h * s->pivot.y);
        }
  }
  const int rows = static_cast<int>(p.items.size());
  const float gap = 0.06f * (above + below) + 0.08f;  // room for the shadow under the feet
  const float cellW = maxW * 1.08f + 0.08f, cellH = above + below + gap;
  const float labelPixels = 190;
  const float top = FitCamera(8 * cellW, rows * cellH, labelPixels, kTitlePixels + 26);
  const float halfH = camera ? camera->orthographicSize : 4;
  const float halfW = halfH * Aspect();
  const float left = -halfW + labelPixels / pixelsPerUnit;
  const float gridW = 8 * cellW;
  const float x0 = left + std::max(0.0f, (2 * halfW - labelPixels / pixelsPerUnit - gridW) / 2);
  for (int d = 0; d < 8; ++d)
    Label(std::to_string(d * 45) + "\xC2\xB0", x0 + (d + 0.5f) * cellW, top + 12 / pixelsPerUnit, 15, kHeader);
  for (int r = 0; r < rows; ++r) {
    float feet = top - r * cellH - above;
    Label(p.items[static_cast<size_t>(r)], -halfW + labelPixels / pixelsPerUnit / 2, feet + (above - below) / 2, 17, kLabel);
    const auto& set = sets[static_cast<size_t>(r)];
    if (!set) continue;
    for (int d = 0; d < 8 && d < static_cast<int>(set->size()); ++d) {
      GameObject* o = Place(p.items[static_cast<size_t>(r)], x0 + (d + 0.5f) * cellW, feet);
      auto* sr = o->AddComponent<engine::SpriteRenderer>();
      const auto& frames = (*set)[static_cast<size_t>(d)];
      sr->sprite = frames.empty() ? nullptr : frames.front();
      cells.push_back({sr, set, d});
      ++shown;
    }
  }
}

void GalleryController::ShowBuildings(const GalleryPage& p) {
  // A row is as tall as the tallest model; the ground point sits high enough in it that the
  // front corner of a 3 x 3 footprint stays in the row.
  const float cellW = 2.5f, cellH = 2.3f, groundRoom = 0.85f, labelPixels = 200;
  const float top = FitCamera(3 * cellW, static_cast<float>(p.items.size()) * cellH, labelPixels, kTitlePixels + 30);
  const float halfH = camera ? camera->orthographicSize : 4, halfW = halfH * Aspect();
  const float x0 = -halfW + labelPixels / pixelsPerUnit +
                   std::max(0.0f, (2 * halfW - labelPixels / pixelsPerUnit - 3 * cellW) / 2);
  for (int level = 1; level <= 3; ++level)
    Label("Level " + std::to_string(level), x0 + (level - 0.5f) * cellW, top + 6 / pixelsPerUnit, 16, kHeader);
  for (size_t b = 0; b < p.items.size(); ++b) {
    const GameObject* model = engine::AssetPacks::LoadAsset("gallery", p.items[b]);
    float ground = top - (static_cast<float>(b) + 1) * cellH + groundRoom;
    Label(p.items[b], -halfW + labelPixels / pixelsPerUnit / 2, ground + 0.3f, 17, kLabel);
    if (!model) continue;
    bool levelled = model->transform().Find("Level1") != nullptr;
    for (int level = 1; level <= 3; ++level) {
      GameObject* holder = Place(p.items[b], x0 + (level - 0.5f) * cellW, ground);
      // Buildings stand square to the world grid, as in the game.
      holder->transform().localRotation = engine::Quaternion::Euler(0, -135, 0);
      GameObject* copy = engine::Runtime::Get().Instantiate(*model, holder, false);
      if (levelled) {
        for (engine::Transform* child : copy->transform().Children())
          child->gameObject()->SetActive(child->gameObject()->name == "Level" + std::to_string(level));
      } else {
        // One model for every level: the higher levels add their trim (a band, a roof cap).
        std::vector<engine::MeshRenderer*> boxes;
        copy->GetComponentsInChildren(boxes, true);
        for (auto* m : boxes) m->look = std::max(m->look, level - 1);
      }
      ++shown;
    }
  }
}

void GalleryController::ShowEffects(const GalleryPage& p) {
  // Cells as large as the page's largest effect reaches over its life (a page with a nuclear
  // blast holds it alone), the label under each; the view fits them under the title.
  const int columns = p.items.size() > 1 ? 2 : 1;
  const float labelRoom = 0.5f;
  std::vector<GalleryPages::Extent> reach;
  float cellW = GalleryPages::kEffectCellWidth, cellH = GalleryPages::kEffectCellHeight;
  for (const std::string& item : p.items) {
    const GameObject* effect = engine::AssetPacks::LoadAsset("effects", item);
    reach.push_back(effect ? GalleryPages::EffectExtent(*effect) : GalleryPages::Extent{});
    cellW = std::max(cellW, 2 * std::max(reach.back().left, reach.back().right) * 1.05f);
    cellH = std::max(cellH, reach.back().Height() + labelRoom);
  }
  int rows = (static_cast<int>(p.items.size()) + columns - 1) / columns;
  const float top = FitCamera(columns * cellW, rows * cellH, 0, kTitlePixels + 8);
  for (size_t i = 0; i < p.items.size(); ++i) {
    int c = static_cast<int>(i) % columns, r = static_cast<int>(i) / columns;
    float x = (c - (columns - 1) / 2.0f) * cellW, bottom = top - (r + 1) * cellH;
    // The effect's whole reach in the middle of the room above its label.
    float origin = bottom + labelRoom + (cellH - labelRoom - reach[i].Height()) / 2 + reach[i].down;
    Label(p.items[i], x, bottom + labelRoom * 0.45f, 16, kLabel);
    const GameObject* effect = engine::AssetPacks::LoadAsset("effects", p.items[i]);
    if (!effect) continue;
    GameObject* holder = Place(p.items[i], x, origin);
    GameObject* copy = engine::Runtime::Get().Instantiate(*effect, holder, false);
    // Beams are aimed by their shooter in the game; here they cross the cell.
    std::vector<engine::LineRenderer*> lines;
    copy->GetComponentsInChildren(lines, true);
    Vector3 a = holder->transform().TransformPoint({-cellW * 0.4f, 0.5f, 0});
    Vector3 b = holder->transform().TransformPoint({cellW * 0.4f, 0.1f, 0});
    for (auto* line : lines)
      if (line->positionCount() < 2) line->positions = {a, b};
    effects.emplace_back(copy);
    ++shown;
  }
  replayInterval = ReplaySeconds();
}

void GalleryController::ShowIcons(const GalleryPage& p) {
  FitCamera(10, 6, 0, kTitlePixels);
  if (!overlay) return;
  const int columns = 14;
  const float cell = 84, icon = 60;
  int rows = (static_cast<int>(p.items.size()) + columns - 1) / columns;
  float width = columns * cell, top = (rows * (cell + 12)) / 2 - 10;
  auto* panel = Widget("IconPanel", overlay.get(), {0.5f, 0.5f}, {0.5f, 0.5f}, {width + 24, rows * (cell + 12) + 24}, {0, -10});
  auto* back = panel->gameObject()->AddComponent<engine::Image>();
  back->color = {0.06f, 0.07f, 0.09f, 0.72f};
  back->raycastTarget = false;
  for (size_t i = 0; i < p.items.size(); ++i) {
    const std::string& item = p.items[i];
    size_t slash = item.find('/');
    int c = static_cast<int>(i) % columns, r = static_cast<int>(i) / columns;
    Vector2 at{-width / 2 + (c + 0.5f) * cell, top - r * (cell + 12) - icon / 2};
    auto* rt = Widget(item, overlay.get(), {0.5f, 0.5f}, {0.5f, 0.5f}, {icon, icon}, at);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->spritePack = "gui";
    image->spriteSheet = item.substr(0, slash);
    image->spriteName = item.substr(slash + 1);
    image->raycastTarget = false;
    auto* label = AddText(Widget("Name", overlay.get(), {0.5f, 0.5f}, {0.5f, 1}, {cell - 2, 30}, {at.x, at.y - icon / 2 - 1}),
                          item.substr(slash + 1), 11, engine::TextAnchor::UpperCenter, kLabel);
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 8;
    label->resizeTextMaxSize = 11;
    ++shown;
  }
}

void GalleryController::CheckBands(const GalleryPage& p) {
  if (!camera || !root) return;
  // Heights up the screen, in world units from the middle of the view (the camera's own y).
  const engine::Transform& eye = camera->transform();
  auto up = [&eye](Vector3 world) { return eye.InverseTransformPoint(world).y; };
  const float half = camera->orthographicSize;
  const float ceiling = half - (kTitlePixels - 8) / pixelsPerUnit;  // the title band's lower edge
  const float floor = -half + 32 / pixelsPerUnit;                    // the key help's upper edge
  auto check = [&](const std::string& name, float low, float high) {
    std::string entry = p.title + ": " + name;
    if ((high > ceiling || low < floor) && (overlapping.empty() || overlapping.back() != entry))
      overlapping.push_back(entry);
  };
  std::vector<engine::MeshRenderer*> boxes;
  root->GetComponentsInChildren(boxes, true);
  for (const Cell& c : cells) {
    float feet = up(c.renderer->transform().position());
    for (const engine::Sprite* s : (*c.set)[static_cast<size_t>(c.direction)]) {
      if (!s) continue;
      float h = s->rect.height / s->pixelsPerUnit;
      check(c.renderer->gameObject()->name, feet - h * s->pivot.y, feet + h * (1 - s->pivot.y));
    }
  }
  for (const engine::MeshRenderer* m : boxes) {
    if (!m->gameObject()->activeInHierarchy()) continue;
    float low = 1e9f, high = -1e9f;
    for (int corner = 0; corner < 8; ++corner) {
      Vector3 local = m->center + Vector3{(corner & 1 ? 0.5f : -0.5f) * m->size.x, (corner & 2 ? 0.5f : -0.5f) * m->size.y,
                                          (corner & 4 ? 0.5f : -0.5f) * m->size.z};
      float y = up(m->transform().TransformPoint(local));
      low = std::min(low, y), high = std::max(high, y);
    }
    check(m->gameObject()->name, low, high);
  }
  for (const auto& e : effects)
    if (const GameObject* o = e.get()) {
      GalleryPages::Extent reach = GalleryPages::EffectExtent(*o);
      float at = up(o->transform().position());
      check(o->name, at - reach.down, at + reach.up);
    }
}

float GalleryController::ReplaySeconds() const {
  // Every effect on the page plays out (a nuclear blast takes seconds) before the next round.
  float longest = 0;
  for (const auto& e : effects)
    if (const GameObject* o = e.get())
      if (const auto* effect = o->GetComponent<GameEffect>()) longest = std::max(longest, effect->LifeTime);
  return std::max(kReplaySeconds, longest + 0.4f);
}

void GalleryController::Replay() {
  ++replayCount;
  for (auto& e : effects)
    if (GameObject* o = e.get()) {
      o->SetActive(false);
      o->SetActive(true);
    }
}

void GalleryController::Update() {
  using engine::Input;
  using engine::KeyCode;
  if (Input::GetKeyDown(KeyCode::Escape)) {
    engine::Application::Quit();
    return;
  }
  if (Input::GetKeyDown(KeyCode::RightArrow) || Input::GetKeyDown(KeyCode::Space) ||
      Input::GetKeyDown(KeyCode::PageDown))
    Turn(1);
  else if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::PageUp))
    Turn(-1);

  float dt = engine::Time::deltaTime();
  clock += dt;
  int frame = static_cast<int>(clock * kFramesPerSecond);
  for (const Cell& c : cells) {
    const auto& frames = (*c.set)[static_cast<size_t>(c.direction)];
    if (!frames.empty()) c.renderer->sprite = frames[static_cast<size_t>(frame) % frames.size()];
  }
  // The game's per-frame look step for each effect; the page itself replays them, so the
  // pool's lifetime and placement updates are left out.
  for (auto& e : effects)
    if (GameObject* o = e.get())
      if (auto* effect = o->GetComponent<GameEffect>(); effect && o->activeSelf()) effect->StepLooks(dt);
  replayTimer += dt;
  if (replayTimer >= replayInterval) {
    replayTimer = 0;
    Replay();
  }
}
