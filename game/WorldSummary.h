#pragma once
// The state of the running game as one JSON object, for the headless report and for checks.
#include <nlohmann/json.hpp>

class WorldSummary {
 public:
  static nlohmann::json Report();
  // The scene entered last ("Lobby" or "World"; absent before the lobby) and the open
  // windows, lowest depth first; in a world also the save it is tied to ("currentSave")
  // and the player's time (AddPlayTime).
  static void AddSceneFlow(nlohmann::json& summary);
  // "wave" (what the wave clock shows), "messages" (the notices raised, in order) and
  // "alerts" (the attack alerts), with frames counted from the end of the world's loading.
  static void AddNotices(nlohmann::json& summary, int loadingFrames);
  // The player's time: "paused", "speed" (0 while paused, else 1 to 3), "autosaves" (each
  // written: slot, frame, wave) and what the time controls show ("playControls").
  static void AddPlayTime(nlohmann::json& summary);
  // The frames the world took to load since the launch (0 outside a loaded world).
  static int WorldLoadingFrames();
  // The engine's clock when the world's loading ended (0 outside a loaded world).
  static double WorldLoadingTime();
};
