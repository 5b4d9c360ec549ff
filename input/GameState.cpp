#include "input/GameState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/ActorType.h"
#include "actors/GameActor.h"
#include "engine/Camera.h"
#include "engine/CameraMath.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "input/InputLinks.h"
#include "input/PointerInput.h"
#include "world/WorldManager.h"

namespace {

constexpr float kRayDistance = 10000;
// Pointer travel (in half pixels) beyond which a press is a drag, not a tap.
constexpr float kDragStart = 2;
// A pan step larger than this (in half pixels) is a jump of the pointer and moves nothing.
constexpr float kPanJump = 150;

bool HasGroup(const InputHud& hud) { return !hud.multiSelected.empty(); }

bool InGroup(const InputHud& hud, const GameActor* actor) {
  return std::find(hud.multiSelected.begin(), hud.multiSelected.end(), actor) != hud.multiSelected.end();
}

}  // namespace

// ---- setting up -------------------------------------------------------------------------

void GameState::Init(GameController* controller) {
  StateBase::Init(controller);
  const input_links::Links& links = input_links::Current();
  hud = links.hud ? links.hud() : nullptr;
  if (!hud) hud = &ownHud;
  hud->onRow = [this] { OnRow(); };
  hud->onRotation = [this] { OnRotation(); };
  if (engine::Camera* camera = engine::Camera::main()) size = camera->orthographicSize;
  // A press that began before the world ran (on the loading screen) is not the world's: it
  // is let go as a press on the interface is.
  isUIDown = PointerInput::IsPhone() ? PointerInput::FingerCount() > 0 : PointerInput::Held(0) || PointerInput::Held(1);
}

void GameState::SetSize(float value) {
  size = std::clamp(value, kMinSize, kMaxSize);
  if (engine::Camera* camera = engine::Camera::main()) camera->orthographicSize = size;
}

// ---- each frame -------------------------------------------------------------------------

void GameState::Update() {
  if (hud == &ownHud) ownHud.Follow();
  switch (currState) {
    case eGameState::Idle: return Idle();
    case eGameState::CameraMove: return CameraMove();
    case eGameState::UnitMove: return UnitMove();
    case eGameState::ZoomOut: return ZoomOut();
  }
}

void GameState::PollKeys() {
  using engine::Input;
  using engine::KeyCode;
  // One command per frame, when its key comes up.
  if (Input::GetKeyUp(KeyCode::E)) {
    hud->OnRow();
  } else if (Input::GetKeyUp(KeyCode::R)) {
    hud->OnRepair();
  } else if (Input::GetKeyUp(KeyCode::D)) {
    if (const auto& ready = input_links::Current().nuclearReady) ready();
  } else if (Input::GetKeyUp(KeyCode::F)) {
    hud->OnRepairAll();
  }
}

void GameState::PollCameraKeys() {
  using engine::Input;
  using engine::KeyCode;
  // A drawn frame at x2 or x3 runs this once a step: the camera moves by the frame's time.
  float dt = engine::Time::deltaTime() / static_cast<float>(std::max(1, engine::Runtime::Get().StepsPerFrame()));
  float zoom = (Input::GetKey(KeyCode::Minus) ? 1.0f : 0.0f) - (Input::GetKey(KeyCode::Plus) ? 1.0f : 0.0f);
  if (zoom != 0) SetSize(size + zoom * kKeyZoomSpeed * dt);
  float right = (Input::GetKey(KeyCode::RightArrow) ? 1.0f : 0.0f) - (Input::GetKey(KeyCode::LeftArrow) ? 1.0f : 0.0f);
  float up = (Input::GetKey(KeyCode::UpArrow) ? 1.0f : 0.0f) - (Input::GetKey(KeyCode::DownArrow) ? 1.0f : 0.0f);
  if (right == 0 && up == 0) return;
  const input_links::Links& links = input_links::Current();
  engine::GameObject* cameraObject = links.mainCamera ? links.mainCamera() : nullptr;
  if (!cameraObject) return;
  engine::Camera* camera = engine::Camera::main();
  // The view moves the way the key points: the opposite of dragging the ground that way.
  float k = std::max((camera ? camera->orthographicSize : size) / 5, 1.0f) * kKeyPanSpeed * dt;
  engine::Transform& t = cameraObject->transform();
  engine::Vector3 p = t.position();
  p.x = std::clamp(p.x + (-right + up) * k, kMinCameraX, kMaxCameraX);
  p.z = std::clamp(p.z + (-right - up) * k, kMinCameraZ, kMaxCameraZ);
  t.SetPosition(p);
}

