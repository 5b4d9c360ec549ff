#pragma once
// How the interface writes numbers: counters with group separators, and countdowns in
// seconds as the shortest of ss, mm:ss, hh:mm:ss and dd:hh:mm:ss.
#include <string>

class TextFormat {
 public:
  // A whole number with a comma between groups of three digits: 1234567 -> "1,234,567".
  static std::string N0(long long value);
  // Seconds left as "{0:00}" below a minute, "mm:ss" below an hour, "hh:mm:ss" up to a
  // day (86399 s), "dd:hh:mm:ss" beyond. A negative count shows as "00".
  static std::string TimeText(long long seconds);
  // A length of time played, always with its minutes: "0:45", "12:05", "1:02:03".
  static std::string PlayedTime(long long seconds);
};
