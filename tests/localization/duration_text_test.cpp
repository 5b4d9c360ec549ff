/*
 * Checks how a count of seconds becomes text in two styles, each against a table of inputs and
 * exact expected strings.
 */
#include "base/DurationText.h"

#include <gtest/gtest.h>

namespace {

TEST(DurationText, ClockShowsOnlyTheUnitsNeeded) {
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit; negative input counts as zero.
  const std::pair<long long, const char*> cases[] = {
      {0, "00"},          {9, "09"},          {59, "59"},          {60, "01:00"},         {75, "01:15"},
      {3599, "59:59"},    {3600, "01:00:00"}, {86399, "23:59:59"}, {86400, "01:00:00:00"}, {90061, "01:01:01:01"},
      {-5, "00"},         {100 * 86400LL, "100:00:00:00"}};
  for (auto [s, text] : cases) EXPECT_EQ(DurationText(s, DurationStyle::Clock), text) << s;
}

// Day and hour pieces carry a trailing space, so an exact 3600 gives "1h " with the space kept.
TEST(DurationText, WordsLeaveOutSecondsAndEmptyUnits) {
  const DurationUnits units{"d", "h", "m"};
  const std::pair<long long, const char*> cases[] = {
      {0, ""},        {59, ""},         {60, "1m"},          {900, "15m"},           {3600, "1h "},
      {5400, "1h 30m"}, {86400, "1d "}, {90061, "1d 1h 1m"}, {86400 + 60, "1d 1m"}, {-60, ""}};
  for (auto [s, text] : cases) EXPECT_EQ(DurationText(s, DurationStyle::Words, units), text) << s;
}

}  // namespace
