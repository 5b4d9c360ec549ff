// Bound texts and text holders follow the current language: the right string, the right
// font group, line breaks, and only while the text exists.
#include <string>
#include <vector>

#include "game/ComponentTypes.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "localization/LanguageTable.h"
#include "localization/LocalizeString.h"
#include "localization/LocalizeText.h"
#include "rules/PlayerInfo.h"
#include "support/EngineTest.h"

namespace {

// Writes through each row's member pointer, so every field holds a different string and a mix-up
// of two languages shows in the failing comparison.
void FillEveryLanguage(LanguageStrings& s) {
  for (const LanguageInfo& l : LanguageTable::All()) s.*(l.field) = "text in " + std::string(l.name);
}

class LocalizeTextTest : public EngineTest {
 protected:
  // The language lives in the PlayerInfo singleton. Calling value(key) on it notifies the bound
  // texts, which is why most tests switch language without calling Refresh.
  Observable<LanguageKey>& language() { return PlayerInfo::Instance()->CurrLanguage; }

  // A widget with its bound text, as a window template places them.
  LocalizeText* MakeBoundText(engine::GameObject* parent = nullptr, bool withWidget = true) {
    engine::GameObject* o = engine::GameObject::Create("Label", parent);
    if (withWidget) o->AddComponent<engine::Text>();
    auto* bound = o->AddComponent<LocalizeText>();
    return bound;
  }
  // Dereferences without a check, so it is only for objects made with withWidget left true.
  static engine::Text& WidgetOf(LocalizeText* t) { return *t->gameObject()->GetComponent<engine::Text>(); }
};

TEST_F(LocalizeTextTest, ShowsTheCurrentLanguageInItsFontGroup) {
  // Built inactive like a window template, so the strings are in place when it wakes.
  engine::GameObject* window = engine::GameObject::Create("Window");
  window->SetActive(false);
  LocalizeText* bound = MakeBoundText(window);
  FillEveryLanguage(*bound);
  // The doubled backslash in the source puts two characters in the string, a backslash and an n;
  // the Korean row below expects one real line break in their place.
  bound->Korean = "첫 줄\\n둘째 줄";
  bound->Italiano = "";
  window->SetActive(true);

  struct Case {
    LanguageKey language;
    std::string text;
    std::string font;
  };
  const std::vector<Case> cases = {
      {LanguageKey::English, "text in English", "Latin"},
      {LanguageKey::Korean, "첫 줄\n둘째 줄", "Korean"},        // backslash-n breaks the line
      {LanguageKey::Italiano, "", "Latin"},                      // empty stays empty, no fallback
      {LanguageKey::Tiengviet, "text in Tiengviet", "CJK"},
      {LanguageKey::Russian, "text in Russian", "CJK"},
      {LanguageKey::Japanese, "text in Japanese", "CJK"},
      {LanguageKey::ChinaTraditional, "text in ChinaTraditional", "CJK"},
      {LanguageKey::Turkce, "text in Turkce", "Latin"},
      {LanguageKey::BahasaMelayu, "text in BahasaMelayu", "Latin"},
  };
  for (const Case& c : cases) {
    // Setting the language is the only trigger in this loop, so both the text and the font must be
    // updated by the change notification.
    language().value(c.language);
    EXPECT_EQ(WidgetOf(bound).text, c.text) << static_cast<int>(c.language);
    EXPECT_EQ(WidgetOf(bound).font, c.font) << static_cast<int>(c.language);
  }
  // A language outside the fifteen leaves the text as it was.
  language().value(static_cast<LanguageKey>(40));
  // The expected string is the one from the last row of the table above; reordering or extending
  // the cases means changing it too.
  EXPECT_EQ(WidgetOf(bound).text, "text in BahasaMelayu");
}

TEST_F(LocalizeTextTest, OnlyABackslashFollowedByNBreaksALine) {
  // A backslash does not escape another one: a, two backslashes, n, b keeps the first backslash
  // and turns the second together with the n into a line break. A backslash at the very end has no
  // n after it and stays.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"one\\ntwo", "one\ntwo"},        {"\\n", "\n"},          {"a\\\\nb", "a\\\nb"},
      {"ends with \\", "ends with \\"}, {"\\t stays", "\\t stays"}, {"n\\", "n\\"},
  };
  LocalizeText* bound = MakeBoundText();
  for (const auto& [written, shown] : cases) {
    bound->English = written;
    // The strings are plain fields, so writing one does not redraw the widget; Refresh does. Only
    // English is written, so the test relies on English being the current language.
    bound->Refresh();
    EXPECT_EQ(WidgetOf(bound).text, shown) << written;
  }
}

