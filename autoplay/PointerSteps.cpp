#include "autoplay/PointerSteps.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "actors/GameActor.h"
#include "engine/Camera.h"
#include "engine/CameraMath.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Screen.h"
#include "input/GameState.h"
#include "input/PointerInput.h"
#include "ui/ClickTargets.h"

namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;
using Result = PointerSteps::Result;

// A drag must pass this many pixels before the input state takes it for one (its threshold
// is two half pixels).
constexpr float kDragStartPixels = 6;
// The input state ignores a pan step beyond 150 half pixels; steps stay well inside.
constexpr float kPanStepPixels = 120;

void PointerTo(Vector2 p) { Input::SetMousePosition(p); }

const GameActor* ActorOf(engine::GameObject* o) {
  for (; o; o = o->parent())
    if (const GameActor* a = o->GetComponent<GameActor>()) return a;
  return nullptr;
}

bool HitsActor(Vector2 screen) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(engine::ScreenPointToRay(*camera, screen), 10000))
    for (engine::GameObject* o = hit.gameObject(); o; o = o->parent())
      if (o->GetComponent<GameActor>()) return true;
  return false;
}

}  // namespace

bool PointerSteps::Run() {
  // Steps that end at once (bookkeeping, checks) let the next one act in the same frame;
  // a step that touched the input ends the frame's work.
  for (int guard = 0; guard < 64 && !steps.empty(); ++guard) {
    Step step = steps.front();
    steps.pop_front();
    Result r = step();
    if (r == Result::Fail) {
      steps.clear();
      return false;
    }
    if (r == Result::Wait) {
      steps.push_front(std::move(step));
      return true;
    }
    if (r == Result::Acted) return true;
  }
  return true;
}

void PointerSteps::Insert(std::vector<Step> first) {
  for (auto it = first.rbegin(); it != first.rend(); ++it) steps.push_front(std::move(*it));
}

std::optional<Vector2> PointerSteps::OnScreen(Vector3 ground) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  Vector3 s = engine::WorldToScreenPoint(*camera, ground);
  return Vector2{s.x, s.y};
}

std::optional<Vector3> PointerSteps::GroundAt(Vector2 screen) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  auto hit = engine::Physics::Raycast(engine::ScreenPointToRay(*camera, screen), 10000, engine::Physics::kGroundMask);
  if (!hit) return std::nullopt;
  return hit->point;
}

bool PointerSteps::FreeToPress(Vector2 s, bool actorsToo) {
  float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  if (s.x < 2 || s.y < 2 || s.x > w - 2 || s.y > h - 2) return false;
  if (PointerInput::IsPointerOverUIObject(s)) return false;
  return actorsToo || !HitsActor(s);
}

PointerSteps::Step PointerSteps::Click(const std::string& path, int frames) {
  auto left = std::make_shared<int>(frames);
  auto clicked = std::make_shared<bool>(false);
  return [this, path, left, clicked]() {
    // The frame after the click the button is seen up, so the input state lets the press on
    // the interface go before anything else is pressed.
    if (*clicked) return Result::Acted;
    std::optional<Vector2> at = ClickTargets::Centre(path);
    if (!at) {
      if (--*left > 0) return Result::Wait;
      failure = "no widget " + path + " to click";
      return Result::Fail;
    }
    // Down and up in one frame: the interface sees a whole click there.
    PointerTo(*at);
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);
    *clicked = true;
    return Result::Wait;
  };
}

PointerSteps::Step PointerSteps::Tap(Vector3 ground) {
  auto phase = std::make_shared<int>(0);
  auto at = std::make_shared<Vector2>();
  return [this, ground, phase, at]() {
    if (*phase == 0) {
      std::optional<Vector2> s = OnScreen(ground);
      if (!s || !FreeToPress(*s, true)) {
        failure = "the tap's point is not free on the screen";
        return Result::Fail;
      }
      *at = *s;
      PointerTo(*at);
      Input::SetMouseButton(0, true);
      *phase = 1;
      return Result::Wait;
    }
    PointerTo(*at);
    Input::SetMouseButton(0, false);
    return Result::Acted;
  };
}

