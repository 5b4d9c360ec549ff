#include <algorithm>
// A running world's minimap, the end of a lost game, and leaving a game for the lobby, on the
// real packs through the boot path.
#include "base/GameSettings.h"
#include "actors/GameActor.h"
#include "campaign/GameEnd.h"
#include "campaign/GameSaveState.h"
#include "campaign/GameSaveSystem.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/CameraMath.h"
#include "engine/PlayerPrefs.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ComponentTypes.h"
#include "game/GameBoot.h"
#include "game/GameController.h"
#include "game/GameEngine.h"
#include "game/WorldSummary.h"
#include "input/GameState.h"
#include "localization/LTRecord.h"
#include "rules/PlayerInfo.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "ui/ClickTargets.h"
#include "ui/GUIController.h"
#include "ui/Minimap.h"
#include "ui/Window_Menu.h"
#include "ui/Window_MessageBox.h"

namespace {

constexpr float kDt = 1.0f / 30.0f;

class GameEndTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Debug::SetEcho(false, false);
    engine::Application::SetDataPath(RINGHOLD_DATA_DIR);
    engine::Application::SetPersistentDataPath(saves.path());
    engine::Application::SetConfigPath(config.path());
    engine::PlayerPrefs::Reload();
    engine::Screen::SetSize(1280, 720);
    RegisterGameComponents();
    GameSaveState::Install();
    GameSaveSystem::SaveNames() = {};
    std::string error;
    ASSERT_TRUE(GameBoot::ToLobby(kDt, error)) << error;
    PlayerInfo::Instance()->CurrLanguage.value(LanguageKey::English);
    ToWorld();
  }
  void TearDown() override {
    Minimap::SetShown(true);
    engine::Screen::SetSize(1280, 720);
    EngineTest::TearDown();
    engine::Application::SetPersistentDataPath({});
    engine::Application::SetConfigPath({});
    engine::PlayerPrefs::Reload();
    engine::Debug::SetEcho(false, true);
  }
  void ToWorld() {
    std::string error;
    int frames = 0;
    ASSERT_TRUE(GameBoot::ToWorld("", kDt, frames, error)) << error;
  }
  static GUIController* Gui() { return GUIController::Instance(); }
  static Minimap* Map() {
    WindowBase* bar = Gui()->GetWindow(WindowKey::InGame);
    return bar ? bar->gameObject()->GetComponent<Minimap>() : nullptr;
  }
  // The ground under the middle of the view.
  static engine::Vector3 Looked() {
    engine::Ray ray = engine::CameraView::Of(*engine::Camera::main()).ViewportPointToRay({0.5f, 0.5f});
    return ray.GetPoint(-ray.origin.y / ray.direction.y);
  }
  TempDir saves, config;
};

}  // namespace

TEST_F(GameEndTest, TheMinimapMovesTheCameraWhereItIsPressedAndShowsTheView) {
  Minimap* map = Map();
  ASSERT_NE(map, nullptr);
  Frames(2);
  ASSERT_TRUE(map->Visible());
  // The Command Center on the centre tile is the middle of the map; the mapping goes both ways.
  engine::Vector2 centre = map->ToMap({0, 0, 0});
  EXPECT_NEAR(centre.x, 0.5f, 0.01f);
  EXPECT_NEAR(centre.y, 0.5f, 0.01f);
  for (engine::Vector3 p : {engine::Vector3{10, 0, -5}, {-20, 0, 20}, {24, 0, 24}}) {
    engine::Vector2 f = map->ToMap(p);
    EXPECT_GE(f.x, 0);
    EXPECT_LE(f.y, 1);
    engine::Vector3 back = map->ToGround(f);
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.z, p.z, 1e-3f);
  }
  // A press at a quarter of the map puts the view's middle over the ground it stands for.
  engine::Rect r = engine::RectTransform::ScreenRectOf(map->gameObject()->transform().Find("Minimap/Marks")->gameObject());
  map->MoveCameraTo({r.x + r.width * 0.35f, r.y + r.height * 0.6f});
  engine::Vector3 want = map->ToGround({0.35f, 0.6f}), looked = Looked();
  EXPECT_NEAR(looked.x, want.x, 0.05f);
  EXPECT_NEAR(looked.z, want.z, 0.05f);
  // The view is drawn as a rectangle (its four sides) around that point.
  map->Refresh();
  Frames(1);
  const auto& marks = map->Marks();
  ASSERT_GE(marks.size(), 4u);
  const engine::Block& bottom = marks[marks.size() - 4];
  const engine::Block& top = marks[marks.size() - 3];
  EXPECT_NEAR((bottom.area.y + top.area.y + top.area.height) / 2, 0.6f, 0.02f);
  EXPECT_NEAR(bottom.area.x + bottom.area.width / 2, 0.35f, 0.02f);
  // A press far beyond the field keeps to the camera's pan limits.
  map->MoveCameraTo({r.x, r.y});
  engine::Vector3 p = engine::Camera::main()->transform().position();
  EXPECT_GE(p.x, GameState::kMinCameraX);
  EXPECT_LE(p.z, GameState::kMaxCameraZ);
}

