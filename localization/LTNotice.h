#pragma once
// Notices the game shows in a message box when it refuses what the player asked, in the
// current language at the moment of the call (localization/tables/Notices.json).
#include <array>
#include <string>
#include <string_view>

// Every notice of the table, by name: the table must hold these and no others.
inline constexpr std::array<std::string_view, 1> kNoticeNames = {"GameOverNoSave"};

class LTNotice {
 public:
  // Saving was asked for after the Command Center fell.
  static std::string GameOverNoSave();
};
