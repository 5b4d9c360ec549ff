#include "engine/sdl/DrawOrder.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

size_t SlotOf(std::uint64_t run, size_t size) {
  return static_cast<size_t>((run * 0x9E3779B97F4A7C15ull) >> 40) & (size - 1);
}

}  // namespace

void DrawOrder::Begin(int width, int height) {
  columns = std::max(1, (width + kCell - 1) / kCell);
  rows = std::max(1, (height + kCell - 1) / kCell);
  cells.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), -1);
  runOf.clear();
  order.clear();
  ++stamp;
  used = 0;
  runCount = 0;
}

int DrawOrder::FindRun(std::uint64_t run) const {
  for (size_t i = SlotOf(run, slots.size());; i = (i + 1) & (slots.size() - 1)) {
    const Slot& s = slots[i];
    if (s.stamp != stamp) return -1;
    if (s.run == run) return s.index;
  }
}

void DrawOrder::RememberRun(std::uint64_t run, int index) {
  if ((used + 1) * 2 > slots.size()) {
    // Half full: twice the room, the runs of this frame carried over.
    std::vector<Slot> old = std::move(slots);
    slots.assign(old.size() * 2, Slot{});
    used = 0;
    for (const Slot& s : old)
      if (s.stamp == stamp) RememberRun(s.run, s.index);
  }
  for (size_t i = SlotOf(run, slots.size());; i = (i + 1) & (slots.size() - 1)) {
    Slot& s = slots[i];
    if (s.stamp != stamp) {
      s = {run, index, stamp};
      ++used;
      return;
    }
    if (s.run == run) {
      s.index = index;
      return;
    }
  }
}

void DrawOrder::Add(std::uint64_t run, Bounds b) {
  const int x0 = std::clamp(static_cast<int>(std::floor(b.minX / kCell)), 0, columns - 1);
  const int x1 = std::clamp(static_cast<int>(std::floor(b.maxX / kCell)), 0, columns - 1);
  const int y0 = std::clamp(static_cast<int>(std::floor(b.minY / kCell)), 0, rows - 1);
  const int y1 = std::clamp(static_cast<int>(std::floor(b.maxY / kCell)), 0, rows - 1);
  // The latest run that drew where this one draws: this drawing must come in it or after it.
  int after = -1;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) after = std::max(after, cells[static_cast<size_t>(y * columns + x)]);
  int chosen = run != 0 ? FindRun(run) : -1;
  // Joining a run before `after` would draw under something that was meant to cover it.
  if (chosen < 0 || chosen < after) {
    chosen = static_cast<int>(runCount++);
    if (run != 0) RememberRun(run, chosen);
  }
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      int& c = cells[static_cast<size_t>(y * columns + x)];
      c = std::max(c, chosen);
    }
  runOf.push_back(chosen);
}

const std::vector<std::uint32_t>& DrawOrder::Order() {
  // A stable counting sort by run: within a run the back-to-front order stands.
  counts.assign(runCount + 1, 0);
  for (int r : runOf) ++counts[static_cast<size_t>(r) + 1];
  for (size_t i = 1; i < counts.size(); ++i) counts[i] += counts[i - 1];
  order.resize(runOf.size());
  for (size_t i = 0; i < runOf.size(); ++i) order[counts[static_cast<size_t>(runOf[i])]++] = static_cast<std::uint32_t>(i);
  return order;
}

}  // namespace engine
