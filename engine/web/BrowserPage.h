#pragma once
// The browser's side of the platform, for the WebAssembly build: the packs the page downloaded
// into /data, the saves and settings in /persist (IndexedDB, written back after each change),
// the touch screen, the size of the browser's view, and messages the page shows itself.
#include <cstdint>
#include <span>
#include <string>

namespace engine {

class BrowserPage {
 public:
  // The folders, the platform ("WebGL"), the phone rules on a touch screen and the flush of
  // the persistent folder.
  static void Install();
  static bool TouchScreen();
  // The browser's view in CSS pixels.
  static void ViewSize(int& width, int& height);
  // Tells the page that a frame of the lobby has been drawn (it times the boot).
  static void LobbyDrawn();
  // Shows the page's notice over the game (an error the game cannot show in its own windows).
  static void Notice(const std::string& text);
  // Hands the bytes to the player as a downloaded file.
  static void Download(const std::string& fileName, std::span<const std::uint8_t> bytes);
};

}  // namespace engine
