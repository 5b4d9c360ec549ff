// The player's input in a running world: taps and drags, the camera, units dragged tile by
// tile, rows, and the phone's fingers.
#include <cmath>

#include "input/InputWorld.h"
#include "input/PointerInput.h"
#include "engine/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using Mode = GameState::eGameState;

// ---- what "held" and "pressed" mean on each platform ------------------------------------

TEST_F(InputWorld, HeldAndPressedFollowThePlatform) {
  struct Case {
    const char* platform;
    bool left, right;
    int touches;
    bool heldLeft, heldRight, pressed;
  } cases[] = {
      // The desktop reads the mouse; fingers mean nothing there.
      {"Linux", true, false, 0, true, false, true},
      {"Linux", false, true, 0, false, true, false},
      {"Linux", false, false, 1, false, false, false},
      // A phone reads the fingers: exactly one finger is "held" for any button.
      {"Android", false, false, 1, true, true, true},
      {"IPhonePlayer", true, false, 0, false, false, false},
      {"Android", false, false, 2, false, false, true},
  };
  for (const Case& c : cases) {
    engine::Application::SetPlatform(c.platform);
    engine::Input::Reset();
    engine::Input::BeginFrame();
    engine::Input::SetMouseButton(0, c.left);
    engine::Input::SetMouseButton(1, c.right);
    std::vector<engine::Touch> touches;
    for (int i = 0; i < c.touches; ++i) touches.push_back({i, {100.0f * static_cast<float>(i), 50}, {}, engine::TouchPhase::Began});
    engine::Input::SetTouches(touches);
    SCOPED_TRACE(std::string(c.platform) + " touches " + std::to_string(c.touches));
    EXPECT_EQ(PointerInput::Held(0), c.heldLeft);
    EXPECT_EQ(PointerInput::Held(1), c.heldRight);
    EXPECT_EQ(PointerInput::PressedThisFrame(), c.pressed);
  }
  // A finger lifted in this frame no longer touches.
  engine::Application::SetPlatform("Android");
  engine::Input::SetTouches({{0, {10, 10}, {}, engine::TouchPhase::Ended}});
  EXPECT_FALSE(PointerInput::Held(0));
  EXPECT_EQ(PointerInput::FingerCount(), 0);
}

// ---- taps select, drags pan -------------------------------------------------------------

TEST_F(InputWorld, FourPixelsIsATapFivePixelsADrag) {
  GameActor* unit = Unit(50, 50);
  struct Case {
    float moved;
    bool selects, pans;
  } cases[] = {{4, true, false}, {5, false, true}};
  for (const Case& c : cases) {
    hud->SelectActor(nullptr);
    engine::Vector3 before = CameraAt();
    engine::Vector2 p = Screen(50, 50);
    Mouse(p, true);
    Mouse({p.x + c.moved, p.y}, true);
    Mouse({p.x + c.moved, p.y}, true);  // a drag pans from where the press began
    Mouse({p.x + c.moved, p.y}, false);
    SCOPED_TRACE(c.moved);
    EXPECT_EQ(hud->SelectedActor() == unit, c.selects);
    EXPECT_EQ(CameraAt().x != before.x, c.pans);
    EXPECT_EQ(state->CurrState(), Mode::Idle);
  }
}

TEST_F(InputWorld, TapSelectsPlayerActorsOnly) {
  GameActor* unit = Unit(50, 50);
  GameActor* zombie = Unit(52, 50, {{"actorType", 1}});
  struct Case {
    const char* what;
    engine::Vector2 at;
    bool placing, aiming;
    GameActor* selected;  // after the tap, with the unit selected before it
  } cases[] = {
      {"unit", Screen(50, 50), false, false, unit},
      {"zombie", Screen(52, 50), false, false, nullptr},
      {"empty ground", Screen(45, 45), false, false, nullptr},
      {"zombie while placing", Screen(52, 50), true, false, unit},
      {"zombie while aiming", Screen(52, 50), false, true, unit},
  };
  for (const Case& c : cases) {
    hud->SelectActor(unit);
    hud->SetReservedActor(c.placing ? zombie : nullptr);
    hud->SetNeclearAim(c.aiming);
    Tap(c.at);
    EXPECT_EQ(hud->SelectedActor(), c.selected) << c.what;
  }
  EXPECT_TRUE(unit->IsSelected());
  // Off the map the ray meets nothing: the selection stays.
  hud->SetNeclearAim(false);
  controller->mainCamera->transform().SetPosition({-75, 46, 75});
  Tap(Centre());
  EXPECT_EQ(hud->SelectedActor(), unit);
}

