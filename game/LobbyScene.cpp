#include "game/LobbyScene.h"

#include "engine/AssetPacks.h"
#include "ui/GUIController.h"
#include "ui/WindowCatalog.h"
#include "ui/Window_Loading.h"

namespace {

// The message box comes last: the load window asks through it before deleting a save,
// which must work from the lobby on a first launch too.
constexpr WindowRegistration kLobbyWindows[] = {
    {WindowKey::Loading, true},   {WindowKey::Lobby, true},     {WindowKey::Settings, false},
    {WindowKey::SaveGame, false}, {WindowKey::LoadGame, false}, {WindowKey::Languages, false},
    {WindowKey::MessageBox, false}, {WindowKey::Help, false}};

}  // namespace

engine::Routine LobbyScene::LoadingStart() {
  BeginLoading();
  // The lobby does without shaders and sounds; the world's loading stops on them, saying why.
  co_await engine::AssetPacks::TryLoadPack("shaders");
  co_await engine::AssetPacks::LoadPack("gui");
  co_await engine::AssetPacks::TryLoadPack("sounds");
  Window_Loading::MaxTaskCount() = 1;
  Window_Loading::DoneTaskCount() = 0;
  if (std::string missing = WindowCatalog::RegisterAll(kLobbyWindows); !missing.empty()) {
    FailLoading("The lobby cannot be shown: the window template \"" + missing + "\" is missing from pack \"gui\"", true);
    co_return;
  }
  co_await SceneLoading("scenes", "LobbyScene");
  Window_Loading::DoneTaskCount() += 1;
  while (Window_Loading::isLoading()) co_await engine::WaitFrame();
  GUIController::Instance()->CloseWindow(WindowKey::Loading);
  co_await engine::WaitFrame();
  FinishLoading();
}
