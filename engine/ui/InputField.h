#pragma once
// A one-line text box. A press on it gives it the keyboard: typed text goes in at the
// caret, Backspace and Delete remove whole characters (never half of a multi-byte one),
// the arrow keys move the caret, Return ends the edit and Escape ends it and puts the text
// back as it was. Pressing anywhere else ends the edit too. The text shows in the text
// widget it names; the placeholder shows while the text is empty.
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField : public ComponentT<InputField, UiBehaviour> {
 public:
  InputField() : ComponentT(UiKind::InputField) { wantsUpdate = true; }

  std::string text;
  int characterLimit = 0;           // in characters; 0: no limit
  Text* textComponent = nullptr;    // where the text shows (a child "Text" when not given)
  GameObject* placeholder = nullptr;  // shown while empty (a child "Placeholder" when not given)
  bool readOnly = false;
  bool interactable = true;
  float caretBlinkRate = 0.85f;     // blinks per second
  float caretWidth = 2;             // reference pixels
  Color caretColor{0.2f, 0.2f, 0.2f, 1};

  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;
  UiEvent<const std::string&> onSubmit;  // Return only

  // Sets the text as code does (limit applied, caret to the end); no change event.
  void SetTextWithoutNotify(const std::string& value);
  // Sets the text and tells onValueChanged when it changed.
  void SetText(const std::string& value);

  bool isFocused() const;
  void ActivateInputField();
  void DeactivateInputField();
  // Caret position in characters from the start.
  int caretPosition() const;
  void SetCaretPosition(int characters);
  // Whether the caret is drawn this frame (it blinks while focused).
  bool CaretVisible() const;

  // The field that has the keyboard, if any.
  static InputField* Focused();

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Insert(const std::string& typed);
  void DeleteBack();
  void DeleteForward();
  void Finish(bool submitted, bool cancelled);
  void Refresh();
  size_t caret = 0;  // byte offset, always on a character boundary
  std::string original;
  float blinkStart = 0;
  float repeatTimer = 0;
  friend class UiPass;
};

}  // namespace engine