TEST_F(InputWorld, APressAndReleaseInsideOneFrameIsATap) {
  GameActor* unit = Unit(50, 50);
  GameActor* other = Unit(46, 50);
  auto quickClick = [](engine::Vector2 p) {
    engine::Input::BeginFrame();
    engine::Input::SetMousePosition(p);
    engine::Input::SetMouseButton(0, true);
    engine::Input::SetMouseButton(0, false);
    rt().Step(1.0f / 30.0f);
  };
  quickClick(Screen(50, 50));
  EXPECT_EQ(hud->SelectedActor(), unit);
  quickClick(Screen(46, 50));
  EXPECT_EQ(hud->SelectedActor(), other);
  // The next press is a press of its own: held over frames, it still selects on release.
  Tap(Screen(50, 50));
  EXPECT_EQ(hud->SelectedActor(), unit);
  // A quick click on bare ground clears the selection, as a slow one does.
  quickClick(Screen(45, 45));
  EXPECT_EQ(hud->SelectedActor(), nullptr);
}

TEST_F(InputWorld, SelectedUnitBouncesAndComesBack) {
  GameActor* unit = Unit(50, 50);
  Tap(Screen(50, 50));
  float biggest = 1;
  for (int i = 0; i < 15; ++i) {
    Mouse(Screen(50, 50), false);
    biggest = std::max(biggest, unit->transform().localScale.x);
  }
  EXPECT_GT(biggest, 1.03f);
  EXPECT_LT(biggest, 1.07f);
  EXPECT_FLOAT_EQ(unit->transform().localScale.x, 1);
}

TEST_F(InputWorld, APressOnTheInterfaceNeitherPansNorSelects) {
  GameActor* unit = Unit(50, 50);
  engine::Vector2 p = Screen(50, 50);
  // A button lying over the unit.
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* button = engine::GameObject::Create("Button", canvas);
  auto* rect = button->AddComponent<engine::RectTransform>();
  rect->sizeDelta = {120, 120};
  rect->anchoredPosition = {p.x - 640, p.y - 360};
  button->AddComponent<engine::Image>();
  button->AddComponent<engine::Button>();
  for (const char* platform : {"Linux", "Android"}) {
    engine::Application::SetPlatform(platform);
    engine::Vector3 before = CameraAt();
    bool phone = engine::Application::IsPhone();
    if (phone) {
      Fingers({p});
      Fingers({{p.x + 200, p.y}});
      Fingers({});
    } else {
      Mouse(p, true);
      Mouse({p.x + 200, p.y}, true);
      Mouse({p.x + 200, p.y}, false);
    }
    EXPECT_EQ(CameraAt().x, before.x) << platform;
    EXPECT_EQ(hud->SelectedActor(), nullptr) << platform;
  }
  // With the button gone, the same tap selects.
  button->SetActive(false);
  engine::Application::SetPlatform("Linux");
  Tap(p);
  EXPECT_EQ(hud->SelectedActor(), unit);
}

// ---- the camera -------------------------------------------------------------------------

TEST_F(InputWorld, PanFollowsTheScreenAxes) {
  struct Case {
    engine::Vector2 by;     // pointer travel in pixels from the press
    float moveX, moveZ;     // camera travel at size 5 or less: 0.0125 a pixel
  } cases[] = {
      {{40, 0}, 0.5f, 0.5f},    // right: along +x and +z
      {{0, 40}, -0.5f, 0.5f},   // up: along -x and +z
      {{-40, 0}, -0.5f, -0.5f},
      {{0, -40}, 0.5f, -0.5f},
      {{0, 640}, 0, 0},         // a jump of more than 300 pixels in one frame moves nothing
  };
  camera->orthographicSize = 5;
  for (const Case& c : cases) {
    engine::Vector3 before = CameraAt();
    engine::Vector2 to = Centre() + c.by;
    Mouse(Centre(), true);
    Mouse(to, true);  // the drag starts
    Mouse(to, true);  // and pans from where the press began
    Mouse(to, false);
    engine::Vector3 moved = CameraAt() - before;
    SCOPED_TRACE(std::to_string(c.by.x) + ", " + std::to_string(c.by.y));
    EXPECT_NEAR(moved.x, c.moveX, 1e-4);
    EXPECT_NEAR(moved.z, c.moveZ, 1e-4);
    EXPECT_EQ(moved.y, 0);
  }
  // What the player sees follows the pointer: the ground point under it moves with it.
  engine::Vector3 under = At(50, 50);
  engine::Vector2 from = Screen(50, 50);
  Mouse(from, true);
  Mouse({from.x + 60, from.y + 20}, true);
  Mouse({from.x + 60, from.y + 20}, true);
  engine::Vector3 seen = engine::WorldToScreenPoint(*camera, under);
  EXPECT_GT(seen.x - from.x, 30);
  EXPECT_GT(seen.y - from.y, 10);
}

