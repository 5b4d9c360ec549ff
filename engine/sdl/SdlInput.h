#pragma once
// Turns SDL events into engine::Input: the mouse with its origin at the bottom-left, the
// buttons (0 left, 1 right, 2 middle), the wheel as "Mouse ScrollWheel", keys, typed text and
// fingers as touches. On a phone platform (--platform Android) the mouse also acts as one
// finger, so the touch rules can be played with a mouse.
#include <cstdint>
#include <vector>

#include <SDL2/SDL_events.h>

#include "engine/Input.h"

namespace engine {

class SdlInput {
 public:
  // "Mouse ScrollWheel" per wheel notch: fine enough that one notch is a small zoom step.
  static constexpr float kWheelAxisPerNotch = 0.25f;
  // The finger the mouse plays on phone platforms.
  static constexpr int kMouseFingerId = 100;

  static KeyCode MapKey(SDL_Keycode key);
  static int MapButton(std::uint8_t sdlButton);  // -1 for buttons the game does not know

  // Window coordinates to output pixels (they differ on high-density screens).
  void SetOutputSize(int windowWidth, int windowHeight, int outputWidth, int outputHeight);
  void SetMouseIsFinger(bool on) { mouseIsFinger = on; }

  // After Input::BeginFrame: feed this frame's events, then call EndFrame once.
  void Handle(const SDL_Event& e);
  void EndFrame();
  // Lets go of every key and button (the window lost the focus: nothing stays stuck).
  void ReleaseAll();

 private:
  struct Finger {
    SDL_FingerID sdlId;
    Touch touch;
    bool endPending = false;  // lifted in the frame it went down: ends next frame
  };

  Vector2 ToScreen(float windowX, float windowY) const;
  Vector2 FingerToScreen(float nx, float ny) const;
  int FreeFingerId() const;
  Finger* FindFinger(SDL_FingerID id);
  void FingerDown(SDL_FingerID id, Vector2 p);
  void FingerMove(SDL_FingerID id, Vector2 p);
  void FingerUp(SDL_FingerID id, Vector2 p);

  float scaleX = 1, scaleY = 1;
  int outW = 1280, outH = 720;
  bool mouseIsFinger = false;
  std::vector<Finger> fingers;
};

}  // namespace engine
