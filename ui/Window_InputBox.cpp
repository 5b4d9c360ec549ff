/*
 * Asks for a text and hands it to the caller's callback. InputBox sets the message and both
 * callbacks for the next answer, replacing the previous ones.
 */
#include "ui/Window_InputBox.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/GUIController.h"

void Window_InputBox::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  textMsg = ChildComponent<engine::Text>({"Window", "Message"});
  textName = ChildComponent<engine::InputField>({"Window", "Input"});
  Bind({"Window", "OK"}, [this] { OnOk(); });
  Bind({"Window", "Cancle"}, [this] { OnCancel(); });
}

void Window_InputBox::InputBox(const std::string& msg, std::function<void(const std::string&)> onOKCallback,
                               Action onCancleCallback) {
  // Clears the last entry without telling the field's change listeners.
  if (textName) textName->SetTextWithoutNotify("");
  onOkCallback = std::move(onOKCallback);
  this->onCancleCallback = std::move(onCancleCallback);  // the parameter hides the member
  if (textMsg) textMsg->text = msg;
}

void Window_InputBox::OnOk() {
  // An empty entry is ignored: no callback runs.
  if (!textName || textName->text.empty()) return;
  if (onOkCallback) onOkCallback(textName->text);  // the dialog stays open
}

void Window_InputBox::OnCancel() {
  // Here the callback runs before the window closes.
  if (onCancleCallback) onCancleCallback();
  GUIController::Instance()->CloseWindow(WindowKey::InputBox);
}
