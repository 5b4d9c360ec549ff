/*
 * Draws the field as coloured squares in map fractions and turns a press on the map into a camera
 * move. Each shown update first derives the centre, axes and extent from the grid and the camera;
 * the coordinate conversions and both drawing steps read those fields, so they depend on that step
 * having succeeded. Actor marks are cached and regathered on a timer, while the view outline is
 * computed anew at each redraw and laid over a copy of the cache.
 */
#include "ui/Minimap.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "actors/ActorManager.h"
#include "base/GameSettings.h"
#include "actors/GameActor.h"
#include "actors/GameBuilding.h"
#include "engine/Camera.h"
#include "engine/CameraMath.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "input/GameState.h"
#include "ui/WindowBase.h"
#include "world/WorldManager.h"

namespace {

bool shownOption = true;

// Zombies are counted in squares of this many tiles a side; each square's red grows with them.
constexpr int kDensityTiles = 4;
constexpr engine::Color kZombies{0.95f, 0.12f, 0.08f, 1};
constexpr engine::Color kUnits{0.35f, 0.9f, 1.0f, 1};
constexpr engine::Color kBuildings{0.55f, 0.68f, 0.95f, 1};
constexpr engine::Color kCommandCenter{1.0f, 0.82f, 0.2f, 1};
constexpr engine::Color kView{1, 1, 1, 0.9f};
constexpr engine::Color kOutlineColour{0, 0, 0, 1};
constexpr float kOutline = 0.45f;  // world units round a mark
// The view's outline, as a share of the map's side.
constexpr float kLine = 0.012f;

// A vector with almost no ground part comes back empty instead of being divided by a near-zero
// length; Geometry tests for that.
engine::Vector3 Flat(engine::Vector3 v) {
  v.y = 0;
  float m = v.Magnitude();
  return m > 1e-5f ? v * (1 / m) : engine::Vector3{};
}

float Dot(engine::Vector3 a, engine::Vector3 b) { return a.x * b.x + a.z * b.z; }

// Where a ray meets the ground (y = 0); false when it runs along or away from it.
bool Ground(const engine::Ray& ray, engine::Vector3& at) {
  // The threshold also keeps the division below from blowing up. From height 10 with direction y
  // -0.5 the ground lies 20 along the ray.
  if (ray.direction.y > -1e-5f) return false;
  at = ray.GetPoint(-ray.origin.y / ray.direction.y);
  return true;
}

engine::Vector2 PointerPosition() {
  if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
  return engine::Input::mousePosition();
}

// The root counts as within itself, and a null object gives false, so no press means no drag.
bool Within(const engine::GameObject* o, const engine::GameObject* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

engine::Block Square(engine::Vector2 c, float side, engine::Color color) {
  return {{c.x - side / 2, c.y - side / 2, side, side}, color};
}

}  // namespace

void Minimap::SetShown(bool shown) { shownOption = shown; }
bool Minimap::Shown() { return shownOption; }

// When either child is not found, no click listener is added, and Update returns early because it
// tests both pointers.
void Minimap::Awake() {
  engine::Transform* t = WindowBase::FindChildByTreePath(&transform(), {"Minimap"});
  map = t ? t->gameObject() : nullptr;
  engine::Transform* m = map ? WindowBase::FindChildByTreePath(&map->transform(), {"Marks"}) : nullptr;
  marks = m ? m->gameObject()->GetComponent<engine::BlockSet>() : nullptr;
  if (!map || !marks) {
    engine::Debug::LogError("Minimap: the window has no \"Minimap\" with its \"Marks\"");
    return;
  }
  if (auto* button = map->GetComponent<engine::Button>())
    button->onClick.AddListener([this] { MoveCameraTo(PointerPosition()); });
}

bool Minimap::BigEnough() const {
  auto* rt = map ? map->GetComponent<engine::RectTransform>() : nullptr;
  const engine::Canvas* canvas = map ? engine::Canvas::Of(map) : nullptr;
  if (!rt || !canvas) return false;
  return std::min(rt->sizeDelta.x, rt->sizeDelta.y) * canvas->ScaleFactor() >= kMinPixels;
}

bool Minimap::Visible() const { return map && map->activeSelf(); }

// A false return can leave the axes already overwritten, so the map conversions must not be used
// after it.
bool Minimap::Geometry() {
  const WorldManager* world = WorldManager::WorldMgr;
  engine::Camera* camera = engine::Camera::main();
  if (!world || !camera) return false;
  engine::CameraView view = engine::CameraView::Of(*camera);
  // The map turns with the camera: its right is the screen's right, its up the screen's up.
  right = Flat(view.right);
  up = Flat(view.up);
  // A camera looking level has an up vector that flattens to nothing, which leaves the map without
  // a heading.
  if (right.SqrMagnitude() == 0 || up.SqrMagnitude() == 0) return false;
  // The field's edges: half a tile beyond the outer tiles' centres.
  engine::Vector3 low = world->GetCenterPosition(0, 0), high = world->GetCenterPosition(world->TileXCount() - 1, world->TileYCount() - 1);
  centre = {(low.x + high.x) / 2, 0, (low.z + high.z) / 2};
  // With outer centres at 0 and 49.5, hx is 24.75 + 0.25 = 25.
  float hx = (high.x - low.x) / 2 + 0.25f, hz = (high.z - low.z) / 2 + 0.25f;
  extent = 0;
  // The furthest reach of the corners along either axis becomes the half side, so the whole field
  // fits at any heading. A field with hx = hz = 25 needs 25 when aligned and about 35.4 when
  // turned by 45 degrees.
  for (engine::Vector3 corner : {engine::Vector3{hx, 0, hz}, {-hx, 0, hz}, {hx, 0, -hz}, {-hx, 0, -hz}})
    extent = std::max({extent, std::abs(Dot(corner, right)), std::abs(Dot(corner, up))});
  return extent > 0;
}

engine::Vector2 Minimap::ToMap(engine::Vector3 ground) const {
  engine::Vector3 d = ground - centre;
  return {0.5f + Dot(d, right) / (2 * extent), 0.5f + Dot(d, up) / (2 * extent)};
}

engine::Vector3 Minimap::ToGround(engine::Vector2 f) const {
  return centre + right * ((f.x - 0.5f) * 2 * extent) + up * ((f.y - 0.5f) * 2 * extent);
}

void Minimap::MoveCameraTo(engine::Vector2 screenPoint) {
  engine::Camera* camera = engine::Camera::main();
  // Geometry runs again here because a click or another caller can arrive outside Update, when the
  // stored axes may be stale.
  if (!Visible() || !marks || !camera || !Geometry()) return;
  engine::Rect r = engine::RectTransform::ScreenRectOf(marks->gameObject());
  if (r.width <= 0 || r.height <= 0) return;
  engine::Vector2 f{(screenPoint.x - r.x) / r.width, (screenPoint.y - r.y) / r.height};
  // A near miss of up to 5% is pulled to the edge below, so 1.03 becomes 1, while 1.08 is ignored.
  if (f.x < -0.05f || f.y < -0.05f || f.x > 1.05f || f.y > 1.05f) return;  // the frame's edge
  f = {std::clamp(f.x, 0.0f, 1.0f), std::clamp(f.y, 0.0f, 1.0f)};
  engine::Vector3 looked;
  // The camera stands away from the ground point it looks at, so it is shifted by target minus
  // looked, which keeps its height and angle. With camera z 5, looked z 15 and target z 40, it
  // goes to z 30 if the limits allow.
  if (!Ground(engine::CameraView::Of(*camera).ViewportPointToRay({0.5f, 0.5f}), looked)) return;
  engine::Vector3 target = ToGround(f);
  engine::Transform& t = camera->transform();
  engine::Vector3 p = t.position();
  // The same limits a pan keeps to.
  p.x = std::clamp(p.x + target.x - looked.x, GameState::kMinCameraX, GameState::kMaxCameraX);
  p.z = std::clamp(p.z + target.z - looked.z, GameState::kMinCameraZ, GameState::kMaxCameraZ);
  t.SetPosition(p);
}

void Minimap::GatherActors() {
  actorMarks.clear();
  const ActorManager* actors = ActorManager::Instance();
  if (!actors) return;
  const float unit = 1 / (2 * extent);  // one world unit on the map
  std::unordered_map<int, int> density;
  std::vector<engine::Block> player;
  const bool outlined = GameSettings::Current().ColourBlind();
  const float binUnits = kDensityTiles * 0.5f;
  for (const GameActor* a : actors->activeActors) {
    if (!a || a->CurrHP() <= 0 || !a->gameObject()->activeInHierarchy()) continue;
    engine::Vector3 at = a->gameObject()->transform().position();
    if (a->ActorType() == ActorType::Enemy) {
      // Floor rather than a plain cast: truncation would put -0.5 and 0.5 in the same square and
      // make those round the centre double width.
      int bx = static_cast<int>(std::floor((at.x - centre.x) / binUnits)), bz = static_cast<int>(std::floor((at.z - centre.z) / binUnits));
      // Packs both indices into one key; the offset keeps them non-negative, so division and
      // remainder recover them. For bx 2 and bz -3 the key is 1002 * 2048 + 997. This holds while
      // bz + 1000 stays within 0 to 2047.
      ++density[(bx + 1000) * 2048 + (bz + 1000)];
    } else if (a->ActorType() == ActorType::Player && !a->IsReserveActor) {
      // The match rests on the English name; changing it would give this actor an ordinary mark.
      bool cc = a->ActorName(LanguageKey::English) == "Command Center";
      bool building = dynamic_cast<const GameBuilding*>(a) != nullptr;
      float side = (cc ? 2.6f : building ? 1.6f : 1.3f) * unit;
      // With the colour-blind palette the player's marks are outlined in black, so that the
      // sides differ by more than colour.
      if (outlined) player.push_back(Square(ToMap(at), side + 2 * kOutline * unit, kOutlineColour));
      player.push_back(Square(ToMap(at), side, cc ? kCommandCenter : building ? kBuildings : kUnits));
    }
  }
  // The zombies under the player's marks would hide them: red first.
  for (const auto& [key, count] : density) {
    int bx = key / 2048 - 1000, bz = key % 2048 - 1000;
    engine::Vector3 c{centre.x + (bx + 0.5f) * binUnits, 0, centre.z + (bz + 0.5f) * binUnits};
    engine::Color red = kZombies;
    // One zombie gives an alpha of 0.42, five give 0.9, and from six on it stays at 0.95.
    red.a = std::min(0.95f, 0.3f + 0.12f * static_cast<float>(count));
    actorMarks.push_back(Square(ToMap(c), binUnits * 1.15f * unit, red));
  }
  actorMarks.insert(actorMarks.end(), player.begin(), player.end());
}

// The outline is the upright box round the four ground points, not their exact shape. If one
// corner's ray misses the ground, no outline is added.
void Minimap::AddView() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::CameraView view = engine::CameraView::Of(*camera);
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (engine::Vector2 corner : {engine::Vector2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    engine::Vector3 at;
    if (!Ground(view.ViewportPointToRay(corner), at)) return;
    engine::Vector2 f = ToMap(at);
    x0 = std::min(x0, f.x), y0 = std::min(y0, f.y), x1 = std::max(x1, f.x), y1 = std::max(y1, f.y);
  }
  std::vector<engine::Block>& b = marks->blocks;
  b.push_back({{x0, y0, x1 - x0, kLine}, kView});
  b.push_back({{x0, y1 - kLine, x1 - x0, kLine}, kView});
  b.push_back({{x0, y0, kLine, y1 - y0}, kView});
  b.push_back({{x1 - kLine, y0, kLine, y1 - y0}, kView});
}

// Only fills the timer; the gathering itself happens in the next Update that shows the map.
void Minimap::Refresh() { sinceRefresh = kRefreshSeconds; }

const std::vector<engine::Block>& Minimap::Marks() const {
  static const std::vector<engine::Block> none;
  return marks ? marks->blocks : none;
}

void Minimap::Update() {
  if (!map || !marks) return;
  // Geometry comes last, so it runs only if the other tests pass, and a true result means the axes
  // are fresh for the steps below.
  bool show = shownOption && BigEnough() && Geometry();
  if (map->activeSelf() != show) map->SetActive(show);
  if (!show) {
    following = false;
    return;
  }
  // A press that went down on the map drags the view with it until it is let go.
  following = Within(engine::EventSystem::PressedObject(), map);
  // Moving before the redraw lets the outline show the camera's new place in the same frame.
  if (following) MoveCameraTo(PointerPosition());
  sinceRefresh += engine::Time::deltaTime();
  bool gather = sinceRefresh >= kRefreshSeconds;
  if (gather) sinceRefresh = 0;
  Redraw(gather);
}

void Minimap::Redraw(bool gatherActors) {
  if (!marks) return;
  if (gatherActors) GatherActors();
  // Assigning the cache discards the previous outline; without this, AddView would pile up four
  // more blocks at each redraw.
  marks->blocks = actorMarks;
  AddView();
}