TEST_F(GameEndTest, TheMinimapShowsZombiesAndPlayerActorsAndHidesWhenAsked) {
  Minimap* map = Map();
  ASSERT_NE(map, nullptr);
  Frames(60 * 4);  // the first zombies are in
  map->Refresh();
  Frames(1);
  int red = 0, gold = 0;
  for (const engine::Block& b : map->Marks()) {
    if (b.color.r > 0.9f && b.color.g < 0.2f) ++red;
    if (b.color.r > 0.9f && b.color.g > 0.7f && b.color.b < 0.3f) ++gold;
  }
  EXPECT_GT(red, 0);
  EXPECT_EQ(gold, 1);  // the Command Center
  // The colour-blind palette outlines each of the player's marks in black; zombies stay plain.
  auto black = [map] {
    return std::count_if(map->Marks().begin(), map->Marks().end(),
                         [](const engine::Block& b) { return b.color.r == 0 && b.color.g == 0 && b.color.b == 0; });
  };
  EXPECT_EQ(black(), 0);
  GameSettings::Current().SetColourBlind(true);
  map->Refresh();
  Frames(1);
  EXPECT_GT(black(), 0);
  GameSettings::Current().SetColourBlind(false);
  // The option hides it, and its path is not there to click.
  Minimap::SetShown(false);
  Frames(1);
  EXPECT_FALSE(map->Visible());
  EXPECT_FALSE(ClickTargets::Centre("InGame/Minimap"));
  Minimap::SetShown(true);
  Frames(1);
  EXPECT_TRUE(ClickTargets::Centre("InGame/Minimap"));
  // A screen too small for it: drawn under 96 pixels it is left out.
  engine::Screen::SetSize(600, 400);
  Frames(1);
  EXPECT_FALSE(map->Visible());
  engine::Screen::SetSize(800, 600);
  Frames(1);
  EXPECT_TRUE(map->Visible());
}

TEST_F(GameEndTest, AFallenBaseGivesItsSummaryAndRetryStartsANewGame) {
  PlayerInfo::Instance()->Kill.value(7);
  GameActor* cc = GameController::GameCtr->CommandCenter();
  ASSERT_NE(cc, nullptr);
  cc->Hit(cc->CurrHP());
  Frames(1);
  ASSERT_NE(Gui()->GetWindow(WindowKey::Extinction), nullptr);
  nlohmann::json s = WorldSummary::Report();
  ASSERT_TRUE(s.contains("gameSummary")) << s.dump();
  EXPECT_EQ(s["gameSummary"]["kills"], 7);
  EXPECT_EQ(s["gameSummary"]["waves"], 0);
  EXPECT_EQ(s["gameSummary"]["best"]["kills"], 7);
  EXPECT_TRUE(std::filesystem::exists(config / "settings.json"));
  // "Retry": a new game, from its start.
  auto* retry = Gui()->GetWindow(WindowKey::Extinction)->transform().Find("Retry")->gameObject()->GetComponent<engine::Button>();
  ASSERT_NE(retry, nullptr);
  retry->Press();
  std::string error;
  ASSERT_TRUE(GameBoot::RunUntilSceneReady(kDt, error)) << error;
  EXPECT_EQ(GameEngine::Instance()->CurrSceneKey(), SCENE_KEY::World);
  ASSERT_NE(GameController::GameCtr, nullptr);
  EXPECT_FALSE(GameController::GameCtr->IsGameOver());
  EXPECT_FALSE(GameEnd::Finished());
  EXPECT_EQ(PlayerInfo::Instance()->Kill.value(), 0);
  EXPECT_FALSE(WorldSummary::Report().contains("gameSummary"));
  EXPECT_EQ(Gui()->GetWindow(WindowKey::Extinction), nullptr);
}

TEST_F(GameEndTest, LeavingForTheLobbyAsksOnlyWhenTheGameChangedSinceItsSave) {
  auto* menu = Gui()->OpenWindow<Window_Menu>(WindowKey::Menu);
  ASSERT_NE(menu, nullptr);
  // Changed since its start: the question, and the game goes on until it is answered.
  PlayerInfo::Instance()->Metal.value(PlayerInfo::Instance()->Metal.value() - 100);
  menu->OnExitToLobby();
  auto* box = Gui()->GetWindow<Window_MessageBox>(WindowKey::MessageBox);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Message(), LTRecord::Text("LeaveUnsaved"));
  EXPECT_EQ(GameEngine::Instance()->CurrSceneKey(), SCENE_KEY::World);
  Gui()->CloseWindow(WindowKey::MessageBox);
  // Just saved: it leaves at once.
  ASSERT_TRUE(GameSaveSystem::SaveGame("Kept"));
  menu->OnExitToLobby();
  EXPECT_EQ(Gui()->GetWindow(WindowKey::MessageBox), nullptr);
  std::string error;
  ASSERT_TRUE(GameBoot::RunUntilSceneReady(kDt, error)) << error;
  EXPECT_EQ(GameEngine::Instance()->CurrSceneKey(), SCENE_KEY::Lobby);
}
