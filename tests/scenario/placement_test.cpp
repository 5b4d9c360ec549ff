// Placing bought actors and aiming the nuclear strike through the HUD of a real game: the
// ring search for a free tile, payment on confirmation only, chains of walls and soldiers,
// refused placements that keep the actor reserved, the panel's height over its actor, and
// the strike fired at the aim.
#include <optional>
#include <utility>

#include "actors/CommandCenter.h"
#include "game/GameEngine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Input.h"
#include "engine/InputScript.h"
#include "engine/MeshRenderer.h"
#include "engine/Camera.h"
#include "engine/CameraMath.h"
#include "engine/ui/RectTransform.h"
#include "input/GameState.h"
#include "rules/GameDatas.h"
#include "scenario/WorldScenario.h"
#include "ui/GUIController.h"
#include "ui/Window_HUD.h"
#include "world/WorldManager.h"

namespace {

using Tile = std::pair<int, int>;

class Placement : public WorldScenario {
 protected:
  void SetUp() override {
    WorldScenario::SetUp();
    hud = GUIController::Instance()->GetWindow<Window_HUD>(WindowKey::HUD);
    ASSERT_NE(hud, nullptr);
    world = WorldManager::WorldMgr;
  }
  static PlayerInfo* Player() { return PlayerInfo::Instance(); }
  engine::Vector3 At(Tile t) const { return world->GetCenterPosition(t.first, t.second); }
  // An actor of the template standing on the tile, as a scenario places it.
  GameActor* Put(const std::string& asset, Tile t) const {
    engine::GameObject* o = ActorManager::Instance()->ActiveActor("sactors", asset, At(t), {});
    GameActor* a = o->GetComponent<GameActor>();
    a->Init(1, 0);
    return a;
  }
  bool Reserve(const std::string& asset, int price, ResourcesType type, Tile t) const {
    return hud->ReserveActor("sactors", asset, price, type, At(t));
  }
  static Tile TileOf(const GameActor* a) { return {a->TileX, a->TileY}; }
  bool PanelShown() const { return hud->ReservePanel()->activeSelf(); }
  static void Frame() { rt().Step(1.0f / 30.0f); }

  Window_HUD* hud = nullptr;
  WorldManager* world = nullptr;
};

}  // namespace

TEST_F(Placement, TheFirstFreeTileOfTheRingsAroundTheStartIsTaken) {
  // Ring 1 is tried row by row from below: (-1,-1), (0,-1), (1,-1), then (-1,0) and (1,0).
  const Tile start{60, 60};
  struct Case {
    std::vector<Tile> taken;
    Tile expected;
  };
  const Case cases[] = {
      {{}, {60, 60}},
      {{{60, 60}}, {59, 59}},
      {{{60, 60}, {59, 59}}, {60, 59}},
      {{{60, 60}, {59, 59}, {60, 59}, {61, 59}}, {59, 60}},
      {{{60, 60}, {59, 59}, {60, 59}, {61, 59}, {59, 60}}, {61, 60}},
      {{{60, 60}, {59, 59}, {60, 59}, {61, 59}, {59, 60}, {61, 60}}, {59, 61}},
  };
  for (const Case& c : cases) {
    std::vector<GameActor*> blockers;
    for (Tile t : c.taken) blockers.push_back(Put("S_Wall", t));
    ASSERT_TRUE(Reserve("S_Wall", 100, ResourcesType::Metal, start));
    GameActor* reserved = hud->ReservedActor();
    ASSERT_NE(reserved, nullptr);
    EXPECT_EQ(TileOf(reserved), c.expected) << c.taken.size() << " taken";
    EXPECT_TRUE(reserved->IsReserveActor);
    EXPECT_EQ(reserved->transform().position().x, At(c.expected).x);
    EXPECT_EQ(reserved->transform().position().z, At(c.expected).z);
    // Not on the grid until confirmed: its tile stays free for others.
    EXPECT_TRUE(world->GetTileInfo(c.expected.first, c.expected.second)->actors.empty());
    hud->OnCancle();
    for (GameActor* b : blockers) ActorManager::Instance()->DisableActor(b->gameObject());
  }
}

