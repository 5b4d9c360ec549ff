#pragma once
// Recording a run (--record) and checking a replay against its recording (--input with a
// recorded file). The recording notes, besides every input event, the frame time where it
// changes, the screen size, the flags a replay must repeat, and the hash of the game state
// every kHashEvery frames and after the last frame; the replay compares those hashes as it
// goes and stops at the first that differs, saying at which frame the games parted.
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "engine/InputScript.h"

class RecordedRun {
 public:
  static constexpr int kHashEvery = 30;

  RecordedRun(const CommandLine& cl, const engine::InputScript* script) : cl(cl), script(script) {}

  // Whether the run's flags are those the recording was made with; false, with a line
  // naming the flag, when they are not (a replay with another seed cannot agree).
  bool FlagsMatch(std::string& error) const;
  // Starts the recording (with --record) at the run's first script frame.
  void Begin(int frameOffset);
  // Before script frame `frame`: checks the replay's hash for it and notes the recording's.
  // `previousDt` is the time the frame before ran (noted in the recording).
  void BeforeFrame(int frame, float previousDt);
  // After the last frame: the final hash, checked and noted; writes the recording. False,
  // with the message, when the file cannot be written.
  bool Finish(int lastFrame, float lastDt, std::string& error);
  // Why the replay parted from its recording, or empty.
  const std::string& Parted() const { return parted; }
  // How many hashes of the recording the replay met and agreed with.
  int Agreed() const { return agreed; }
  bool Checks() const { return script && !script->Hashes().empty(); }

 private:
  void Compare(int frame);

  const CommandLine& cl;
  const engine::InputScript* script;
  bool recording = false;
  int lastAgreed = 0;
  int agreed = 0;
  std::string parted;
};
