#pragma once
// Where the performance overlay (F3) may stand without hiding what the player needs: under
// the in-game bar's strip of readouts (energy, metal, population, kills), at the left edge,
// whatever the window's size and scale. Before a world, at the top.
class StatsOverlayPlace {
 public:
  // Pixels from the top of the screen of the overlay panel's top edge.
  static int Top();
  // The overlay's panel, at most this tall (a line of 16 px text and its padding).
  static constexpr int kPanelHeight = 34;
};
