// Ringhold: base building and zombie survival. Parses the flags, sets up the platform
// layer and runs the game on the chosen backend.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/CommandLine.h"
#include "app/Gallery.h"
#include "app/HeadlessRun.h"
#ifdef RINGHOLD_HAVE_SDL
#include "app/WindowRun.h"
#endif
#ifdef __EMSCRIPTEN__
#include "app/WebRun.h"
#include "engine/web/BrowserPage.h"
#endif
#include "game/ComponentTypes.h"
#include "game/StoredSettings.h"
#include "campaign/Autosave.h"
#include "campaign/PlayerBest.h"
#include "base/GameSettings.h"
#include "ui/AppliedSettings.h"
#include "campaign/GameSaveState.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FolderLock.h"
#include "engine/Random.h"

#ifndef RINGHOLD_VERSION
#define RINGHOLD_VERSION "0.0.0"
#endif

namespace {

void ConfigurePlatform(const CommandLine& cl, const char* argv0) {
  if (!cl.dataDir.empty()) engine::Application::SetPersistentDataPath(cl.dataDir);
  if (!cl.platform.empty()) engine::Application::SetPlatform(cl.platform);
  // The packs sit beside the program (build/data) unless RINGHOLD_DATA says otherwise.
  if (const char* data = std::getenv("RINGHOLD_DATA"); data && *data) {
    engine::Application::SetDataPath(data);
  } else {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0);
    std::filesystem::path beside = self.parent_path() / "data";
#ifdef RINGHOLD_INSTALLED_DATA
    // Installed (cmake --install, the package): the packs sit in share/ringhold beside bin/.
    if (std::filesystem::path installed = self.parent_path() / RINGHOLD_INSTALLED_DATA;
        !std::filesystem::is_directory(beside, ec) && std::filesystem::is_directory(installed / "AssetBundles", ec))
      beside = installed.lexically_normal();
#endif
    engine::Application::SetDataPath(beside);
  }
  engine::Random::InitState(cl.seedSet ? cl.seed : 0);
  // A played game autosaves; a headless run only into a save folder named for it, so that
  // checks and benchmarks never fill the player's own.
  Autosave::SetEnabled(!cl.headless || !cl.dataDir.empty());
  PlayerBest::SetKept(!cl.headless || !cl.dataDir.empty());
}

// Games, the gallery and the window need the asset packs. Without their folder every pack
// would be refused in turn; one line says where they were looked for instead.
bool PacksFound(const CommandLine& cl) {
  if (cl.headless && !cl.world && cl.load.empty() && !cl.gallery) return true;
  std::filesystem::path folder = engine::Application::DataPath() / "AssetBundles" / engine::Application::PackPlatform();
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return true;
  if (const char* data = std::getenv("RINGHOLD_DATA"); data && *data)
    std::fprintf(stderr, "ringhold: RINGHOLD_DATA=%s holds no asset packs (no folder %s)\n", data, folder.c_str());
  else
    std::fprintf(stderr, "ringhold: no asset packs beside the program (no folder %s); build them with "
                         "cmake --build BUILD --target packs\n", folder.c_str());
  return false;
}

// A game holds its data folder for as long as it runs. A folder given as a file is left to
// the flag check, which names it.
bool HoldDataFolder(engine::FolderLock& lock, bool headless) {
  std::filesystem::path folder = engine::Application::PersistentDataPath();
  std::error_code ec;
  if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec)) return true;
  // A headless run leaves a player's folder that does not exist yet alone: nothing there to
  // share, and checks and benchmarks must not make one (a save at the end makes it itself).
  if (headless && !std::filesystem::exists(folder, ec)) return true;
  std::string error;
  if (lock.Take(folder, error)) return true;
  std::fprintf(stderr, "ringhold: %s\n", error.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto parsed = CommandLine::Parse(argc, argv, error);
  if (!parsed) {
    std::fprintf(stderr, "ringhold: %s (see --help)\n", error.c_str());
    return 2;
  }
  const CommandLine& cl = *parsed;
  if (cl.help) {
    std::fputs(CommandLine::Usage(), stdout);
    return 0;
  }
  if (cl.version) {
    std::printf("ringhold %s\n", RINGHOLD_VERSION);
    return 0;
  }
  ConfigurePlatform(cl, argv[0]);
#ifdef __EMSCRIPTEN__
  engine::BrowserPage::Install();  // the page's folders and platform, over the desktop's
#endif
  RegisterGameComponents();
  GameSaveState::Install();
  StoredSettings::ApplyAll();

  if (!cl.dumpSave.empty()) return HeadlessRun::DumpSave(cl.dumpSave);
  // The player's settings: a player's window run keeps every change; a check run (headless,
  // or a window run with a frame count, a script or a screenshot) reads them only.
  GameSettings::Current().Open(!cl.headless && !cl.gallery && cl.frames < 0 && cl.inputScript.empty() && cl.screenshot.empty());
  AppliedSettings::Follow();
  if (!PacksFound(cl)) return std::getenv("RINGHOLD_DATA") && *std::getenv("RINGHOLD_DATA") ? 2 : 1;
  if (cl.gallery) return Gallery::Run(cl);
  engine::FolderLock folderLock;
  if (!HoldDataFolder(folderLock, cl.headless)) return 1;
  if (cl.headless) return HeadlessRun::Run(cl);

#ifdef __EMSCRIPTEN__
  return WebRun::Start(cl);
#elif defined(RINGHOLD_HAVE_SDL)
  if (!WindowRun::CanOpenWindow()) {
    std::fprintf(stderr, "ringhold: no display found (DISPLAY is not set); to play without a window: "
                         "ringhold --headless --world\n");
    return 1;
  }
  return WindowRun::Run(cl);
#else
  std::fprintf(stderr,
               "ringhold: this build has no window backend (SDL2 was not found); run it headless:\n"
               "  ringhold --headless --world --frames 3000\n");
  return 1;
#endif
}
