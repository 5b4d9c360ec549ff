// The world camera's projection and the ray casts the input and the HUD rely on.
#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/CameraMath.h"
#include "engine/Physics.h"
#include "engine/Screen.h"
#include "support/EngineTest.h"

using engine::Vector2;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// The game's camera: above the base, looking down at 45 degrees, turned so that a pan moves
// along the screen's axes.
class CameraMathTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetSize(1280, 720);
    auto* go = engine::GameObject::Create("MainCamera");
    go->transform().localPosition = {-35, 51, 35};
    go->transform().localRotation = engine::Quaternion::Euler(45, 135, 0);
    camera = go->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
  }
  void TearDown() override {
    engine::Screen::SetSize(1280, 720);
    EngineTest::TearDown();
  }
  engine::BoxCollider* Box(const char* name, Vector3 pos, Vector3 size, int layer) {
    auto* go = engine::GameObject::Create(name);
    go->transform().localPosition = pos;
    go->layer = layer;
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = size;
    return box;
  }
  engine::BoxCollider* Ground() { return Box("Ground", {0, -0.05f, 0}, {100, 0.1f, 100}, 11); }
  engine::Ray RayAt(Vector3 world) {
    Vector3 s = engine::WorldToScreenPoint(*camera, world);
    return engine::ScreenPointToRay(*camera, {s.x, s.y});
  }
  engine::Camera* camera = nullptr;
};

TEST_F(CameraMathTest, LooksAtTheBaseFromTheHomePosition) {
  // The home position (-35, 51, 35) looks at the centre of the map: 51 down at 45 degrees is
  // 51 across, half of it along each of x and -z.
  Ground();
  auto hit = engine::Physics::Raycast(engine::ViewportPointToRay(*camera, {0.5f, 0.5f}), 10000, 2048);
  ASSERT_TRUE(hit);
  const float along = 51 * 0.5f / 0.70710678f - 35;
  ExpectNear(hit->point, {along, 0, -along}, 1e-3f);
  Vector3 s = engine::WorldToScreenPoint(*camera, hit->point);
  EXPECT_NEAR(s.x, 640, 0.01f);
  EXPECT_NEAR(s.y, 360, 0.01f);
  EXPECT_NEAR(s.z, hit->distance + camera->nearClipPlane, 0.01f);
  Vector3 v = engine::WorldToViewportPoint(*camera, hit->point);
  EXPECT_NEAR(v.x, 0.5f, 1e-4f);
  EXPECT_NEAR(v.y, 0.5f, 1e-4f);
}

TEST_F(CameraMathTest, ScreenAndWorldPointsRoundTrip) {
  for (Vector3 s : {Vector3{0, 0, 10}, Vector3{1280, 720, 50}, Vector3{123.5f, 600, 72}, Vector3{-40, 900, 1}}) {
    Vector3 back = engine::WorldToScreenPoint(*camera, engine::ScreenToWorldPoint(*camera, s));
    ExpectNear(back, s, 2e-3f);
  }
  // The orthographic size is half the view's height in world units.
  auto view = engine::CameraView::Of(*camera);
  EXPECT_FLOAT_EQ(view.PixelsPerUnit(), 72);
  Vector3 a = engine::WorldToScreenPoint(*camera, {0, 0, 0});
  Vector3 b = engine::WorldToScreenPoint(*camera, view.up * 5);
  EXPECT_NEAR(b.y - a.y, 360, 1e-3f);
  EXPECT_NEAR(b.x - a.x, 0, 1e-3f);
}

TEST_F(CameraMathTest, ThePanFormulaMovesAlongTheScreenAxes) {
  // Pan: the camera moves by (dx - dy, 0, dx + dy) for a pointer step (dx, dy). A point on the
  // ground then moves only across for a sideways drag and only up or down for a vertical one,
  // and follows the pointer.
  const Vector3 p{2, 0, 3};
  struct Case {
    float dx, dy;
  };
  for (Case c : {Case{10, 0}, Case{-10, 0}, Case{0, 10}, Case{0, -10}}) {
    camera->transform().localPosition = {-35, 51, 35};
    Vector3 before = engine::WorldToScreenPoint(*camera, p);
    camera->transform().localPosition += Vector3{c.dx - c.dy, 0, c.dx + c.dy} * 0.025f;
    Vector3 after = engine::WorldToScreenPoint(*camera, p);
    float mx = after.x - before.x, my = after.y - before.y;
    if (c.dy == 0) {
      EXPECT_NEAR(my, 0, 1e-3f);
      EXPECT_GT(mx * c.dx, 0) << "the ground follows a sideways drag";
    } else {
      EXPECT_NEAR(mx, 0, 1e-3f);
      EXPECT_GT(my * c.dy, 0) << "the ground follows a vertical drag";
    }
  }
}

