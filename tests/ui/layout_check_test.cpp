// The layout check of the world's screens, on the real templates: sound as they ship at the
// three screen sizes, and each kind of fault reported with the widgets it concerns once a
// widget is moved or a text made too long.
#include <string>
#include <vector>

#include "GuiFixture.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rules/PlayerInfo.h"
#include "ui/LayoutCheck.h"
#include "ui/WindowCatalog.h"

namespace {

class LayoutCheckTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_TRUE(engine::AssetPacks::LoadPackNow("soldiers/soldier16"));
    for (WindowKey key : {WindowKey::HUD, WindowKey::Shop, WindowKey::Menu, WindowKey::InGame})
      ASSERT_TRUE(WindowCatalog::Register(key, false));
    Gui()->OpenWindow(WindowKey::InGame);
    Gui()->OpenWindow(WindowKey::HUD);
  }
  void TearDown() override {
    engine::Screen::SetSize(1280, 720);
    GuiTest::TearDown();
  }
  static engine::GameObject* Widget(WindowKey key, const std::string& path) {
    engine::Transform* t = Gui()->GetRegistered(key)->transform().Find(path);
    return t ? t->gameObject() : nullptr;
  }
  static engine::RectTransform* Rect(WindowKey key, const std::string& path) {
    return engine::RectTransform::Of(Widget(key, path));
  }
  static std::string Faults() {
    std::string all;
    for (const std::string& f : LayoutCheck::Faults(LayoutCheck::WorldScreens())) all += f + "\n";
    return all;
  }
};

}  // namespace

TEST_F(LayoutCheckTest, TheLobbyIsWholeOnTheScreenAtEverySize) {
  ASSERT_TRUE(WindowCatalog::Register(WindowKey::Lobby, false));
  Gui()->CloseWindow(WindowKey::HUD);
  Gui()->CloseWindow(WindowKey::InGame);
  Gui()->OpenWindow(WindowKey::Lobby);
  for (auto [w, h] : {std::pair{1280, 720}, {1920, 1080}, {800, 600}, {1024, 768}, {1599, 880}, {1366, 768},
                      {1277, 719}, {2560, 1080}}) {
    engine::Screen::SetSize(w, h);
    std::string all;
    for (const std::string& f : LayoutCheck::Faults(LayoutCheck::LobbyScreens())) all += f + "\n";
    EXPECT_EQ(all, "") << w << "x" << h;
  }
}

TEST_F(LayoutCheckTest, TheWorldScreensAreSoundAtEverySize) {
  // Common sizes, and odd ones: not 16:9, or a few pixels short of what was asked for.
  for (auto [w, h] : {std::pair{1280, 720}, {1920, 1080}, {800, 600}, {1024, 768}, {1599, 880}, {1366, 768},
                      {1277, 719}, {2560, 1080}}) {
    engine::Screen::SetSize(w, h);
    // The selection panel with its commands; the menu opens only once the selection is
    // dropped (its button cancels what the HUD was doing).
    Widget(WindowKey::HUD, "SelectedInfo")->SetActive(true);
    EXPECT_EQ(Faults(), "") << w << "x" << h;
    Widget(WindowKey::HUD, "SelectedInfo")->SetActive(false);
    // Placing a bought actor: its confirm and cancel buttons, above where the panel was.
    Widget(WindowKey::HUD, "InitiationReserve")->SetActive(true);
    EXPECT_EQ(Faults(), "") << w << "x" << h << " while placing";
    Widget(WindowKey::HUD, "InitiationReserve")->SetActive(false);
    Gui()->OpenWindow(WindowKey::Menu);
    EXPECT_EQ(Faults(), "") << w << "x" << h << " with the menu";
    Gui()->CloseWindow(WindowKey::Menu);
  }
}

