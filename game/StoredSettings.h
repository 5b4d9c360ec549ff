#pragma once
// The settings the game reads once at boot: the frame rate on phones, and the "Sound" and
// "Shadow" preferences. The game only reads these keys; it never writes them.
class StoredSettings {
 public:
  // Phones run at 30 frames per second; elsewhere the engine's default stays.
  static void ApplyFrameRate();
  // "Sound" non-zero pauses all audio, 0 plays it; without the key audio plays.
  static void ApplySound();
  // "Shadow" sets the shadow quality (0 none, 1 hard only, 2 all), with anisotropic filtering
  // on only at 1; without the key: hard shadows and filtering on.
  static void ApplyShadow();
  static void ApplyAll();
};
