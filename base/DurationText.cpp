/*
 * Splits a count of seconds into days, hours, minutes and seconds and joins them as a clock or as
 * words, with a negative count taken as zero.
 */
#include "base/DurationText.h"

#include <cstdio>

namespace {

std::string TwoDigits(long long v) {
  char buf[24];  // room for any long long; not a rule
  std::snprintf(buf, sizeof buf, "%02lld", v);
  return buf;
}

}  // namespace

std::string DurationText(long long seconds, DurationStyle style, DurationUnits units) {
  if (seconds < 0) seconds = 0;
  // Each part is what remains within the next larger unit, except days, which are not wrapped:
  // 90061 gives 1 for each of d, h, m and s.
  long long s = seconds % 60, m = seconds / 60 % 60, h = seconds / 3600 % 24, d = seconds / 86400;
  if (style == DurationStyle::Words) {
    std::string text;
    if (d >= 1) text.append(std::to_string(d)).append(units.day).append(" ");
    if (h >= 1) text.append(std::to_string(h)).append(units.hour).append(" ");
    if (m >= 1) text.append(std::to_string(m)).append(units.minute);
    return text;
  }
  if (seconds > 86399) return TwoDigits(d) + ":" + TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
  if (seconds >= 3600) return TwoDigits(seconds / 3600) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
  if (seconds >= 60) return TwoDigits(seconds / 60) + ":" + TwoDigits(s);
  return TwoDigits(s);
}
