// The rules under the game's notices that need no world: when a hit becomes an alert (one
// per area of the map every ten seconds, a loud one each time the Command Center falls below
// half), which areas keep an arrow, and how the wave clock writes its time.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "ui/AttackAlerts.h"
#include "ui/WaveClock.h"

TEST(AttackAlerts, AnAreaAlertsOnceInTenSecondsAndAreasAreApart) {
  AttackAlerts alerts;
  struct Hit {
    int x, y;
    double t;
    bool alerts;
  };
  // Tiles 50–59 × 50–59 are one area; (60, 50) and (49, 50) are others.
  for (Hit h : {Hit{52, 55, 0, true}, Hit{58, 51, 3, false}, Hit{60, 50, 4, true}, Hit{49, 50, 4, true},
                Hit{50, 50, 9.9, false}, Hit{59, 59, 10, true}, Hit{55, 55, 19.5, false}, Hit{55, 55, 20.1, true}})
    EXPECT_EQ(alerts.OnHit(h.x, h.y, h.t, static_cast<int>(h.t * 30)), h.alerts) << h.x << "," << h.y << " at " << h.t;
  ASSERT_EQ(alerts.Raised().size(), 5u);
  EXPECT_EQ(alerts.Raised()[3].tileX, 59);
  EXPECT_EQ(alerts.Raised()[3].frame, 300);
  EXPECT_FALSE(alerts.Raised()[3].loud);
}

TEST(AttackAlerts, AreasStayHotForTenSecondsAfterTheirLastHitNewestLast) {
  AttackAlerts alerts;
  alerts.OnHit(5, 5, 0, 0);
  alerts.OnHit(95, 95, 2, 60);
  alerts.OnHit(6, 7, 3, 90);  // no alert, but the area's last hit moves
  std::vector<AttackAlerts::HotArea> hot = alerts.Hot(11);
  ASSERT_EQ(hot.size(), 2u);
  EXPECT_EQ(hot[0].tileX, 95);
  EXPECT_EQ(hot[1].tileX, 6);
  EXPECT_EQ(hot[1].tileY, 7);
  EXPECT_EQ(alerts.Hot(12.5).size(), 1u);
  EXPECT_TRUE(alerts.Hot(13).empty());
}

TEST(AttackAlerts, TheCommandCenterAlertsLoudlyEachTimeItFallsBelowHalf) {
  AttackAlerts alerts;
  struct Step {
    float share;
    bool loud;
  };
  for (Step s : {Step{0.9f, false}, Step{0.5f, false}, Step{0.49f, true}, Step{0.3f, false}, Step{0.8f, false}, Step{0.4f, true}})
    EXPECT_EQ(alerts.OnCommandCenter(s.share, 50, 50, 0), s.loud) << s.share;
  ASSERT_EQ(alerts.Raised().size(), 2u);
  EXPECT_TRUE(alerts.Raised()[0].loud);
  alerts.Clear();
  EXPECT_TRUE(alerts.Raised().empty());
  EXPECT_TRUE(alerts.OnCommandCenter(0.2f, 50, 50, 0));  // armed again for a new game
}

TEST(WaveClock, ShowsWholeSecondsLeftRoundedUpAsMinutesAndSeconds) {
  struct Case {
    float timer;
    int seconds;
    const char* text;
  };
  for (Case c : {Case{120, 120, "2:00"}, Case{119.99f, 120, "2:00"}, Case{119.0f, 119, "1:59"}, Case{130, 130, "2:10"},
                 Case{59.5f, 60, "1:00"}, Case{0.01f, 1, "0:01"}, Case{119.000004f, 119, "1:59"}, Case{0.0004f, 0, "0:00"}, Case{0, 0, "0:00"}, Case{-0.3f, 0, "0:00"},
                 Case{std::numeric_limits<float>::quiet_NaN(), 0, "0:00"}, Case{600, 600, "10:00"}}) {
    EXPECT_EQ(WaveClock::SecondsLeft(c.timer), c.seconds) << c.timer;
    EXPECT_EQ(WaveClock::MinSec(WaveClock::SecondsLeft(c.timer)), c.text) << c.timer;
  }
}