void GameState::Idle() {
  bool phone = PointerInput::IsPhone();
  if (!phone) {
    float w = 2 * engine::Input::GetAxis("Mouse ScrollWheel");
    if (w != 0) SetSize(size - w);
    PollCameraKeys();
    PollKeys();
  }
  // A press that began on the interface belongs to it until every finger or button is up.
  if (isUIDown) {
    int n = 0;
    if (phone) {
      n = PointerInput::FingerCount();
    } else {
      if (PointerInput::Held(0)) return;
      n = PointerInput::Held(1) ? 1 : 0;
    }
    if (n == 0) isUIDown = false;
    return;
  }
  if (isDown) return WatchPress(PointerInput::Position());
  if (phone) return StartTouch(PointerInput::Position());
  StartMousePress(PointerInput::Position());
}

void GameState::WatchPress(engine::Vector2 pointer) {
  float dx = (pointer.x - startMousePosition.x) * 0.5f;
  float dy = (pointer.y - startMousePosition.y) * 0.5f;
  if (std::abs(dx) > kDragStart || std::abs(dy) > kDragStart) {
    isDown = false;
    GameActor* target = DragTarget();
    if (!target || target->IsFixed()) {
      currState = eGameState::CameraMove;
      return;
    }
    std::optional<engine::Vector3> ground = GroundPoint(pointer);
    if (!ground) return;
    startMovePosition = *ground;
    GameActor* anchor = HasGroup(*hud) && hud->SelectedActor() ? hud->SelectedActor() : target;
    startTileX = anchor->TileX;
    startTileY = anchor->TileY;
    held.clear();
    if (HasGroup(*hud)) {
      for (GameActor* m : hud->multiSelected) held.emplace_back(m);
    } else if (GameActor* s = hud->SelectedActor()) {
      held.emplace_back(s);
    }
    for (const auto& h : held) h->Stop();
    currState = eGameState::UnitMove;
    return;
  }
  if (PointerInput::Held(0)) return;  // the press goes on
  isDown = false;
  currState = eGameState::Idle;
  // A tap selects what lies under it, unless something is being placed or aimed.
  if (hud->ReservedActor() || hud->IsNeclearAim()) return;
  engine::Camera* camera = engine::Camera::main();
  std::optional<engine::RaycastHit> hit;
  if (camera) hit = engine::Physics::Raycast(engine::ScreenPointToRay(*camera, pointer));
  if (!hit) return;  // nothing under the pointer: the selection stays
  GameActor* actor = ActorOf(hit->gameObject());
  if (actor && actor->ActorType() != ActorType::Player) actor = nullptr;
  if (actor) StartCoroutine(SelectedAction(actor));
  hud->SelectActor(actor);
  hud->multiSelected.clear();
}

void GameState::StartTouch(engine::Vector2 pointer) {
  if (PointerInput::PressedThisFrame() && PointerInput::IsPointerOverUIObject(pointer)) {
    isUIDown = true;
    return;
  }
  int fingers = PointerInput::FingerCount();
  if (fingers == 1) {
    isDown = true;
    startMousePosition = pointer;
  } else if (fingers == 2) {
    oldTouchPositions = {PointerInput::Finger(0), PointerInput::Finger(1)};
    currState = eGameState::ZoomOut;
  }
}

void GameState::StartMousePress(engine::Vector2 pointer) {
  if (PointerInput::PressedThisFrame() && PointerInput::IsPointerOverUIObject(pointer)) {
    isUIDown = true;
  } else if (PointerInput::Held(0)) {
    isDown = true;
    startMousePosition = pointer;
  } else if (PointerInput::PressedThisFrame()) {
    // Down and up inside one frame (a quick click, a touchpad tap): a tap, taken at once.
    isDown = true;
    startMousePosition = pointer;
    WatchPress(pointer);
    return;
  }
  if (PointerInput::Held(1)) {
    oldTouchPositions = {pointer, std::nullopt};
    currState = eGameState::ZoomOut;
  }
}

