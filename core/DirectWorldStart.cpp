/*
 * Enters the world in a single call, with no frames run in between. Start lends PlayerInfo a
 * temporary scene-change callback that loads packs and scene on the spot, then clears old effects
 * and actors, restores the save if there is one, and hands over to GameController.
 */
#include "core/DirectWorldStart.h"

#include <cstdio>
#include <optional>

#include "actors/ActorManager.h"
#include "actors/GameActor.h"
#include "core/GameController.h"
#include "engine/AssetPacks.h"
#include "presentation/EffectManager.h"
#include "rules/GameSaveState.h"
#include "rules/GameSaveSystem.h"
#include "engine/Debug.h"
#include "rules/PlayerInfo.h"

namespace {

constexpr const char* kWorldPacks[] = {"effects", "sactors", "scenes", "sounds", "gui", "shaders"};

}  // namespace

// An empty name stands for a new game throughout Start.
bool DirectWorldStart::NewGame() { return Start(""); }

bool DirectWorldStart::LoadGame(const std::string& name) { return Start(name); }

bool DirectWorldStart::Start(const std::string& loadName) {
  engine::AssetPacks::SetFolder("/AssetBundles/Linux/");
  if (!engine::AssetPacks::IsInitialized()) engine::AssetPacks::Initialize();
  std::optional<GameSaveSystem::SaveData> saved;
  if (!loadName.empty()) {
    // Read before StartGame, so an unreadable save returns with the player state not yet reset.
    saved = GameSaveSystem::LoadGame(loadName);
    if (!saved) {
      engine::Debug::LogError("the saved game \"" + loadName + "\" cannot be loaded");
      return false;
    }
  }
  PlayerInfo* player = PlayerInfo::Instance();
  bool entered = false;
  player->ChangeToWorldScene = [&entered] {
    bool ok = true;
    // The load stands left of && so that one missing pack does not keep the rest from being tried;
    // ok stays false after the first failure.
    for (const char* pack : kWorldPacks) ok = engine::AssetPacks::LoadPackNow(pack) && ok;
    for (int n = 1; n <= 33; ++n) ok = engine::AssetPacks::LoadPackNow("zombies/zombie" + std::to_string(n)) && ok;
    for (int n = 1; n <= 16; ++n) ok = engine::AssetPacks::LoadPackNow("soldiers/soldier" + std::to_string(n)) && ok;
    if (!ok) return;
    engine::AssetPacks::LoadScene("scenes", "WorldScene");
    entered = GameController::GameCtr != nullptr;
  };
  player->StartGame(loadName);
  // The callback holds a reference to the local entered, so it must not outlive this call.
  player->ChangeToWorldScene = nullptr;
  if (!entered) {
    engine::Debug::LogError("the world cannot be entered: its packs or its scene are missing");
    return false;
  }
  // As world loading does: a clean slate of effects and actors, the saved state, then the
  // controller, which registers the base (only its IsBase actors in a loaded game).
  EffectManager::Instance()->ClearEffects();
  ActorManager::Instance()->DestoryAll();
  if (saved) GameSaveState::Restore(*saved);
  GameController::GameCtr->Init();
  // While this flag is set, GameController::Update skips the actor pass.
  player->IsLodinag = false;  // the loading is over
  return true;
}
