// The desktop keys in a running world: Esc closes the top window or opens the menu, F1 the
// help card, Home the way back to the base, the arrows pan and + / - zoom while held.
#include <gtest/gtest.h>

#include "WorldScenario.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "game/GameController.h"
#include "input/GameState.h"
#include "ui/FirstGameGuide.h"
#include "ui/GUIController.h"
#include "ui/Window_Help.h"
#include "ui/Window_Ingame.h"

namespace {

using engine::KeyCode;

class DesktopKeysTest : public WorldScenario {
 protected:
  void SetUp() override {
    WorldScenario::SetUp();
    GameSettings::Current().SetHints(false);  // no hint on top of the windows
    engine::Input::Reset();
    Run(2);
  }
  // Frames as a backend runs them: this frame's presses are forgotten before the next.
  static void Run(int n) {
    for (int i = 0; i < n; ++i) {
      rt().Step(1.0f / 30.0f);
      engine::Input::BeginFrame();
    }
  }
  static void Tap(KeyCode key) {
    engine::Input::SetKey(key, true);
    Run(1);
    engine::Input::SetKey(key, false);
    Run(1);
  }
  static void Hold(KeyCode key, int frames) {
    engine::Input::SetKey(key, true);
    Run(frames);
    engine::Input::SetKey(key, false);
    Run(1);
  }
  static GUIController* Gui() { return GUIController::Instance(); }
  static std::vector<WindowKey> Open() { return Gui()->OpenKeysInDrawingOrder(); }
  static engine::Vector3 CameraAt() { return engine::Camera::main()->transform().position(); }
  const std::vector<WindowKey> game = {WindowKey::InGame, WindowKey::HUD, WindowKey::HUDBar, WindowKey::Notices, WindowKey::Pause};
};

TEST_F(DesktopKeysTest, EscapeClosesTheTopWindowOrOpensTheMenu) {
  ASSERT_EQ(Open(), game);
  Tap(KeyCode::Escape);
  EXPECT_EQ(Gui()->OpenKeysInDrawingOrder().back(), WindowKey::Menu);
  Gui()->OpenWindow(WindowKey::Settings);
  Tap(KeyCode::Escape);
  EXPECT_EQ(Open().back(), WindowKey::Menu);
  Tap(KeyCode::Escape);
  EXPECT_EQ(Open(), game);
  Gui()->OpenWindow(WindowKey::Shop);
  Tap(KeyCode::Escape);
  EXPECT_EQ(Open(), game);
}

TEST_F(DesktopKeysTest, F1ShowsAndHidesTheHelpCardOfEveryKey) {
  Tap(KeyCode::F1);
  auto* help = Gui()->GetWindow<Window_Help>(WindowKey::Help);
  ASSERT_NE(help, nullptr);
  std::vector<std::string> keys;
  for (const auto& [key, action] : help->Rows()) {
    EXPECT_FALSE(action.empty()) << key;
    keys.push_back(key);
  }
  for (const char* k : {"Arrow keys", "+ / -", "Home", "Esc", "F1", "P", "1  2  3", "N", "F11", "E", "R", "F", "D", "Click"})
    EXPECT_NE(std::find(keys.begin(), keys.end(), k), keys.end()) << k;
  Tap(KeyCode::F1);
  EXPECT_EQ(Gui()->GetWindow(WindowKey::Help), nullptr);
}

TEST_F(DesktopKeysTest, ArrowsPanPlusAndMinusZoomHomeGoesBack) {
  engine::Vector3 start = CameraAt();
  float size = engine::Camera::main()->orthographicSize;
  // Right: the view moves right, the camera along the grid's diagonal.
  Hold(KeyCode::RightArrow, 30);
  engine::Vector3 right = CameraAt();
  EXPECT_LT(right.x, start.x - 1);
  EXPECT_LT(right.z, start.z - 1);
  EXPECT_FLOAT_EQ(right.y, start.y);
  Hold(KeyCode::UpArrow, 30);
  EXPECT_GT(CameraAt().x, right.x + 1);
  EXPECT_LT(CameraAt().z, right.z - 1);
  // Held long enough, a key stops at the camera's bounds.
  Hold(KeyCode::DownArrow, 600);
  EXPECT_GE(CameraAt().x, GameState::kMinCameraX);
  EXPECT_LE(CameraAt().z, GameState::kMaxCameraZ);
  Hold(KeyCode::Plus, 10);
  EXPECT_LT(engine::Camera::main()->orthographicSize, size);
  Hold(KeyCode::Minus, 300);
  EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, GameState::kMaxSize);
  Tap(KeyCode::Home);
  EXPECT_EQ(CameraAt(), Window_Ingame::kHomePosition);
}

}  // namespace
