// Actor names and window texts on the game's templates exist in every language: a text with
// an English string has a string of its own in each of the fifteen (templates do not fall
// back, so a forgotten one would show as nothing).
#include <string>
#include <vector>

#include "game/ComponentTypes.h"
#include "engine/Application.h"
#include "engine/AssetPacks.h"
#include "localization/LanguageTable.h"
#include "localization/LocalizeString.h"
#include "localization/LocalizeText.h"
#include "support/BuiltPacks.h"
#include "support/EngineTest.h"

namespace {

class TemplateTextsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameComponents();
    ASSERT_TRUE(built_packs::Load());
  }
  void TearDown() override {
    engine::AssetPacks::Reset();
    EngineTest::TearDown();
  }

  // "Template/child/path: the languages it lacks", for every text of the pack missing one.
  static std::vector<std::string> Untranslated(const std::string& pack, int& texts) {
    std::vector<std::string> out;
    for (const std::string& name : engine::AssetPacks::AssetNames(pack)) {
      const engine::GameObject* tmpl = engine::AssetPacks::LoadAsset(pack, name);
      if (!tmpl) continue;  // sprite sheets, sounds, fonts
      std::vector<LanguageStrings*> found;
      std::vector<LocalizeString*> names;
      std::vector<LocalizeText*> bound;
      tmpl->GetComponentsInChildren(names, true);
      tmpl->GetComponentsInChildren(bound, true);
      found.insert(found.end(), names.begin(), names.end());
      found.insert(found.end(), bound.begin(), bound.end());
      for (const LanguageStrings* s : found) {
        ++texts;
        if (s->English.empty()) continue;
        std::string lacking;
        for (const LanguageInfo& l : LanguageTable::All())
          if (s->Field(l.key)->empty()) lacking += " " + std::string(l.name);
        if (!lacking.empty()) out.push_back(pack + ":" + name + " \"" + s->English + "\" lacks" + lacking);
      }
    }
    return out;
  }
};

TEST_F(TemplateTextsTest, EveryNameAndWindowTextIsInEveryLanguage) {
  int texts = 0;
  for (const char* pack : {"sactors", "gui"}) {
    ASSERT_TRUE(engine::AssetPacks::LoadPackNow(pack)) << pack;
    EXPECT_EQ(Untranslated(pack, texts), std::vector<std::string>{}) << pack;
  }
  EXPECT_GT(texts, 0);
}

}  // namespace
