#include "localization/LocalizationComponents.h"

#include "engine/ComponentRegistry.h"
#include "localization/LanguageTable.h"
#include "localization/LocalizeString.h"
#include "localization/LTWord.h"
#include "localization/LocalizeText.h"
#include "rules/GameDatas.h"

namespace {

// Each language's string is a template field named after the language.
template <typename T>
void AddLanguageFields(engine::ComponentTypeBuilder<T> builder) {
  for (const LanguageInfo& language : LanguageTable::All()) builder.Field(std::string(language.name), language.field);
}

}  // namespace

void RegisterLocalizationComponents(engine::ComponentRegistry& registry) {
  AddLanguageFields(registry.Register<LocalizeString>("LocalizeString"));
  AddLanguageFields(registry.Register<LocalizeText>("LocalizeText")
                        .Field("KORFont", &LocalizeText::KORFont)
                        .Field("USEFont", &LocalizeText::USEFont)
                        .Field("CHNFont", &LocalizeText::CHNFont));
  // The research time text says "immediately" in the player's language, from the word table.
  GameDatas::SetImmediatelyWord([] { return LTWord::Word(LocalizeKey::Immediately); });
}
