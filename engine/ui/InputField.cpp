/*
 * Edits one line of UTF-8 text from the keyboard for the field that holds the focus, tracked by a
 * single handle all fields share. Taking the focus keeps a copy of the text; Update then turns
 * typed text and editing keys into changes, and each of these refreshes the widgets before
 * listeners hear of it. Finish is the one way out of an edit, whether by Return, Escape, disabling
 * or another field taking over.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/ui/Utf8Text.h"

namespace engine {

namespace {
Handle<InputField> focused;
constexpr float kRepeatDelay = 0.5f;
constexpr float kRepeatEvery = 0.05f;
}  // namespace

InputField* InputField::Focused() { return focused.get(); }

void InputField::Awake() {
  if (!textComponent)
    if (Transform* t = transform().Find("Text")) textComponent = t->gameObject()->GetComponent<Text>();
  if (!placeholder)
    if (Transform* t = transform().Find("Placeholder")) placeholder = t->gameObject();
  caret = text.size();
  Refresh();
}

void InputField::OnDisable() {
  if (focused.get() == this) Finish(false, false);
}

bool InputField::isFocused() const { return focused.get() == this; }

void InputField::ActivateInputField() {
  if (!interactable || !isActiveAndEnabled() || isFocused()) return;
  // The other field ends first, so its onEndEdit listeners run before this one counts as focused.
  if (InputField* other = focused.get()) other->Finish(false, false);
  focused = this;
  original = text;
  caret = text.size();
  blinkStart = static_cast<float>(Time::interfaceTime());
  repeatTimer = 0;
}

void InputField::DeactivateInputField() {
  if (isFocused()) Finish(false, false);
}

// The focus goes first, so listeners already see the field as unfocused. Cancelling restores the
// text from when the focus was taken, and onEndEdit still runs, with that text; onSubmit comes
// last.
void InputField::Finish(bool submitted, bool cancelled) {
  focused = nullptr;
  if (cancelled && text != original) {
    text = original;
    caret = text.size();
    Refresh();
    onValueChanged.Invoke(text);
  }
  onEndEdit.Invoke(text);
  if (submitted) onSubmit.Invoke(text);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
  text = value;
  // The limit counts characters, not bytes: with a limit of 2, "héllo" keeps "hé", which is 3
  // bytes.
  if (characterLimit > 0) text.resize(utf8::OffsetOf(text, static_cast<size_t>(characterLimit)));
  caret = text.size();
  Refresh();
}

void InputField::SetText(const std::string& value) {
  std::string before = text;
  SetTextWithoutNotify(value);
  // Compared after the limit is applied: with a limit of 3, setting "abcd" over "abc" sends no
  // event.
  if (text != before) onValueChanged.Invoke(text);
}

int InputField::caretPosition() const {
  return static_cast<int>(utf8::CountCodePoints(std::string_view(text).substr(0, std::min(caret, text.size()))));
}

void InputField::SetCaretPosition(int characters) {
  caret = utf8::OffsetOf(text, static_cast<size_t>(std::max(0, characters)));
}

bool InputField::CaretVisible() const {
  if (!isFocused() || !isActiveAndEnabled()) return false;
  if (caretBlinkRate <= 0) return true;
  // At 0.85 blinks per second the period is about 1.18 seconds, and the caret shows for the first
  // 0.59 seconds of each.
  float period = 1 / caretBlinkRate;
  float t = static_cast<float>(Time::interfaceTime()) - blinkStart;
  return std::fmod(std::max(0.0f, t), period) < period * 0.5f;
}

void InputField::Refresh() {
  if (textComponent) textComponent->text = text;
  if (placeholder) placeholder->SetActive(text.empty());
}

void InputField::Insert(const std::string& typed) {
  std::string clean;
  size_t count = utf8::CountCodePoints(text);
  for (size_t i = 0; i < typed.size();) {
    size_t len = 0;
    char32_t cp = utf8::Decode(typed, i, len);
    // Moves on at least one byte even when nothing was decoded, so the loop ends.
    i += len ? len : 1;
    if (cp < 0x20 || cp == 0x7F || cp == 0xFFFD) continue;  // control keys and damaged bytes
    // Keeps what still fits: at 4 characters with a limit of 5, typing "ab" adds only "a".
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    utf8::Append(clean, cp);
    ++count;
  }
  if (clean.empty()) return;
  text.insert(caret, clean);
  caret += clean.size();
  Refresh();
  onValueChanged.Invoke(text);
}

void InputField::DeleteBack() {
  if (caret == 0) return;
  size_t from = utf8::Prev(text, caret);
  text.erase(from, caret - from);
  caret = from;
  Refresh();
  onValueChanged.Invoke(text);
}

void InputField::DeleteForward() {
  if (caret >= text.size()) return;
  size_t to = utf8::Next(text, caret);
  text.erase(caret, to - caret);
  Refresh();
  onValueChanged.Invoke(text);
}

void InputField::Update() {
  if (!isFocused()) return;
  if (!interactable) {
    Finish(false, false);
    return;
  }
  if (Input::GetKeyDown(KeyCode::Return)) {
    Finish(true, false);
    return;
  }
  if (Input::GetKeyDown(KeyCode::Escape)) {
    Finish(false, true);
    return;
  }
  // Checked after Return and Escape, so a read-only field can still be left with them.
  if (readOnly) return;
  size_t caretBefore = caret;
  // The text is compared as well as the caret, because Delete changes it without moving the caret.
  std::string textBefore = text;
  if (!Input::inputString().empty()) Insert(Input::inputString());

  // Editing keys act when pressed and again, after a pause, as long as they are held.
  static constexpr KeyCode kEditKeys[] = {KeyCode::Backspace, KeyCode::Delete, KeyCode::LeftArrow, KeyCode::RightArrow};
  KeyCode held = KeyCode::None;
  for (KeyCode k : kEditKeys) {
    if (Input::GetKeyDown(k)) {
      held = k;
      repeatTimer = kRepeatDelay;
      break;
    }
    if (Input::GetKey(k) && held == KeyCode::None) {
      repeatTimer -= Time::deltaTime();
      if (repeatTimer <= 0) {
        held = k;
        // Adding to the timer instead of resetting it carries the overrun along: -0.01 becomes
        // 0.04, which keeps the pace near 20 repeats a second.
        repeatTimer += kRepeatEvery;
      }
    }
  }
  switch (held) {
    case KeyCode::Backspace: DeleteBack(); break;
    case KeyCode::Delete: DeleteForward(); break;
    case KeyCode::LeftArrow: caret = utf8::Prev(text, caret); break;
    case KeyCode::RightArrow: caret = utf8::Next(text, caret); break;
    default: break;
  }
  // The caret shows steadily while the player types.
  if (caret != caretBefore || text != textBefore) blinkStart = static_cast<float>(Time::interfaceTime());
}

}  // namespace engine