TEST_F(Placement, OnlyAConfirmedActorIsPaidFor) {
  PlayerInfo* p = Player();
  p->Metal.value(1000);
  size_t pooled = ActorManager::Instance()->PooledCount("sactorsS_SupplyDepot");
  ASSERT_TRUE(Reserve("S_SupplyDepot", 1000, ResourcesType::Metal, {60, 60}));
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(hud->Arrows()->activeSelf());
  hud->OnCancle();
  EXPECT_EQ(p->Metal.value(), 1000);
  EXPECT_EQ(hud->ReservedActor(), nullptr);
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(hud->Arrows()->activeSelf());
  EXPECT_EQ(ActorManager::Instance()->PooledCount("sactorsS_SupplyDepot"), pooled + 1);
  // A second purchase while one waits: the waiting one goes back unpaid, and so does an aim.
  ASSERT_TRUE(Reserve("S_SupplyDepot", 1000, ResourcesType::Metal, {60, 60}));
  GameActor* first = hud->ReservedActor();
  hud->NeclearAim();
  EXPECT_FALSE(first->gameObject()->activeSelf());
  ASSERT_TRUE(Reserve("S_SupplyDepot", 1000, ResourcesType::Metal, {60, 60}));
  GameActor* waiting = hud->ReservedActor();
  EXPECT_FALSE(hud->IsNeclearAim());
  EXPECT_FALSE(hud->NuclearAimMarker()->activeSelf());
  ASSERT_TRUE(Reserve("S_Wall", 100, ResourcesType::Metal, {64, 64}));
  EXPECT_FALSE(waiting->gameObject()->activeSelf());
  hud->OnCancle();

  // Confirmed: on the grid, level 1, paid; a metal-priced actor other than a wall ends there.
  ASSERT_TRUE(Reserve("S_SupplyDepot", 1000, ResourcesType::Metal, {60, 60}));
  GameActor* depot = hud->ReservedActor();
  Tile tile = TileOf(depot);
  hud->OnConfirm();
  EXPECT_EQ(p->Metal.value(), 0);
  EXPECT_FALSE(depot->IsReserveActor);
  EXPECT_EQ(depot->Level(), 1);
  EXPECT_EQ(world->GetTileInfo(tile.first, tile.second)->actors.front(), depot);
  EXPECT_EQ(hud->ReservedActor(), nullptr);
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(hud->IsOldSTartPosition());
}

TEST_F(Placement, AChainOfWallsGoesOnWhileMetalLastsAlongItsLastStep) {
  PlayerInfo* p = Player();
  p->Metal.value(350);
  ASSERT_TRUE(Reserve("S_Wall", 100, ResourcesType::Metal, {60, 60}));
  hud->OnConfirm();
  // The second starts 0.5 units along +x.
  ASSERT_NE(hud->ReservedActor(), nullptr);
  EXPECT_EQ(TileOf(hud->ReservedActor()), (Tile{61, 60}));
  EXPECT_TRUE(hud->IsOldSTartPosition());
  // Dragged to the tile above the first (as the input state moves a reserved actor): the
  // chain turns that way.
  GameActor* second = hud->ReservedActor();
  second->transform().SetPosition(At({60, 61}));
  second->TileX = 60;
  second->TileY = 61;
  hud->OnConfirm();
  ASSERT_NE(hud->ReservedActor(), nullptr);
  EXPECT_EQ(TileOf(hud->ReservedActor()), (Tile{60, 62}));
  hud->OnConfirm();
  // 50 metal left: no fourth wall.
  EXPECT_EQ(p->Metal.value(), 50);
  EXPECT_EQ(hud->ReservedActor(), nullptr);
  EXPECT_FALSE(hud->IsOldSTartPosition());
  EXPECT_FALSE(PanelShown());
  for (Tile t : {Tile{60, 60}, Tile{60, 61}, Tile{60, 62}}) EXPECT_EQ(world->GetTileInfo(t.first, t.second)->actors.size(), 1u);
}

