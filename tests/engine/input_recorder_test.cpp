#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Input.h"
#include "engine/InputRecorder.h"
#include "engine/InputScript.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

using engine::Input;
using engine::InputRecorder;
using engine::InputScript;
using engine::KeyCode;

class InputRecorderTest : public EngineTest {};

// What is fed to Input while recording reads back as a script that feeds the same.
TEST_F(InputRecorderTest, WhatIsFedReadsBackAsTheSameScript) {
  InputRecorder::Start(0, {{"seed", 3}});
  Input::SetMousePosition({10, 20});
  Input::SetMousePosition({11.25f, 20.5f});  // moves within a frame come to the last
  Input::SetMouseButton(0, true);
  Input::SetKey(KeyCode::E, true);
  Input::AddText("Gé");
  Input::SetTouches({{1, {5, 6}, {}, engine::TouchPhase::Began}});
  Input::SetTouches({{1, {5, 6}, {}, engine::TouchPhase::Began}});  // no change, no note
  InputRecorder::FrameTime(1, 1.0f / 60);
  InputRecorder::FrameTime(2, 1.0f / 60);  // the same time is noted once
  InputRecorder::FrameTime(3, 0.02f);
  InputRecorder::StateHash(31, "0123456789abcdef");
  InputRecorder::StateHash(41, "fedcba9876543210", true);
  InputRecorder::Stop();
  TempDir dir;
  std::string error;
  ASSERT_TRUE(InputRecorder::Write((dir / "r.json").string(), error)) << error;

  std::optional<InputScript> script = InputScript::FromFile((dir / "r.json").string(), error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->Recorded()["seed"], 3);
  EXPECT_FLOAT_EQ(script->FrameTime(1), 1.0f / 60);
  EXPECT_FLOAT_EQ(script->FrameTime(2), 1.0f / 60);
  EXPECT_FLOAT_EQ(script->FrameTime(9), 0.02f);
  EXPECT_EQ(script->EndFrame(), 41);
  ASSERT_EQ(script->Hashes().size(), 2u);
  EXPECT_EQ(script->Hashes()[0], (std::pair<int, std::string>{31, "0123456789abcdef"}));
  // One mouse note (where the pointer stood at the start and its moves in that frame come to
  // the last place), the button, the key, the text and one touch list.
  int mouse = 0, touches = 0;
  for (const nlohmann::json& e : InputRecorder::Events()) {
    mouse += e.contains("mouse");
    touches += e.contains("touches");
  }
  EXPECT_EQ(mouse, 1);
  EXPECT_EQ(touches, 1);

  Input::Reset();
  Input::BeginFrame();
  script->Feed(1);
  EXPECT_EQ(Input::mousePosition().x, 11.25f);
  EXPECT_EQ(Input::mousePosition().y, 20.5f);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
  EXPECT_EQ(Input::inputString(), "Gé");
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputRecorderTest, ABadRecordingFieldIsRefusedNamingTheEvent) {
  std::string error;
  for (const char* bad : {R"([{"frame": 1, "dt": 0}])", R"([{"frame": 2, "stateHash": "xyz"}])",
                          R"([{"frame": 3, "screen": [0, 720]}])", R"([{"frame": 4, "end": true}])"}) {
    EXPECT_FALSE(InputScript::FromJson(nlohmann::json::parse(bad), error)) << bad;
    EXPECT_NE(error.find("input event 0"), std::string::npos) << error;
  }
  for (KeyCode k : {KeyCode::A, KeyCode::Alpha7, KeyCode::Backspace, KeyCode::RightShift, KeyCode::F11})
    EXPECT_STRNE(InputScript::KeyName(k), "") << static_cast<int>(k);
}