// The player's interface scale at both ends: the world's screens, the settings, the help card
// and a hint stay sound (a window grows only as far as the screen holds it).
TEST_F(LayoutCheckTest, TheScreensAreSoundAtBothEndsOfTheInterfaceScale) {
  for (WindowKey key : {WindowKey::Settings, WindowKey::Help, WindowKey::Guide}) ASSERT_TRUE(WindowCatalog::Register(key, false));
  for (float scale : {0.75f, 1.5f}) {
    engine::Canvas::SetInterfaceScale(scale);
    for (auto [w, h] : {std::pair{1280, 720}, {1920, 1080}, {800, 600}}) {
      engine::Screen::SetSize(w, h);
      std::string at = std::to_string(static_cast<int>(scale * 100)) + " % at " + std::to_string(w) + "x" + std::to_string(h);
      Widget(WindowKey::HUD, "SelectedInfo")->SetActive(true);
      EXPECT_EQ(Faults(), "") << at;
      Widget(WindowKey::HUD, "SelectedInfo")->SetActive(false);
      Widget(WindowKey::HUD, "InitiationReserve")->SetActive(true);
      EXPECT_EQ(Faults(), "") << at << " while placing";
      Widget(WindowKey::HUD, "InitiationReserve")->SetActive(false);
      for (WindowKey key : {WindowKey::Menu, WindowKey::Settings, WindowKey::Help}) {
        Gui()->OpenWindow(key);
        std::string all;
        for (const std::string& f : LayoutCheck::Faults({WindowKey::InGame, WindowKey::HUD, key})) all += f + "\n";
        EXPECT_EQ(all, "") << at << " with " << WindowKeyName(key);
        Gui()->CloseWindow(key);
      }
      Gui()->OpenWindow(WindowKey::Guide);
      std::string all;
      for (const std::string& f : LayoutCheck::Faults({WindowKey::InGame, WindowKey::HUD, WindowKey::Guide})) all += f + "\n";
      EXPECT_EQ(all, "") << at << " with a hint";
      Gui()->CloseWindow(WindowKey::Guide);
    }
  }
  engine::Canvas::SetInterfaceScale(1);
}

TEST_F(LayoutCheckTest, EachFaultNamesTheWidgetsItConcerns) {
  struct Case {
    const char* what;
    void (*spoil)();
    const char* fault;
  } cases[] = {
      {"a button moved onto its neighbour",
       [] { Rect(WindowKey::InGame, "Shop")->anchoredPosition = Rect(WindowKey::InGame, "Settings")->anchoredPosition; },
       "InGame/Shop overlaps InGame/Settings"},
      {"the HUD's panel raised into the bar",
       [] {
         Widget(WindowKey::HUD, "SelectedInfo")->SetActive(true);
         Rect(WindowKey::HUD, "SelectedInfo")->anchoredPosition = {0, 600};
       },
       "overlaps HUD/SelectedInfo"},
      {"a count far too long for its box, even wrapped at the smallest size",
       [] { Widget(WindowKey::InGame, "Kill/Text")->GetComponent<engine::Text>()->text = std::string(60, '8'); },
       "InGame/Kill/Text: \"888"},
      {"a button pushed off the screen",
       [] { Rect(WindowKey::InGame, "Home")->anchoredPosition = {200, -6}; },
       "InGame/Home: reaches off the screen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    c.spoil();
    EXPECT_NE(Faults().find(c.fault), std::string::npos) << Faults();
  }
}

TEST_F(LayoutCheckTest, AButtonsOwnLabelsAndAPopupsBackdropAreNoFault) {
  // The nuclear button carries its price and its key over its picture; the menu's backdrop
  // covers the whole screen to catch clicks outside it.
  Gui()->OpenWindow(WindowKey::Menu);
  std::string faults = Faults();
  EXPECT_EQ(faults.find("Nuclear/Info/Price overlaps"), std::string::npos) << faults;
  EXPECT_EQ(faults.find("Background"), std::string::npos) << faults;
}