TEST_F(InputWorld, PanStaysInsideTheMapAndGrowsWithTheZoom) {
  // Far to the right: x stops at 10.
  controller->mainCamera->transform().SetPosition({9.9f, 46, 0});
  Mouse(Centre(), true);
  for (int i = 1; i <= 20; ++i) Mouse({Centre().x + 40.0f * static_cast<float>(i), Centre().y}, true);
  Mouse({0, 0}, false);
  EXPECT_FLOAT_EQ(CameraAt().x, 10);
  EXPECT_GT(CameraAt().z, 0);
  // At size 12 a pixel moves the camera 2.4 times as far as at size 5 or less.
  auto travel = [&](float zoom) {
    camera->orthographicSize = zoom;
    controller->mainCamera->transform().SetPosition({-30, 46, 30});
    Mouse(Centre(), true);
    Mouse({Centre().x + 10, Centre().y}, true);
    float x0 = CameraAt().x;
    Mouse({Centre().x + 110, Centre().y}, true);
    Mouse({Centre().x + 110, Centre().y}, false);
    return CameraAt().x - x0;
  };
  float at12 = travel(12), at5 = travel(5), at3 = travel(3.5f);
  EXPECT_NEAR(at12 / at5, 2.4f, 1e-3);
  EXPECT_NEAR(at3, at5, 1e-5);
}

TEST_F(InputWorld, ZoomStaysWithinItsLimits) {
  EXPECT_FLOAT_EQ(state->Size(), 6);  // taken from the camera by Init
  // The wheel away from the player zooms in, toward the player zooms out.
  Mouse(Centre(), false, false, 0.25f);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5.5f);
  for (int i = 0; i < 20; ++i) Mouse(Centre(), false, false, 1);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 3.5f);
  for (int i = 0; i < 20; ++i) Mouse(Centre(), false, false, -1);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 12);
  // A right-button drag: to the left zooms in, a pixel a hundredth.
  Mouse(Centre(), false, true);
  EXPECT_EQ(state->CurrState(), Mode::ZoomOut);
  Mouse({Centre().x - 250, Centre().y}, false, true);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 9.5f);
  Mouse({Centre().x - 2000, Centre().y}, false, true);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 3.5f);
  Mouse({Centre().x + 4000, Centre().y}, false, true);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 12);
  Mouse(Centre(), false, false);
  EXPECT_EQ(state->CurrState(), Mode::Idle);
}

TEST_F(InputWorld, PinchZoomsWithinItsLimits) {
  engine::Application::SetPlatform("Android");
  // Spreading the fingers zooms in: 50 pixels of spread is one unit of size.
  Fingers({{600, 360}, {680, 360}});
  EXPECT_EQ(state->CurrState(), Mode::ZoomOut);
  Fingers({{575, 360}, {705, 360}});
  EXPECT_FLOAT_EQ(state->Size(), 5);
  Fingers({{0, 0}, {1280, 720}});
  EXPECT_FLOAT_EQ(state->Size(), 3.5f);
  Fingers({{640, 360}, {641, 360}});
  EXPECT_FLOAT_EQ(state->Size(), 12);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 12);
  Fingers({{640, 360}});
  EXPECT_EQ(state->CurrState(), Mode::Idle);
}

TEST_F(InputWorld, SecondFingerEndsThePressAsATapThenPinches) {
  engine::Application::SetPlatform("Android");
  GameActor* unit = Unit(50, 50);
  engine::Vector2 p = Screen(50, 50);
  Fingers({p});
  Fingers({p, {p.x + 100, p.y}});  // the press ends as a tap on the unit
  EXPECT_EQ(hud->SelectedActor(), unit);
  EXPECT_EQ(state->CurrState(), Mode::Idle);
  Fingers({p, {p.x + 100, p.y}});  // the pinch starts in the next frame
  EXPECT_EQ(state->CurrState(), Mode::ZoomOut);
  // A drag with one finger pans.
  Fingers({});
  Fingers({});
  engine::Vector3 before = CameraAt();
  engine::Vector2 away = Screen(45, 45);
  Fingers({away});
  Fingers({{away.x + 20, away.y}});
  Fingers({{away.x + 60, away.y}});
  EXPECT_EQ(state->CurrState(), Mode::CameraMove);
  EXPECT_GT(CameraAt().x, before.x);
}