std::optional<Vector2> PointerSteps::PointOn(const GameActor& actor) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  Vector3 base = const_cast<GameActor&>(actor).transform().position();
  static const float heights[] = {0.3f, 0.15f, 0.5f, 0.05f, 0.8f};
  static const float offsets[] = {0.0f, 0.12f, -0.12f};
  for (float y : heights)
    for (float dx : offsets)
      for (float dz : offsets) {
        Vector3 p{base.x + dx, base.y + y, base.z + dz};
        Vector3 s3 = engine::WorldToScreenPoint(*camera, p);
        Vector2 s{s3.x, s3.y};
        if (!FreeToPress(s, true)) continue;
        auto hit = engine::Physics::Raycast(engine::ScreenPointToRay(*camera, s));
        if (hit && ActorOf(hit->gameObject()) == &actor) return s;
      }
  return std::nullopt;
}

PointerSteps::Step PointerSteps::TapActor(const GameActor* actor) {
  auto phase = std::make_shared<int>(0);
  auto at = std::make_shared<Vector2>();
  engine::Handle<GameActor> target(const_cast<GameActor*>(actor));
  return [this, target, phase, at]() {
    if (*phase == 0) {
      std::optional<Vector2> s = target.get() ? PointOn(*target.get()) : std::nullopt;
      if (!s) {
        failure = "no point on the screen shows the actor first";
        return Result::Fail;
      }
      *at = *s;
      PointerTo(*at);
      Input::SetMouseButton(0, true);
      *phase = 1;
      return Result::Wait;
    }
    PointerTo(*at);
    Input::SetMouseButton(0, false);
    return Result::Acted;
  };
}

PointerSteps::Step PointerSteps::Drag(Vector3 from, Vector3 to) {
  auto phase = std::make_shared<int>(0);
  auto start = std::make_shared<Vector2>();
  return [this, from, to, phase, start]() {
    switch ((*phase)++) {
      case 0: {
        std::optional<Vector2> s = OnScreen(from);
        std::optional<Vector2> e = OnScreen(to);
        if (!s || !e || !FreeToPress(*s, true)) {
          failure = "the drag's start is not free on the screen";
          return Result::Fail;
        }
        *start = *s;
        PointerTo(*s);
        Input::SetMouseButton(0, true);
        return Result::Wait;
      }
      case 1:
        // Past the threshold: the drag is measured from here on.
        PointerTo({start->x + kDragStartPixels, start->y});
        return Result::Wait;
      case 2: {
        // The ground maps to the screen linearly (the camera is orthographic), so the same
        // offset carries the pointer from the moved start to the target.
        std::optional<Vector2> e = OnScreen(to);
        if (!e) return Result::Fail;
        PointerTo({e->x + kDragStartPixels, e->y});
        return Result::Wait;
      }
      default:
        Input::SetMouseButton(0, false);
        return Result::Acted;
    }
  };
}

