// Every text the game can show in a language is drawn by that language's font without a
// missing-glyph box: the text tables, and the names and bound texts on every template.
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "UiSdlFixture.h"
#include "engine/ui/Utf8Text.h"
#include "localization/LanguageTable.h"
#include "localization/LocalizeText.h"
#include "localization/TextTables.h"

namespace {

class TextGlyphsTest : public UiSdlTest {
 protected:
  // The font a bound text uses for a language (the gui pack's fonts unless a template says).
  static std::string FontOf(const LanguageInfo& l, const LocalizeText& fonts) {
    switch (l.fontGroup) {
      case FontGroup::Korean: return fonts.KORFont;
      case FontGroup::CJK: return fonts.CHNFont;
      case FontGroup::Latin: break;
    }
    return fonts.USEFont;
  }

  // The characters of a text its font lacks (spaces and line breaks draw nothing).
  std::string Missing(const std::string& font, std::string_view text) {
    TTF_Font* f = ui->Texts().Font(font, 24);
    if (!f) return "(no font " + font + ")";
    std::string missing;
    for (size_t i = 0; i < text.size();) {
      size_t len = 0;
      char32_t cp = engine::utf8::Decode(text, i, len);
      if (cp != ' ' && cp != '\n' && !TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) missing += text.substr(i, len);
      i += len;
    }
    return missing;
  }

  // The characters of a plain text that no font draws, the stand-ins for its font included.
  std::string Undrawable(const std::string& font, std::string_view text) {
    engine::TextRenderer& texts = ui->Texts();
    std::string missing;
    for (size_t i = 0; i < text.size();) {
      size_t len = 0;
      char32_t cp = engine::utf8::Decode(text, i, len);
      if (cp != ' ' && cp != '\n' && !texts.Provides(texts.FontFor(font, cp), cp)) missing += text.substr(i, len);
      i += len;
    }
    return missing;
  }
};

TEST_F(TextGlyphsTest, EveryTableTextHasEveryGlyphInItsLanguagesFont) {
  const LocalizeText fonts;
  const std::pair<const char*, const TextTable*> tables[] = {
      {"words", &TextTables::Words()},
      {"actor explanations", &TextTables::ActorExplanations()},
      {"upgrade names", &TextTables::UpgradeNames()},
      {"upgrade explanations", &TextTables::UpgradeExplanations()},
      {"notices", &TextTables::Notices()},
      {"game record", &TextTables::GameRecord()},
      {"hints", &TextTables::Hints()},
      {"help card", &TextTables::HelpCard()},
      {"settings words", &TextTables::SettingsWords()},
  };
  int checked = 0;
  for (const auto& [table, texts] : tables) {
    for (const std::string& key : texts->Keys()) {
      for (const LanguageInfo& l : LanguageTable::All()) {
        std::string_view text = *texts->Find(key, l.key);
        EXPECT_EQ(Missing(FontOf(l, fonts), text), "") << table << " " << key << " in " << l.name;
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, (28 + 29 + 11 + 11 + 26 + 12 + 8 + 24 + 17) * 15);
}

// Walks a template source for components of a type: {"type": TYPE, "fields": {...}}.
void CollectComponents(const nlohmann::json& j, const std::vector<std::string>& types,
                       std::vector<const nlohmann::json*>& out) {
  if (j.is_object()) {
    auto type = j.find("type");
    if (type != j.end() && type->is_string() &&
        std::find(types.begin(), types.end(), type->get<std::string>()) != types.end() && j.contains("fields") &&
        j["fields"].is_object())
      out.push_back(&j);
    for (const auto& [k, v] : j.items()) CollectComponents(v, types, out);
  } else if (j.is_array()) {
    for (const auto& v : j) CollectComponents(v, types, out);
  }
}

// Every template source of the packs, parsed.
std::vector<std::pair<std::string, nlohmann::json>> PackSources() {
  namespace fs = std::filesystem;
  std::vector<std::pair<std::string, nlohmann::json>> sources;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(RINGHOLD_SOURCE_DIR) / "packs")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    std::stringstream bytes;
    bytes << in.rdbuf();
    sources.emplace_back(entry.path().filename().string(), nlohmann::json::parse(bytes.str(), nullptr, false));
  }
  return sources;
}

TEST_F(TextGlyphsTest, EveryTemplateTextHasEveryGlyphInItsLanguagesFont) {
  int holders = 0;
  for (const auto& [file, source] : PackSources()) {
    ASSERT_FALSE(source.is_discarded()) << file;
    std::vector<const nlohmann::json*> found;
    CollectComponents(source, {"LocalizeString", "LocalizeText"}, found);
    for (const nlohmann::json* holder : found) {
      ++holders;
      const nlohmann::json& fields = (*holder)["fields"];
      LocalizeText fonts;
      for (auto [field, font] : {std::pair{"KORFont", &fonts.KORFont}, {"USEFont", &fonts.USEFont}, {"CHNFont", &fonts.CHNFont}})
        if (fields.contains(field) && fields[field].is_string()) *font = fields[field].get<std::string>();
      for (const LanguageInfo& l : LanguageTable::All()) {
        auto text = fields.find(std::string(l.name));
        if (text == fields.end() || !text->is_string()) continue;
        EXPECT_EQ(Missing(FontOf(l, fonts), text->get<std::string>()), "")
            << file << " " << fields.value("English", "") << " in " << l.name;
      }
    }
  }
  EXPECT_GT(holders, 0);
}

// Texts written straight on a window (a language's own name in the language list, a number)
// draw in their font or one of its stand-ins.
TEST_F(TextGlyphsTest, EveryPlainTemplateTextCanBeDrawn) {
  for (const auto& [file, source] : PackSources()) {
    std::vector<const nlohmann::json*> found;
    CollectComponents(source, {"Text"}, found);
    for (const nlohmann::json* text : found) {
      const nlohmann::json& fields = (*text)["fields"];
      if (!fields.contains("text") || !fields["text"].is_string()) continue;
      std::string font = fields.value("font", "");
      EXPECT_EQ(Undrawable(font, fields["text"].get<std::string>()), "") << file << " " << fields["text"];
    }
  }
}

}  // namespace
