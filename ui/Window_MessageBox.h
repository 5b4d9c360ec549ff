#pragma once
// The one question box: a message with OK and / or Cancel. The box closes first and then
// runs the answer's callback, so a callback may ask the next question in the same box.
#include <functional>
#include <string>

#include "ui/WindowBase.h"

namespace engine {
class Text;
}

class Window_MessageBox : public WindowT<Window_MessageBox> {
 public:
  enum ButtonType : int { OK = 1, Cancle = 2, OK_Cancle = 3 };

  void Init(engine::Transform* parent) override;
  void MessageBox(const std::string& msg, int buttonType, Action onOk, Action onCancel);
  // Opens the box through the controller (to the front) and asks; false without a box.
  static bool Ask(const std::string& msg, int buttonType, Action onOk, Action onCancel = nullptr);

  void OnOk();
  void OnCancel();
  const std::string& Message() const;

 private:
  engine::Text* message = nullptr;
  engine::GameObject* ok = nullptr;
  engine::GameObject* cancle = nullptr;
  Action onOkCallback;
  Action onCancleCallback;
};
