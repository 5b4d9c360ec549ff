/*
 * Starts the game without a window, either in a world or at the launcher, feeds it scripted input
 * or an automatic player frame by frame, and prints the outcome as JSON on stdout. Errors go to
 * stderr. The exit status is 2 for flags or files that cannot be used, 1 for a run that failed and
 * 0 otherwise. Once the game has been started, each way out resets the Runtime first.
 */
#include "app/HeadlessRun.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/RecordedRun.h"
#include "app/RunProgress.h"
#include "autoplay/AutoPlayer.h"
#include "game/GameBoot.h"
#include "game/Launcher.h"
#include "game/WorldState.h"
#include "game/WorldSummary.h"
#include "game/ScenarioFile.h"
#include "engine/Debug.h"
#include "engine/HeadlessBackend.h"
#include "engine/InputScript.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "campaign/GameSaveSystem.h"
#include "ui/ClickTargets.h"
#include "engine/Application.h"

namespace {

// The summary for a run without a world. Time is rounded to milliseconds, so 1.23456 is printed as
// 1.235.
nlohmann::json EngineSummary() {
  engine::Runtime& rt = engine::Runtime::Get();
  nlohmann::json summary = {
      {"frames", rt.frameCount()},
      {"time", std::round(rt.time() * 1000.0) / 1000.0},
      {"objects", rt.Roots().size()},
      {"routines", rt.RoutineCount()},
  };
  WorldSummary::AddSceneFlow(summary);
  return summary;
}

}  // namespace

