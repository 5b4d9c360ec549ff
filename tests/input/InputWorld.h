#pragma once
// A small world for the player-input tests: the grid, the game controller with its input
// state, the world camera and the ground as the world scene has them, actors that rays can
// hit, and a pointer that plays one frame per call, as the mouse or the fingers would.
#include <functional>
#include <string>
#include <vector>

#include "actors/PawnWorld.h"
#include "engine/Application.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/CameraMath.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Screen.h"
#include "engine/ui/EventSystem.h"
#include "input/GameState.h"
#include "input/InputLinks.h"
#include "input/SelectionHud.h"

class InputWorld : public PawnWorld {
 protected:
  void SetUp() override {
    PawnWorld::SetUp();
    engine::Screen::SetSize(1280, 720);
    engine::Input::Reset();
    engine::EventSystem::Reset();
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->transform().SetPosition({-32.5f, 46, 32.5f});
    cam->transform().SetEulerAngles({45, 135, 0});
    camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 6;
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->layer = 11;
    auto* box = ground->AddComponent<engine::BoxCollider>();
    box->center = {0, -0.05f, 0};
    box->size = {50, 0.1f, 50};
    controller->mainCamera = cam;
    controller->Init();
    state = dynamic_cast<GameState*>(controller->States().at(0));
    hud = dynamic_cast<SelectionHud*>(state->Hud());
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Application::SetPlatform("Linux");
    PawnWorld::TearDown();
  }

  // A player actor that rays can hit, on tile (x, y).
  GameActor* Unit(int x, int y, nlohmann::json fields = nlohmann::json::object()) {
    nlohmann::json base = {{"hp", 300}, {"isSelectRow", true}, {"selectedName", "Soldier"}};
    base.update(fields);
    GameActor* a = Make<GameActor>("GameActor", base, At(x, y));
    auto* box = a->gameObject()->AddComponent<engine::BoxCollider>();
    box->center = {0, 0.25f, 0};
    box->size = {0.35f, 0.5f, 0.35f};
    return a;
  }

  // Where a tile's centre is on the screen.
  engine::Vector2 Screen(int x, int y) {
    engine::Vector3 p = engine::WorldToScreenPoint(*camera, At(x, y));
    return {p.x, p.y};
  }
  engine::Vector2 Centre() const { return {640, 360}; }
  engine::Vector3 CameraAt() const { return controller->mainCamera->transform().position(); }

  // One frame with the mouse at p and the buttons as given (wheel steps optional).
  static void Mouse(engine::Vector2 p, bool left, bool right = false, float wheel = 0) {
    engine::Input::BeginFrame();
    engine::Input::SetMousePosition(p);
    engine::Input::SetMouseButton(0, left);
    engine::Input::SetMouseButton(1, right);
    if (wheel != 0) engine::Input::AddScroll(wheel);
    rt().Step(1.0f / 30.0f);
  }
  // A press at from, a move to to, and the release there: three frames.
  static void Drag(engine::Vector2 from, engine::Vector2 to) {
    Mouse(from, true);
    Mouse(to, true);
    Mouse(to, false);
  }
  // A press on tile (fx, fy), dragged until the pointer has gone (tx, ty) − (fx, fy) tiles
  // from where the drag started, and released; during() runs while the drag is on.
  void DragTiles(int fx, int fy, int tx, int ty, const std::function<void()>& during = {}) {
    engine::Vector2 press = Screen(fx, fy);
    engine::Vector2 start = press + engine::Vector2(0, 8);  // the press becomes a drag here
    Mouse(press, true);
    Mouse(start, true);
    if (during) during();
    engine::Vector3 from = GroundUnder(start);
    // A tenth of a tile beyond the target, so that whole tiles are counted however the
    // pixels round.
    auto beyond = [](int d) { return d > 0 ? 0.05f : d < 0 ? -0.05f : 0.0f; };
    engine::Vector3 to = from + engine::Vector3((tx - fx) * 0.5f + beyond(tx - fx), 0, (ty - fy) * 0.5f + beyond(ty - fy));
    engine::Vector3 s = engine::WorldToScreenPoint(*camera, to);
    Mouse({s.x, s.y}, true);
    Mouse({s.x, s.y}, false);
  }
  engine::Vector3 GroundUnder(engine::Vector2 screen) {
    auto hit = engine::Physics::Raycast(engine::ScreenPointToRay(*camera, screen), 10000, engine::Physics::kGroundMask);
    return hit ? hit->point : engine::Vector3{};
  }
  static void Tap(engine::Vector2 p) {
    Mouse(p, true);
    Mouse(p, false);
  }
  static void Key(engine::KeyCode key) {
    for (bool down : {true, false}) {
      engine::Input::BeginFrame();
      engine::Input::SetKey(key, down);
      rt().Step(1.0f / 30.0f);
    }
  }
  // One frame with these fingers on the screen (ids 0, 1, ...); phases follow from the last
  // frame: a new finger has begun, a known one has moved.
  void Fingers(std::vector<engine::Vector2> positions) {
    engine::Input::BeginFrame();
    std::vector<engine::Touch> touches;
    for (size_t i = 0; i < positions.size(); ++i) {
      engine::Touch t;
      t.fingerId = static_cast<int>(i);
      t.position = positions[i];
      t.phase = i < fingers ? engine::TouchPhase::Moved : engine::TouchPhase::Began;
      touches.push_back(t);
    }
    fingers = positions.size();
    engine::Input::SetTouches(std::move(touches));
    rt().Step(1.0f / 30.0f);
  }

  engine::Camera* camera = nullptr;
  GameState* state = nullptr;
  SelectionHud* hud = nullptr;
  size_t fingers = 0;
};
