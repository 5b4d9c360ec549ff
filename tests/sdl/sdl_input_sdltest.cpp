// SDL events as the game sees them through engine::Input.
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/sdl/SdlInput.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

namespace {

// Sends hand-made SDL events through SdlInput and checks what the static engine::Input then
// reports. Input is shared by the whole process, so it is reset before and after each test. The
// checks follow a Frame call and see the state that frame left behind.
class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    input.SetOutputSize(640, 360, 1280, 720);  // a high-density screen: two pixels per point
  }
  void TearDown() override { Input::Reset(); }

  // One frame: the engine's new frame, these events, the end of the events.
  void Frame(std::initializer_list<SDL_Event> events) {
    // The order matters: presses, releases, wheel steps and typed text belong to one frame, so the
    // events must fall between BeginFrame and EndFrame.
    Input::BeginFrame();
    for (const SDL_Event& e : events) input.Handle(e);
    input.EndFrame();
  }
  // The position is in window points from the top left. The mask tells which buttons are held
  // during the move, which decides whether a mouse acting as a finger drags.
  static SDL_Event Motion(int x, int y, Uint32 buttons = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = buttons;
    return e;
  }
  // The position matters as well as the button: a click moves the reported mouse even without a
  // motion event.
  static SDL_Event Button(Uint8 button, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  // Fills in the keycode and not the scancode, matching MapKey, which takes a keycode.
  static SDL_Event Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
  }
  // SDL reports the wheel both as a fraction and as whole notches; the cast drops the fraction, so
  // 0.5 would give 0 whole notches.
  static SDL_Event Wheel(float y, bool flipped = false) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = y;
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
  }
  // SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not in points
  // as for the mouse.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  engine::SdlInput input;
};

// Two pixels per point turn 100, 60 into 200, 120, and counting from the bottom makes the height
// 720 - 120 = 600. Point row 360 is the bottom edge, so it lands on 0.
TEST_F(SdlInputTest, TheMouseCountsFromTheBottomLeftInOutputPixels) {
  Frame({Motion(100, 60)});
  EXPECT_EQ(Input::mousePosition(), (engine::Vector2{200, 720 - 120}));
  Frame({Motion(0, 360)});
  EXPECT_EQ(Input::mousePosition(), (engine::Vector2{0, 0}));
}

TEST_F(SdlInputTest, ButtonsAreHeldPressedAndReleasedByFrame) {
  // SDL's left, right and middle buttons are the game's 0, 1 and 2.
  Frame({Button(SDL_BUTTON_LEFT, true, 10, 10), Button(SDL_BUTTON_RIGHT, true, 10, 10)});
  EXPECT_TRUE(Input::GetMouseButtonDown(0) && Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(2));
  // A frame without events keeps the button held but ends its "down", which lasts one frame.
  Frame({});
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  Frame({Button(SDL_BUTTON_LEFT, false, 12, 10), Button(SDL_BUTTON_MIDDLE, true, 12, 10)});
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetMouseButton(2));
  // Taken from the button events at 12, 10: 12 * 2 = 24 and 720 - 20 = 700.
  EXPECT_EQ(Input::mousePosition(), (engine::Vector2{24, 700}));
  Frame({Button(SDL_BUTTON_X1, true, 0, 0)});  // unknown to the game: ignored
  // The right button was pressed in the first frame and not released since, so the ignored button
  // must leave it held.
  EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST_F(SdlInputTest, TheWheelIsTheScrollWheelAxis) {
  // Two notches in one frame add up instead of the later one replacing the first.
  Frame({Wheel(1), Wheel(1)});
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 2 * engine::SdlInput::kWheelAxisPerNotch);
  Frame({Wheel(1, true)});  // "natural" scrolling reports the other way round
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -engine::SdlInput::kWheelAxisPerNotch);
  Frame({});
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
}

