#pragma once
// Binds a text widget of a window to one string per language: the widget shows the current
// language's string in that language's font, and follows every change of the language for
// as long as the widget exists (hidden windows included, so they are right when shown).
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "localization/LanguageStrings.h"

class LocalizeString;
class PlayerInfo;

class LocalizeText : public engine::ComponentT<LocalizeText>, public LanguageStrings {
 public:
  LocalizeText() = default;
  LocalizeText(const LocalizeText& other);

  // Takes all fifteen strings of a holder (an actor's name) and shows them.
  void SetLocalizeString(const LocalizeString& strings);
  // Shows the current language's string in its group's font; nothing without a widget.
  void Refresh();

  // Font names of the "gui" pack, by group (template data).
  std::string KORFont = "Korean";
  std::string USEFont = "Latin";
  std::string CHNFont = "CJK";

  // The text widget on the same object, found when this component is made.
  engine::Text* text() const { return textWidget.get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::Text> textWidget;
  engine::Handle<PlayerInfo> listening;  // whose language change this text follows
};
