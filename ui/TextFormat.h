#pragma once
// How the interface writes counters: with group separators. Countdowns are written by
// DurationText.
#include <string>

class TextFormat {
 public:
  // A whole number with a comma between groups of three digits: 1234567 -> "1,234,567".
  static std::string N0(long long value);
  // A length of time played, always with its minutes: "0:45", "12:05", "1:02:03".
  static std::string PlayedTime(long long seconds);
};
