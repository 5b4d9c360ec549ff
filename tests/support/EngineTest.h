#pragma once
// A fresh engine and a fresh game context for every test: empty scene, clock at zero, log
// capture cleared, no manager, link, save list or loading progress left from another test.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "base/GameSettings.h"
#include "engine/Runtime.h"

#include <memory>

class BalanceTables;
// A new game context holding the game's balance tables, read once for all tests (where the
// suite reads them; elsewhere they are read on first use, as the game does).
void StartFreshGameContext();
std::shared_ptr<const BalanceTables>& SharedTestTables();

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Runtime::Reset();
    StartFreshGameContext();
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
