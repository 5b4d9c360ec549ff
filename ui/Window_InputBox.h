#pragma once
// A name-entry dialog: a message, a text field, OK and Cancel. No scene registers it.
#include <functional>
#include <string>

#include "ui/WindowBase.h"

namespace engine {
class InputField;
class Text;
}

class Window_InputBox : public WindowT<Window_InputBox> {
 public:
  void Init(engine::Transform* parent) override;
  void InputBox(const std::string& msg, std::function<void(const std::string&)> onOk, Action onCancel);
  void OnOk();
  void OnCancel();

 private:
  engine::Text* textMsg = nullptr;
  engine::InputField* textName = nullptr;
  std::function<void(const std::string&)> onOkCallback;
  Action onCancleCallback;
};
