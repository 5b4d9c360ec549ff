#include "ui/TextFormat.h"

#include <cstdio>

namespace {

std::string TwoDigits(long long v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", v);
  return buf;
}

}  // namespace

std::string TextFormat::N0(long long value) {
  // Work on the magnitude as unsigned so the smallest long long has one too.
  unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

std::string TextFormat::TimeText(long long seconds) {
  if (seconds < 0) seconds = 0;
  long long s = seconds % 60, m = seconds / 60 % 60, h = seconds / 3600 % 24, d = seconds / 86400;
  if (seconds > 86399) return TwoDigits(d) + ":" + TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
  if (seconds >= 3600) return TwoDigits(seconds / 3600) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
  if (seconds >= 60) return TwoDigits(seconds / 60) + ":" + TwoDigits(s);
  return TwoDigits(s);
}

std::string TextFormat::PlayedTime(long long seconds) {
  if (seconds < 0) seconds = 0;
  long long s = seconds % 60, m = seconds / 60 % 60, h = seconds / 3600;
  if (h > 0) return std::to_string(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
  return std::to_string(m) + ":" + TwoDigits(s);
}
