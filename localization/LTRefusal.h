#pragma once
// What the game says in a message box when it refuses what the player asked, in the
// current language at the moment of the call (localization/tables/Refusals.json).
#include <array>
#include <string>
#include <string_view>

// Every refusal of the table, by name: the table must hold these and no others.
inline constexpr std::array<std::string_view, 1> kRefusalNames = {"GameOverNoSave"};

class LTRefusal {
 public:
  // Saving was asked for after the Command Center fell.
  static std::string GameOverNoSave();
};
