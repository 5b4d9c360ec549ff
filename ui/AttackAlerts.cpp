/*
 * Every hit refreshes its area's last hit, which Hot reads, but only a hit past the quiet time
 * adds an alert; the Command Center has its own flag.
 */
#include "ui/AttackAlerts.h"

#include <algorithm>

bool AttackAlerts::OnHit(int tileX, int tileY, double now, int frame) {
  // Tiles left of or above the grid (never in play) fall into the areas beside it.
  Area* area = &areas[{tileY < 0 ? -1 : tileY / kAreaTiles, tileX < 0 ? -1 : tileX / kAreaTiles}];
  // Timed from the last alert, not the last hit, so steady fire alerts again: hits at 0, 6 and 10
  // raise at 0 and 10.
  bool alert = !area->hit || now - area->lastAlert >= kQuietSeconds;
  area->last = {tileX, tileY, now};
  if (!alert) return false;
  area->hit = true;
  area->lastAlert = now;
  raised.push_back({frame, tileX, tileY, false});
  return true;
}

bool AttackAlerts::OnCommandCenter(float share, int tileX, int tileY, int frame) {
  // Exactly half counts as recovered.
  if (share >= 0.5f) {
    belowHalf = false;
    return false;
  }
  if (belowHalf) return false;
  belowHalf = true;
  raised.push_back({frame, tileX, tileY, true});
  return true;
}

std::vector<AttackAlerts::HotArea> AttackAlerts::Hot(double now) const {
  std::vector<HotArea> hot;
  for (const auto& [at, a] : areas)
    if (a.hit && now - a.last.lastHit < kQuietSeconds) hot.push_back(a.last);
  std::sort(hot.begin(), hot.end(), [](const HotArea& a, const HotArea& b) { return a.lastHit < b.lastHit; });
  return hot;
}

void AttackAlerts::Clear() {
  areas.clear();
  raised.clear();
  belowHalf = false;
}
