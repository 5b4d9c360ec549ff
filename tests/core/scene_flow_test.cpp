// The boot path and the switch between the lobby and the world, on the real packs.
#include <cstdlib>
#include <filesystem>

#include "actors/ActorManager.h"
#include "game/ComponentTypes.h"
#include "game/GameBoot.h"
#include "game/GameController.h"
#include "game/GameEngine.h"
#include "game/Launcher.h"
#include "game/WorldScene.h"
#include "engine/Application.h"
#include "engine/AudioSource.h"
#include "engine/PlayerPrefs.h"
#include "engine/QualitySettings.h"
#include "presentation/EffectManager.h"
#include "campaign/GameSaveState.h"
#include "campaign/GameSaveSystem.h"
#include "rules/PlayerInfo.h"
#include "support/BuiltPacks.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "actors/GameActorLinks.h"
#include "engine/AssetPacks.h"
#include "ui/GUIController.h"
#include "ui/Window_Loading.h"

namespace {

constexpr float kDt = 1.0f / 30.0f;

class SceneFlowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Debug::SetEcho(false, false);
    built_packs::UseBuiltData();
    engine::Application::SetPersistentDataPath(saves.path());
    engine::Application::SetConfigPath(saves.path());  // an empty preference store
    engine::PlayerPrefs::Reload();
    RegisterGameComponents();
    GameSaveState::Install();
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Application::SetPersistentDataPath({});
    engine::Application::SetConfigPath({});
    engine::PlayerPrefs::Reload();
    engine::AudioSource::SetPaused(false);
    engine::Debug::SetEcho(false, true);
  }
  static GameEngine* Engine() { return GameEngine::Instance(); }
  static std::vector<WindowKey> Open() { return GUIController::Instance()->OpenKeysInDrawingOrder(); }
  void ToLobby() {
    std::string error;
    ASSERT_TRUE(GameBoot::ToLobby(kDt, error)) << error;
  }
  void ToWorld(const std::string& name = "") {
    std::string error;
    int frames = 0;
    ASSERT_TRUE(GameBoot::ToWorld(name, kDt, frames, error)) << error;
  }
  // Steps until the world loading has set its task count (it reads the save first).
  static int TaskCountOfTheWorldLoading(const std::string& name) {
    Window_Loading::MaxTaskCount() = 0;
    PlayerInfo::Instance()->StartGame(name);
    return Window_Loading::MaxTaskCount();
  }
  TempDir saves;
};

}  // namespace

TEST_F(SceneFlowTest, AFirstLaunchBootsIntoTheLobbyWithTheDefaults) {
  PlayerInfo::Instance()->IsTestMode = true;
  ToLobby();
  EXPECT_EQ(Engine()->CurrSceneKey(), SCENE_KEY::Lobby);
  EXPECT_EQ(Open(), (std::vector<WindowKey>{WindowKey::Lobby}));  // the loading window has closed
  EXPECT_FALSE(PlayerInfo::Instance()->IsTestMode);
  EXPECT_EQ(PlayerInfo::Instance()->CurrLanguage.value(), GameSaveSystem::LoadLanguage());
  EXPECT_FALSE(engine::AudioSource::Paused());
  EXPECT_EQ(engine::QualitySettings::shadows(), 1);
  EXPECT_TRUE(engine::QualitySettings::anisotropicFiltering());
  // One scene component per key, disabled: they only host their loading.
  for (SCENE_KEY key : {SCENE_KEY::Lobby, SCENE_KEY::World}) {
    ASSERT_NE(Engine()->Scene(key), nullptr);
    EXPECT_FALSE(Engine()->Scene(key)->enabled());
  }
  EXPECT_EQ(Engine()->Scene(SCENE_KEY::Intro), nullptr);
  EXPECT_EQ(Engine()->CurrScene()->SceneName(), "LobbyScene");
}

TEST_F(SceneFlowTest, StoredPreferencesDecideSoundAndShadowsAtBoot) {
  engine::PlayerPrefs::SetInt("Sound", 1);
  engine::PlayerPrefs::SetInt("Shadow", 2);
  ToLobby();
  EXPECT_TRUE(engine::AudioSource::Paused());
  EXPECT_EQ(engine::QualitySettings::shadows(), 2);
  EXPECT_FALSE(engine::QualitySettings::anisotropicFiltering());
}

TEST_F(SceneFlowTest, TheLobbyWaitsForTheLoadingBarBeforeClosingIt) {
  Launcher::Launch();
  int frames = 0;
  while (!Engine()->SceneReady() && frames < 500) Frames(1), ++frames;
  // The scene itself loads at once; the bar still runs up to full (0.1 per 0.05 s).
  EXPECT_GE(frames, 18);
  EXPECT_EQ(Window_Loading::DoneTaskCount(), Window_Loading::MaxTaskCount());
  EXPECT_EQ(Window_Loading::MaxTaskCount(), 1);
}