TEST_F(LocalizeTextTest, TemplateFontsReplaceTheDefaults) {
  LocalizeText* bound = MakeBoundText();
  // The fonts are set after the component was added, and the next language change has to pick them
  // up. One language from each of the three font groups is enough to cover the three fields.
  bound->KORFont = "K";
  bound->USEFont = "U";
  bound->CHNFont = "C";
  const std::vector<std::pair<LanguageKey, std::string>> cases = {
      {LanguageKey::Korean, "K"}, {LanguageKey::Francais, "U"}, {LanguageKey::ChinaSimplified, "C"}};
  for (const auto& [key, font] : cases) {
    language().value(key);
    EXPECT_EQ(WidgetOf(bound).font, font);
  }
}

TEST_F(LocalizeTextTest, HiddenWindowsFollowTheLanguageAndDestroyedTextsStopListening) {
  // Taken before the text is made, because other listeners may already be attached; the checks
  // below compare against this number and not against zero.
  const size_t before = language().valueChanged.Count();
  engine::GameObject* window = engine::GameObject::Create("Window");
  LocalizeText* bound = MakeBoundText(window);
  FillEveryLanguage(*bound);
  bound->Refresh();
  window->SetActive(false);
  // The change arrives while the window is inactive, and the text must be right once the window is
  // shown again, with no Refresh from the test.
  language().value(LanguageKey::Deutsch);
  window->SetActive(true);
  EXPECT_EQ(WidgetOf(bound).text, "text in Deutsch");
  // Hiding and showing the window must leave exactly one subscription: a second one would make the
  // count before + 2, and a lost one would leave it at before.
  EXPECT_EQ(language().valueChanged.Count(), before + 1);

  // Destroyed at once, so that the listener count can be checked on the next line without running
  // a frame.
  rt().DestroyImmediate(window);
  EXPECT_EQ(language().valueChanged.Count(), before);
  language().value(LanguageKey::Korean);  // nobody left to call
}

// With no widget on the object, text() is null, and both ways to update, a direct Refresh and a
// language change, must do nothing; in particular they must not add a widget.
TEST_F(LocalizeTextTest, WithoutATextWidgetEveryRefreshIsIgnored) {
  LocalizeText* bound = MakeBoundText(nullptr, false);
  EXPECT_EQ(bound->text(), nullptr);
  bound->English = "nowhere to show";
  bound->Refresh();
  language().value(LanguageKey::Korean);
  EXPECT_EQ(bound->gameObject()->GetComponent<engine::Text>(), nullptr);
}

TEST_F(LocalizeTextTest, TakesAnActorNameAndKeepsFollowingTheLanguage) {
  LocalizeString name;
  FillEveryLanguage(name);
  LocalizeText* bound = MakeBoundText();
  language().value(LanguageKey::Espanol);
  // The name's string shows right away, without Refresh. The later switch to Portugues shows that
  // the strings of the other languages were taken over as well, not just the current one.
  bound->SetLocalizeString(name);
  EXPECT_EQ(WidgetOf(bound).text, "text in Espanol");
  language().value(LanguageKey::Portugues);
  EXPECT_EQ(WidgetOf(bound).text, "text in Portugues");
}

TEST_F(LocalizeTextTest, CopiesFromATemplateBindTheirOwnWidget) {
  auto tmpl = engine::GameObject::CreateTemplate("Label");
  tmpl->AddComponent<engine::Text>();
  auto* fromTemplate = tmpl->AddComponent<LocalizeText>();
  fromTemplate->English = "Play";
  engine::GameObject* a = rt().Instantiate(*tmpl);
  engine::GameObject* b = rt().Instantiate(*tmpl);
  EXPECT_EQ(a->GetComponent<engine::Text>()->text, "Play");
  // Each copy must find the widget on its own object. If a copy kept a pointer to the widget of
  // the template, its text would be written there and the copy would stay blank.
  EXPECT_EQ(a->GetComponent<LocalizeText>()->text(), a->GetComponent<engine::Text>());
  EXPECT_EQ(b->GetComponent<LocalizeText>()->text(), b->GetComponent<engine::Text>());
  EXPECT_EQ(tmpl->GetComponent<engine::Text>()->text, "");  // the template itself is untouched
}

