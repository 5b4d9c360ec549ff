#pragma once
// The real "gui" pack with the game's window classes, a save folder of its own, and the
// window controller empty at the start of every test.
#include "game/ComponentTypes.h"
#include "engine/Application.h"
#include "engine/AssetPacks.h"
#include "support/BuiltPacks.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "ui/GUIController.h"

class GuiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Debug::SetEcho(false, false);
    engine::Application::SetPersistentDataPath(saves.path());
    RegisterGameComponents();
    ASSERT_TRUE(built_packs::Load({"gui"}, built_packs::Start::Keep));
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Application::SetPersistentDataPath({});
    engine::Debug::SetEcho(false, true);
  }
  static GUIController* Gui() { return GUIController::Instance(); }

  TempDir saves;
};
