#pragma once
// Scripted input for headless runs and tests: what the player does on which frame.
//   [{"frame": 10, "mouse": [640, 360]}, {"frame": 10, "button": 0, "down": true},
//    {"frame": 12, "key": "E", "down": true}, {"frame": 20, "scroll": 1},
//    {"frame": 30, "touches": [{"id": 0, "position": [100, 200], "phase": "Began"}]},
//    {"frame": 31, "text": "My save"}, {"frame": 40, "click": "Lobby/Play"},
//    {"frame": 50, "ground": [1.0, 0.5]}, {"frame": 51, "locate": "InGame/Shop"}]
// A click presses and releases the primary button at the centre of a widget named by a path
// that the game resolves; a click on nothing ends the run as failed. "ground" moves the mouse
// to where a point of the ground (world x, z) is on the screen through the main camera then.
// "locate" notes where a widget path or a ground point [x, z] is on the screen at that frame
// (pixels, bottom-left; null when the widget is not shown), for tools that drive a real
// window from outside. A touch may give "ground" in place of "position" too.
// A recording (--record) adds what its replay needs: {"frame": 1, "dt": 0.0166} (the frame
// time from that frame on), {"frame": 1, "screen": [1280, 720]} (the screen size),
// {"frame": 31, "stateHash": "..."} (the state's hash as that frame begins; "end": true on
// the state after the last frame) and {"frame": 0, "recorded": {...}} (the flags it was made
// with).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {

class InputScript {
 public:
  static std::optional<InputScript> FromJson(const nlohmann::json& events, std::string& error);
  static std::optional<InputScript> FromFile(const std::string& path, std::string& error);
  // Feeds what the script says for this frame into Input (after Input::BeginFrame).
  void Feed(int frame) const;
  size_t size() const { return events.size(); }

  // The frame time a recording gives for this frame, or 0 when it gives none.
  float FrameTime(int frame) const;
  // The state hashes a recording expects, by the frame they begin, in order.
  const std::vector<std::pair<int, std::string>>& Hashes() const { return hashes; }
  // The frame whose beginning a recording's last hash describes (its frames ran before it),
  // or -1 when the script is no recording.
  int EndFrame() const { return endFrame; }
  // The flags the recording was made with (null when the script says nothing of them).
  const nlohmann::json& Recorded() const { return recorded; }
  // The screen size a recording began at, if it says.
  std::optional<std::pair<int, int>> FirstScreen() const { return firstScreen; }
  // Whether "screen" events set the screen size (a headless run; a window keeps its own).
  bool appliesScreen = false;
  // The script name of a key ("E", "Escape"), empty for none.
  static const char* KeyName(KeyCode key);

  // Where a click path lands on the screen (pixels, bottom-left), or nothing when no such
  // widget is shown. Set by the game; without it every click fails.
  std::function<std::optional<Vector2>(const std::string&)> clickTarget;
  // Why the run failed (a click on a widget that is not there), or empty.
  const std::string& Failure() const { return failure; }
  // What the "locate" events found, in order: {"frame", "locate", "at": [x, y] or null}.
  const nlohmann::json& Located() const { return located; }

 private:
  std::vector<std::pair<int, nlohmann::json>> events;  // sorted by frame, stable
  std::vector<std::pair<int, float>> frameTimes;       // sorted by frame
  std::vector<std::pair<int, std::string>> hashes;
  int endFrame = -1;
  std::optional<std::pair<int, int>> firstScreen;
  int firstScreenFrame = 0;
  nlohmann::json recorded;
  void Locate(int frame, const nlohmann::json& what) const;

  mutable std::string failure;
  mutable nlohmann::json located = nlohmann::json::array();
};

}  // namespace engine
