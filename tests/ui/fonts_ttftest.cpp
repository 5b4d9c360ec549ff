// Every language of the game shows in its own font group without a missing-glyph box, and
// the text renderer measures, draws and keeps lines the way the layout expects.
#include <SDL2/SDL_ttf.h>

#include <string>
#include <vector>

#include "UiSdlFixture.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Utf8Text.h"

namespace {

struct Sample {
  const char* language;
  const char* font;  // the language's font group
  const char* text;  // its own name and words a window of the game shows
};

// The fifteen display languages, in the order of the language list.
const std::vector<Sample> kSamples = {
    {"English", "Latin", "English Command Center 2,500 / 5,000 Save Load Exit?"},
    {"ChinaSimplified", "CJK", "简体中文 指挥中心 能量 金属 人口 确定 取消 保存游戏 研究升级 核打击"},
    {"ChinaTraditional", "CJK", "繁體中文 指揮中心 能量 金屬 人口 確定 取消 儲存遊戲 研究升級 核打擊"},
    {"Deutsch", "Latin", "Deutsch Kommandozentrale Größe Übernehmen Bestätigen ÄÖÜäöüß „Spiel“"},
    {"Japanese", "CJK", "日本語 コマンドセンター ゲームを保存しますか？ エネルギー・メタル「確認」ー"},
    {"Espanol", "Latin", "Español ¿Estás seguro? ¡Sí! Centro de mando ñÑáéíóúü"},
    {"Francais", "Latin", "Français Êtes-vous sûr ? Centre de commande œŒàâçéèêëîïôûùüÿ « »"},
    {"Portugues", "Latin", "Português Você tem certeza? Centro de comando ãõçáâêóúÃÕÇ"},
    {"Italiano", "Latin", "Italiano Sì, è così. Centro di comando àèéìòùÀÈÉÌÒÙ"},
    {"Russian", "CJK", "Русский Командный центр Энергия Металл Сохранить игру? ЁёЩщЪъЫыЭэЮюЯя"},
    {"Korean", "Korean", "한국어 사령부 에너지 금속 인구 저장하시겠습니까? 확인 취소 핵 공격"},
    {"BahasaIndonesia", "Latin", "Bahasa Indonesia Pusat Komando Apakah Anda yakin? Simpan permainan"},
    {"BahasaMelayu", "Latin", "Bahasa Melayu Pusat Arahan Adakah anda pasti? Simpan permainan"},
    {"Turkce", "Latin", "Türkçe Komuta Merkezi Emin misiniz? ğĞıİşŞçÇöÖüÜ"},
    {"Tiengviet", "CJK",
     "Tiếng Việt Trung tâm chỉ huy Bạn có chắc không? ăâđêôơư ĂÂĐÊÔƠƯ ạảấầẩẫậắằẳẵặẹẻẽếềểễệỉịọỏốồổỗộớờởỡợụủứừửữựỳỵỷỹ"},
};

class FontsTest : public UiSdlTest {};

TEST_F(FontsTest, EveryLanguageHasEveryGlyphInItsFontGroup) {
  engine::TextRenderer& texts = ui->Texts();
  for (const Sample& s : kSamples) {
    TTF_Font* font = texts.Font(s.font, 24);
    ASSERT_NE(font, nullptr) << s.font;
    std::string_view text(s.text);
    std::string missing;
    for (size_t i = 0; i < text.size();) {
      size_t len = 0;
      char32_t cp = engine::utf8::Decode(text, i, len);
      if (cp != ' ' && !TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp))) missing += text.substr(i, len);
      i += len;
    }
    EXPECT_EQ(missing, "") << s.language << " in the " << s.font << " font";
  }
}

TEST_F(FontsTest, TheFontGroupsAreTheFacesOfTheGuiPack) {
  struct Want {
    const char* name;
    const char* file;
    int face;
  };
  // Korean and the CJK group share one collection: its Korean and simplified-Chinese faces.
  const Want wants[] = {{"Latin", "DejaVuSans", 0}, {"Korean", "NotoSansCJK", 1}, {"CJK", "NotoSansCJK", 2}};
  for (const Want& w : wants) {
    const engine::FontFace* face = engine::FontLibrary::Find(w.name);
    ASSERT_NE(face, nullptr) << w.name;
    EXPECT_EQ(face->file, w.file);
    EXPECT_EQ(face->faceIndex, w.face);
    TTF_Font* f = ui->Texts().Font(w.name, 20);
    ASSERT_NE(f, nullptr);
    EXPECT_NE(TTF_FontFaceFamilyName(f), nullptr);
  }
  EXPECT_STREQ(TTF_FontFaceFamilyName(ui->Texts().Font("Korean", 20)), "Noto Sans CJK KR");
  EXPECT_STREQ(TTF_FontFaceFamilyName(ui->Texts().Font("CJK", 20)), "Noto Sans CJK SC");
  EXPECT_EQ(ui->Texts().Font("NoSuchFont", 20), nullptr);
}

