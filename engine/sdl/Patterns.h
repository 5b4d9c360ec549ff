#pragma once
// Pictures the world renderer draws itself, as RGBA pixels (rows from the top): the ground's
// tile map, blob shadows, particle glows and the ground-marker patterns materials can name.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct PixelImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

enum class Pattern { White, Grid, Ring, Disc, Arrow, ShadowHard, ShadowSoft, Glow, Count };

class Patterns {
 public:
  static PixelImage Make(Pattern p);
  // "Grid", "Ring", "Disc", "Arrow" (any letter case); Count when the name is none of them.
  static Pattern FromName(const std::string& name);
  // The 100 x 100 tile ground, pixelsPerTile on a side per tile, the same for every run
  // (made once per process; renderers made later share it).
  static const PixelImage& Ground(int tiles, int pixelsPerTile);
};

}  // namespace engine
