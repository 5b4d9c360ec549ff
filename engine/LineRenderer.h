#pragma once
// A polyline through world points (lasers, beams). Pure data for the renderer.
#include <vector>

#include "engine/Component.h"
#include "engine/LiveList.h"
#include "engine/Math.h"

namespace engine {

class LineRenderer : public ComponentT<LineRenderer>, public LiveList<LineRenderer> {
 public:
  std::vector<Vector3> positions;
  float startWidth = 0.05f;
  float endWidth = 0.05f;
  Color startColor = Color::white();
  Color endColor = Color::white();

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count) { positions.resize(count > 0 ? static_cast<size_t>(count) : 0); }
  // Grows the line when the index lies past its end.
  void SetPosition(int index, Vector3 point) {
    if (index < 0) return;
    if (static_cast<size_t>(index) >= positions.size()) positions.resize(static_cast<size_t>(index) + 1);
    positions[static_cast<size_t>(index)] = point;
  }
  Vector3 GetPosition(int index) const {
    return index >= 0 && static_cast<size_t>(index) < positions.size() ? positions[static_cast<size_t>(index)] : Vector3{};
  }
};

}  // namespace engine