PointerSteps::Step PointerSteps::Pan(Vector3 ground) {
  // One drag of the ground per call; the step repeats until the point is under the centre
  // or the camera stops at its limits.
  struct PanState {
    int phase = 0;
    int drags = 0;
    Vector2 press, pointer;
    std::vector<Vector2> moves;
  };
  auto st = std::make_shared<PanState>();
  return [this, ground, st]() {
    float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    Vector2 centre{w * 0.5f, h * 0.5f};
    if (st->phase == 0) {
      std::optional<Vector3> now = GroundAt(centre);
      if (!now) return Result::Done;
      float dxw = ground.x - now->x, dzw = ground.z - now->z;
      if (std::abs(dxw) < 0.3f && std::abs(dzw) < 0.3f) return Result::Done;
      if (st->drags++ >= 6) return Result::Done;  // the camera's limits: as near as it goes
      // The input state moves the camera by (dx - dy, 0, dx + dy) * 0.025 * k for a pointer
      // step of (dx, dy) half pixels, k = max(size / 5, 1).
      engine::Camera* camera = engine::Camera::main();
      float k = std::max((camera ? camera->orthographicSize : 5.0f) / 5, 1.0f);
      float c = 0.025f * k;
      float dx = (dxw + dzw) / (2 * c), dy = (dzw - dxw) / (2 * c);  // half pixels
      Vector2 total{dx * 2, dy * 2};                                  // pixels
      // Keep one drag on the screen: at most half a screen each way.
      float scale = std::min({1.0f, (w * 0.45f) / std::max(std::abs(total.x), 1.0f),
                              (h * 0.45f) / std::max(std::abs(total.y), 1.0f)});
      total = {total.x * scale, total.y * scale};
      // Press opposite to the way the pointer goes, on bare ground.
      Vector2 press{centre.x - total.x * 0.5f, centre.y - total.y * 0.5f};
      bool found = false;
      for (int i = 0; i < 25 && !found; ++i) {
        Vector2 p{press.x + static_cast<float>(i % 5 - 2) * 40, press.y + static_cast<float>(i / 5 - 2) * 40};
        if (FreeToPress(p, false) && FreeToPress({p.x + total.x, p.y + total.y}, true)) press = p, found = true;
      }
      if (!found) {
        failure = "no bare ground to drag the camera by";
        return Result::Fail;
      }
      int n = std::max(2, static_cast<int>(std::ceil(std::max(std::abs(total.x), std::abs(total.y)) / kPanStepPixels)));
      st->moves.clear();
      for (int i = 1; i <= n; ++i)
        st->moves.push_back({press.x + total.x * static_cast<float>(i) / static_cast<float>(n),
                             press.y + total.y * static_cast<float>(i) / static_cast<float>(n)});
      st->press = press;
      PointerTo(press);
      Input::SetMouseButton(0, true);
      st->phase = 1;
      return Result::Wait;
    }
    if (st->phase <= static_cast<int>(st->moves.size())) {
      PointerTo(st->moves[static_cast<size_t>(st->phase - 1)]);
      ++st->phase;
      return Result::Wait;
    }
    if (st->phase == static_cast<int>(st->moves.size()) + 1) {
      // One frame held still at the end, so the last step is applied before letting go.
      ++st->phase;
      return Result::Wait;
    }
    Input::SetMouseButton(0, false);
    st->phase = 0;
    return Result::Wait;  // measure again next frame
  };
}

PointerSteps::Step PointerSteps::Key(engine::KeyCode key) {
  auto down = std::make_shared<bool>(false);
  return [key, down]() {
    if (!*down) {
      Input::SetKey(key, true);
      *down = true;
      return Result::Wait;
    }
    Input::SetKey(key, false);
    return Result::Acted;
  };
}

PointerSteps::Step PointerSteps::Scroll(float amount) {
  return [amount]() {
    Input::AddScroll(amount);
    return Result::Acted;
  };
}

PointerSteps::Step PointerSteps::Wheel(Vector2 at, float amount) {
  return [at, amount]() {
    PointerTo(at);
    Input::AddScroll(amount);
    return Result::Acted;
  };
}

PointerSteps::Step PointerSteps::Type(const std::string& text) {
  return [text]() {
    Input::AddText(text);
    return Result::Acted;
  };
}

PointerSteps::Step PointerSteps::Wait(int frames) {
  auto left = std::make_shared<int>(frames);
  return [left]() { return (*left)-- > 0 ? Result::Wait : Result::Done; };
}

PointerSteps::Step PointerSteps::Until(std::function<bool()> test, int frames, std::string what) {
  auto left = std::make_shared<int>(frames);
  return [this, test, left, what]() {
    if (test()) return Result::Done;
    if ((*left)-- > 0) return Result::Wait;
    failure = what;
    return Result::Fail;
  };
}

PointerSteps::Step PointerSteps::Do(std::function<void()> fn) {
  return [fn]() {
    fn();
    return Result::Done;
  };
}

PointerSteps::Step PointerSteps::Check(std::function<bool()> test, std::string what) {
  return [this, test, what]() {
    if (test()) return Result::Done;
    failure = what;
    return Result::Fail;
  };
}
