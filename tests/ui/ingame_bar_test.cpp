// The in-game bar against the player's state: resources, kills, the nuclear button and its
// reload, and the buttons that hand over to other windows.
#include <string>

#include "GuiFixture.h"
#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "input/InputLinks.h"
#include "rules/PlayerInfo.h"
#include "ui/StatsOverlayPlace.h"
#include "ui/TextFormat.h"
#include "ui/WindowCatalog.h"
#include "ui/Window_HUD.h"
#include "ui/Window_Ingame.h"

namespace {

// These tests drive the in-game bar by changing the player's observable values and reading what
// its widgets show. SetUp gives the shared player known resources, no lab and no reload; OpenBar
// then registers and opens the windows, and the helpers look widgets up by path. Button handlers
// are called directly, and their effect is read from the HUD's aiming state or from the window
// that opened. The later tests compare screen rectangles at several window sizes. The player,
// platform and screen size outlive a test, so they are put back afterwards.
class IngameBarTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_TRUE(engine::AssetPacks::LoadPackNow("soldiers/soldier16"));
    player = PlayerInfo::Instance();
    player->Kill.value(0);
    player->Energy.value(2500);
    player->MaxEnergy.value(5000);
    player->Metal.value(2500);
    player->MaxMetal.value(5000);
    player->Population.value(0);
    player->MaxPopulation.value(20);
    player->NuclearLab.value(nullptr);
    player->NuclearTimer.IsDelay.value(false);
    player->NuclearTimer.TimeSec.value(0);
  }
  void TearDown() override {
    // The lab pointer may refer to a member of this fixture, and the player outlives the fixture,
    // so it must be cleared before the fixture is destroyed.
    player->NuclearLab.value(nullptr);
    player->NuclearTimer.IsDelay.value(false);
    // The key hint tests change the platform, which is shared by the whole process.
    engine::Application::SetPlatform("Linux");
    GuiTest::TearDown();
  }
  // Shop and Menu are registered but left closed, so that the bar's buttons have something to
  // open. The HUD is kept because it holds the aiming state the tests ask about.
  Window_Ingame* OpenBar() {
    WindowCatalog::Register(WindowKey::HUD, false);
    WindowCatalog::Register(WindowKey::Shop, false);
    WindowCatalog::Register(WindowKey::Menu, false);
    WindowCatalog::Register(WindowKey::InGame, false);
    Gui()->OpenWindow(WindowKey::InGame);
    hud = dynamic_cast<Window_HUD*>(Gui()->OpenWindow(WindowKey::HUD));
    return Gui()->GetWindow<Window_Ingame>(WindowKey::InGame);
  }
  // Looking the window up as registered, not as open, lets a test read the widgets after the bar
  // was closed. A path that does not exist gives null, and the helpers below expect one that does.
  engine::GameObject* Widget(const std::string& path) const {
    engine::Transform* t = Gui()->GetRegistered(WindowKey::InGame)->transform().Find(path);
    return t ? t->gameObject() : nullptr;
  }
  std::string TextOf(const std::string& path) const { return Widget(path)->GetComponent<engine::Text>()->text; }
  float FillOf(const std::string& path) const { return Widget(path)->GetComponent<engine::Image>()->fillAmount; }
  std::string Picture() const {
    const engine::Sprite* s = Widget("Nuclear/Mask/Image")->GetComponent<engine::Image>()->sprite();
    return s ? s->name : "";
  }
  bool Shown(const std::string& path) const { return Widget(path)->activeSelf(); }
  // Stands for a standing Nuclear Lab: the bar only asks whether there is one.
  void GiveLab() { player->NuclearLab.value(reinterpret_cast<NuclearLab*>(&labStandIn)); }

  PlayerInfo* player = nullptr;
  Window_HUD* hud = nullptr;
  // Only the address of this number is used, as a lab pointer that is not null. It must never be
  // followed, because no lab stands behind it.
  int labStandIn = 0;
};

}  // namespace

