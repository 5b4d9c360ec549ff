#pragma once
// The help card (F1): every key and gesture of the game beside what it does. Each row of the
// template is named after its entry of the help card's table ("Zoom", or "Zoom.wheel" for a
// second row of the same action); its "Key" text is the key as printed on a keyboard, or
// "@Entry" for a gesture whose name is translated.
#include <vector>

#include "ui/WindowBase.h"

namespace engine {
class Text;
}

class Window_Help : public WindowT<Window_Help> {
 public:
  void Init(engine::Transform* parent) override;
  void OpenWindow() override;
  void CloseWindow() override;
  // A window thrown away while open stops listening too.
  void OnDestroy() override;
  // The rows as shown now: key and action, for checks.
  std::vector<std::pair<std::string, std::string>> Rows() const;

 private:
  void ShowTexts();
  struct Row {
    std::string entry;     // the action's entry
    std::string keyEntry;  // the key's entry, for a gesture; empty for a printed key
    engine::Text* key = nullptr;
    engine::Text* action = nullptr;
  };
  std::vector<Row> rows;
  engine::Text* title = nullptr;
  engine::Text* close = nullptr;
};
