#include "game/GameController.h"

#include "actors/GameActorLinks.h"
#include "input/InputLinks.h"

#include "actors/ActorManager.h"
#include "actors/CommandCenter.h"
#include "campaign/GameEnd.h"
#include "campaign/SaveBaseline.h"
#include "input/GameState.h"
#include "presentation/EffectManager.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteManager.h"
#include "rules/PlayerInfo.h"
#include "campaign/ZombieFactory.h"
#include "engine/AssetPacks.h"
#include "engine/Runtime.h"
#include "ui/Notices.h"
#include "ui/GUIController.h"
#include "ui/WindowCatalog.h"
#include "game/WorldSummary.h"
#include "localization/LTWord.h"
#include "localization/PlayTexts.h"

void GameController::Awake() {
  GameCtr = this;
  GameEnd::Reset();  // a new world: no game of it has ended
  ConnectLinks();
  SpriteManager::Instance()->InitAnimSet();
  // A world started without boot (a test start): its windows are registered here, as far as
  // the interface pack is there (a headless test may run without it); the base and the
  // states are set up as Init does once the rest of the scene has been created (at the start
  // of the first frame), since the base actors sit below this object.
  testStartPending = PlayerInfo::Instance()->IsTestMode;
  if (testStartPending && engine::AssetPacks::IsLoaded("gui")) {
    static constexpr WindowRegistration kTestStartWindows[] = {
        {WindowKey::InGame, true},       {WindowKey::Shop, false},     {WindowKey::HUDBar, true},
        {WindowKey::HUD, true},          {WindowKey::UpgradeInfo, false}, {WindowKey::ActorInfo, false},
        {WindowKey::Settings, false},    {WindowKey::Menu, false},     {WindowKey::MessageBox, false},
        {WindowKey::Languages, false},   {WindowKey::LoadGame, false}, {WindowKey::SaveGame, false},
        {WindowKey::Extinction, false},  {WindowKey::Notices, true},   {WindowKey::Guide, false},
        {WindowKey::Help, false}};
    WindowCatalog::RegisterAll(kTestStartWindows);
  }
}

void GameController::ConnectLinks() {
  // The actors and the input state reach the controller of the running world through links.
  actor_links::Links& actors = actor_links::Current();
  actors.battle = [] {
    if (GameCtr) GameCtr->Battle();
  };
  actors.commandCenter = []() -> GameActor* { return GameCtr ? GameCtr->CommandCenter() : nullptr; };
  input_links::Current().mainCamera = []() -> engine::GameObject* { return GameCtr ? GameCtr->MainCamera() : nullptr; };
}

void GameController::OnDestroy() {
  if (GameCtr == this) GameCtr = nullptr;
}

void GameController::Init() {
  testStartPending = false;
  // Every game starts running, at the normal speed.
  engine::Runtime::Get().SetPaused(false);
  engine::Runtime::Get().SetSpeed(1);
  GUIController* gui = GUIController::Instance();
  gui->OpenWindow(WindowKey::InGame);
  gui->OpenWindow(WindowKey::HUD);
  gui->OpenWindow(WindowKey::HUDBar);
  gui->OpenWindow(WindowKey::Notices);
  gui->OpenWindow(WindowKey::Pause);
  SetUpBaseAndStates();
}

void GameController::SetUpBaseAndStates() {
  // Once per world, whichever of a test start and Init comes first.
  if (baseSetUp) return;
  baseSetUp = true;
  ConnectLinks();
  if (baseActors) {
    // A copy: registering may move base actors around in the tree.
    std::vector<engine::GameObject*> children;
    for (engine::Transform* t : baseActors->transform().Children()) children.push_back(t->gameObject());
    for (engine::GameObject* child : children) ActorManager::Instance()->AddBaseActor(child);
  }
  // The player-input state, the controller's only state.
  if (states.empty()) states.push_back(gameObject()->AddComponent<GameState>());
  for (StateBase* state : states) state->Init(this);
  // Leaving asks only once the game differs from how it started (or was loaded).
  SaveBaseline::Take();
}

void GameController::Update() {
  if (testStartPending) {
    testStartPending = false;
    SetUpBaseAndStates();
  }
  // 1. The current state (player input).
  if (currGameState >= 0 && currGameState < static_cast<int>(states.size()))
    states[static_cast<size_t>(currGameState)]->Update();
  // Paused, the world waits: only the player's input (above) goes on.
  if (engine::Runtime::Get().StepPaused()) return;
  // 2. Effects, projectiles and lasers.
  EffectManager::Instance()->UpdateEffects();
  // 3. Every active actor. A loaded game's actors wait, as effects and the spawner do, until
  // its loading has ended: otherwise they would have moved on for as many frames as the
  // loading bar took, and a loaded game would not go on exactly from where it was saved.
  if (!PlayerInfo::Instance()->IsLodinag) ActorManager::Instance()->ActorUpdates();
  // 4. The wave spawner, until the game is lost; then the game's figures are taken, once.
  ZombieFactory* factory = ZombieFactory::Instance;
  const bool playing = factory && !IsGameOver() && !PlayerInfo::Instance()->IsLodinag;
  const bool wasBreak = factory && factory->isBreakTime;
  if (factory && !IsGameOver()) factory->MyUpdate();
  if (IsGameOver()) GameEnd::Finish();
  // 5. Sound slots.
  if (SoundManager::I()) SoundManager::I()->MyUpdate();
  // 6. The battle-music timer; an attack in step 3 of this frame has already reset it.
  if (isBgmTime) {
    bgmTime -= engine::Time::deltaTime();
    if (bgmTime <= 0) Ceasefire();
  }
  // 7. The rolling autosave: at the start of a break and after every 5 minutes of play.
  if (playing) {
    const int frame = engine::Time::frameCount() - WorldSummary::WorldLoadingFrames();
    if (auto done = autosave.AfterStep(engine::Time::deltaTime(), !wasBreak && factory->isBreakTime, frame, factory->stage))
      done->saved ? Notices::Raise("Autosaved", PlayTexts::Phrase("Autosaved", done->slot))
                  : Notices::Raise("SaveFailed", LTWord::SaveFailed(done->slot));
  }
}

bool GameController::IsGameOver() const {
  auto* cc = dynamic_cast<::CommandCenter*>(commandCenter);
  return cc && cc->HasFallen();
}

void GameController::Battle() {
  bgmTime = 3;
  if (!isBgmTime) {
    if (bgm1) bgm1->SetActive(false);
    if (bgm2) bgm2->SetActive(true);
    isBgmTime = true;
  }
}

void GameController::Ceasefire() {
  if (bgm2) bgm2->SetActive(false);
  if (bgm1) bgm1->SetActive(true);
  isBgmTime = false;
}

void GameController::ChangedState(eGameState newState) {
  if (currGameState >= 0 && currGameState < static_cast<int>(states.size()))
    states[static_cast<size_t>(currGameState)]->End(static_cast<std::uint8_t>(newState));
  currGameState = static_cast<std::uint8_t>(newState);
  if (currGameState < static_cast<int>(states.size())) states[static_cast<size_t>(currGameState)]->Start();
}