// The cases lie on both sides of a new group: 999 has no separator and 1000 has one. The minus
// sign does not count as a digit, so -1234 becomes -1,234.
TEST(TextFormat, CountersHaveGroupSeparators) {
  const std::pair<long long, const char*> counts[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234, "1,234"}, {12345, "12,345"}, {1234567, "1,234,567"}, {-1234, "-1,234"}};
  for (auto [n, text] : counts) EXPECT_EQ(TextFormat::N0(n), text) << n;
}

TEST_F(IngameBarTest, ResourcesShowValueMaximumAndFillAndFollowWhileOpen) {
  OpenBar();
  EXPECT_EQ(TextOf("Resources/Energy/Panel_Bar/Text"), "2500 / 5000");
  struct Case {
    Observable<int>* value;
    Observable<int>* maximum;
    int v, m;
    const char* path;
    const char* text;
    float fill;
  };
  // The fill is value divided by maximum: 450 of 900 gives 0.5 and 7500 of 10000 gives 0.75. A
  // maximum of 0 must give 0, since a plain division would yield infinity.
  const Case cases[] = {
      {&player->Energy, &player->MaxEnergy, 450, 900, "Resources/Energy/Panel_Bar", "450 / 900", 0.5f},
      {&player->Metal, &player->MaxMetal, 7500, 10000, "Resources/Metal/Panel_Bar", "7500 / 10000", 0.75f},
      {&player->Population, &player->MaxPopulation, 5, 20, "Resources/Population/Panel_Bar", "5 / 20", 0.25f},
      // A cap that fell to nothing shows an empty bar, not a broken one.
      {&player->Population, &player->MaxPopulation, 3, 0, "Resources/Population/Panel_Bar", "3 / 0", 0.0f},
  };
  for (const Case& c : cases) {
    c.maximum->value(c.m);
    c.value->value(c.v);
    EXPECT_EQ(TextOf(std::string(c.path) + "/Text"), c.text);
    EXPECT_FLOAT_EQ(FillOf(std::string(c.path) + "/FillMask"), c.fill) << c.text;
  }
  player->Kill.value(1234);
  // Kills are grouped by thousands, unlike the resource texts above.
  EXPECT_EQ(TextOf("Kill/Text"), "1,234");

  // Closed, the bar stops listening; opened again it shows the state of that moment.
  Gui()->CloseWindow(WindowKey::InGame);
  player->Metal.value(100);
  player->Kill.value(5);
  EXPECT_EQ(TextOf("Resources/Metal/Panel_Bar/Text"), "7500 / 10000");
  Gui()->OpenWindow(WindowKey::InGame);
  // The maximum is still the 10000 set by the cases above; only the value changed while the bar
  // was closed.
  EXPECT_EQ(TextOf("Resources/Metal/Panel_Bar/Text"), "100 / 10000");
  EXPECT_EQ(TextOf("Kill/Text"), "5");
}

TEST_F(IngameBarTest, TheNuclearPriceTurnsWhiteExactlyAtThePrice) {
  OpenBar();
  engine::Text* price = Widget("Nuclear/Info/Price")->GetComponent<engine::Text>();
  EXPECT_EQ(price->text, "1000");
  // The order makes the colour flip at each step, red, white, red, white, so a price that changes
  // only once would fail.
  const std::pair<int, engine::Color> cases[] = {{999, {1, 0, 0, 1}}, {1000, {1, 1, 1, 1}}, {0, {1, 0, 0, 1}}, {5000, {1, 1, 1, 1}}};
  for (auto [energy, colour] : cases) {
    player->Energy.value(energy);
    EXPECT_EQ(price->color.r, colour.r) << energy;
    EXPECT_EQ(price->color.g, colour.g) << energy;
    EXPECT_EQ(price->color.b, colour.b) << energy;
  }
}