TEST_F(Placement, EnergyChainsStopAtThePopulationLimitOnlyForSoldiers) {
  PlayerInfo* p = Player();
  p->Energy.value(5000);
  p->MaxPopulation.value(p->Population.value() + 2);
  int additional = p->Additionalcost;
  ASSERT_TRUE(Reserve("S_Infantry", 200 + additional, ResourcesType::Energy, {60, 60}));
  hud->OnConfirm();
  // Every soldier standing makes the next one dearer, as the shop prices it.
  ASSERT_NE(hud->ReservedActor(), nullptr);
  EXPECT_EQ(hud->ReservePrice(), 200 + p->Additionalcost);
  EXPECT_GT(p->Additionalcost, additional);
  hud->OnConfirm();
  EXPECT_EQ(p->Population.value(), p->MaxPopulation.value());
  EXPECT_EQ(hud->ReservedActor(), nullptr);  // energy is left, but no room

  // An energy-priced actor that is not a soldier goes on while energy lasts.
  p->Energy.value(25);
  ASSERT_TRUE(Reserve("S_Wall", 10, ResourcesType::Energy, {70, 70}));
  hud->OnConfirm();
  EXPECT_NE(hud->ReservedActor(), nullptr);
  hud->OnConfirm();
  EXPECT_EQ(p->Energy.value(), 5);
  EXPECT_EQ(hud->ReservedActor(), nullptr);
}

TEST_F(Placement, RefusedPlacementsKeepTheActorAndTheMoney) {
  PlayerInfo* p = Player();
  struct Case {
    const char* what;
    // Spoils the placement of the reserved actor on its tile.
    std::function<void(GameActor& reserved)> spoil;
    bool blocked;  // its footprint shows that the tiles cannot take it
  };
  std::vector<GameActor*> others;
  const Case cases[] = {
      {"another actor took the tile",
       [&](GameActor& r) { others.push_back(Put("S_Wall", TileOf(&r))); }, true},
      {"the metal was spent meanwhile", [&](GameActor&) { p->Metal.value(99); }, false},
      {"dragged off the grid", [&](GameActor& r) { r.transform().SetPosition(At({-3, 60})); }, true},
  };
  auto footprintRed = [&] {
    const engine::Material* m = hud->Arrows()->transform().Find("Green")->gameObject()->GetComponent<engine::MeshRenderer>()->material();
    return m->color.g < 0.5f;
  };
  for (const Case& c : cases) {
    p->Metal.value(100);
    ASSERT_TRUE(Reserve("S_Wall", 100, ResourcesType::Metal, {60, 60})) << c.what;
    GameActor* reserved = hud->ReservedActor();
    Frame();
    EXPECT_FALSE(footprintRed()) << c.what;
    c.spoil(*reserved);
    Frame();
    EXPECT_EQ(footprintRed(), c.blocked) << c.what;
    int metal = p->Metal.value();
    hud->OnConfirm();
    EXPECT_EQ(hud->ReservedActor(), reserved) << c.what;
    EXPECT_TRUE(reserved->IsReserveActor) << c.what;
    EXPECT_TRUE(PanelShown()) << c.what;
    EXPECT_EQ(p->Metal.value(), metal) << c.what;
    hud->OnCancle();
    EXPECT_FALSE(footprintRed()) << c.what;  // a selection later shows it green again
    for (GameActor* o : others) ActorManager::Instance()->DisableActor(o->gameObject());
    others.clear();
  }
  // Nowhere to stand within 20 rings (all off the grid): back to the pool, nothing reserved.
  size_t pooled = ActorManager::Instance()->PooledCount("sactorsS_Wall");
  ASSERT_GT(pooled, 0u);
  EXPECT_FALSE(hud->ReserveActor("sactors", "S_Wall", 100, ResourcesType::Metal, {200, 0, 200}));
  EXPECT_EQ(hud->ReservedActor(), nullptr);
  EXPECT_EQ(ActorManager::Instance()->PooledCount("sactorsS_Wall"), pooled);  // taken out and given back
  EXPECT_FALSE(PanelShown());
  // Refused while another waits: the waiting one keeps its price and currency.
  ASSERT_TRUE(Reserve("S_Wall", 100, ResourcesType::Metal, {60, 60}));
  GameActor* waiting = hud->ReservedActor();
  EXPECT_FALSE(hud->ReserveActor("sactors", "S_Infantry", 200, ResourcesType::Energy, {200, 0, 200}));
  EXPECT_EQ(hud->ReservedActor(), waiting);
  EXPECT_EQ(hud->ReservePrice(), 100);
  EXPECT_EQ(hud->ReserveResources(), ResourcesType::Metal);
  hud->OnCancle();
}

