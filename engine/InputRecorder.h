#pragma once
// Notes everything fed to Input while a recording runs, by frame, as input-script events
// (InputScript reads them back): the mouse, its buttons and wheel, keys, typed text and
// touches, whether they came from the window, a script or the autoplayer. The run adds what
// its replay needs besides: the frame time where it changes, the screen size, and the hash
// of the game state every so often and at the end, so that a replay that parts from the
// recording can say where.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Input.h"

namespace engine {

class InputRecorder {
 public:
  // Starts a new recording. Events are numbered as the script frames of the run: the frame
  // about to run, less frameOffset (the frames a world's loading took).
  static void Start(int frameOffset, nlohmann::json header);
  static void Stop();
  static bool Active();
  // The frame number the next event gets.
  static int Frame();

  // Called by Input's feeding functions while a recording runs.
  static void Mouse(Vector2 position);
  static void Button(int button, bool down);
  static void Key(KeyCode key, bool down);
  static void Scroll(float steps);
  static void Text(const std::string& text);
  static void Touches(const std::vector<Touch>& touches);

  // The frame ran `dt` seconds (noted only where it changes).
  static void FrameTime(int frame, float dt);
  // The screen is w x h pixels from this frame on (noted only where it changes).
  static void ScreenSize(int frame, int width, int height);
  // The state hash as the frame begins; `end` marks the state after the last frame.
  static void StateHash(int frame, const std::string& hash, bool end = false);

  static const std::vector<nlohmann::json>& Events();
  // Writes the events, one a line, sorted by frame; false with the reason when it cannot.
  static bool Write(const std::string& path, std::string& error);
};

}  // namespace engine
