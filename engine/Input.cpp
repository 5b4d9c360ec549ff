/*
 * Holds the input state of the whole program in one shared record that a backend writes and the
 * game reads. Each frame starts with BeginFrame, which clears what lasts a single frame; the
 * setters then add that frame's events, and the getters answer from the result. Calling BeginFrame
 * after the setters would wipe presses before the game saw them. While a recorder is active, the
 * setters also pass their events to it.
 */
#include "engine/Input.h"

#include <array>

#include "engine/InputRecorder.h"

namespace engine {
namespace {

constexpr int kButtons = 3;
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

struct InputState {
  Vector2 mouse;
  std::array<bool, kButtons> held{}, down{}, up{};
  std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
  float scroll = 0;
  std::vector<Touch> touches;
  std::string text;
};

InputState& S() {
  static InputState s;
  return s;
}

// Order counts, and deltaPosition is not compared, so a change in it alone does not make the lists
// differ.
bool SameTouches(const std::vector<Touch>& a, const std::vector<Touch>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].fingerId != b[i].fingerId || a[i].phase != b[i].phase || a[i].position.x != b[i].position.x ||
        a[i].position.y != b[i].position.y)
      return false;
  return true;
}

bool ValidButton(int b) { return b >= 0 && b < kButtons; }
size_t KeyIndex(KeyCode k) { return static_cast<size_t>(k); }

}  // namespace

Vector2 Input::mousePosition() { return S().mouse; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().held[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().down[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().up[static_cast<size_t>(b)]; }
float Input::GetAxis(std::string_view name) { return name == "Mouse ScrollWheel" ? S().scroll : 0.0f; }
bool Input::GetKey(KeyCode k) { return KeyIndex(k) < kKeys && S().keyHeld[KeyIndex(k)]; }
bool Input::GetKeyDown(KeyCode k) { return KeyIndex(k) < kKeys && S().keyDown[KeyIndex(k)]; }
bool Input::GetKeyUp(KeyCode k) { return KeyIndex(k) < kKeys && S().keyUp[KeyIndex(k)]; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int i) {
  auto& t = S().touches;
  // An index out of range gives a default Touch.
  return i >= 0 && static_cast<size_t>(i) < t.size() ? t[static_cast<size_t>(i)] : Touch{};
}
const std::string& Input::inputString() { return S().text; }

void Input::BeginFrame() {
  InputState& s = S();
  // Only the edges are cleared; the held arrays stay, so a button kept down still reads as held in
  // later frames.
  s.down.fill(false);
  s.up.fill(false);
  s.keyDown.fill(false);
  s.keyUp.fill(false);
  s.scroll = 0;
  s.text.clear();
  // Ended touches are gone; the others stand still until the backend says otherwise.
  std::vector<Touch> kept;
  for (Touch t : s.touches) {
    // An ended touch stays readable for the frame that reported it and is dropped at the start of
    // the next.
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
    kept.push_back(t);
  }
  s.touches = std::move(kept);
}

void Input::SetMousePosition(Vector2 p) {
  if (InputRecorder::Active()) InputRecorder::Mouse(p);
  S().mouse = p;
}

void Input::SetMouseButton(int b, bool isDown) {
  if (!ValidButton(b)) return;
  // Recorded after the range check, so a refused button leaves no entry; a repeat of the same
  // state is still recorded.
  if (InputRecorder::Active()) InputRecorder::Button(b, isDown);
  auto i = static_cast<size_t>(b);
  InputState& s = S();
  // An edge needs a change against the held state, so repeated downs count once. A press and
  // release within one frame set both flags while held ends false, so a quick click is not lost.
  if (isDown && !s.held[i]) s.down[i] = true;
  if (!isDown && s.held[i]) s.up[i] = true;
  s.held[i] = isDown;
}

void Input::AddScroll(float steps) {
  if (InputRecorder::Active()) InputRecorder::Scroll(steps);
  S().scroll += steps;
}

void Input::SetKey(KeyCode k, bool isDown) {
  size_t i = KeyIndex(k);
  if (i >= kKeys) return;
  if (InputRecorder::Active()) InputRecorder::Key(k, isDown);
  InputState& s = S();
  if (isDown && !s.keyHeld[i]) s.keyDown[i] = true;
  if (!isDown && s.keyHeld[i]) s.keyUp[i] = true;
  s.keyHeld[i] = isDown;
}

// Replaces the whole list: a finger missing from it disappears without an Ended phase.
void Input::SetTouches(std::vector<Touch> touches) {
  // A backend hands over every finger each frame; only a change is worth a note.
  if (InputRecorder::Active() && !SameTouches(S().touches, touches)) InputRecorder::Touches(touches);
  // Comes last because the comparison needs the old list and the recorder needs the new one before
  // it is moved away.
  S().touches = std::move(touches);
}

void Input::AddText(const std::string& text) {
  if (InputRecorder::Active()) InputRecorder::Text(text);
  S().text += text;
}
// Held keys and buttons are dropped without an up edge, and the recorder is not told.
void Input::Reset() { S() = InputState{}; }

}  // namespace engine