// The registry's field names must match the names in LanguageTable, since templates fill the
// strings by field name. A language added to the table without a registered field fails here for
// both component types.
TEST_F(LocalizeTextTest, TemplateFieldsFillEveryLanguageAndFont) {
  RegisterGameComponents();
  const engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  for (const char* typeName : {"LocalizeText", "LocalizeString"}) {
    const engine::ComponentType* type = registry.Find(typeName);
    ASSERT_NE(type, nullptr) << typeName;
    auto made = registry.Create(typeName);
    // The registry hands back a general component, so the cast reaches the shared language
    // strings. The pointer looks into the object owned by made and is valid only as long as made
    // is.
    auto* strings = dynamic_cast<LanguageStrings*>(made.get());
    ASSERT_NE(strings, nullptr);
    for (const LanguageInfo& l : LanguageTable::All()) {
      const engine::FieldInfo* field = type->FindField(std::string(l.name));
      ASSERT_NE(field, nullptr) << typeName << " " << l.name;
      std::string why;
      EXPECT_TRUE(field->set(*made, "in " + std::string(l.name), {}, why)) << why;
      // Read back by key after being set by name, which proves that the registered field and the
      // table row lead to the same string.
      EXPECT_EQ(*strings->Field(l.key), "in " + std::string(l.name));
    }
  }
  // A fresh component is needed here, as the font checks are about the values it has before any
  // field is set.
  auto made = registry.Create("LocalizeText");
  auto& bound = dynamic_cast<LocalizeText&>(*made);
  EXPECT_EQ(bound.KORFont, "Korean");  // left out of a template: the gui pack's fonts
  EXPECT_EQ(bound.USEFont, "Latin");
  EXPECT_EQ(bound.CHNFont, "CJK");
  std::string why;
  EXPECT_TRUE(registry.Find("LocalizeText")->FindField("CHNFont")->set(bound, "Other", {}, why));
  EXPECT_EQ(bound.CHNFont, "Other");
}

// ----------------------------------------------------------------- text holders and languages

TEST_F(LocalizeTextTest, HolderTextByLanguage) {
  LocalizeString s;
  FillEveryLanguage(s);
  s.Deutsch = "";
  // Korean is made current so that the results differ: None follows the current language, while
  // numbers outside the table, such as -1 and 16, fall back to English and not to Korean.
  language().value(LanguageKey::Korean);
  EXPECT_EQ(s.Text(LanguageKey::None), "text in Korean");
  EXPECT_EQ(s.Text(LanguageKey::English), "text in English");
  EXPECT_EQ(s.Text(LanguageKey::Deutsch), "");  // an empty string is not replaced
  EXPECT_EQ(s.Text(static_cast<LanguageKey>(-1)), "text in English");
  EXPECT_EQ(s.Text(static_cast<LanguageKey>(16)), "text in English");
  for (const LanguageInfo& l : LanguageTable::All())
    if (l.key != LanguageKey::Deutsch) {
      // Deutsch is skipped because it was emptied above; the other languages return their own
      // string although Korean is current.
      EXPECT_EQ(s.Text(l.key), "text in " + std::string(l.name));
    }
}

// A row's position must equal the number of its key, starting at 0, so a new language has to go in
// the same place in both. The name lookup must return the address of the table's own row, not of a
// copy.
TEST(LanguageTable, RowsFollowTheLanguageNumbers) {
  int i = 0;
  for (const LanguageInfo& l : LanguageTable::All()) {
    EXPECT_EQ(static_cast<int>(l.key), i++);
    EXPECT_EQ(LanguageTable::FindByName(l.name), &l);
  }
  EXPECT_EQ(LanguageTable::Find(LanguageKey::None), nullptr);
  EXPECT_EQ(LanguageTable::FindByName("Klingon"), nullptr);
}

// The system's names are not the table's own: "German" leads to Deutsch and "Turkish" to Turkce.
// "Chinese" without a variant matches neither Chinese entry and gives English, as does an empty
// name.
TEST(LanguageTable, FirstStartFollowsTheSystemLanguage) {
  struct Case {
    const char* system;
    LanguageKey key;
  };
  const std::vector<Case> cases = {
      {"Korean", LanguageKey::Korean},         {"Japanese", LanguageKey::Japanese},
      {"English", LanguageKey::English},       {"German", LanguageKey::Deutsch},
      {"Turkish", LanguageKey::Turkce},        {"Portuguese", LanguageKey::Portugues},
      {"Russian", LanguageKey::Russian},       {"Indonesian", LanguageKey::BahasaIndonesia},
      {"ChineseSimplified", LanguageKey::ChinaSimplified}, {"ChineseTraditional", LanguageKey::ChinaTraditional},
      {"Italian", LanguageKey::Italiano},      {"Vietnamese", LanguageKey::Tiengviet},
      {"Spanish", LanguageKey::Espanol},       {"French", LanguageKey::Francais},
      // Malay is reached only in the language window; the rest start in English.
      {"Malay", LanguageKey::English},         {"Dutch", LanguageKey::English},
      {"Chinese", LanguageKey::English},       {"Unknown", LanguageKey::English},
      {"", LanguageKey::English},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageTable::ForSystemLanguage(c.system), c.key) << c.system;
  // Vietnamese takes its font from the CJK group although many other languages in Latin script use
  // the Latin one.
  EXPECT_EQ(LanguageTable::Find(LanguageKey::Tiengviet)->fontGroup, FontGroup::CJK);
}

}  // namespace