TEST_F(CameraMathTest, WindowSizeAndZoomChangeTheScale) {
  engine::Screen::SetSize(640, 480);
  camera->orthographicSize = 12;
  auto view = engine::CameraView::Of(*camera);
  EXPECT_FLOAT_EQ(view.PixelsPerUnit(), 20);
  EXPECT_FLOAT_EQ(view.halfWidth, 16);
  // A degenerate (minimised) window still gives finite numbers.
  engine::Screen::SetSize(0, 0);
  Vector3 s = engine::WorldToScreenPoint(*camera, {1, 0, 1});
  EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}

TEST_F(CameraMathTest, RaysThroughScreenPointsHitWhatIsDrawnThere) {
  Ground();
  auto* actor = Box("Actor", {3, 0.5f, 4}, {0.5f, 1, 0.5f}, 0);
  engine::Ray ray = RayAt({3, 0.5f, 4});
  ExpectNear(ray.direction, camera->transform().forward());

  auto nearest = engine::Physics::Raycast(ray);
  ASSERT_TRUE(nearest);
  EXPECT_EQ(nearest->collider, actor);
  EXPECT_EQ(nearest->gameObject(), actor->gameObject());
  // Only the ground answers a ground ray, at the ground point under the pointer.
  auto ground = engine::Physics::Raycast(RayAt({-6, 0, 2}), 10000, engine::Physics::kGroundMask);
  ASSERT_TRUE(ground);
  ExpectNear(ground->point, {-6, 0, 2}, 1e-3f);
  ExpectNear(ground->normal, {0, 1, 0});
  EXPECT_EQ(ground->gameObject()->name, "Ground");

  auto all = engine::Physics::RaycastAll(ray, 10000);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider, actor);  // nearest first
  EXPECT_EQ(all[1].gameObject()->name, "Ground");
  EXPECT_LT(all[0].distance, all[1].distance);
  EXPECT_TRUE(engine::Physics::RaycastAll(ray, 10000, 1 << 5).empty());
  // Too short a ray reaches nothing.
  EXPECT_FALSE(engine::Physics::Raycast(ray, all[0].distance * 0.5f));
}

TEST_F(CameraMathTest, InactiveOrDisabledCollidersAreNotHit) {
  auto* actor = Box("Actor", {0, 0.5f, 0}, {1, 1, 1}, 0);
  engine::Ray ray = RayAt({0, 0.5f, 0});
  actor->SetEnabled(false);
  EXPECT_FALSE(engine::Physics::Raycast(ray));
  actor->SetEnabled(true);
  actor->gameObject()->SetActive(false);
  EXPECT_FALSE(engine::Physics::Raycast(ray));
  actor->gameObject()->SetActive(true);
  EXPECT_TRUE(engine::Physics::Raycast(ray));
}

TEST_F(CameraMathTest, BoxesFollowTheirTransform) {
  // A turned, scaled box under a moved parent: the hit lies on its surface.
  auto* parent = engine::GameObject::Create("Holder");
  parent->transform().localPosition = {5, 0, 5};
  auto* go = engine::GameObject::Create("Turret", parent);
  go->transform().localRotation = engine::Quaternion::Euler(0, 45, 0);
  go->transform().localScale = {2, 2, 2};
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->center = {0, 0.25f, 0};
  box->size = {0.5f, 0.5f, 0.5f};
  engine::Ray down{{5, 10, 5}, {0, -1, 0}};
  auto hit = engine::Physics::Intersect(down, *box);
  ASSERT_TRUE(hit);
  ExpectNear(hit->point, {5, 1, 5});  // top at (0.25 + 0.25) * 2
  ExpectNear(hit->normal, {0, 1, 0});
  EXPECT_NEAR(hit->distance, 9, 1e-4f);
  // Beside the turned box: the corner reaches further along the diagonal than the side does.
  EXPECT_TRUE(engine::Physics::Intersect({{5.6f, 10, 5}, {0, -1, 0}}, *box));
  EXPECT_FALSE(engine::Physics::Intersect({{5.6f, 10, 5.6f}, {0, -1, 0}}, *box));
  // Starting inside, or pointing away, misses.
  EXPECT_FALSE(engine::Physics::Intersect({{5, 0.5f, 5}, {0, -1, 0}}, *box));
  EXPECT_FALSE(engine::Physics::Intersect({{5, 10, 5}, {0, 1, 0}}, *box));
}

}  // namespace
