// The player's input in a new game on the real packs, played through the input script as
// headless runs play it: the world scene's camera pans and zooms, taps reach the selection.
#include "game/WorldSummary.h"
#include "engine/Camera.h"
#include "engine/HeadlessBackend.h"
#include "engine/InputScript.h"
#include "input/GameState.h"
#include "scenario/WorldScenario.h"

namespace {

class WorldInput : public WorldScenario {
 protected:
  void TearDown() override {
    engine::Application::SetPlatform("Linux");
    WorldScenario::TearDown();
  }
  // Plays the script from the next frame on, for frames frames.
  static void Play(const nlohmann::json& events, int frames) {
    nlohmann::json shifted = nlohmann::json::array();
    int now = rt().frameCount();
    for (nlohmann::json e : events) {
      e["frame"] = e["frame"].get<int>() + now;
      shifted.push_back(e);
    }
    std::string error;
    auto script = engine::InputScript::FromJson(shifted, error);
    ASSERT_TRUE(script) << error;
    engine::HeadlessOptions options;
    options.frames = frames;
    options.input = &*script;
    engine::HeadlessBackend::Run(options);
  }
  static engine::Vector3 CameraAt() { return GameController::GameCtr->MainCamera()->transform().position(); }
  static float Zoom() { return engine::Camera::main()->orthographicSize; }
};

TEST_F(WorldInput, DragPansAndTheWheelAndRightButtonZoom) {
  ASSERT_EQ(GameController::GameCtr->States().size(), 1u);
  EXPECT_NE(dynamic_cast<GameState*>(GameController::GameCtr->States()[0]), nullptr);
  engine::Vector3 start = CameraAt();
  float zoom = Zoom();
  // Drag the world to the right with the left button: the camera goes along -right.
  Play({{{"frame", 1}, {"mouse", {640, 360}}, {"button", 0}, {"down", true}},
        {{"frame", 2}, {"mouse", {660, 360}}},
        {{"frame", 3}, {"mouse", {700, 360}}},
        {{"frame", 4}, {"button", 0}, {"down", false}}},
       6);
  engine::Vector3 panned = CameraAt();
  EXPECT_NEAR(panned.x - start.x, 30 * 0.025f * std::max(zoom / 5, 1.0f), 1e-3);
  EXPECT_NEAR(panned.z - start.z, panned.x - start.x, 1e-4);
  EXPECT_FLOAT_EQ(Zoom(), zoom);
  // Two wheel steps away from the player zoom in; a right-button drag to the right zooms out.
  Play({{{"frame", 1}, {"scroll", 0.5}}, {{"frame", 2}, {"scroll", 0.25}}}, 3);
  EXPECT_FLOAT_EQ(Zoom(), zoom - 1.5f);
  Play({{{"frame", 1}, {"mouse", {600, 300}}, {"button", 1}, {"down", true}},
        {{"frame", 2}, {"mouse", {800, 300}}},
        {{"frame", 3}, {"button", 1}, {"down", false}}},
       5);
  EXPECT_FLOAT_EQ(Zoom(), zoom + 0.5f);
  EXPECT_EQ(CameraAt().x, panned.x);  // zooming does not pan
  nlohmann::json summary = WorldSummary::Report();
  EXPECT_TRUE(summary.contains("selected"));
  EXPECT_TRUE(summary["placing"].is_null());
}

TEST_F(WorldInput, PhoneFingersPanAndPinch) {
  engine::Application::SetPlatform("Android");
  engine::Vector3 start = CameraAt();
  float zoom = Zoom();
  auto touch = [](int id, float x, float y, const char* phase) {
    return nlohmann::json{{"id", id}, {"position", {x, y}}, {"phase", phase}};
  };
  Play({{{"frame", 1}, {"touches", {touch(0, 640, 360, "Began")}}},
        {{"frame", 2}, {"touches", {touch(0, 640, 400, "Moved")}}},
        {{"frame", 3}, {"touches", {touch(0, 640, 440, "Moved")}}},
        {{"frame", 4}, {"touches", {touch(0, 640, 440, "Ended")}}}},
       6);
  engine::Vector3 panned = CameraAt();
  EXPECT_LT(panned.x, start.x);  // dragged up: the camera goes along -x and +z
  EXPECT_GT(panned.z, start.z);
  Play({{{"frame", 1}, {"touches", {touch(0, 600, 360, "Began"), touch(1, 680, 360, "Began")}}},
        {{"frame", 2}, {"touches", {touch(0, 550, 360, "Moved"), touch(1, 730, 360, "Moved")}}},
        {{"frame", 3}, {"touches", {touch(0, 550, 360, "Ended"), touch(1, 730, 360, "Ended")}}}},
       5);
  EXPECT_FLOAT_EQ(Zoom(), zoom - 2);  // 100 pixels of spread zoom in by 2
}

}  // namespace
