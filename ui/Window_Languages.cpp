/*
 * Lets the player pick a language from rows whose position is the language number. Init ties each
 * row to its number, and Choose does the rest: it sets the language, moves the single check mark
 * and saves.
 */
#include "ui/Window_Languages.h"

#include "engine/Debug.h"
#include "engine/ui/Button.h"
#include "campaign/GameSaveSystem.h"
#include "rules/PlayerInfo.h"
#include "ui/GUIController.h"

void Window_Languages::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  if (engine::GameObject* grid = Child({"Window", "Scroll View", "Viewport", "Grid"})) {
    int i = 0;
    for (engine::Transform* row : grid->transform().Children()) {
      auto key = static_cast<LanguageKey>(i++);
      engine::Transform* check = FindChildByTreePath(row, {"Check"});
      if (check) check->gameObject()->SetActive(false);
      // A row without a check mark still takes a slot, or the later rows would be found under the
      // wrong number.
      languages.push_back(check ? check->gameObject() : nullptr);
      if (auto* button = row->gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener([this, key] { Choose(key); });
    }
    if (i != static_cast<int>(LanguageKey::None))
      engine::Debug::LogError("Window_Languages: the list has " + std::to_string(i) + " rows, not one per language");
  }
  auto close = [] { GUIController::Instance()->CloseWindow(WindowKey::Languages); };
  Bind({"Window", "Button_Close"}, close);
  Bind({"Background"}, close);
}

void Window_Languages::OpenWindow() {
  WindowBase::OpenWindow();
  // Going through Choose places the mark, and also writes the current language to the save again.
  Choose(PlayerInfo::Instance()->CurrLanguage.value());
}

void Window_Languages::Choose(LanguageKey key) {
  PlayerInfo::Instance()->CurrLanguage.value(key);
  for (engine::GameObject* check : languages)
    if (check) check->SetActive(false);
  if (engine::GameObject* check = CheckOf(key)) check->SetActive(true);
  GameSaveSystem::SaveLanguage(key);
}

engine::GameObject* Window_Languages::CheckOf(LanguageKey key) const {
  auto i = static_cast<size_t>(key);
  // A number beyond the rows gives null, so Choose then shows no mark.
  return i < languages.size() ? languages[i] : nullptr;
}
