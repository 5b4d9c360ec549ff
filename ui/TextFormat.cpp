/*
 * Turns counts and played times into display text using whole-number arithmetic.
 */
#include "ui/TextFormat.h"

std::string TextFormat::N0(long long value) {
  // Work on the magnitude as unsigned so the smallest long long has one too.
  unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where the digits left form whole groups of three: in 12345, before the 3.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

std::string TextFormat::PlayedTime(long long seconds) {
  auto TwoDigits = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  if (seconds < 0) seconds = 0;
  // 3723 seconds give h = 1, m = 2, s = 3; hours are not wrapped at a day.
  long long s = seconds % 60, m = seconds / 60 % 60, h = seconds / 3600;
  if (h > 0) return std::to_string(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
  return std::to_string(m) + ":" + TwoDigits(s);
}