TEST_F(IngameBarTest, WithoutANuclearLabTheButtonIsGreyAndDoesNothing) {
  Window_Ingame* bar = OpenBar();
  // Energy is ample here, so the missing lab alone keeps the button from aiming.
  player->Energy.value(5000);
  EXPECT_EQ(Picture(), "Z_NuclearGS");
  bar->OnNuclearReady();
  EXPECT_FALSE(hud->IsNeclearAim());

  GiveLab();
  // Giving the lab changes the picture at once, without reopening the bar.
  EXPECT_EQ(Picture(), "Z_Nuclear");
  player->Energy.value(999);  // too poor
  bar->OnNuclearReady();
  EXPECT_FALSE(hud->IsNeclearAim());
  player->Energy.value(1000);
  bar->OnNuclearReady();
  EXPECT_TRUE(hud->IsNeclearAim());

  // The D key asks the same of the bar.
  hud->OnCancle();
  // The links must be connected before the call below, which reaches the bar through them. The aim
  // was cancelled first, so a true afterwards can only come from this call.
  WindowCatalog::ConnectActorLinks();
  input_links::Current().nuclearReady();
  EXPECT_TRUE(hud->IsNeclearAim());
}

TEST_F(IngameBarTest, AReloadShowsItsCountdownGreyedThenThePriceAgain) {
  Window_Ingame* bar = OpenBar();
  GiveLab();
  player->Energy.value(5000);
  player->NuclearTimer.IsDelay.value(true);
  // 75 seconds are one minute and 15 seconds, shown as 01:15. Under a minute the minutes are
  // dropped, so 9 seconds show as 09.
  player->NuclearTimer.TimeSec.value(75);
  EXPECT_EQ(TextOf("Nuclear/Timer/Time"), "01:15");
  EXPECT_TRUE(Shown("Nuclear/Timer"));
  EXPECT_FALSE(Shown("Nuclear/Info"));
  EXPECT_EQ(Picture(), "Z_NuclearGS");
  // Lab and energy are both there, so only the running reload holds the strike back.
  bar->OnNuclearReady();  // no strike while reloading
  EXPECT_FALSE(hud->IsNeclearAim());
  player->NuclearTimer.TimeSec.value(9);
  EXPECT_EQ(TextOf("Nuclear/Timer/Time"), "09");

  player->NuclearTimer.IsDelay.value(false);
  EXPECT_TRUE(Shown("Nuclear/Info"));
  EXPECT_FALSE(Shown("Nuclear/Timer"));
  EXPECT_EQ(Picture(), "Z_Nuclear");

  // A reload that ends after the lab fell leaves the button grey.
  player->NuclearTimer.IsDelay.value(true);
  player->NuclearLab.value(nullptr);
  player->NuclearTimer.IsDelay.value(false);
  EXPECT_EQ(Picture(), "Z_NuclearGS");
}

// The reload is set before the bar exists, so no change arrives while it is open: it has to read
// the current state when it opens.
TEST_F(IngameBarTest, ABarOpenedDuringAReloadShowsTheCountdownAtOnce) {
  GiveLab();
  player->NuclearTimer.IsDelay.value(true);
  player->NuclearTimer.TimeSec.value(8);
  OpenBar();
  EXPECT_TRUE(Shown("Nuclear/Timer"));
  EXPECT_EQ(TextOf("Nuclear/Timer/Time"), "08");
}

TEST_F(IngameBarTest, ShopAndMenuFirstCancelTheHudAndHomeMovesTheCamera) {
  Window_Ingame* bar = OpenBar();
  GiveLab();
  player->Energy.value(5000);
  bar->OnNuclearReady();
  // Asserted first, because the check after OnShop would prove nothing if the HUD had not been
  // aiming.
  ASSERT_TRUE(hud->IsNeclearAim());
  bar->OnShop();
  EXPECT_FALSE(hud->IsNeclearAim());
  EXPECT_NE(Gui()->GetWindow(WindowKey::Shop), nullptr);

  bar->OnNuclearReady();
  bar->OnSettings();
  EXPECT_FALSE(hud->IsNeclearAim());
  EXPECT_NE(Gui()->GetWindow(WindowKey::Menu), nullptr);

  // OnHome is not handed a camera, so one is made before the call.
  auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  bar->OnHome();
  engine::Vector3 p = camera->transform().position();
  EXPECT_FLOAT_EQ(p.x, -35);
  EXPECT_FLOAT_EQ(p.y, 51);
  EXPECT_FLOAT_EQ(p.z, 35);
}

