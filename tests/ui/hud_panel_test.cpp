// The HUD's selection panel with actors made in code: the order of selection calls, level
// upgrades of one actor and of a row, repair prices and their colours.
#include <string>
#include <vector>

#include "GuiFixture.h"
#include "actors/GameActor.h"
#include "engine/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeString.h"
#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"
#include "ui/WindowCatalog.h"
#include "ui/Window_HUD.h"
#include "world/WorldManager.h"

namespace {

// Kept outside the fixture because the actors write to it themselves. It outlives each test, so
// SetUp empties it.
std::vector<std::string> calls;

// An actor whose protected fields a test can set, whose answer to IsUpgrade is a plain switch, and
// which notes each selection call before passing it on to the real one.
class PanelActor : public engine::ComponentT<PanelActor, GameActor> {
 public:
  using GameActor::actorName;
  using GameActor::hp;
  using GameActor::isObserver;
  using GameActor::observerRange;
  using GameActor::sizeMaxX;
  using GameActor::sizeMaxY;
  using GameActor::material;
  using GameActor::selectedName;
  bool upgradable = true;
  bool IsUpgrade() override { return upgradable; }
  void Selected(bool value) override {
    calls.push_back(gameObject()->name + (value ? ":on" : ":off"));
    GameActor::Selected(value);
  }
};

class HudPanelTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    calls.clear();
    world = engine::GameObject::Create("World")->AddComponent<WorldManager>();
    WindowCatalog::Register(WindowKey::HUD, false);
    hud = Gui()->OpenWindow<Window_HUD>(WindowKey::HUD);
    ASSERT_NE(hud, nullptr);
    // Enough metal that a price starts out affordable; tests about being too poor lower it
    // themselves.
    PlayerInfo::Instance()->Metal.value(10000);
  }
  // The object's name shows up in the recorded calls, while the English text is the name under
  // which the tests look up prices. The actor starts at full health, as iron, in the middle of the
  // given cell, so SetUp must have made the world first.
  PanelActor* Actor(const std::string& name, const std::string& english, int x, int y) {
    auto* a = engine::GameObject::Create(name)->AddComponent<PanelActor>();
    auto* words = a->gameObject()->AddComponent<LocalizeString>();
    words->English = english;
    a->actorName = words;
    a->hp = 300;
    a->CurrHP(300);
    a->material = ActorMatrial::iron;
    a->transform().SetPosition(world->GetCenterPosition(x, y));
    return a;
  }
  // Paths start at the panel's ActorMenu and must exist in the template, as the result of Find is
  // used directly.
  engine::GameObject* Widget(const std::string& path) const {
    return hud->transform().Find("SelectedInfo/ActorMenu/" + path)->gameObject();
  }
  engine::Text* Text(const std::string& path) const { return Widget(path)->GetComponent<engine::Text>(); }

  WorldManager* world = nullptr;
  Window_HUD* hud = nullptr;
};

}  // namespace

TEST_F(HudPanelTest, ANewSelectionLetsGoOfTheOldOneFirst) {
  PanelActor* a = Actor("a", "Wall", 50, 52);
  PanelActor* b = Actor("b", "Wall", 50, 54);
  hud->SelectActor(a);
  hud->SelectActor(b);
  hud->SelectActor(nullptr);
  // The old actor is released before the new one is taken, so two actors are never selected at
  // once. Selecting null only releases, and hides the panel.
  EXPECT_EQ(calls, (std::vector<std::string>{"a:on", "a:off", "b:on", "b:off"}));
  EXPECT_FALSE(hud->transform().Find("SelectedInfo")->gameObject()->activeSelf());
}

