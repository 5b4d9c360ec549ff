#pragma once
// What the game asks of the platform: where files live, which platform this is, the
// system language, the frame rate wish, and quitting.
#include <filesystem>
#include <string>

namespace engine {

class Application {
 public:
  // Writable folder for saves (XDG data folder + "/ringhold", or the --data-dir override).
  static std::filesystem::path PersistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);

  // Read-only folder that holds "AssetBundles/<platform>/".
  static std::filesystem::path DataPath();
  static void SetDataPath(std::filesystem::path path);

  // Folder for settings such as the preference store (XDG config folder + "/ringhold").
  static std::filesystem::path ConfigPath();
  static void SetConfigPath(std::filesystem::path path);

  // "Linux" unless set (tests and --platform set "Android" or "IPhonePlayer" to exercise
  // the phone branches).
  static const std::string& Platform();
  static void SetPlatform(std::string name);
  // The phone rules (touch, 30 fps): on "Android" and "IPhonePlayer", and on "WebGL" when
  // the browser runs on a touch screen.
  static bool IsPhone();
  static void SetTouchScreen(bool on);
  // The platform folder of the asset packs: "WebGL" in a browser, else "Linux" (a phone
  // platform chosen to try its rules reads the desktop's packs).
  static std::string PackPlatform();

  // English name of the system language from the locale ("English", "Korean", ...).
  static std::string SystemLanguage();

  // -1 is the engine default (no cap beyond the backend's own pacing).
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);

  static void Quit();
  static bool QuitRequested();
  static void ResetQuit();
};

}  // namespace engine