void GameState::CameraMove() {
  if (PointerInput::IsPhone() && PointerInput::FingerCount() == 2) {
    oldTouchPositions = {PointerInput::Finger(0), PointerInput::Finger(1)};
    currState = eGameState::ZoomOut;
    return;
  }
  if (!PointerInput::Held(0)) {
    currState = eGameState::Idle;
    return;
  }
  engine::Camera* camera = engine::Camera::main();
  float k = std::max((camera ? camera->orthographicSize : size) / 5, 1.0f);
  engine::Vector2 pointer = PointerInput::Position();
  float dx = (pointer.x - startMousePosition.x) * 0.5f;
  float dy = (pointer.y - startMousePosition.y) * 0.5f;
  const input_links::Links& links = input_links::Current();
  engine::GameObject* cameraObject = links.mainCamera ? links.mainCamera() : nullptr;
  if (cameraObject && std::abs(dx) <= kPanJump && std::abs(dy) <= kPanJump) {
    // The camera looks along the diagonal of the grid: a screen axis is a diagonal of it.
    engine::Transform& t = cameraObject->transform();
    engine::Vector3 p = t.position() + engine::Vector3(dx - dy, 0, dx + dy) * (0.025f * k);
    p.x = std::clamp(p.x, kMinCameraX, kMaxCameraX);
    p.z = std::clamp(p.z, kMinCameraZ, kMaxCameraZ);
    t.SetPosition(p);
  }
  startMousePosition = pointer;
}

void GameState::ZoomOut() {
  if (PointerInput::IsPhone()) {
    if (PointerInput::FingerCount() == 2 && oldTouchPositions[0] && oldTouchPositions[1]) {
      engine::Vector2 p0 = PointerInput::Finger(0), p1 = PointerInput::Finger(1);
      engine::Vector2 o0 = *oldTouchPositions[0], o1 = *oldTouchPositions[1];
      // Spreading the fingers zooms in.
      float before = std::abs(o0.x - o1.x) + std::abs(o0.y - o1.y);
      float now = std::abs(p0.x - p1.x) + std::abs(p0.y - p1.y);
      oldTouchPositions = {p0, p1};
      SetSize(size + (before - now) / 50);
      return;
    }
  } else {
    float w = 0.5f * engine::Input::GetAxis("Mouse ScrollWheel");
    if (w > 0) SetSize(size - w);
    if (PointerInput::Held(1)) {
      engine::Vector2 pointer = PointerInput::Position();
      float from = oldTouchPositions[0] ? oldTouchPositions[0]->x : pointer.x;
      oldTouchPositions[0] = pointer;
      SetSize(size + (pointer.x - from) / 100);  // dragging right zooms out
      return;
    }
  }
  currState = eGameState::Idle;
  oldTouchPositions = {};
}

void GameState::UnitMove() {
  GameActor* a = hud->ReservedActor() ? hud->ReservedActor() : hud->SelectedActor();
  if (!PointerInput::Held(0) || !a) {
    for (GameActor* m : hud->multiSelected) m->Play();
    if (GameActor* s = hud->SelectedActor()) s->Play();
    for (const auto& h : held)
      if (GameActor* m = h.get()) m->Play();
    held.clear();
    currState = eGameState::Idle;
    return;
  }
  std::optional<engine::Vector3> ground = GroundPoint(PointerInput::Position());
  WorldManager* world = WorldManager::WorldMgr;
  if (!ground || !world) return;
  // The actor follows the pointer in whole tiles from where the drag began.
  int sx = startTileX + static_cast<int>(2 * (ground->x - startMovePosition.x)) - a->TileX;
  int sy = startTileY + static_cast<int>(2 * (ground->z - startMovePosition.z)) - a->TileY;

  if (HasGroup(*hud)) {
    const std::vector<GameActor*>& group = hud->multiSelected;
    const std::vector<GridActor*> members(group.begin(), group.end());
    for (GameActor* m : group)
      if (m->CurrHP() > 0 && !world->IsAddActor(m, m->TileX + sx, m->TileY + sy, members)) return;
    for (GameActor* m : group)
      if (m->CurrHP() > 0) MoveTo(m, m->TileX + sx, m->TileY + sy);
    return;
  }
  if ((sx == 0 && sy == 0) || !world->IsAddActor(a, a->TileX + sx, a->TileY + sy)) return;
  int tx = a->TileX + sx, ty = a->TileY + sy;
  if (a == hud->ReservedActor()) {
    // Not on the grid until the placement is confirmed.
    a->transform().SetPosition(world->GetCenterPosition(tx, ty));
    a->TileX = tx;
    a->TileY = ty;
  } else {
    MoveTo(a, tx, ty);
  }
}

// ---- rows -------------------------------------------------------------------------------