TEST_F(HudPanelTest, LevelUpgradesArePaidInMetalForOneActorAndForARow) {
  PanelActor* a = Actor("a", "Wall", 50, 52);
  hud->SelectActor(a);
  int price = GameDatas::UpgadePrice("Wall", 1);
  ASSERT_GT(price, 0);
  ASSERT_TRUE(Widget("Upgrade")->activeSelf());
  EXPECT_EQ(Text("Upgrade/Price")->text, std::to_string(price));

  // Too little metal: red, and the command takes nothing; enough again: white at once.
  PlayerInfo* player = PlayerInfo::Instance();
  player->Metal.value(price - 1);
  // The price is red when its green part is 0 and white when it is 1. No frame is run in between,
  // so the change of metal itself must recolour the text.
  EXPECT_EQ(Text("Upgrade/Price")->color.g, 0);
  hud->OnUpgrade();
  EXPECT_EQ(a->Level(), 1);
  EXPECT_EQ(player->Metal.value(), price - 1);
  player->Metal.value(price);
  EXPECT_EQ(Text("Upgrade/Price")->color.g, 1);
  // Exactly the price is enough: the level rises to 2, nothing is left, and the price moves on to
  // that of the next level.
  hud->OnUpgrade();
  EXPECT_EQ(a->Level(), 2);
  EXPECT_EQ(player->Metal.value(), 0);
  EXPECT_EQ(hud->UpgradePrice(), GameDatas::UpgadePrice("Wall", 2));

  // A row pays for every member that can still be upgraded.
  PanelActor* b = Actor("b", "Wall", 51, 52);
  PanelActor* c = Actor("c", "Wall", 52, 52);
  c->upgradable = false;
  hud->SelectActor(b);
  hud->multiSelected = {a, b, c};
  hud->MultiSelectedActor();
  EXPECT_EQ(hud->SelectedActor(), b);  // the middle of the row
  // a is at level 2 and b still at level 1, so each adds the price of its own level. c cannot be
  // upgraded and adds nothing, which is also why it stays at level 1 below.
  EXPECT_EQ(hud->UpgradePrice(), GameDatas::UpgadePrice("Wall", 2) + GameDatas::UpgadePrice("Wall", 1));
  player->Metal.value(100000);
  hud->OnUpgrade();
  EXPECT_EQ(std::vector<int>({a->Level(), b->Level(), c->Level()}), std::vector<int>({3, 2, 1}));
}

TEST_F(HudPanelTest, RepairPricesAreTheDamagedShareTruncated) {
  struct Case {
    const char* name;
    int level, hp, cur, price;
  };
  // A wall's repair price is 100, 200 and 300 by level.
  const Case cases[] = {{"Wall", 1, 300, 150, 50}, {"Wall", 2, 300, 100, 133}, {"Wall", 3, 300, 300, 0},
                        {"Wall", 3, 300, 0, 300},  {"Wall", 1, 0, 0, 0}};
  for (const Case& c : cases) {
    PanelActor* a = Actor("a", c.name, 50, 52);
    // An actor starts at level 1, so level 3 takes two upgrades. The hit points are set
    // afterwards, so that an upgrade cannot change the values under test.
    for (int l = 1; l < c.level; ++l) a->OnUpgrade();
    a->hp = c.hp;
    a->CurrHP(c.cur);
    EXPECT_EQ(Window_HUD::DamagedPartPrice(*a), c.price) << c.level << " " << c.cur << "/" << c.hp;
  }
  // Repair is offered only for damaged iron that is not a soldier.
  PanelActor* a = Actor("d", "Wall", 50, 56);
  a->CurrHP(150);
  hud->SelectActor(a);
  // The actor stays selected while its fields change, so a frame must pass for the panel to look
  // at them again.
  Frames(1);
  EXPECT_TRUE(Widget("Repair")->activeSelf());
  // Half the hit points are missing at level 1, so half of 100.
  EXPECT_EQ(Text("Repair/Info/Price")->text, "50");
  a->material = ActorMatrial::skin;
  Frames(1);
  EXPECT_FALSE(Widget("Repair")->activeSelf());
  a->material = ActorMatrial::iron;
  // The material is iron again, so only the name can hide the command now.
  a->selectedName = "Soldier";
  Frames(1);
  EXPECT_FALSE(Widget("Repair")->activeSelf());
}

