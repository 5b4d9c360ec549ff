#include "app/HeadlessRun.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/DirectWorldStart.h"
#include "engine/Debug.h"
#include "engine/HeadlessBackend.h"
#include "engine/InputScript.h"
#include "engine/Runtime.h"

namespace {

nlohmann::json EngineSummary() {
  engine::Runtime& rt = engine::Runtime::Get();
  return {
      {"frames", rt.frameCount()},
      {"time", std::round(rt.time() * 1000.0) / 1000.0},
      {"objects", rt.Roots().size()},
      {"routines", rt.RoutineCount()},
  };
}

}  // namespace

int HeadlessRun::Run(const CommandLine& cl) {
  std::optional<engine::InputScript> script;
  if (!cl.inputScript.empty()) {
    std::string error;
    script = engine::InputScript::FromFile(cl.inputScript, error);
    if (!script) {
      std::fprintf(stderr, "ringhold: %s\n", error.c_str());
      return 2;
    }
  }
  if (cl.world) {
    if (!DirectWorldStart::NewGame()) {
      std::fprintf(stderr, "ringhold: the world cannot be entered (see the errors above)\n");
      return 1;
    }
    if (!cl.scenario.empty()) {
      std::string error;
      if (!DirectWorldStart::PlaceScenarioFile(cl.scenario, error)) {
        std::fprintf(stderr, "ringhold: %s\n", error.c_str());
        return 2;
      }
    }
  }
  engine::HeadlessOptions options;
  options.frames = cl.frames < 0 ? 300 : cl.frames;
  if (cl.dt > 0) options.dt = cl.dt;
  options.input = script ? &*script : nullptr;
  engine::HeadlessBackend::Run(options);

  nlohmann::json summary = cl.world ? DirectWorldStart::Summary() : EngineSummary();
  std::printf("%s\n", summary.dump().c_str());
  engine::Runtime::Reset();
  return 0;
}

int HeadlessRun::DumpSave(const std::string& path) {
  std::fprintf(stderr, "ringhold: cannot dump %s: saved games are not supported by this build\n", path.c_str());
  return 1;
}
