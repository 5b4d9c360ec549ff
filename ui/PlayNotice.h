#pragma once
// One line of short notices over the world (an autosave written, a call that cannot be
// made now, a save that Continue had to skip). A notice shows for a few seconds of the
// interface's clock from the moment it is first shown, so one posted in the lobby still
// shows once the world it leads to is up; a newer one replaces it.
#include <string>

class PlayNotice {
 public:
  static constexpr double kSeconds = 6;

  static void Post(const std::string& text);
  // The notice to show now (its time starts at the first call), or empty.
  static const std::string& Current();
  static void Clear();
};