TEST_F(SdlInputTest, KeysAndTypedText) {
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
  };
  for (Case c : {Case{SDLK_e, KeyCode::E}, Case{SDLK_r, KeyCode::R}, Case{SDLK_f, KeyCode::F}, Case{SDLK_d, KeyCode::D},
                 Case{SDLK_7, KeyCode::Alpha7}, Case{SDLK_ESCAPE, KeyCode::Escape}, Case{SDLK_KP_ENTER, KeyCode::Return},
                 Case{SDLK_BACKSPACE, KeyCode::Backspace}, Case{SDLK_LEFT, KeyCode::LeftArrow}, Case{SDLK_F11, KeyCode::F11}})
    EXPECT_EQ(engine::SdlInput::MapKey(c.sdl), c.key) << c.sdl;
  // A key without a mapping gives None.
  EXPECT_EQ(engine::SdlInput::MapKey(SDLK_F5), KeyCode::None);

  Frame({Key(SDLK_e, true)});
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
  Frame({Key(SDLK_e, false)});
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
  EXPECT_FALSE(Input::GetKey(KeyCode::E));

  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The text is UTF-8, three bytes for each of the three syllables, and must come through whole.
  SDL_strlcpy(text.text.text, "세이브", sizeof(text.text.text));
  Frame({text});
  EXPECT_EQ(Input::inputString(), "세이브");
  Frame({});
  EXPECT_EQ(Input::inputString(), "");
}

// SDL's finger ids can be any number; the game sees small ids starting at 0. Positions are scaled
// to the output and flipped: 0.25 * 1280 = 320 and (1 - 0.5) * 720 = 360.
TEST_F(SdlInputTest, FingersAreTouchesWithPhases) {
  Frame({Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f)});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).position, (engine::Vector2{320, 360}));
  Frame({Finger(SDL_FINGERDOWN, 78, 0.75f, 0.25f)});
  ASSERT_EQ(Input::touchCount(), 2);
  // No event came for the first finger in this frame, so it stays listed but no longer counts as
  // begun.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).position, (engine::Vector2{960, 540}));
  Frame({Finger(SDL_FINGERMOTION, 77, 0.3f, 0.5f)});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // A move of 0.05 of the width is 0.05 * 1280 = 64 pixels; the tolerance allows for float
  // rounding.
  EXPECT_NEAR(Input::GetTouch(0).deltaPosition.x, 64, 1e-3f);
  Frame({Finger(SDL_FINGERUP, 77, 0.3f, 0.5f)});
  // A lifted finger stays in the list for the frame in which it ends and is gone in the next.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame({});
  ASSERT_EQ(Input::touchCount(), 1);
  // The remaining finger moves to index 0 but keeps its id, so a touch has to be followed by id,
  // not by index.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  // The freed id is handed out again.
  Frame({Finger(SDL_FINGERDOWN, 90, 0.1f, 0.1f)});
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

// With down and up in the same frame, the end is held back for one frame. Code that waits for
// Began would otherwise miss the tap.
TEST_F(SdlInputTest, AQuickTapStillShowsItsStart) {
  Frame({Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), Finger(SDL_FINGERUP, 5, 0.5f, 0.5f)});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Frame({});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame({});
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, OnAPhoneTheMouseIsAFinger) {
  input.SetMouseIsFinger(true);
  Frame({Button(SDL_BUTTON_LEFT, true, 100, 100)});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, (engine::Vector2{200, 520}));
  EXPECT_TRUE(Input::GetMouseButton(0));  // the mouse itself still reports too
  // The held left button in the mask makes this move a drag.
  Frame({Motion(110, 100, SDL_BUTTON_LMASK)});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  Frame({Motion(120, 100)});  // moving without the button is no drag
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Frame({Button(SDL_BUTTON_LEFT, false, 120, 100)});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame({});
  EXPECT_EQ(Input::touchCount(), 0);
  // Mouse events SDL makes from real fingers are not a second finger.
  SDL_Event fromTouch = Button(SDL_BUTTON_LEFT, true, 5, 5);
  // SDL marks mouse events it makes from touches with this id. Without the check a real finger
  // would be counted twice on a phone.
  fromTouch.button.which = SDL_TOUCH_MOUSEID;
  Frame({fromTouch});
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, LosingTheFocusLetsGoOfEverything) {
  Frame({Key(SDLK_LSHIFT, true), Button(SDL_BUTTON_LEFT, true, 1, 1), Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)});
  // Written out instead of calling Frame, because ReleaseAll is no event and has to run between
  // the two calls.
  Input::BeginFrame();
  input.ReleaseAll();
  input.EndFrame();
  EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));
  EXPECT_FALSE(Input::GetMouseButton(0));
  ASSERT_EQ(Input::touchCount(), 1);
  // The touch is Canceled, not Ended, so the game can tell a lost focus from a finger that was
  // lifted.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

}  // namespace
