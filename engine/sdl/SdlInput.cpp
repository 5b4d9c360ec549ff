/*
 * Translates SDL events into engine::Input state, in output pixels with y growing upwards. Handle
 * passes mouse, wheel, key and text events straight on, while fingers are kept in a list that
 * gathers their movement during the frame. EndFrame publishes that list as the frame's touches,
 * drops the finished ones and resets the rest. The phases carry the timing: a touch is published
 * as Began before it is published as Ended, even when both events arrive in one frame.
 * SetOutputSize has to follow each change of window size, since both coordinate conversions depend
 * on it.
 */
#include "engine/sdl/SdlInput.h"

#include <algorithm>

namespace engine {
namespace {
constexpr SDL_FingerID kMouseSdlFinger = -1000;  // never an id SDL hands out for a real finger
}

KeyCode SdlInput::MapKey(SDL_Keycode key) {
  // Letters and digits are mapped by their distance from the first one, so KeyCode must keep A to
  // Z and Alpha0 to Alpha9 consecutive: SDLK_c is 2 past SDLK_a and becomes A + 2.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  switch (key) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_F11: return KeyCode::F11;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_PAUSE: return KeyCode::Pause;
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS: return KeyCode::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return KeyCode::Minus;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_F1: return KeyCode::F1;
    default: return KeyCode::None;
  }
}

int SdlInput::MapButton(std::uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// Sizes are held to at least 1 and an unknown window size gives scale 1, so nothing divides by
// zero. A 1280 wide window with 2560 output pixels gives scaleX 2.
void SdlInput::SetOutputSize(int windowWidth, int windowHeight, int outputWidth, int outputHeight) {
  outW = std::max(outputWidth, 1);
  outH = std::max(outputHeight, 1);
  scaleX = windowWidth > 0 ? static_cast<float>(outW) / static_cast<float>(windowWidth) : 1;
  scaleY = windowHeight > 0 ? static_cast<float>(outH) / static_cast<float>(windowHeight) : 1;
}

Vector2 SdlInput::ToScreen(float windowX, float windowY) const {
  // SDL counts y from the top. With scaleY 2 and outH 1440, window y 100 becomes 1440 - 200 =
  // 1240.
  return {windowX * scaleX, static_cast<float>(outH) - windowY * scaleY};
}

// SDL gives finger positions as fractions of the window, so the output size alone is enough: ny
// 0.25 at outH 720 lands at 540.
Vector2 SdlInput::FingerToScreen(float nx, float ny) const {
  return {nx * static_cast<float>(outW), (1 - ny) * static_cast<float>(outH)};
}

void SdlInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      Vector2 p = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      Input::SetMousePosition(p);
      // SDL also makes mouse events out of real touches, marked SDL_TOUCH_MOUSEID. They are left
      // out here, or one touch would appear as two fingers. Motion counts only while the left
      // button is held, as a finger has no hover.
      if (mouseIsFinger && e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
        FingerMove(kMouseSdlFinger, p);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      Vector2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      Input::SetMousePosition(p);
      if (int b = MapButton(e.button.button); b >= 0) Input::SetMouseButton(b, down);
      if (mouseIsFinger && e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        down ? FingerDown(kMouseSdlFinger, p) : FingerUp(kMouseSdlFinger, p);
      break;
    }
    case SDL_MOUSEWHEEL: {
      float y = e.wheel.preciseY;
      // With a flipped wheel SDL reports the opposite sign, so it is turned back before scaling.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
      Input::AddScroll(y * kWheelAxisPerNotch);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) Input::SetKey(k, e.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT:
      Input::AddText(e.text.text);
      break;
    case SDL_FINGERDOWN:
      FingerDown(e.tfinger.fingerId, FingerToScreen(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      FingerMove(e.tfinger.fingerId, FingerToScreen(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      FingerUp(e.tfinger.fingerId, FingerToScreen(e.tfinger.x, e.tfinger.y));
      break;
    default:
      break;
  }
}

SdlInput::Finger* SdlInput::FindFinger(SDL_FingerID id) {
  // Finished fingers stay listed until EndFrame but are skipped, so an id that SDL reuses within
  // the frame starts a new touch. The pointer returned holds only until the list next changes.
  for (Finger& f : fingers)
    if (f.sdlId == id && f.touch.phase != TouchPhase::Ended && f.touch.phase != TouchPhase::Canceled) return &f;
  return nullptr;
}

// The lowest id not in the list, finished fingers included: with 0 and 2 taken it returns 1.
int SdlInput::FreeFingerId() const {
  for (int id = 0;; ++id) {
    bool used = std::any_of(fingers.begin(), fingers.end(), [id](const Finger& f) { return f.touch.fingerId == id; });
    if (!used) return id;
  }
}

void SdlInput::FingerDown(SDL_FingerID id, Vector2 p) {
  if (FindFinger(id)) return FingerMove(id, p);  // a repeated down is a move
  Finger f;
  f.sdlId = id;
  f.touch.fingerId = id == kMouseSdlFinger ? kMouseFingerId : FreeFingerId();
  f.touch.position = p;
  f.touch.phase = TouchPhase::Began;
  fingers.push_back(f);
}

void SdlInput::FingerMove(SDL_FingerID id, Vector2 p) {
  Finger* f = FindFinger(id);
  if (!f) return;
  // Several motions in one frame add up, so steps of 3 and 4 pixels give a delta of 7. EndFrame
  // sets it back to zero.
  f->touch.deltaPosition = f->touch.deltaPosition + (p - f->touch.position);
  f->touch.position = p;
  // Began is kept through a move in the same frame, otherwise the game would never see the touch
  // start.
  if (f->touch.phase != TouchPhase::Began) f->touch.phase = TouchPhase::Moved;
}

void SdlInput::FingerUp(SDL_FingerID id, Vector2 p) {
  Finger* f = FindFinger(id);
  if (!f) return;
  f->touch.deltaPosition = f->touch.deltaPosition + (p - f->touch.position);
  f->touch.position = p;
  // A tap inside one frame still shows its Began; the end follows in the next frame.
  if (f->touch.phase == TouchPhase::Began) f->endPending = true;
  else f->touch.phase = TouchPhase::Ended;
}

void SdlInput::EndFrame() {
  std::vector<Touch> touches;
  touches.reserve(fingers.size());
  for (const Finger& f : fingers) touches.push_back(f.touch);
  Input::SetTouches(std::move(touches));
  // Ready for the next frame's events.
  std::erase_if(fingers, [](const Finger& f) {
    return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
  });
  // A pending end becomes Ended only now, after Began was published. The next EndFrame publishes
  // it and then erases it.
  for (Finger& f : fingers) {
    f.touch.phase = f.endPending ? TouchPhase::Ended : TouchPhase::Stationary;
    f.touch.deltaPosition = {};
    f.endPending = false;
  }
}

void SdlInput::ReleaseAll() {
  for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) Input::SetKey(static_cast<KeyCode>(k), false);
  for (int b = 0; b < 3; ++b) Input::SetMouseButton(b, false);
  // Canceled fingers stay in the list so that the next EndFrame can report them before dropping
  // them.
  for (Finger& f : fingers)
    if (f.touch.phase != TouchPhase::Ended) f.touch.phase = TouchPhase::Canceled;
}

}  // namespace engine