// Adds the platform name as a parameter to the bar's fixture, so the same test runs once for each
// platform listed below.
class NuclearKeyHintTest : public IngameBarTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NuclearKeyHintTest, ShowsOnlyWhereThereIsAKeyboard) {
  // Set before the bar opens, so the bar is opened under the platform being tested.
  engine::Application::SetPlatform(GetParam());
  OpenBar();
  // One side is made a std::string because comparing two const char pointers would compare
  // addresses, not letters.
  EXPECT_EQ(Shown("Nuclear/Info/Sortcut"), std::string(GetParam()) == "Linux");
}

INSTANTIATE_TEST_SUITE_P(Platforms, NuclearKeyHintTest, ::testing::Values("Linux", "Android", "IPhonePlayer"));

// The performance overlay (a line of some 600 pixels at the left) hides none of the bar's
// parts, at every window size, odd ones too.
TEST_F(IngameBarTest, ThePerformanceOverlayStandsUnderTheBar) {
  const char* parts[] = {"Resources/Energy", "Resources/Metal", "Resources/Population", "Kill", "Home", "Nuclear", "Shop", "Settings"};
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{800, 600}, std::pair{1599, 880},
                      std::pair{1024, 768}}) {
    engine::Screen::SetSize(w, h);
    OpenBar();
    // Top counts down from the upper edge, while the rectangles count up from the lower one. With
    // a height of 720, a top of 200 and a panel 100 high, the panel would start at y = 720 - 200 -
    // 100 = 420.
    const float top = static_cast<float>(StatsOverlayPlace::Top());
    // The panel in the screen's bottom-up rectangles.
    const engine::Rect panel{4, h - top - StatsOverlayPlace::kPanelHeight, 600, StatsOverlayPlace::kPanelHeight};
    EXPECT_GE(panel.y, 0) << w << "x" << h;
    for (const char* part : parts) {
      engine::Rect r = engine::RectTransform::ScreenRectOf(Widget(part));
      // Two rectangles are apart when one lies wholly to the right, left, above or below the
      // other. Edges that merely touch count as apart.
      bool apart = r.x >= panel.x + panel.width || panel.x >= r.x + r.width || r.y >= panel.y + panel.height ||
                   panel.y >= r.y + r.height;
      EXPECT_TRUE(apart) << "the overlay covers " << part << " at " << w << "x" << h;
    }
  }
  // The fixture's TearDown does not reset the screen size, so the test does it here.
  engine::Screen::SetSize(1280, 720);
}

// The bar's parts stay apart and on the screen at the window sizes players use.
TEST_F(IngameBarTest, NothingOnTheBarOverlapsAtCommonWindowSizes) {
  const char* parts[] = {"Resources/Energy", "Resources/Metal", "Resources/Population", "Kill", "Home", "Nuclear", "Shop", "Settings"};
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{800, 600}}) {
    engine::Screen::SetSize(w, h);
    OpenBar();
    std::vector<engine::Rect> rects;
    for (const char* part : parts) {
      engine::Rect r = engine::RectTransform::ScreenRectOf(Widget(part));
      // A part squeezed to no area would be invisible, yet could pass the checks below.
      EXPECT_GT(r.width * r.height, 0) << part;
      // Half a pixel is allowed at the right and upper edges for rounding, but none at the left
      // and lower ones.
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= w + 0.5f && r.y + r.height <= h + 0.5f) << part << " at " << w << "x" << h;
      // Each part is compared with those before it, so each pair is checked once. Rectangles are
      // added in the order of parts, which is why parts[i] names rects[i].
      for (size_t i = 0; i < rects.size(); ++i) {
        const engine::Rect& o = rects[i];
        bool apart = r.x >= o.x + o.width || o.x >= r.x + r.width || r.y >= o.y + o.height || o.y >= r.y + r.height;
        EXPECT_TRUE(apart) << part << " overlaps " << parts[i] << " at " << w << "x" << h;
      }
      rects.push_back(r);
    }
  }
  engine::Screen::SetSize(1280, 720);
}