TEST_F(HudPanelTest, TheFootprintGridAndArrowsFitTheSelectedActor) {
  // A cell is half a unit wide, so 2 x 3 cells make a grid of 1 x 1.5. The second column lies to
  // the right of the actor's own cell, which moves the centre by 0.25; three rows lie evenly
  // around it, so z stays 0. Each arrow stands 0.75 beyond its edge: on the right 0.75 + 0.75 =
  // 1.5, on the left -0.25 - 0.75 = -1.
  struct Case {
    int w, h;
    engine::Vector3 gridScale, gridAt;
    float left, right, top, bottom;
  };
  const Case cases[] = {
      {2, 3, {1, 1.5f, 1}, {0.25f, 0.02f, 0}, -1, 1.5f, 1.5f, -1.5f},
      {1, 1, {0.5f, 0.5f, 1}, {0, 0.02f, 0}, -1, 1, 1, -1},
  };
  for (const Case& c : cases) {
    PanelActor* a = Actor("a", "Wall", 50, 52);
    // The size fields hold the highest cell offset, not the count: two cells across are stored as
    // 1.
    a->sizeMaxX = c.w - 1;
    a->sizeMaxY = c.h - 1;
    hud->SelectActor(a);
    engine::GameObject* arrows = hud->Arrows();
    ASSERT_NE(arrows, nullptr);
    EXPECT_TRUE(arrows->activeSelf());
    engine::Transform& grid = *arrows->transform().Find("Green");
    EXPECT_EQ(grid.localScale.x, c.gridScale.x);
    EXPECT_EQ(grid.localScale.y, c.gridScale.y);
    EXPECT_EQ(grid.localPosition.x, c.gridAt.x);
    EXPECT_EQ(grid.localPosition.z, c.gridAt.z);
    // The texture repeats once per cell, so the lines of the grid match the cells at any size.
    engine::Vector2 tiling = grid.gameObject()->GetComponent<engine::MeshRenderer>()->material()->GetTextureScale("_MainTex");
    EXPECT_EQ(tiling.x, static_cast<float>(c.w));
    EXPECT_EQ(tiling.y, static_cast<float>(c.h));
    EXPECT_EQ(arrows->transform().Find("Arrow4")->localPosition.x, c.left) << c.w << "x" << c.h;
    EXPECT_EQ(arrows->transform().Find("Arrow3")->localPosition.x, c.right) << c.w << "x" << c.h;
    EXPECT_EQ(arrows->transform().Find("Arrow1")->localPosition.z, c.top) << c.w << "x" << c.h;
    EXPECT_EQ(arrows->transform().Find("Arrow2")->localPosition.z, c.bottom) << c.w << "x" << c.h;
  }
  // An observer shows its circle at its range; a new empty selection hides every marker.
  PanelActor* tower = Actor("tower", "Wall", 60, 60);
  tower->isObserver = true;
  tower->observerRange = 6;
  hud->SelectActor(tower);
  ASSERT_TRUE(hud->ObserverCircle()->activeSelf());
  EXPECT_EQ(hud->ObserverCircle()->transform().localScale.x, 6);
  EXPECT_FALSE(hud->RaderCircle()->activeSelf());  // not a fighting pawn
  hud->SelectActor(nullptr);
  EXPECT_FALSE(hud->Arrows()->activeSelf());
  EXPECT_FALSE(hud->ObserverCircle()->activeSelf());
}

TEST_F(HudPanelTest, LeavingTheGameTakesTheMarkersAlong) {
  hud->SelectActor(Actor("a", "Wall", 50, 52));
  // Handles turn null when their object is destroyed, so they can still be asked after DestroyAll,
  // when plain pointers would dangle.
  engine::Handle<engine::GameObject> arrows = hud->Arrows(), circle = hud->ObserverCircle();
  ASSERT_NE(arrows.get(), nullptr);
  Gui()->DestroyAll();
  // Destruction takes effect at the end of the frame, so the handles are checked only after one
  // has run.
  Frames(1);
  EXPECT_EQ(arrows.get(), nullptr);
  EXPECT_EQ(circle.get(), nullptr);
  EXPECT_EQ(Gui()->GetRegistered(WindowKey::HUD), nullptr);
}