// ---- dragging units ---------------------------------------------------------------------

TEST_F(InputWorld, DraggedUnitFollowsThePointerTileByTile) {
  GameActor* unit = Unit(50, 50);
  Unit(53, 53);  // in the way of one of the drags
  Tap(Screen(50, 50));
  ASSERT_EQ(hud->SelectedActor(), unit);
  struct Case {
    int toX, toY;      // where the pointer goes
    int endX, endY;    // where the unit stands after the drag
  } cases[] = {
      {53, 50, 53, 50},  // three tiles along a row
      {53, 53, 53, 50},  // held by another unit: stays
      {50, 47, 50, 47},
  };
  for (const Case& c : cases) {
    DragTiles(unit->TileX, unit->TileY, c.toX, c.toY, [&] {
      EXPECT_EQ(state->CurrState(), Mode::UnitMove);
      EXPECT_TRUE(unit->IsReserveActor);  // held still while dragged
    });
    EXPECT_EQ(unit->TileX, c.endX) << c.toX << "," << c.toY;
    EXPECT_EQ(unit->TileY, c.endY) << c.toX << "," << c.toY;
    EXPECT_FALSE(unit->IsReserveActor);
    EXPECT_EQ(state->CurrState(), Mode::Idle);
  }
  EXPECT_TRUE(world().GetTileInfo(50, 47)->Find(unit));
  EXPECT_FALSE(world().GetTileInfo(50, 50)->Find(unit));
  // A fixed actor is not dragged: the drag pans instead.
  GameActor* turret = Unit(45, 45, {{"isFixed", true}});
  Tap(Screen(45, 45));
  ASSERT_EQ(hud->SelectedActor(), turret);
  Drag(Screen(45, 45), Screen(47, 45));
  EXPECT_EQ(turret->TileX, 45);
}

TEST_F(InputWorld, ReservedActorMovesWithoutJoiningTheGrid) {
  GameActor* placing = Unit(50, 50);
  world().RemoveActor(placing);
  placing->Stop();
  hud->SetReservedActor(placing);
  DragTiles(50, 50, 52, 51);
  EXPECT_EQ(placing->TileX, 52);
  EXPECT_EQ(placing->TileY, 51);
  EXPECT_FALSE(world().GetTileInfo(52, 51)->Find(placing));
  EXPECT_TRUE(placing->IsReserveActor);  // still being placed
}

TEST_F(InputWorld, GroupMovesOnlyWhenEveryLivingMemberFits) {
  std::vector<GameActor*> row = {Unit(50, 50), Unit(51, 50), Unit(52, 50)};
  GameActor* blocker = Unit(52, 52);
  hud->SelectActor(row[1]);
  hud->multiSelected = row;
  DragTiles(50, 50, 50, 52);  // the right member would land on the blocker
  EXPECT_EQ(row[0]->TileY, 50);
  EXPECT_EQ(row[2]->TileY, 50);
  world().RemoveActor(blocker);
  DragTiles(50, 50, 50, 52);  // dragged by any member
  for (GameActor* m : row) EXPECT_EQ(m->TileY, 52);
  EXPECT_EQ(row[0]->TileX, 50);
  EXPECT_EQ(row[2]->TileX, 52);
}

// ---- rows -------------------------------------------------------------------------------