void GameState::OnRow() {
  GameActor* s = hud->SelectedActor();
  WorldManager* world = WorldManager::WorldMgr;
  if (!s || !world) return;
  std::vector<GameActor*>& group = hud->multiSelected;
  group.clear();
  group.push_back(s);
  const std::string& name = s->SelectedName();
  // The grid's name lookups take the row first, then the column.
  auto like = [&](int x, int y) { return world->IsFindName(name, y, x); };
  int v = 0;
  while (like(s->TileX, s->TileY - 1 - v) || like(s->TileX, s->TileY + 1 + v)) ++v;
  int h = 0;
  while (like(s->TileX - 1 - h, s->TileY) || like(s->TileX + 1 + h, s->TileY)) ++h;
  bool vertical = v > h;
  // Gather outwards from the selected actor, one tile on the positive side and then one on
  // the negative side per pass, each side stopping at its first gap.
  struct Side {
    int sign, step = 1;
    bool open = true;
  };
  Side sides[2] = {{+1}, {-1}};
  while (sides[0].open || sides[1].open) {
    for (Side& side : sides) {
      if (!side.open) continue;
      int x = s->TileX + (vertical ? 0 : side.sign * side.step);
      int y = s->TileY + (vertical ? side.sign * side.step : 0);
      GameActor* found = AsGameActor(world->GetSelectedActor(name, y, x));
      if (!found) {
        side.open = false;
        continue;
      }
      // An actor wider than a tile is met on each tile it covers; it joins once.
      if (!InGroup(*hud, found)) group.push_back(found);
      ++side.step;
    }
  }
  hud->MultiSelectedActor();
}

void GameState::OnRotation() {
  std::vector<GameActor*>& group = hud->multiSelected;
  WorldManager* world = WorldManager::WorldMgr;
  if (group.empty() || !world) return;
  GameActor* pivot = InGroup(*hud, hud->SelectedActor()) ? hud->SelectedActor() : group.front();
  // Mirrored across the diagonal through the pivot: a row turns into a column.
  auto turned = [pivot](const GameActor* m) {
    return std::pair{pivot->TileX + (m->TileY - pivot->TileY), pivot->TileY + (m->TileX - pivot->TileX)};
  };
  // A member that has just died has left the grid and is not put back on it.
  auto turns = [pivot](const GameActor* m) { return m != pivot && m->CurrHP() > 0; };
  const std::vector<GridActor*> members(group.begin(), group.end());
  for (GameActor* m : group) {
    if (!turns(m)) continue;
    auto [x, y] = turned(m);
    if (!world->IsAddActor(m, x, y, members)) return;
  }
  for (GameActor* m : group) {
    if (!turns(m)) continue;
    auto [x, y] = turned(m);
    MoveTo(m, x, y);
  }
  hud->MultiSelectedActor();
}

// ---- helpers ----------------------------------------------------------------------------

GameActor* GameState::DragTarget() const {
  GameActor* reserved = hud->ReservedActor();
  GameActor* selected = hud->SelectedActor();
  engine::Camera* camera = engine::Camera::main();
  if ((!reserved && !selected) || !camera) return nullptr;
  GameActor* target = nullptr;
  engine::Ray ray = engine::ScreenPointToRay(*camera, startMousePosition);
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray, kRayDistance)) {
    GameActor* actor = ActorOf(hit.gameObject());
    if (!actor) continue;
    bool takes = reserved ? actor->IsReserveActor
                          : (HasGroup(*hud) ? InGroup(*hud, actor) : actor == selected);
    if (takes) target = actor;  // a later hit replaces an earlier one
  }
  return target;
}

std::optional<engine::Vector3> GameState::GroundPoint(engine::Vector2 screen) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  auto hit = engine::Physics::Raycast(engine::ScreenPointToRay(*camera, screen), kRayDistance,
                                      engine::Physics::kGroundMask);
  if (!hit) return std::nullopt;
  return hit->point;
}

GameActor* GameState::ActorOf(engine::GameObject* object) {
  // A collider may sit on a child of the actor's object.
  for (; object; object = object->parent())
    if (GameActor* actor = object->GetComponent<GameActor>()) return actor;
  return nullptr;
}

void GameState::MoveTo(GameActor* actor, int tileX, int tileY) {
  actor->transform().SetPosition(WorldManager::WorldMgr->GetCenterPosition(tileX, tileY));
  WorldManager::WorldMgr->AddActor(actor, true);
}

engine::Routine GameState::SelectedAction(engine::Handle<GameActor> actor) {
  float weight = 1, speed = 1;
  while (weight >= 1) {
    float dt = engine::Time::deltaTime();
    weight += speed * dt;
    if (GameActor* a = actor.get()) a->transform().localScale = engine::Vector3(1, 1, 1) * weight;
    speed += dt * -9.8f;
    co_await engine::WaitFrame();
  }
  if (GameActor* a = actor.get()) a->transform().localScale = engine::Vector3(1, 1, 1);
}
