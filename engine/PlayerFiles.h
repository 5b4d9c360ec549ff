#pragma once
// Files handed between the game and the player outside the game's own folders: a save taken
// out to move it to another machine, or one brought in. A platform with a way of its own (the
// browser: a download and an upload) installs a host; elsewhere the desktop's file dialog
// (zenity) asks the player where.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class PlayerFiles {
 public:
  using Picked = std::function<void(const std::string& fileName, const std::vector<std::uint8_t>& bytes)>;
  struct Offered {
    bool done = false;   // written or handed over; false and no error: the player cancelled
    std::string where;   // the file it went to (the browser: the download's name)
    std::string error;
  };
  struct Host {
    std::function<Offered(const std::string& fileName, const std::vector<std::uint8_t>& bytes)> offer;
    std::function<void()> pick;  // opens the chooser; the chosen file comes back through Deliver
  };
  static void SetHost(Host host);
  // Whether the player can choose a file here at all (a host, or the desktop's dialog).
  static bool CanChoose();
  // Hands the bytes to the player as a file, suggested under that name.
  static Offered Offer(const std::string& fileName, const std::vector<std::uint8_t>& bytes);
  // Asks the player for a file; `picked` runs once one is chosen (now or later), never when
  // the player cancels. A file that cannot be read comes with no bytes.
  static void Pick(Picked picked);
  // The host's answer: the chosen file, passed to the waiting Pick.
  static void Deliver(const std::string& fileName, const std::vector<std::uint8_t>& bytes);
};

}  // namespace engine