int HeadlessRun::Run(const CommandLine& cl) {
  CommandLine::Files files;
  if (!cl.ReadFiles(files)) return 2;
  std::optional<engine::InputScript>& script = files.input;
  if (script) {
    script->clickTarget = ClickTargets::Centre;
    script->appliesScreen = true;
  }
  // Keeps a reference to cl and a pointer into files, so both must outlive it.
  RecordedRun recorded(cl, script ? &*script : nullptr);
  // Checked before anything is launched, so this return has no Runtime to reset.
  if (std::string error; !recorded.FlagsMatch(error)) {
    std::fprintf(stderr, "ringhold: %s\n", error.c_str());
    return 2;
  }
  // Naming a save to load asks for a world even without --world.
  bool world = cl.world || !cl.load.empty();
  engine::Screen::SetSize(cl.windowWidth, cl.windowHeight);
  float dt = cl.dt > 0 ? cl.dt : engine::HeadlessOptions{}.dt;
  // With a world asked for, frames and script frames count from the end of its loading.
  int loadingFrames = 0;
  if (world) {
    std::string bootError;
    if (!GameBoot::StartWorld(cl.load, dt, loadingFrames, bootError)) {
      std::fprintf(stderr, "ringhold: the world cannot be entered: %s\n", bootError.c_str());
      engine::Runtime::Reset();
      return 1;
    }
    // Checks of a faster game: each frame then runs that many steps of dt.
    if (cl.speed > 0) engine::Runtime::Get().SetSpeed(cl.speed);
    std::string error;
    if (files.scenario && !ScenarioFile::Place(*files.scenario, error)) {
      std::fprintf(stderr, "ringhold: scenario %s: %s\n", cl.scenario.c_str(), error.c_str());
      engine::Runtime::Reset();
      return 2;
    }
  } else {
    Launcher::Launch();
  }
  // The strategy is read once the packs are up (it is checked against the shop's catalogue).
  std::optional<AutoPlayer> player;
  if (!cl.autoplay.empty()) {
    std::string error;
    std::optional<Strategy> strategy = Strategy::Load(cl.autoplay, error);
    if (!strategy) {
      std::fprintf(stderr, "ringhold: --autoplay: %s\n", error.c_str());
      engine::Runtime::Reset();
      return 2;
    }
    player.emplace(std::move(*strategy));
  }
  engine::HeadlessOptions options;
  // A recording plays to its end unless told otherwise.
  int recordedFrames = script && script->EndFrame() > 0 ? script->EndFrame() - 1 : -1;
  // The --frames value wins, 0 included; then the recording's length; then 300. A script whose
  // EndFrame() is 121 gives 120 frames.
  options.frames = cl.frames >= 0 ? cl.frames : recordedFrames >= 0 ? recordedFrames : 300;
  options.dt = dt;
  // The backend's frame numbers include the loading, the script's do not: after 40 loading frames,
  // backend frame 41 is script frame 1.
  if (script) options.frameTime = [&script, loadingFrames](int frame) { return script->FrameTime(frame - loadingFrames); };
  std::optional<RunProgress> progress;
  if (cl.progress) progress.emplace();
  recorded.Begin(loadingFrames);
  int lastFrame = 0;
  float lastDt = dt;
  // Runs before each frame. The recorded hash is compared before this frame's input is fed, since
  // it describes the state the earlier frames left. After a mismatch nothing more is fed, and
  // lastFrame and lastDt keep the values of the frame before.
  engine::HeadlessBackend::Run(options, [&](int frame) {
    int at = frame - loadingFrames;
    recorded.BeforeFrame(at, lastDt);
    if (!recorded.Parted().empty()) return;
    if (progress) progress->BeforeFrame(engine::Runtime::Get().time());
    if (script) script->Feed(at);
    if (player) {
      player->Feed();
      // A lost game has nothing more to play: the run ends with it.
      if (player->Finished()) engine::Application::Quit();
    }
    lastFrame = at;
    // A frame time of 0 means the script sets none, and dt holds. The value is kept for the next
    // call, which notes it in the recording as the previous frame's time.
    float given = script ? script->FrameTime(at) : 0.0f;
    lastDt = given > 0 ? given : dt;
  });
  // Must come before the Parted() test below: Finish makes the last comparison, which can itself
  // find a mismatch.
  if (std::string error; !recorded.Finish(lastFrame, lastDt, error)) {
    std::fprintf(stderr, "ringhold: %s\n", error.c_str());
    engine::Runtime::Reset();
    return 1;
  }
  if (!recorded.Parted().empty()) {
    std::fprintf(stderr, "ringhold: %s\n", recorded.Parted().c_str());
    engine::Runtime::Reset();
    return 1;
  }
  if (script && !script->Failure().empty()) {
    std::fprintf(stderr, "ringhold: input script: %s\n", script->Failure().c_str());
    engine::Runtime::Reset();
    return 1;
  }

  nlohmann::json summary = world ? WorldSummary::Report() : EngineSummary();
  if (cl.stateHash) summary["stateHash"] = WorldState::Hash();
  if (player) summary["autoplay"] = player->Summary(false);
  if (recorded.Checks()) summary["replay"] = {{"hashesAgreed", recorded.Agreed()}};
  if (script && !script->Located().empty()) summary["located"] = script->Located();
  // A failed save changes the status to 1, but the summary is still printed, with "saved" false.
  int status = 0;
  if (!cl.save.empty()) {
    GameSaveSystem::LoadList();
    std::string refused = GameSaveSystem::Refused();
    // Without a world, or with a refusal from the save system, SaveGame is not called at all.
    bool saved = world && refused.empty() && GameSaveSystem::SaveGame(cl.save);
    summary["saved"] = saved;
    if (!saved) {
      std::fprintf(stderr, "ringhold: the game could not be saved as \"%s\"%s%s\n", cl.save.c_str(),
                   refused.empty() ? "" : ": ", refused.c_str());
      status = 1;
    }
  }
  std::printf("%s\n", summary.dump().c_str());
  engine::Runtime::Reset();
  return status;
}

// Prints a save as text without launching the game; returns 2 with a message when it cannot be
// dumped.
int HeadlessRun::DumpSave(const std::string& path) {
  std::string error;
  std::optional<std::string> dump = GameSaveSystem::DumpFile(path, error);
  if (!dump) {
    std::fprintf(stderr, "ringhold: %s: %s\n", path.c_str(), error.c_str());
    return 2;
  }
  std::fputs(dump->c_str(), stdout);
  return 0;
}
