#pragma once
// Drawing quality chosen at boot from the "Shadow" preference: the shadow quality
// (0 none, 1 hard shadows only, 2 all shadows, soft included) and whether textures are
// filtered smoothly (on) or drawn with nearest pixels (off).
namespace engine {

class QualitySettings {
 public:
  static int shadows();
  static void SetShadows(int quality);  // clamped to 0..2
  static bool anisotropicFiltering();
  static void SetAnisotropicFiltering(bool on);
  // Effects for slow devices (the player's setting): a third of each effect's particles are
  // drawn and no shadows, whatever the "Shadow" preference says.
  static bool lowEffects();
  static void SetLowEffects(bool on);
  // The shadows actually drawn: the quality, or none with low effects.
  static int drawnShadows();
};

}  // namespace engine
