#pragma once
// When a hit on the player's actors becomes an alert: the map is cut into square areas, and
// an area raises an alert only when none was raised for it in the last ten seconds. Each
// area that was hit lately keeps its last hit, which the edge arrows follow; the Command
// Center's fall below half its hit points raises a louder alert once each time it happens.
#include <map>
#include <vector>

class AttackAlerts {
 public:
  static constexpr int kAreaTiles = 10;
  static constexpr double kQuietSeconds = 10;

  struct Alert {
    int frame = 0;
    int tileX = 0;
    int tileY = 0;
    bool loud = false;
  };
  // An area with a hit in the last kQuietSeconds: where its last hit landed.
  struct HotArea {
    int tileX = 0;
    int tileY = 0;
    double lastHit = 0;
  };

  // A hit on the player's actor on that tile at game time now; true when it raises an alert
  // (which is recorded).
  bool OnHit(int tileX, int tileY, double now, int frame);
  // The Command Center's share of hit points after a hit; true when it has just fallen
  // below half (recorded as a loud alert). A repair above half arms it again.
  bool OnCommandCenter(float share, int tileX, int tileY, int frame);
  // The areas hit within kQuietSeconds of now, oldest first.
  std::vector<HotArea> Hot(double now) const;

  const std::vector<Alert>& Raised() const { return raised; }
  void Clear();

 private:
  struct Area {
    bool hit = false;
    double lastAlert = 0;
    HotArea last;
  };
  // The areas hit so far, by row and column; a few dozen on any map.
  std::map<std::pair<int, int>, Area> areas;
  std::vector<Alert> raised;
  bool belowHalf = false;
};
