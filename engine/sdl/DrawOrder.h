#pragma once
// Puts a back-to-front list of drawings into runs that share a texture and blending, so that
// each run is one call to SDL, without changing what the screen shows: a drawing moves ahead
// of another only where the two cannot overlap. The screen is cut into square cells; each
// cell remembers the last run that drew into it, and a drawing may join a run of its own
// texture only if no later run has drawn into any cell it covers. Cells are coarser than
// pixels, so the test errs on the side of keeping the order. Memory is kept from frame to
// frame: a warm frame allocates nothing.
#include <cstdint>
#include <vector>

namespace engine {

class DrawOrder {
 public:
  static constexpr int kCell = 16;  // pixels a side

  // Screen bounds in pixels from the top-left.
  struct Bounds {
    float minX, minY, maxX, maxY;
  };

  void Begin(int width, int height);
  // The next drawing, in back-to-front order. `run` names its texture and blending; 0 is a
  // drawing that shares a run with nothing (it may use several textures of its own).
  void Add(std::uint64_t run, Bounds bounds);
  // Indices of the drawings in the order Add saw them, rearranged into runs.
  const std::vector<std::uint32_t>& Order();
  int Runs() const { return static_cast<int>(runCount); }

 private:
  int FindRun(std::uint64_t run) const;
  void RememberRun(std::uint64_t run, int index);

  int columns = 1, rows = 1;
  std::vector<int> cells;           // the last run that drew into each cell, -1 for none
  std::vector<int> runOf;           // each drawing's run
  std::vector<std::uint32_t> order;
  std::vector<std::uint32_t> counts;
  // The newest run of each texture and blending: open addressing, emptied by a new stamp.
  struct Slot {
    std::uint64_t run = 0;
    int index = 0;
    std::uint32_t stamp = 0;
  };
  std::vector<Slot> slots = std::vector<Slot>(1024);
  std::uint32_t stamp = 0;
  std::uint32_t used = 0;
  std::uint32_t runCount = 0;
};

}  // namespace engine
