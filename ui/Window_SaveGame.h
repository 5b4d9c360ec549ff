#pragma once
// Saves the running game under a name picked from the list or typed in; an existing name of
// another game is overwritten only after a confirmation.
#include "ui/SaveListWindow.h"

namespace engine {
class InputField;
}

class Window_SaveGame : public SaveListWindow {
 public:
  Window_SaveGame() : SaveListWindow(WindowKey::SaveGame, 429) {}
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Window_SaveGame>(*this); }

  void Init(engine::Transform* parent) override;
  void OpenWindow() override;
  void OnSelectedItem(const std::string& name) override;
  void OnOk();

  engine::InputField* Input() const { return input; }
  const std::string& OldSaveGame() const { return oldSaveGame; }

 protected:
  std::string CurrentName() const override { return oldSaveGame; }
  void SelectAfterDelete() override;
  void BeforeDelete(const std::string& name) override;

 private:
  // Saves and ties the running game to the name when it worked; tells the player when not.
  static void Save(const std::string& name);

  engine::InputField* input = nullptr;
  std::string oldSaveGame;
};
