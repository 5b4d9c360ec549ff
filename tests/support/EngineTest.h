#pragma once
// A fresh engine for every test: empty scene, clock at zero, log capture cleared.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "base/GameSettings.h"
#include "engine/Runtime.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Runtime::Reset();
    engine::Debug::ClearCapture();
    GameSettings::Current().Close();  // every test starts from the default settings
  }
  void TearDown() override { engine::Runtime::Reset(); }

  static engine::Runtime& rt() { return engine::Runtime::Get(); }
  // Runs n frames of dt seconds.
  static void Frames(int n, float dt = 1.0f / 30.0f) {
    for (int i = 0; i < n; ++i) rt().Step(dt);
  }
};
