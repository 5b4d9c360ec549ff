#pragma once
// How a count of seconds is written: as a countdown clock ("ss", "mm:ss", "hh:mm:ss",
// "dd:hh:mm:ss") for the running timers, or in words ("1d 2h 30m") for research durations.
#include <string>
#include <string_view>

// The unit words of the words form, in the player's language.
struct DurationUnits {
  std::string_view day, hour, minute;
};

enum class DurationStyle {
  // The shortest of ss, mm:ss, hh:mm:ss (up to 86399 s) and dd:hh:mm:ss; negative shows "00".
  Clock,
  // Days, hours and minutes that are not zero, each number followed by its unit word and a
  // space between parts ("2h 30m", "1d 1h "); seconds are left out, so under a minute is "".
  Words,
};

std::string DurationText(long long seconds, DurationStyle style, DurationUnits units = {});
