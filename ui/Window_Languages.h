#pragma once
// The language list: one row per language, in the order of the language numbers. Choosing a
// row switches every bound text and stores the choice.
#include <vector>

#include "base/LanguageKey.h"
#include "ui/WindowBase.h"

class Window_Languages : public WindowT<Window_Languages> {
 public:
  void Init(engine::Transform* parent) override;
  void OpenWindow() override;
  void Choose(LanguageKey key);
  // The check mark of a language's row, or null.
  engine::GameObject* CheckOf(LanguageKey key) const;

 private:
  std::vector<engine::GameObject*> languages;  // indexed by the language number
};
