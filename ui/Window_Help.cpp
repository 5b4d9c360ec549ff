/*
 * Fills the help card from a template. Init walks the two columns once and keeps, for each row
 * found, its table entry and its text components; ShowTexts then looks the words up again from
 * those entries at every opening and at every language change. The language listener lives from
 * OpenWindow to CloseWindow or OnDestroy.
 */
#include "ui/Window_Help.h"

#include "engine/ui/Text.h"
#include "localization/TextLookup.h"
#include "localization/TextTables.h"
#include "rules/PlayerInfo.h"
#include "ui/GUIController.h"

namespace {

std::string Word(std::string_view key) { return TextLookup::Text(TextTables::HelpCard(), key); }

}  // namespace

void Window_Help::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  title = ChildComponent<engine::Text>({"Window", "Title", "Text"});
  close = ChildComponent<engine::Text>({"Window", "Close", "Text"});
  auto shut = [] { GUIController::Instance()->CloseWindow(WindowKey::Help); };
  Bind({"Background"}, shut);
  Bind({"Window", "Close"}, shut);
  for (const char* column : {"Keys", "Gestures"}) {
    engine::GameObject* list = Child({"Window", column});
    if (!list) continue;
    for (engine::Transform* child : list->transform().Children()) {
      Row row;
      const std::string& name = child->gameObject()->name;
      // "Zoom.wheel" has its dot at 4 and gives "Zoom"; a name without a dot makes find return
      // npos, so substr keeps it whole.
      row.entry = name.substr(0, name.find('.'));
      auto text = [child](const char* name) -> engine::Text* {
        engine::Transform* t = WindowBase::FindChildByTreePath(child, {name});
        return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
      };
      row.key = text("Key");
      row.action = text("Action");
      // The marker has to be read here, because ShowTexts later overwrites the text with the
      // translation; "@Pinch" would leave "Pinch" in keyEntry.
      if (row.key && row.key->text.starts_with("@")) row.keyEntry = row.key->text.substr(1);
      rows.push_back(row);
    }
  }
  // The phones' gestures: one line across the card.
  if (auto* phone = ChildComponent<engine::Text>({"Window", "Phone", "Action"})) rows.push_back({"Phone", "", nullptr, phone});
}

void Window_Help::OpenWindow() {
  WindowBase::OpenWindow();
  ShowTexts();
  PlayerInfo::Instance()->CurrLanguage.valueChanged.Add(this, [this] { ShowTexts(); });
}

void Window_Help::CloseWindow() {
  WindowBase::CloseWindow();
  PlayerInfo::Instance()->CurrLanguage.valueChanged.Remove(this);
}

void Window_Help::ShowTexts() {
  if (title) title->text = Word("Title");
  if (close) close->text = Word("Close");
  for (Row& r : rows) {
    if (r.action) r.action->text = Word(r.entry);
    // A printed key has an empty keyEntry and keeps the template's text in every language.
    if (r.key && !r.keyEntry.empty()) r.key->text = Word(r.keyEntry);
  }
}

std::vector<std::pair<std::string, std::string>> Window_Help::Rows() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const Row& r : rows) out.emplace_back(r.key ? r.key->text : "", r.action ? r.action->text : "");
  return out;
}

void Window_Help::OnDestroy() {
  // At teardown PlayerInfo may be gone already, so Instance is asked only while it exists.
  if (PlayerInfo::Exists()) PlayerInfo::Instance()->CurrLanguage.valueChanged.Remove(this);
}