TEST_F(Placement, ThePanelFloatsOverItsActorCloserAsTheCameraZoomsOut) {
  ASSERT_TRUE(Reserve("S_Wall", 100, ResourcesType::Metal, {52, 52}));
  GameActor* wall = hud->ReservedActor();
  engine::Camera* camera = engine::Camera::main();
  auto lift = [&](float size) {
    camera->orthographicSize = size;
    Frame();
    engine::Vector3 actor = engine::WorldToScreenPoint(*camera, wall->transform().position());
    return engine::RectTransform::Of(hud->ReservePanel())->ScreenPosition().y - actor.y;
  };
  float closest = lift(3.5f);
  EXPECT_NEAR(closest, wall->HitOffsetY() * 130, 0.5f);
  EXPECT_NEAR(lift(12) / closest, 3.5f / 12 + (1 - 3.5f / 12) * 0.5f, 0.01f);
  // A tap while placing selects nothing; the reserved actor is what the input state drags.
  auto* input = dynamic_cast<GameState*>(GameController::GameCtr->States().at(0));
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->Hud()->ReservedActor(), wall);
}

TEST_F(Placement, TheNuclearAimFollowsTheScreenCentreAndFiresForItsPrice) {
  PlayerInfo* p = Player();
  p->Energy.value(GameDatas::NuclearPrice());
  struct Case {
    int research;
    float scale;
  };
  for (Case c : {Case{0, 10}, Case{2, 12}}) {
    p->NuclearPowerInfo().Level.value(c.research);
    hud->NeclearAim();
    EXPECT_TRUE(hud->IsNeclearAim());
    EXPECT_FLOAT_EQ(hud->NuclearAimMarker()->transform().localScale.x, c.scale);
    hud->OnCancle();
    EXPECT_FALSE(hud->IsNeclearAim());
    EXPECT_FALSE(hud->NuclearAimMarker()->activeSelf());
  }
  p->NuclearPowerInfo().Level.value(0);

  // Aiming drops a reservation (back to the pool, unpaid) and the selection.
  ASSERT_TRUE(Reserve("S_Wall", 100, ResourcesType::Metal, {60, 60}));
  hud->SelectActor(CommandCenter());
  hud->NeclearAim();
  EXPECT_EQ(hud->ReservedActor(), nullptr);
  EXPECT_EQ(hud->SelectedActor(), nullptr);
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(hud->NuclearAimMarker()->activeSelf());
  Frame();
  // The marker lies on the ground under the centre of the view.
  engine::Camera* camera = engine::Camera::main();
  engine::Vector3 aim = hud->NuclearAimMarker()->transform().position();
  engine::Vector3 onScreen = engine::WorldToViewportPoint(*camera, aim - engine::Vector3(0, 0.01f, 0));
  EXPECT_NEAR(onScreen.x, 0.5f, 1e-3);
  EXPECT_NEAR(onScreen.y, 0.5f, 1e-3);

  // A zombie under the aim dies when the strike lands; the energy pays for it.
  Tile under{world->TileXOf(aim.x), world->TileYOf(aim.z)};
  GameActor* zombie = Put("S_Zombie", under);
  hud->OnConfirm();
  EXPECT_EQ(p->Energy.value(), 0);
  EXPECT_FALSE(hud->IsNeclearAim());
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(hud->NuclearAimMarker()->activeSelf());
  for (int i = 0; i < 300 && zombie->CurrHP() > 0; ++i) Frame();
  EXPECT_LE(zombie->CurrHP(), 0);

  // Without the energy it fires nothing and charges nothing, yet the aim ends.
  p->Energy.value(GameDatas::NuclearPrice() - 1);
  hud->NeclearAim();
  hud->OnConfirm();
  EXPECT_EQ(p->Energy.value(), GameDatas::NuclearPrice() - 1);
  EXPECT_FALSE(hud->IsNeclearAim());
}

namespace {

// A world entered by hand, so that input can reach it while it loads.
class LoadingInput : public WorldScenario {
 protected:
  void SetUp() override {
    Prepare();
    std::string error;
    ASSERT_TRUE(GameBoot::ToLobby(1.0f / 30.0f, error)) << error;
  }
  void TearDown() override {
    engine::Input::Reset();
    WorldScenario::TearDown();
  }
};

}  // namespace

