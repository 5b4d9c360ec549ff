/*
 * Exercises the registry and stack of windows behind Gui(). A window is first registered under a
 * key, open or hidden, and is then opened, raised, closed or destroyed by that key. Open windows
 * stand 100 apart in depth, so the checks read depths to see the order. GetWindow finds a window
 * only while it is open, whereas GetRegistered also finds a hidden one, and comparing the two
 * tells closing from destroying. The later tests cover the child lookup by path and load the real
 * templates.
 */
#include "GuiFixture.h"
#include "ui/WindowCatalog.h"
#include "ui/Window_HUD.h"
#include "ui/Window_Settings.h"

namespace {

class GuiControllerTest : public GuiTest {
 protected:
  // Three windows of the real pack, registered closed.
  void RegisterThree() {
    a = WindowCatalog::Register(WindowKey::Settings, false);
    b = WindowCatalog::Register(WindowKey::SaveGame, false);
    c = WindowCatalog::Register(WindowKey::LoadGame, false);
    ASSERT_TRUE(a && b && c);
  }
  std::vector<int> Depths() const { return {a->GetDepth(), b->GetDepth(), c->GetDepth()}; }
  // Null until RegisterThree has run, so Depths() must not be called before it.
  WindowBase* a = nullptr;
  WindowBase* b = nullptr;
  WindowBase* c = nullptr;
};

}  // namespace

TEST_F(GuiControllerTest, OpeningAndClosingKeepTheDepthsCloseTogether) {
  RegisterThree();
  Gui()->OpenWindow(WindowKey::Settings);
  Gui()->OpenWindow(WindowKey::SaveGame);
  Gui()->OpenWindow(WindowKey::LoadGame);
  EXPECT_EQ(Depths(), (std::vector<int>{100, 200, 300}));
  EXPECT_TRUE(Gui()->IsPopupWindow());

  // To the front: the ones above drop by 100; the window is not opened a second time.
  Gui()->OpenWindow(WindowKey::Settings);
  EXPECT_EQ(Depths(), (std::vector<int>{300, 100, 200}));

  EXPECT_TRUE(Gui()->CloseWindow(WindowKey::SaveGame));
  // SaveGame stood lowest at 100, so both windows above it come down one step: Settings from 300
  // to 200, LoadGame from 200 to 100.
  EXPECT_EQ(a->GetDepth(), 200);
  EXPECT_EQ(c->GetDepth(), 100);
  EXPECT_FALSE(b->gameObject()->activeSelf());
  // Closing only hides: the key no longer yields an open window, but the same object stays
  // registered and can be opened again.
  EXPECT_EQ(Gui()->GetWindow(WindowKey::SaveGame), nullptr);
  EXPECT_EQ(Gui()->GetRegistered(WindowKey::SaveGame), b);
  EXPECT_EQ(Gui()->OpenKeysInDrawingOrder(), (std::vector<WindowKey>{WindowKey::LoadGame, WindowKey::Settings}));
  Gui()->OpenWindow(WindowKey::SaveGame);
  EXPECT_EQ(b->GetDepth(), 300);
  // One step beyond the topmost window: three are open at 100, 200 and 300.
  EXPECT_EQ(Gui()->FinalDepth(), 400);

  // Not open, unregistered, or not closable: false, nothing changes.
  EXPECT_FALSE(Gui()->CloseWindow(WindowKey::Menu));
  EXPECT_EQ(Gui()->OpenWindow(WindowKey::Menu), nullptr);
  // IsClose set to false makes an open window refuse to close, so it keeps its depth and is still
  // found as open.
  a->IsClose = false;
  EXPECT_FALSE(Gui()->CloseWindow(WindowKey::Settings));
  EXPECT_EQ(a->GetDepth(), 200);
  EXPECT_EQ(Gui()->GetWindow(WindowKey::Settings), a);
}

TEST_F(GuiControllerTest, RegisteringAgainGivesTheSameWindowWithoutInit) {
  auto* first = Gui()->RegistWindow<Window_Settings>("gui", "Settings", WindowKey::Settings, false);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->gameObject()->parent(), Gui()->gameObject());
  // Neither the pack nor the template exists, so only a lookup by key can return a window here.
  // The last argument still counts: true opens the window that was registered hidden.
  auto* again = Gui()->RegistWindow<Window_Settings>("no such pack", "nothing", WindowKey::Settings, true);
  EXPECT_EQ(again, first);
  EXPECT_EQ(Gui()->GetWindow(WindowKey::Settings), first);
}