TEST_F(InputWorld, RowGathersLikeUnitsOutwardsAndTurns) {
  std::vector<GameActor*> four = {Unit(50, 50), Unit(51, 50), Unit(52, 50), Unit(53, 50)};
  Unit(50, 51);
  Unit(50, 52);
  Unit(49, 50, {{"selectedName", "Machine"}});  // not alike: the row stops there
  hud->SelectActor(four[0]);
  Key(engine::KeyCode::E);
  // Horizontal (three to the side, two above), in the order met.
  EXPECT_EQ(hud->multiSelected, four);

  // Alternating sides from the middle of a row of five.
  std::vector<GameActor*> five = {Unit(40, 40), Unit(41, 40), Unit(42, 40), Unit(43, 40), Unit(44, 40)};
  hud->SelectActor(five[2]);
  state->OnRow();
  EXPECT_EQ(hud->multiSelected, (std::vector<GameActor*>{five[2], five[3], five[1], five[4], five[0]}));
  EXPECT_EQ(hud->SelectedActor(), five[2]);  // the middle one

  // A row of three turned about its middle member stands in a column.
  std::vector<GameActor*> three = {Unit(30, 30), Unit(31, 30), Unit(32, 30)};
  hud->SelectActor(three[1]);
  Key(engine::KeyCode::E);
  ASSERT_EQ(hud->multiSelected.size(), 3u);
  hud->onRotation();  // the HUD's turn button
  EXPECT_EQ(std::pair(three[0]->TileX, three[0]->TileY), std::pair(31, 29));
  EXPECT_EQ(std::pair(three[1]->TileX, three[1]->TileY), std::pair(31, 30));
  EXPECT_EQ(std::pair(three[2]->TileX, three[2]->TileY), std::pair(31, 31));
  EXPECT_TRUE(world().GetTileInfo(31, 29)->Find(three[0]));
  // Turned into a tile held by another unit: nothing changes.
  GameActor* block = Unit(32, 30);
  hud->onRotation();
  EXPECT_EQ(three[0]->TileX, 31);
  EXPECT_EQ(three[0]->TileY, 29);
  // A member that died this frame is not put back on the grid by a turn.
  world().RemoveActor(block);
  three[2]->Hit(10000);
  hud->onRotation();
  EXPECT_EQ(std::pair(three[0]->TileX, three[0]->TileY), std::pair(30, 30));
  EXPECT_FALSE(world().GetTileInfo(32, 30)->Find(three[2]));  // where it would have turned to
}

TEST_F(InputWorld, RowOfFourIsTurnedAndDraggedTogether) {
  std::vector<GameActor*> four = {Unit(50, 50), Unit(51, 50), Unit(52, 50), Unit(53, 50)};
  hud->SelectActor(four[1]);
  Key(engine::KeyCode::E);
  ASSERT_EQ(hud->multiSelected.size(), 4u);
  GameActor* pivot = hud->SelectedActor();
  hud->onRotation();
  for (GameActor* m : four) EXPECT_EQ(m->TileX, pivot->TileX);
  std::vector<int> rows;
  for (GameActor* m : four) rows.push_back(m->TileY);
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows.back() - rows.front(), 3);
  // The column goes where it is dragged, as one.
  int x = pivot->TileX, y = pivot->TileY;
  DragTiles(x, y, x + 2, y);
  for (GameActor* m : four) EXPECT_EQ(m->TileX, x + 2);
}

TEST_F(InputWorld, RowKeyNeedsALikeNeighbourAndKeysActOnRelease) {
  GameActor* alone = Unit(50, 50);
  hud->SelectActor(alone);
  Key(engine::KeyCode::E);
  EXPECT_TRUE(hud->multiSelected.empty());
  int ready = 0;
  input_links::Current().nuclearReady = [&ready] { ++ready; };
  engine::Input::BeginFrame();
  engine::Input::SetKey(engine::KeyCode::D, true);
  rt().Step(1.0f / 30.0f);
  EXPECT_EQ(ready, 0);
  Key(engine::KeyCode::D);  // already held: this comes up
  EXPECT_EQ(ready, 1);
  // Phones have no shortcut keys.
  engine::Application::SetPlatform("Android");
  Key(engine::KeyCode::D);
  EXPECT_EQ(ready, 1);
}

TEST_F(InputWorld, ADeadSelectionEnds) {
  std::vector<GameActor*> row = {Unit(50, 50), Unit(51, 50)};
  hud->SelectActor(row[0]);
  Key(engine::KeyCode::E);
  ASSERT_EQ(hud->multiSelected.size(), 2u);
  row[1]->Hit(10000);
  Mouse(Centre(), false);
  EXPECT_EQ(hud->SelectedActor(), nullptr);
  EXPECT_TRUE(hud->multiSelected.empty());
  EXPECT_FALSE(row[0]->IsSelected());
}

TEST_F(InputWorld, RowMembersTakePartAgainWhenTheirRowEndedMidDrag) {
  std::vector<GameActor*> row = {Unit(50, 50), Unit(51, 50), Unit(52, 50)};
  hud->SelectActor(row[0]);
  Key(engine::KeyCode::E);
  ASSERT_EQ(hud->multiSelected.size(), 3u);
  DragTiles(51, 50, 51, 52, [&] {
    for (GameActor* m : row) EXPECT_TRUE(m->IsReserveActor);
    row[2]->Hit(10000);  // the row's selection ends with this member
  });
  EXPECT_EQ(hud->SelectedActor(), nullptr);
  EXPECT_FALSE(row[0]->IsReserveActor);
  EXPECT_FALSE(row[1]->IsReserveActor);
}
