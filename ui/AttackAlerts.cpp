#include "ui/AttackAlerts.h"

#include <algorithm>

namespace {
// Room for any grid a world may have; tiles outside it share the edge areas.
constexpr int kMaxAreas = 64;
}  // namespace

AttackAlerts::Area* AttackAlerts::AreaOf(int tileX, int tileY) {
  if (areas.empty()) {
    areaColumns = kMaxAreas;
    areas.resize(static_cast<size_t>(kMaxAreas * kMaxAreas));
  }
  int col = std::clamp(tileX / kAreaTiles, 0, kMaxAreas - 1);
  int row = std::clamp(tileY / kAreaTiles, 0, kMaxAreas - 1);
  return &areas[static_cast<size_t>(row * areaColumns + col)];
}

bool AttackAlerts::OnHit(int tileX, int tileY, double now, int frame) {
  Area* area = AreaOf(tileX, tileY);
  bool alert = !area->hit || now - area->lastAlert >= kQuietSeconds;
  area->last = {tileX, tileY, now};
  if (!alert) return false;
  area->hit = true;
  area->lastAlert = now;
  raised.push_back({frame, tileX, tileY, false});
  return true;
}

bool AttackAlerts::OnCommandCenter(float share, int tileX, int tileY, int frame) {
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
  for (const Area& a : areas)
    if (a.hit && now - a.last.lastHit < kQuietSeconds) hot.push_back(a.last);
  std::sort(hot.begin(), hot.end(), [](const HotArea& a, const HotArea& b) { return a.lastHit < b.lastHit; });
  return hot;
}

void AttackAlerts::Clear() {
  areas.clear();
  raised.clear();
  belowHalf = false;
}
