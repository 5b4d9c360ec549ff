/*
 * Shows a question and runs the callback that belongs to the answer. Callers go through Ask, which
 * opens the one registered box and then fills it; OnOk and OnCancel close it before calling back.
 */
#include "ui/Window_MessageBox.h"

#include "engine/Debug.h"
#include "engine/ui/Text.h"
#include "ui/GUIController.h"

void Window_MessageBox::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  IsClose = true;
  IsDestroy = false;
  message = ChildComponent<engine::Text>({"Window", "CenterLayout", "Message"});
  ok = Child({"Window", "BottomLayout", "OK"});
  cancle = Child({"Window", "BottomLayout", "Cancel"});
  Bind({"Window", "BottomLayout", "OK"}, [this] { OnOk(); });
  Bind({"Window", "BottomLayout", "Cancel"}, [this] { OnCancel(); });
  // A click beside the box counts as Cancel, even when that button is hidden.
  Bind({"Background"}, [this] { OnCancel(); });
}

void Window_MessageBox::MessageBox(const std::string& msg, int buttonType, Action onOKCallback,
                                   Action onCancleCallback) {
  // Both callbacks are replaced on each call, so a null one clears what an earlier question left.
  onOkCallback = std::move(onOKCallback);
  this->onCancleCallback = std::move(onCancleCallback);  // the parameter hides the member
  if (message) message->text = msg;
  // The button type is a set of bits, each tested on its own.
  if (ok) ok->SetActive((buttonType & OK) != 0);
  if (cancle) cancle->SetActive((buttonType & Cancle) != 0);
}

bool Window_MessageBox::Ask(const std::string& msg, int buttonType, Action onOk, Action onCancel) {
  auto* box = GUIController::Instance()->OpenWindow<Window_MessageBox>(WindowKey::MessageBox);
  if (!box) {
    engine::Debug::LogError("Window_MessageBox: no message box is registered to ask \"" + msg + "\"");
    return false;
  }
  box->MessageBox(msg, buttonType, std::move(onOk), std::move(onCancel));
  return true;
}

void Window_MessageBox::OnOk() {
  // Closed first, so that a new question asked by the callback stays open.
  GUIController::Instance()->CloseWindow(WindowKey::MessageBox);
  Action callback = onOkCallback;  // a copy: the callback may ask again
  if (callback) callback();
}

void Window_MessageBox::OnCancel() {
  GUIController::Instance()->CloseWindow(WindowKey::MessageBox);
  Action callback = onCancleCallback;
  if (callback) callback();
}

const std::string& Window_MessageBox::Message() const {
  static const std::string none;
  // The result is a reference, so the empty text needs a static to refer to.
  return message ? message->text : none;
}