TEST_F(FontsTest, CharactersALatinFontLacksComeFromAStandIn) {
  engine::TextRenderer& texts = ui->Texts();
  EXPECT_EQ(texts.FontFor("Latin", U'a'), "Latin");
  EXPECT_NE(texts.FontFor("Latin", U'저'), "Latin");
  EXPECT_NE(texts.FontFor("Latin", U'中'), "Latin");
  // A save name typed in Korean inside an English window: every character has a font.
  std::string name = "Save 저장 1";
  for (size_t i = 0; i < name.size();) {
    size_t len = 0;
    char32_t cp = engine::utf8::Decode(name, i, len);
    EXPECT_TRUE(cp == ' ' || texts.Provides(texts.FontFor("Latin", cp), cp)) << name.substr(i, len);
    i += len;
  }
  // The mixed line measures as its pieces do.
  float whole = texts.TextWidth("Latin", 20, engine::FontStyle::Normal, name);
  float latin = texts.TextWidth("Latin", 20, engine::FontStyle::Normal, "Save ");
  float korean = texts.TextWidth("Korean", 20, engine::FontStyle::Normal, "저장");
  EXPECT_GT(whole, latin + korean);
  const engine::TextRenderer::Line* line = texts.Render("Latin", 20, engine::FontStyle::Normal, 0, name);
  ASSERT_NE(line, nullptr);
  EXPECT_NEAR(line->width, whole, 4);
}

TEST_F(FontsTest, MeasurementsComeFromTheRealFonts) {
  engine::TextRenderer& texts = ui->Texts();
  int w = 0, h = 0;
  TTF_SizeUTF8(texts.Font("Latin", 18), "Hello, world", &w, &h);
  EXPECT_FLOAT_EQ(texts.TextWidth("Latin", 18, engine::FontStyle::Normal, "Hello, world"), static_cast<float>(w));
  EXPECT_GT(texts.TextWidth("Latin", 36, engine::FontStyle::Normal, "Hello"),
            1.8f * texts.TextWidth("Latin", 18, engine::FontStyle::Normal, "Hello"));
  EXPECT_GT(texts.TextWidth("Latin", 18, engine::FontStyle::Bold, "Hello"),
            texts.TextWidth("Latin", 18, engine::FontStyle::Normal, "Hello"));
  EXPECT_GE(texts.LineHeight("Latin", 18), 18);
  EXPECT_GT(texts.Ascent("Latin", 18), 10);
  // While the interface renderer lives, layouts measure with these fonts.
  EXPECT_EQ(&engine::FontMetrics::Current(), &texts);
}

TEST_F(FontsTest, RenderedLinesAreKeptWhileDrawnAndDroppedWhenNot) {
  engine::TextRenderer& texts = ui->Texts();
  const auto* a = texts.Render("Latin", 20, engine::FontStyle::Normal, 0, "Kills 12,345");
  const auto* b = texts.Render("Latin", 20, engine::FontStyle::Normal, 0, "Kills 12,345");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(texts.CachedLines(), 1u);
  const auto* rim = texts.Render("Latin", 20, engine::FontStyle::Normal, 2, "Kills 12,345");
  ASSERT_NE(rim, nullptr);
  EXPECT_NE(rim->rim, nullptr);
  EXPECT_EQ(texts.CachedLines(), 2u);
  EXPECT_EQ(texts.Render("Latin", 20, engine::FontStyle::Normal, 0, ""), nullptr);
  for (int i = 0; i < 400; ++i) texts.EndFrame();
  EXPECT_EQ(texts.CachedLines(), 0u);
  // A counter that changes every frame never piles up more than a bounded number of lines.
  for (int i = 0; i < 5000; ++i) {
    texts.Render("Latin", 14, engine::FontStyle::Normal, 0, std::to_string(i));
    texts.EndFrame();
  }
  EXPECT_LE(texts.CachedLines(), 400u);
}

}  // namespace