TEST_F(LoadingInput, PressesMadeWhileTheWorldLoadsChangeNothingInIt) {
  PlayerInfo::Instance()->StartGame("");
  // The button goes down on the loading screen, over where the Command Center will be, and
  // the keys of the commands with it; it comes up once the world runs.
  GameEngine* host = GameEngine::Instance();
  int frames = 0;
  for (; !host->SceneReady() && frames < 18000; ++frames) {
    engine::Input::BeginFrame();
    engine::Input::SetMousePosition({640, 360});
    engine::Input::SetMouseButton(0, frames > 0);
    engine::Input::SetKey(engine::KeyCode::D, frames % 2 == 0);
    rt().Step(1.0f / 30.0f);
  }
  ASSERT_TRUE(host->SceneReady());
  for (int i = 0; i < 6; ++i) {
    engine::Input::BeginFrame();
    engine::Input::SetMouseButton(0, i < 3);
    engine::Input::SetKey(engine::KeyCode::D, false);
    rt().Step(1.0f / 30.0f);
  }
  auto* hud = GUIController::Instance()->GetWindow<Window_HUD>(WindowKey::HUD);
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->SelectedActor(), nullptr);
  EXPECT_EQ(hud->ReservedActor(), nullptr);
  EXPECT_FALSE(hud->IsNeclearAim());
  // The game's own windows, and the first hint of a new game.
  EXPECT_EQ(GUIController::Instance()->OpenKeysInDrawingOrder(),
            (std::vector<WindowKey>{WindowKey::InGame, WindowKey::HUD, WindowKey::HUDBar, WindowKey::Notices, WindowKey::Pause, WindowKey::Guide}));
  // The next press, made in the world, selects as usual.
  for (int i = 0; i < 4; ++i) {
    engine::Input::BeginFrame();
    engine::Input::SetMouseButton(0, i < 2);
    rt().Step(1.0f / 30.0f);
  }
  EXPECT_NE(hud->SelectedActor(), nullptr);
}

TEST_F(Placement, TheInputStateDragsTheReservedActorTileByTileWithoutPuttingItOnTheGrid) {
  ASSERT_TRUE(Reserve("S_Wall", 100, ResourcesType::Metal, {54, 46}));
  GameActor* wall = hud->ReservedActor();
  Tile from = TileOf(wall);
  engine::Camera* camera = engine::Camera::main();
  // A point on the ground, shifted within its tile so that whole tiles are counted safely.
  auto screen = [&](Tile t, float shift) {
    engine::Vector3 p = engine::WorldToScreenPoint(*camera, At(t) + engine::Vector3(shift, 0.05f, 0));
    return nlohmann::json{p.x, p.y};
  };
  Tile to{from.first + 2, from.second};
  nlohmann::json events = nlohmann::json::array();
  auto at = [&](int frame, nlohmann::json e) {
    e["frame"] = rt().frameCount() + frame;
    events.push_back(e);
  };
  // The drag begins a few pixels from the press and counts tiles from there.
  at(1, {{"mouse", screen(from, 0)}, {"button", 0}, {"down", true}});
  at(3, {{"mouse", screen(from, 0.15f)}});
  at(5, {{"mouse", screen({from.first + 1, from.second}, 0.3f)}});
  at(7, {{"mouse", screen(to, 0.3f)}});
  at(9, {{"button", 0}, {"down", false}});
  std::string error;
  auto script = engine::InputScript::FromJson(events, error);
  ASSERT_TRUE(script) << error;
  engine::HeadlessOptions options;
  options.frames = 10;
  options.input = &*script;
  engine::HeadlessBackend::Run(options);
  EXPECT_EQ(hud->ReservedActor(), wall);
  EXPECT_EQ(TileOf(wall), to);
  EXPECT_TRUE(wall->IsReserveActor);
  EXPECT_EQ(hud->SelectedActor(), nullptr);  // the press selected nothing
  EXPECT_TRUE(world->GetTileInfo(to.first, to.second)->actors.empty());
  hud->OnConfirm();
  EXPECT_EQ(world->GetTileInfo(to.first, to.second)->actors.front(), wall);
}
