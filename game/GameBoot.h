#pragma once
// Drives the real boot path frame by frame without a window: the launcher, the lobby, and
// from there into a running world as the lobby's buttons do. Headless runs, scenario tests
// and benchmarks enter the world this way.
#include <string>

class GameBoot {
 public:
  // Launches the game if it is not launched yet and runs frames until the lobby is up.
  static bool ToLobby(float dt, std::string& error);
  // From the lobby: PlayerInfo.StartGame(loadName), then frames until the world runs (its
  // game controller has taken over). loadingFrames: the frames run since the launch.
  static bool ToWorld(const std::string& loadName, float dt, int& loadingFrames, std::string& error);
  // Both in a row.
  static bool StartWorld(const std::string& loadName, float dt, int& loadingFrames, std::string& error);
  // Frames until the current scene has loaded; false (with the reason) when its loading
  // stops or does not end in a reasonable time.
  static bool RunUntilSceneReady(float dt, std::string& error);
};