TEST_F(GuiControllerTest, AMissingTemplateOrWrongClassRegistersNothing) {
  EXPECT_EQ((Gui()->RegistWindow<Window_Settings>("gui", "NoSuchWindow", WindowKey::Settings, true)), nullptr);
  // This asks for another window's template: a class that does not match fails just as a missing
  // template does.
  EXPECT_EQ((Gui()->RegistWindow<Window_Settings>("gui", "Menu", WindowKey::Settings, true)), nullptr);
  EXPECT_EQ(Gui()->GetRegistered(WindowKey::Settings), nullptr);
  EXPECT_EQ(Gui()->OpenWindow(WindowKey::Settings), nullptr);
}

TEST_F(GuiControllerTest, LeavingASceneClosesAllAndDestroysThePerGameWindows) {
  RegisterThree();
  WindowBase* hud = WindowCatalog::Register(WindowKey::HUD, true);
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hud->IsDestroy);
  Gui()->OpenWindow(WindowKey::Settings);
  Gui()->DestroyAll();
  for (WindowKey key : {WindowKey::Settings, WindowKey::HUD, WindowKey::SaveGame})
    EXPECT_EQ(Gui()->GetWindow(key), nullptr);
  // The registry forgets the HUD at once, although its object lives until the end of the frame.
  // IsDestroy is what sets it apart from Settings, which is merely hidden.
  EXPECT_EQ(Gui()->GetRegistered(WindowKey::HUD), nullptr);
  EXPECT_EQ(Gui()->GetRegistered(WindowKey::Settings), a);  // kept, hidden, for the next scene
  EXPECT_FALSE(a->gameObject()->activeSelf());
  Gui()->OpenWindow(WindowKey::LoadGame);
  // With everything closed the depths start again at 100.
  EXPECT_EQ(c->GetDepth(), 100);
  Frames(1);  // the old HUD is gone at the end of the frame
  WindowBase* newHud = WindowCatalog::Register(WindowKey::HUD, false);
  ASSERT_NE(newHud, nullptr);
  EXPECT_EQ(Gui()->GetRegistered(WindowKey::HUD), newHud);
}

TEST_F(GuiControllerTest, CloseCallbacksRunOnceAndNotForAHiddenWindow) {
  RegisterThree();
  int calls = 0;
  a->RegisterCloseCallback([&calls] { ++calls; });
  a->CloseWindow();  // hidden already: nothing
  EXPECT_EQ(calls, 0);
  // The first real close uses the callback up, so the second round of opening and closing leaves
  // the count at 1.
  Gui()->OpenWindow(WindowKey::Settings);
  Gui()->CloseWindow(WindowKey::Settings);
  Gui()->OpenWindow(WindowKey::Settings);
  Gui()->CloseWindow(WindowKey::Settings);
  EXPECT_EQ(calls, 1);
}

TEST_F(GuiControllerTest, ChildrenAreFoundByPathWhateverTheLetterCase) {
  engine::GameObject* root = engine::GameObject::Create("Root");
  engine::GameObject* menu = engine::GameObject::Create("ActorMenu", root);
  engine::GameObject* repair = engine::GameObject::Create("Repair", menu);
  engine::GameObject* info = engine::GameObject::Create("INFO", repair);
  engine::GameObject* price = engine::GameObject::Create("price", info);
  engine::GameObject::Create("Leaf", root);
  struct Case {
    std::vector<std::string> path;
    // An empty path gives the starting node itself; a name that is not found anywhere along the
    // path gives null.
    engine::GameObject* found;
  } cases[] = {
      {{"ActorMenu", "Repair", "Info", "Price"}, price},
      {{"actormenu", "REPAIR", "info", "PRICE"}, price},
      {{}, root},
      {{"ActorMenu", "Nothing"}, nullptr},
      {{"Leaf", "Child"}, nullptr},  // the first name's node has no children at all
  };
  for (const Case& c : cases) {
    engine::Transform* t = WindowBase::FindChildByTreePath(&root->transform(), c.path);
    EXPECT_EQ(t ? t->gameObject() : nullptr, c.found) << c.path.size();
  }
  EXPECT_EQ(WindowBase::FindChildByTreePath(nullptr, {"ActorMenu"}), nullptr);
}

TEST_F(GuiControllerTest, EveryRegisteredWindowTemplateLoadsAndFindsItsWidgets) {
  // The shop's cards name actor templates, which the world loads before its windows.
  ASSERT_TRUE(engine::AssetPacks::LoadPackNow("sactors"));
  for (int i = 0; i < kWindowKeyCount; ++i) {
    auto key = static_cast<WindowKey>(i);
    // A key without a template name has no window to load.
    if (*WindowCatalog::TemplateOf(key) == '\0') continue;
    // Emptied for each key, so that a logged error is reported under the window that caused it.
    engine::Debug::ClearCapture();
    EXPECT_NE(WindowCatalog::Register(key, true), nullptr) << WindowKeyName(key);
    for (const engine::LogEntry& e : engine::Debug::Captured())
      EXPECT_NE(e.level, engine::LogLevel::Error) << WindowKeyName(key) << ": " << e.text;
  }
}