TEST_F(SceneFlowTest, ANewGameCounts74TasksAndALoadedOne75) {
  ToLobby();
  EXPECT_EQ(TaskCountOfTheWorldLoading(""), 74);
  std::string error;
  ASSERT_TRUE(GameBoot::RunUntilSceneReady(kDt, error)) << error;
  ASSERT_TRUE(GameSaveSystem::SaveGame("Kept")) << (engine::Debug::Captured().empty() ? "" : engine::Debug::Captured().back().text);
  EXPECT_EQ(TaskCountOfTheWorldLoading("Kept"), 75);
  ASSERT_TRUE(GameBoot::RunUntilSceneReady(kDt, error)) << error;
  EXPECT_EQ(Window_Loading::DoneTaskCount(), 75);
}

TEST_F(SceneFlowTest, TheWorldOpensItsMainWindowsInOrderAndRegistersTheBaseOnce) {
  ToLobby();
  ToWorld();
  EXPECT_EQ(Engine()->CurrSceneKey(), SCENE_KEY::World);
  EXPECT_EQ(Open(), (std::vector<WindowKey>{WindowKey::InGame, WindowKey::HUD, WindowKey::HUDBar, WindowKey::Notices, WindowKey::Pause}));
  GUIController* gui = GUIController::Instance();
  EXPECT_EQ(gui->GetWindow(WindowKey::InGame)->GetDepth(), 100);
  EXPECT_EQ(gui->GetWindow(WindowKey::HUDBar)->GetDepth(), 300);
  for (WindowKey key : {WindowKey::Shop, WindowKey::Menu, WindowKey::MessageBox, WindowKey::Extinction})
    EXPECT_NE(gui->GetRegistered(key), nullptr) << WindowKeyName(key);
  ASSERT_NE(GameController::GameCtr, nullptr);
  EXPECT_TRUE(GameController::GameCtr->BaseSetUp());
  EXPECT_FALSE(PlayerInfo::Instance()->IsLodinag);
  // A second Init (or a test start before it) does not register the base again.
  size_t actors = ActorManager::Instance()->activeActors.size();
  GameController::GameCtr->Init();
  EXPECT_EQ(ActorManager::Instance()->activeActors.size(), actors);
}

TEST_F(SceneFlowTest, ATestStartThenInitRegistersTheBaseOnce) {
  // The world scene without boot: the controller registers the base on its first frame.
  ASSERT_TRUE(built_packs::Load({"gui", "effects", "sactors", "scenes", "sounds"}, built_packs::Start::Keep));
  built_packs::LoadCharacterPacks();
  ASSERT_TRUE(PlayerInfo::Instance()->IsTestMode);
  engine::AssetPacks::LoadScene("scenes", "WorldScene");
  ASSERT_NE(GameController::GameCtr, nullptr);
  Frames(1);
  size_t actors = ActorManager::Instance()->activeActors.size();
  EXPECT_GT(actors, 0u);
  EXPECT_EQ(Open(), (std::vector<WindowKey>{WindowKey::InGame, WindowKey::HUDBar, WindowKey::HUD, WindowKey::Notices}));
  GameController::GameCtr->Init();
  EXPECT_EQ(ActorManager::Instance()->activeActors.size(), actors);
  // Init brings its four windows to the front in its own order.
  EXPECT_EQ(Open(), (std::vector<WindowKey>{WindowKey::InGame, WindowKey::HUD, WindowKey::HUDBar, WindowKey::Notices}));
}

TEST_F(SceneFlowTest, ARestartThrowsTheWorldAwayFirstAndLoadsItAgain) {
  ToLobby();
  ToWorld();
  WindowBase* oldHud = GUIController::Instance()->GetRegistered(WindowKey::HUD);
  WindowBase* menu = GUIController::Instance()->GetRegistered(WindowKey::Menu);
  ASSERT_FALSE(ActorManager::Instance()->activeActors.empty());
  PlayerInfo::Instance()->StartGame("");  // the menu's restart
  // Left at once: no window open but the new loading window, no actors, per-game windows gone.
  EXPECT_EQ(Open(), (std::vector<WindowKey>{WindowKey::Loading}));
  EXPECT_TRUE(ActorManager::Instance()->activeActors.empty());
  EXPECT_EQ(GUIController::Instance()->GetRegistered(WindowKey::HUD), nullptr);
  std::string error;
  ASSERT_TRUE(GameBoot::RunUntilSceneReady(kDt, error)) << error;
  EXPECT_NE(GUIController::Instance()->GetRegistered(WindowKey::HUD), oldHud);
  EXPECT_EQ(GUIController::Instance()->GetRegistered(WindowKey::Menu), menu);  // kept across scenes
  EXPECT_FALSE(ActorManager::Instance()->activeActors.empty());
}

