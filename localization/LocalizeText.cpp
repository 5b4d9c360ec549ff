/*
 * Puts the current language's string and font on a text widget. Awake finds the widget, subscribes
 * to language changes and shows the text; after that a change runs Refresh, until OnDestroy
 * unsubscribes. SetLocalizeString swaps the strings and refreshes at once.
 */
#include "localization/LocalizeText.h"

#include "localization/LanguageTable.h"
#include "localization/LocalizeString.h"
#include "rules/PlayerInfo.h"

namespace {

// Texts are written with "\n" (a backslash and an n) where a line breaks.
std::string WithLineBreaks(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    // A backslash at the very end has no partner and is copied as it is.
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

// A copy made from a template binds its own widget and listens for itself when it wakes.
LocalizeText::LocalizeText(const LocalizeText& other)
    : ComponentT(other), LanguageStrings(other), KORFont(other.KORFont), USEFont(other.USEFont), CHNFont(other.CHNFont) {}

void LocalizeText::Awake() {
  textWidget = gameObject()->GetComponent<engine::Text>();
  PlayerInfo* player = PlayerInfo::Instance();
  listening = player;
  player->CurrLanguage.valueChanged.Add(this, [this] { Refresh(); });
  Refresh();
}

void LocalizeText::OnDestroy() {
  // The callback captures this, so it must be removed before the object goes, and from the same
  // PlayerInfo that Awake subscribed to.
  if (PlayerInfo* player = listening.get()) player->CurrLanguage.valueChanged.Remove(this);
  listening = nullptr;
}

void LocalizeText::SetLocalizeString(const LocalizeString& strings) {
  // Copies the strings alone; the fonts and the widget stay.
  static_cast<LanguageStrings&>(*this) = static_cast<const LanguageStrings&>(strings);
  Refresh();
}

void LocalizeText::Refresh() {
  engine::Text* widget = textWidget.get();
  // Before Awake there is no widget; new strings are kept and shown by Awake's own Refresh.
  if (!widget) return;
  const LanguageInfo* language = LanguageTable::Find(PlayerInfo::Instance()->CurrLanguage.value());
  if (!language) return;
  widget->text = WithLineBreaks(this->*(language->field));
  switch (language->fontGroup) {
    case FontGroup::Korean: widget->font = KORFont; break;
    case FontGroup::Latin: widget->font = USEFont; break;
    case FontGroup::CJK: widget->font = CHNFont; break;
  }
}
