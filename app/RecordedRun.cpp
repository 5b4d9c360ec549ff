/*
 * Notes a run's frame times, screen sizes and state hashes, and compares a replay's hashes with
 * those of its recording. The order is FlagsMatch, Begin, BeforeFrame ahead of each frame, then
 * Finish. Frames count from 1, and the hash of frame n is the state before n runs, so the final
 * one belongs to lastFrame + 1. Recording and checking are independent, so one run can do both.
 */
#include "app/RecordedRun.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/InputRecorder.h"
#include "engine/Screen.h"
#include "game/WorldState.h"

namespace {

// Defaults are written out, so a run without --platform matches one that names Linux, and an unset
// seed matches seed 0.
nlohmann::json Header(const CommandLine& cl) {
  return {{"seed", cl.seedSet ? cl.seed : 0ull}, {"world", cl.world},       {"load", cl.load},
          {"platform", cl.platform.empty() ? "Linux" : cl.platform},     {"scenario", cl.scenario},
          {"autoplay", cl.autoplay}};
}

}  // namespace

// Passes when there is no script or it carries no recorded flags; a flag the recording lacks is
// skipped. The first difference ends the check.
bool RecordedRun::FlagsMatch(std::string& error) const {
  if (!script || script->Recorded().is_null()) return true;
  nlohmann::json now = Header(cl);
  const nlohmann::json& then = script->Recorded();
  static const std::pair<const char*, const char*> flags[] = {
      {"seed", "--seed"}, {"world", "--world"}, {"load", "--load"}, {"platform", "--platform"}, {"scenario", "--scenario"}};
  for (auto [field, flag] : flags) {
    if (!then.contains(field) || then[field] == now[field]) continue;
    std::string was = then[field].is_string() ? then[field].get<std::string>() : then[field].dump();
    std::string is = now[field].is_string() ? now[field].get<std::string>() : now[field].dump();
    error = "input script " + cl.inputScript + " was recorded with " + flag + " " + (was.empty() ? "(none)" : was) +
            ", this run has " + (is.empty() ? "(none)" : is) + "; replay it with the flags it was made with";
    return false;
  }
  return true;
}

// Without --record the recording flag stays false, and BeforeFrame and Finish then leave the
// recorder alone.
void RecordedRun::Begin(int frameOffset) {
  if (cl.record.empty()) return;
  recording = true;
  engine::InputRecorder::Start(frameOffset, Header(cl));
  engine::InputRecorder::ScreenSize(1, engine::Screen::width(), engine::Screen::height());
}

void RecordedRun::Compare(int frame) {
  if (!script || !parted.empty()) return;
  const auto& hashes = script->Hashes();
  // The binary search needs the hashes in ascending frame order. A frame with no hash of its own
  // is passed over without a verdict.
  auto it = std::lower_bound(hashes.begin(), hashes.end(), frame, [](auto& h, int f) { return h.first < f; });
  if (it == hashes.end() || it->first != frame) return;
  std::string now = WorldState::Hash();
  if (now == it->second) {
    lastAgreed = frame;
    ++agreed;
    return;
  }
  // Once this is set, later calls return at once, so the message keeps naming the first mismatch.
  parted = "the replay of " + cl.inputScript + " parted from its recording at frame " + std::to_string(frame) +
           ": the state's hash is " + now + ", the recording's " + it->second +
           (agreed ? " (they last agreed at frame " + std::to_string(lastAgreed) + ")" : " (they never agreed)");
  engine::Application::Quit();
}

void RecordedRun::BeforeFrame(int frame, float previousDt) {
  Compare(frame);
  if (!recording) return;
  // A frame's time is known once it is over: before frame 5, that of frame 4 is noted.
  if (frame > 1) engine::InputRecorder::FrameTime(frame - 1, previousDt);
  engine::InputRecorder::ScreenSize(frame, engine::Screen::width(), engine::Screen::height());
  // With kHashEvery at 30 this picks frames 1, 31, 61 and so on; zero and negative frame numbers
  // never match.
  if (frame % kHashEvery == 1) engine::InputRecorder::StateHash(frame, WorldState::Hash());
}

bool RecordedRun::Finish(int lastFrame, float lastDt, std::string& error) {
  Compare(lastFrame + 1);
  if (!recording) return true;
  recording = false;
  // When no frame ran, lastFrame is 0 and there is no time to note.
  if (lastFrame >= 1) engine::InputRecorder::FrameTime(lastFrame, lastDt);
  engine::InputRecorder::StateHash(lastFrame + 1, WorldState::Hash(), true);
  engine::InputRecorder::Stop();
  std::string why;
  if (!engine::InputRecorder::Write(cl.record, why)) return error = "--record: " + why, false;
  return true;
}