TEST_F(SceneFlowTest, TheExtinctionWindowLeadsBackToTheLobby) {
  ToLobby();
  ToWorld();
  actor_links::OpenExtinctionWindow();
  EXPECT_NE(GUIController::Instance()->GetWindow(WindowKey::Extinction), nullptr);
  Engine()->ChangedScene(SCENE_KEY::Lobby);  // its "Accept"
  std::string error;
  ASSERT_TRUE(GameBoot::RunUntilSceneReady(kDt, error)) << error;
  EXPECT_EQ(Engine()->CurrSceneKey(), SCENE_KEY::Lobby);
  EXPECT_EQ(Open(), (std::vector<WindowKey>{WindowKey::Lobby}));
  EXPECT_EQ(GameController::GameCtr, nullptr);
}

TEST_F(SceneFlowTest, ASaveThatCannotBeReadStopsTheLoadingWithAReason) {
  ToLobby();
  saves.Write("Gone.QSD", "not a saved game");
  std::string error;
  int frames = 0;
  EXPECT_FALSE(GameBoot::ToWorld("Gone", kDt, frames, error));
  EXPECT_NE(error.find("Gone"), std::string::npos) << error;
  EXPECT_EQ(Open(), (std::vector<WindowKey>{WindowKey::Loading}));  // it says so; the player can quit
}

TEST_F(SceneFlowTest, RestoringWaitsAFrameAfterThe10th110thAnd210thActor) {
  for (size_t i : {0u, 8u, 10u, 108u, 249u}) EXPECT_FALSE(WorldScene::WaitsAfterActor(i)) << i;
  for (size_t i : {9u, 109u, 209u}) EXPECT_TRUE(WorldScene::WaitsAfterActor(i)) << i;
  // A save of 250 actors (of a kind the pool cannot make: only the pacing is looked at).
  GameSaveSystem::SaveData save;
  save.actorInfos.resize(250);
  for (auto& a : save.actorInfos) a.assetName = "S_Nothing";
  engine::GameObject* host = engine::GameObject::Create("Host");
  auto* scene = host->AddComponent<WorldScene>();
  engine::RoutineHandle restoring = scene->StartCoroutine(scene->Restore(save));
  int frames = 0;
  while (scene->IsRunning(restoring) && frames < 10) Frames(1), ++frames;
  EXPECT_EQ(frames, 3);
}

TEST_F(SceneFlowTest, AWindowTemplateMissingFromThePackStopsTheLobbyWithOneLine) {
  // The interface pack without its lobby, built as the build builds packs.
  TempDir packs;
  std::filesystem::path src = packs / "src";
  std::filesystem::create_directories(src);
  std::filesystem::copy(std::filesystem::path(RINGHOLD_SOURCE_DIR) / "packs/gui", src / "gui",
                        std::filesystem::copy_options::recursive);
  std::filesystem::create_directories(src / "scenes");
  std::filesystem::copy_file(std::filesystem::path(RINGHOLD_SOURCE_DIR) / "packs/scenes/LobbyScene.scene.json",
                             src / "scenes/LobbyScene.scene.json");
  std::filesystem::copy_file(std::filesystem::path(RINGHOLD_SOURCE_DIR) / "packs/packs.json", src / "packs.json");
  std::filesystem::remove(src / "gui/Lobby.template.json");
  std::string cmd = std::string("\"") + RINGHOLD_PACKER + "\" --source \"" + src.string() + "\" --out \"" +
                    (packs / "data/AssetBundles/Linux").string() + "\" >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  engine::Application::SetDataPath(packs / "data");
  engine::AssetPacks::Reset();

  engine::Debug::ClearCapture();
  std::string error;
  EXPECT_FALSE(GameBoot::ToLobby(kDt, error));
  EXPECT_NE(error.find("\"Lobby\""), std::string::npos) << error;
  int errors = 0;
  for (const engine::LogEntry& e : engine::Debug::Captured()) errors += e.level == engine::LogLevel::Error;
  EXPECT_EQ(errors, 1);
  // The loading window stays and says why; the player can still quit.
  EXPECT_EQ(Open(), (std::vector<WindowKey>{WindowKey::Loading}));

  engine::AssetPacks::Reset();  // the real packs for the tests that follow
  built_packs::UseBuiltData();
}

TEST_F(SceneFlowTest, ASceneLeftWhileLoadingStopsBuildingItself) {
  ToLobby();
  PlayerInfo::Instance()->StartGame("");  // the world starts loading
  Engine()->ChangedScene(SCENE_KEY::Lobby);  // and is left before it is done
  std::string error;
  ASSERT_TRUE(GameBoot::RunUntilSceneReady(kDt, error)) << error;
  Frames(60);  // long enough for a forgotten world loading to have gone on
  EXPECT_EQ(Open(), (std::vector<WindowKey>{WindowKey::Lobby}));
  EXPECT_EQ(Engine()->Scene(SCENE_KEY::World)->LoadingError(), "");
  EXPECT_EQ(GameController::GameCtr, nullptr);
}
