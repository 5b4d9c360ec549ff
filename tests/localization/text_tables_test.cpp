// The built-in text tables: every entry in every language or falling back on purpose, the
// lookups' rules (current language, fallbacks, empties, phrases), and a loader that names
// the file, the entry, the language and what is wrong.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/ComponentTypes.h"
#include "localization/LTExplanation.h"
#include "localization/LTWord.h"
#include "localization/LanguageTable.h"
#include "localization/TextTables.h"
#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"
#include "support/EngineTest.h"

namespace {

using L = LanguageKey;
using Languages = std::set<LanguageKey>;

// Every language but English and these.
Languages AllBut(const Languages& own) {
  Languages out;
  // English is skipped whatever own holds: the loader refuses a null English text, so English can
  // never be among the languages that fall back. Where the set lists empty texts instead, leaving
  // it out states that English has one.
  for (const LanguageInfo& l : LanguageTable::All())
    if (l.key != LanguageKey::English && !own.count(l.key)) out.insert(l.key);
  return out;
}

// Fixture for the built-in tables. Tests that ask TextTables directly pass the language as an
// argument; those that go through LTWord, LTExplanation or GameDatas depend on the language held
// by the PlayerInfo singleton, so they call Speak before the first lookup instead of counting on a
// starting value.
class TextTablesTest : public EngineTest {
 protected:
  void Speak(LanguageKey key) { PlayerInfo::Instance()->CurrLanguage.value(key); }
};

// Check gathers the problems as lines of text, and comparing with an empty vector rather than
// asking empty() prints those lines when the test fails. The exact key counts below make an entry
// added or dropped unnoticed show up here.
TEST_F(TextTablesTest, TheBuiltInTablesAreSound) {
  EXPECT_EQ(TextTables::Check(), std::vector<std::string>{});
  EXPECT_EQ(TextTables::Words().Keys().size(), 28u);
  // The 28 names checked in EnglishTextsAreTheGamesOwn plus Radar, which is covered by the test
  // that compares it with CommandRadar.
  EXPECT_EQ(TextTables::ActorExplanations().Keys().size(), 29u);
  // One for each upgrade type in the English test further down. Repair is not among them, which is
  // why its lookups answer with an empty string.
  EXPECT_EQ(TextTables::UpgradeNames().Keys().size(), 11u);
  EXPECT_EQ(TextTables::UpgradeExplanations().Keys().size(), 11u);
  EXPECT_EQ(TextTables::Notices().Keys().size(), 26u);
  // The guide, the help card and the settings: every entry speaks every language itself.
  for (const TextTable* table : {&TextTables::Hints(), &TextTables::HelpCard(), &TextTables::SettingsWords()}) {
    // An empty table would pass the loops below without a single check.
    EXPECT_FALSE(table->Keys().empty());
    for (const std::string& key : table->Keys())
      for (const LanguageInfo& l : LanguageTable::All())
        EXPECT_FALSE(table->FallsBack(key, l.key)) << key << " in " << l.name;
  }
}

// Compares the exact set of languages that fall back for every key, so it fails both when a
// translation goes missing and when one is added where English was expected. After translating a
// listed entry, its set here has to shrink as well.
TEST_F(TextTablesTest, OnlyTheListedEntriesFallBackToEnglish) {
  // The six languages listed have their own text for BladeStorm. The same set serves the word
  // table and the upgrade names, so the two must stay in step.
  const Languages bladeStorm = AllBut({L::ChinaSimplified, L::ChinaTraditional, L::Japanese, L::Korean, L::Turkce, L::Tiengviet});
  const Languages ultraBoost = AllBut({L::ChinaSimplified, L::ChinaTraditional, L::Japanese, L::Korean, L::Turkce,
                                       L::Tiengviet, L::Portugues});
  struct Table {
    const char* name;
    const TextTable& table;
    std::map<std::string, Languages> fallbacks;
  };
  const std::vector<Table> tables = {
      {"words", TextTables::Words(), {{"Level", {L::Deutsch, L::BahasaIndonesia}}, {"BladeStorm", bladeStorm}}},
      {"actors", TextTables::ActorExplanations(), {}},
      {"upgrade names", TextTables::UpgradeNames(),
       {{"UltraBoost", ultraBoost}, {"BladeStorm", bladeStorm}, {"PhysicsLab", {L::Deutsch}}}},
      {"upgrade explanations", TextTables::UpgradeExplanations(), {}},
      {"notices", TextTables::Notices(), {}},
  };
  for (const Table& t : tables) {
    for (const std::string& key : t.table.Keys()) {
      // t is const, so operator[] is not available on its map, and a bare at would throw for an
      // unlisted key. Hence count first, then at, with the empty set standing for no fallback.
      auto want = t.fallbacks.count(key) ? t.fallbacks.at(key) : Languages{};
      Languages got;
      for (const LanguageInfo& l : LanguageTable::All())
        if (t.table.FallsBack(key, l.key)) got.insert(l.key);
      EXPECT_EQ(got, want) << t.name << " " << key;
    }
  }
}

// An empty text is not a fallback. For French the Academy entry holds "" of its own, so the lookup
// gives "" and not the English text, and the test above expects no fallback for it.
TEST_F(TextTablesTest, OnlyTheAcademyIsEmptyAndOnlyInTenLanguages) {
  // The Academy has a text in English and in the four languages given here; in the rest it is
  // empty.
  const Languages academyEmpty = AllBut({L::ChinaSimplified, L::Korean, L::BahasaIndonesia, L::BahasaMelayu});
  const TextTable* tables[] = {&TextTables::Words(), &TextTables::ActorExplanations(), &TextTables::UpgradeNames(),
                               &TextTables::UpgradeExplanations(), &TextTables::Notices()};
  for (const TextTable* table : tables) {
    for (const std::string& key : table->Keys()) {
      Languages empty;
      for (const LanguageInfo& l : LanguageTable::All())
        if (table->Find(key, l.key)->empty()) empty.insert(l.key);
      EXPECT_EQ(empty, key == "Academy" ? academyEmpty : Languages{}) << key;
    }
  }
}

TEST_F(TextTablesTest, LookupsAnswerInTheCurrentLanguage) {
  struct Case {
    const char* what;
    LanguageKey language;
    // A function pointer fits because the lambdas capture nothing. The call has to wait until the
    // loop has set the language: a result computed while the vector is built would be in whatever
    // language was current then.
    std::string (*lookup)();
    std::string want;
  };
  // In a phrase the name replaces {0} with nothing added around it, so the Turkish text, which
  // begins with the placeholder, turns "Üs" into "Üssilmek ...". A name that is itself "{0}"
  // appears unchanged. Word on a phrase key puts nothing in the place, which leaves "delete ?".
  const std::vector<Case> cases = {
      {"German has no word for Level", L::Deutsch, [] { return LTWord::Word(LocalizeKey::Level); }, "Level"},
      {"Indonesian neither", L::BahasaIndonesia, [] { return LTWord::Word(LocalizeKey::Level); }, "Level"},
      {"Korean tile", L::Korean, [] { return LTWord::Word(LocalizeKey::Tile); }, "칸"},
      {"German tile", L::Deutsch, [] { return LTWord::Word(LocalizeKey::Tile); }, "Felder"},
      {"Korean hit points", L::Korean, [] { return LTWord::Word(LocalizeKey::HitPoint); }, "HP"},
      {"Indonesian hit points", L::BahasaIndonesia, [] { return LTWord::Word(LocalizeKey::HitPoint); }, "HP"},
      {"Blade Storm in French", L::Francais, [] { return LTWord::Word(LocalizeKey::BladeStorm); }, "Blade Storm"},
      {"a key outside the list", L::English, [] { return LTWord::Word(static_cast<LocalizeKey>(28)); }, ""},
      {"Korean Command Center", L::Korean, [] { return LTExplanation::ActorExplanation("Command Center"); },
       "최후의 생존 기지로 파괴될 시 게임이 종료됩니다. 기본적으로 인구수를 20을 가집니다"},
      {"Korean Academy", L::Korean, [] { return LTExplanation::ActorExplanation("Academy"); },
       "체계적인 훈련을 통하여 보병들의 경험치 획득량이 2배 증가합니다"},
      {"Academy in French is empty", L::Francais, [] { return LTExplanation::ActorExplanation("Academy"); }, ""},
      {"no entry for Infantry", L::English, [] { return LTExplanation::ActorExplanation("Infantry"); }, ""},
      {"names are exact", L::English, [] { return LTExplanation::ActorExplanation("command center"); }, ""},
      {"Repair has no name", L::English, [] { return LTExplanation::UpgradeName(UpgradeType::Repair); }, ""},
      {"nor an explanation", L::Korean, [] { return LTExplanation::UpgradeExplanation(UpgradeType::Repair); }, ""},
      {"Physics Lab in German", L::Deutsch, [] { return LTExplanation::UpgradeName(UpgradeType::PhysicsLab); }, "Physics Lab"},
      {"Ultra Boost in Portuguese", L::Portugues, [] { return LTExplanation::UpgradeName(UpgradeType::UltraBoost); }, "Ultra Impulso"},
      {"Ultra Boost in Spanish", L::Espanol, [] { return LTExplanation::UpgradeName(UpgradeType::UltraBoost); }, "Ultra Boost"},
      {"a type outside the list", L::English, [] { return LTExplanation::UpgradeName(static_cast<UpgradeType>(-3)); }, ""},
      {"English delete", L::English, [] { return LTWord::SaveDelete("Base 1"); }, "Are you sure you want to delete Base 1?"},
      {"Russian save that cannot be read", L::Russian, [] { return LTWord::LoadFailed("Base 1"); },
       "Не удаётся прочитать сохранение Base 1"},
      {"Turkish name first in a failed save", L::Turkce, [] { return LTWord::SaveFailed("Base 1"); }, "Oyun Base 1 olarak kaydedilemiyor"},
      {"English overwrite", L::English, [] { return LTWord::Overwrite("Base 1"); },
       "The file Base 1 exists Are you sure you want to overwrite it"},
      {"Korean overwrite: name first", L::Korean, [] { return LTWord::Overwrite("기지"); }, "기지 파일이 이미 있습니다. 덮어 쓰시겠습니까?"},
      {"Korean delete", L::Korean, [] { return LTWord::SaveDelete("기지"); }, "정말로 기지(을)를 삭제 하시겠습니까?"},
      {"Turkish delete: name first, no space", L::Turkce, [] { return LTWord::SaveDelete("Üs"); },
       "Üssilmek istediğinize emin misiniz?"},
      {"Japanese delete", L::Japanese, [] { return LTWord::SaveDelete("基地"); }, "基地を削除してもよろしいですか？"},
      {"a name holding braces goes in as it is", L::English, [] { return LTWord::SaveDelete("{0}"); },
       "Are you sure you want to delete {0}?"},
      {"Word of a phrase key leaves the name out", L::English, [] { return LTWord::Word(LocalizeKey::SaveDelete); },
       "Are you sure you want to delete ?"},
  };
  for (const Case& c : cases) {
    Speak(c.language);
    EXPECT_EQ(c.lookup(), c.want) << c.what;
  }
}

// The two keys must give the same text whichever language is current, so a change to one
// explanation has to reach the other as well.
TEST_F(TextTablesTest, RadarAndCommandRadarShareOneExplanationInEveryLanguage) {
  for (const LanguageInfo& l : LanguageTable::All()) {
    Speak(l.key);
    EXPECT_EQ(LTExplanation::ActorExplanation("CommandRadar"), LTExplanation::ActorExplanation("Radar")) << l.name;
    // Without this the comparison above would also hold if both lookups found nothing.
    EXPECT_FALSE(LTExplanation::ActorExplanation("Radar").empty());
  }
}

// Where the name stands differs by language, at the front in the Korean overwrite and near the end
// in the English delete, so only its presence is checked. Save_Q7 is not a word a translation
// would hold by itself, so finding it means the placeholder was replaced.
TEST_F(TextTablesTest, EveryPhraseHoldsTheNameInEveryLanguage) {
  for (const LanguageInfo& l : LanguageTable::All()) {
    Speak(l.key);
    EXPECT_NE(LTWord::Overwrite("Save_Q7").find("Save_Q7"), std::string::npos) << l.name;
    EXPECT_NE(LTWord::SaveDelete("Save_Q7").find("Save_Q7"), std::string::npos) << l.name;
  }
}

TEST_F(TextTablesTest, NothingIsKeptAcrossALanguageChangeAndAnUnknownLanguageGivesNothing) {
  // The same key is asked twice with only the language changed between, so a lookup that kept its
  // first result would answer "Exit" for Korean and fail.
  Speak(L::English);
  EXPECT_EQ(LTWord::Word(LocalizeKey::Exit), "Exit");
  Speak(L::Korean);
  EXPECT_EQ(LTWord::Word(LocalizeKey::Exit), "나가기");
  // None, a number below the range and one far above it. The English fallback does not step in
  // here: it serves a known language without its own text, while an unknown language gets an empty
  // string.
  for (LanguageKey odd : {L::None, static_cast<LanguageKey>(-1), static_cast<LanguageKey>(99)}) {
    Speak(odd);
    EXPECT_EQ(LTWord::Word(LocalizeKey::Exit), "");
    EXPECT_EQ(LTWord::SaveDelete("Base"), "");
    EXPECT_EQ(LTExplanation::ActorExplanation("Wall"), "");
    EXPECT_EQ(LTExplanation::UpgradeName(UpgradeType::Warrior), "");
    EXPECT_EQ(LTExplanation::UpgradeExplanation(UpgradeType::Warrior), "");
  }
}

TEST_F(TextTablesTest, EnglishTextsAreTheGamesOwn) {
  Speak(L::English);
  const std::vector<std::pair<LocalizeKey, std::string>> words = {
      {LocalizeKey::DamagePerSecond, "Damage per second"}, {LocalizeKey::NumberOfTargets, "Number of targets"},
      {LocalizeKey::Tile, "Tile"}, {LocalizeKey::HitPoint, "Hit points"}, {LocalizeKey::Level, "Level"},
      {LocalizeKey::Recovery, "Recovery power"}, {LocalizeKey::Range, "Range"}, {LocalizeKey::AttackSpeed, "Attack speed"},
      {LocalizeKey::BladeStorm, "Blade Storm"}, {LocalizeKey::Nemesis, "Electric energy"},
      {LocalizeKey::Rechargetime, "Recharge time"}, {LocalizeKey::Second, "Seconds"},
      {LocalizeKey::InfantryWeapons, "Infantry Weapons"}, {LocalizeKey::InfantryArmor, "Infantry armor"},
      {LocalizeKey::ProductionSpeed, "Shorten production time"}, {LocalizeKey::DamageRange, "Increase range of damage"},
      {LocalizeKey::Command, "Command"}, {LocalizeKey::Supply, "Troop capacity"},
      {LocalizeKey::StorageCapacity, "Storage capacity"}, {LocalizeKey::ProductionRate, "Production Rate"},
      {LocalizeKey::Heal, "Heal"}, {LocalizeKey::Immediately, "Immediately"}, {LocalizeKey::Restart, "Restart"},
      {LocalizeKey::Exit, "Exit"},
  };
  for (const auto& [key, want] : words) EXPECT_EQ(LTWord::Word(key), want);
  // Name and explanation come from two separate tables under the same UpgradeType. The word table
  // has its own entries for some of these, and they may differ: InfantryArmor is "Infantry armor"
  // there and "Infantry Armor" here.
  const std::vector<std::tuple<UpgradeType, std::string, std::string>> upgrades = {
      {UpgradeType::NuclearPower, "Nuclear Power", "Increasing nuclear extent of damage"},
      {UpgradeType::NuclearDelay, "Nuclear boost", "Decreasing nuclear production speed"},
      {UpgradeType::InfantryWeapons, "Infantry Weapons", "increasing bionic unit striking power"},
      {UpgradeType::InfantryArmor, "Infantry Armor", "increasing bionic defensive power"},
      {UpgradeType::MachineShop, "Machine Shop", "Tank can be produced"},
      {UpgradeType::UltraBoost, "Ultra Boost", "increasing Goliath attact speed"},
      {UpgradeType::PhysicsLab, "Physics Lab", "battleship can be produced"},
      {UpgradeType::Nemesis, "Electric energy",
       "Once completed charging energy, amplify Battelship's damage until spending all of energy"},
      {UpgradeType::DragonSkin, "Dragon skin", "Increase massive recovery power of Warrior"},
      {UpgradeType::BladeStorm, "Blade Storm", "Damage surrouding enemies for 3 seconds"},
      {UpgradeType::Warrior, "Warrior", "it will be storng warrior after gene variation"},
  };
  for (const auto& [type, name, explanation] : upgrades) {
    EXPECT_EQ(LTExplanation::UpgradeName(type), name);
    EXPECT_EQ(LTExplanation::UpgradeExplanation(type), explanation);
  }
  const std::vector<std::pair<std::string, std::string>> actors = {
      {"Command Center", "When destroyed as the last survival station, the game is over. Basically It takes 20 the number of population"},
      {"Engineering Bay", "This is the building for upgrading offence and defense of Bionic unit"},
      {"Factory", "This building is needed when producing Tank and Goliath"},
      {"Biotechnology", "it will be storng warrior after gene variation"},
      {"Airport", "This building is needed when producing dron and battleship"},
      {"Nuclear laboratory", "If you can produce the nuclear, you are allowed to upgrade"},
      {"Energy", "It produces energy. you are able to produce more energy through the upgrade"},
      {"Energy Storage", "It saves energy"},
      {"Metal Storage", "It saves metal"},
      {"Supply Depot", "It increases the capacity of the population"},
      {"Turret", "No impact on the number of population as defence tower"},
      {"TurretT1+", "Fire double shots as T1 upgrade version"},
      {"TurretT2", "The shooting speed rate decreased even attack and the range is drascally more increased compared to T1"},
      {"Wall", "The wall keeps you safe from the zombies"},
      {"CommandOfficer", "It shortens time of aimed shot surrounding infantryman"},
      {"CommandRadar", "It shortens the detecting time of surrounding turrets"},
      {"Miner", "It automatically collects metal if you arrange unit which has no attacking power beside mine"},
      {"Medic", "It cures foot solders of our forces on the pheriperal of the place HP falls"},
      {"Officer", "if the experiance Increase the speed of aimed shot Under the command of surrounding infantry"},
      {"Marine", "The most cost-effectiveness unit and basic attact unit"},
      {"Gunner", "The most storngest unit in Infantry with powerful stamina"},
      {"Sniper", "Long distant infantry unit with supporting fire from backside"},
      {"Warrior", "It's an warrior which has strong body through gene variation"},
      {"Goliath", "Fire 2 shots of raser to strong defence facility"},
      {"Drone", "No possible to attack zombie because it is an unit floating in the air. It fires strong laser"},
      {"Tank", "This is key unit for flame in land war and kill all of target zombie surrounding by"},
      {"Battleship", "As the best level unit, fire improved 16 rasers and kill all zombie"},
      {"Academy", "increase by well-ogranised training"},
  };
  for (const auto& [name, want] : actors) EXPECT_EQ(LTExplanation::ActorExplanation(name), want) << name;
}

// ------------------------------------------------------------------------- the loader

// A table file with every language of one entry given, then edited by a case.
std::string EntryWith(const std::string& key, const std::string& extra, const std::string& skip = "") {
  // The opening up to the second brace, {"entries": {, is 13 characters long. The cases that
  // insert at 13 depend on that: they put another entry in front of the first one.
  std::string json = "{\"entries\": {\"" + key + "\": {";
  bool first = true;
  for (const LanguageInfo& l : LanguageTable::All()) {
    // Leaving a language out lets a case supply it again through extra with a wrong value, without
    // the key standing twice in the object.
    if (l.name == skip) continue;
    json += std::string(first ? "" : ", ") + "\"" + std::string(l.name) + "\": \"" + key + " {0}\"";
    first = false;
  }
  // extra goes in before the three closing braces, so it belongs to the entry itself. The braces
  // close the entry, the entries object and the file, in that order.
  return json + extra + "}}}";
}

TEST(TextTableFile, EveryProblemIsNamedWithFileEntryAndLanguage) {
  TextTable::Rules rules{{"Hello", "Bye"}, true, {"Hello"}};
  struct Case {
    const char* what;
    std::string json;
    std::string error;  // a line of the errors, in full or its start
  };
  const std::string good = EntryWith("Hello", "");
  const std::string bye = ", \"Bye\": {\"sameAs\": \"Hello\"}";
  // Two characters from the end lies between the brace that closes Hello and the one that closes
  // the entries, so Bye becomes Hello's neighbour. The lambda takes json by value and its auto
  // return type drops the reference insert gives, so the caller gets a string of its own.
  auto withBye = [&](std::string json) { return json.insert(json.size() - 2, bye); };
  // The two cases that test a faulty "sameAs" in Bye do not go through withBye, since the Bye
  // entry is itself what they change.
  const std::vector<Case> cases = {
      {"not JSON", "{\"entries\": ", "t.json: not readable JSON"},
      {"no entries", "{\"words\": {}}", "t.json: expected {\"entries\""},
      {"an entry is no object", "{\"entries\": {\"Hello\": 3, \"Bye\": {\"sameAs\": \"Hello\"}}}",
       "t.json: entry \"Hello\": expected an object of languages"},
      {"a language left out", withBye(EntryWith("Hello", "", "Turkce")),
       "t.json: entry \"Hello\", Turkce: missing (give the text, \"\" for none, or null for the English text)"},
      {"an unknown language", withBye(EntryWith("Hello", ", \"Klingon\": \"x {0}\"")),
       "t.json: entry \"Hello\": \"Klingon\" is no language"},
      {"English cannot fall back", withBye(EntryWith("Hello", ", \"English\": null", "English")),
       "t.json: entry \"Hello\", English: the English text is every language's fallback and cannot be null"},
      {"a number for a text", withBye(EntryWith("Hello", ", \"Korean\": 5", "Korean")),
       "t.json: entry \"Hello\", Korean: expected a text or null"},
      {"a phrase without the name", withBye(EntryWith("Hello", ", \"Russian\": \"no name\"", "Russian")),
       "t.json: entry \"Hello\", Russian: a phrase holds \"{0}\" exactly once, where the name goes"},
      {"a phrase with two names", withBye(EntryWith("Hello", ", \"Russian\": \"{0}{0}\"", "Russian")),
       "t.json: entry \"Hello\", Russian: a phrase holds \"{0}\" exactly once, where the name goes"},
      {"a key the table does not have", withBye(EntryWith("Hello", "")).insert(13, "\"Hi\": {\"sameAs\": \"Hello\"}, "),
       "t.json: entry \"Hi\": no such key in this table"},
      {"a shared entry that is not there", EntryWith("Hello", "").insert(13, "\"Bye\": {\"sameAs\": \"Nobody\"}, "),
       "t.json: entry \"Bye\": \"sameAs\" names \"Nobody\", which is no entry with texts"},
      {"sameAs with texts beside it", EntryWith("Hello", "").insert(13, "\"Bye\": {\"sameAs\": \"Hello\", \"English\": \"x\"}, "),
       "t.json: entry \"Bye\": \"sameAs\" takes one key and nothing beside it"},
      {"a required entry missing", good, "t.json: entry \"Bye\" is missing"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    TextTable::Parse("t.json", c.json, rules, errors);
    // errors.front() further down needs at least one line, so the test stops here if Parse
    // reported nothing.
    ASSERT_FALSE(errors.empty()) << c.what;
    bool found = false;
    // One broken entry may bring several lines, so the expected one is looked for among all of
    // them. rfind with position 0 can match at the start only, which makes it a prefix test.
    for (const std::string& e : errors) found = found || e.rfind(c.error, 0) == 0;
    EXPECT_TRUE(found) << c.what << ": got " << errors.front();
  }
  std::vector<std::string> errors;
  // The unedited file must pass, or the cases above could be failing for a reason other than their
  // edit.
  TextTable::Parse("t.json", withBye(good), rules, errors);
  EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST(TextTableFile, SoundEntriesServeBesideBrokenOnes) {
  std::string json = EntryWith("Hello", "");
  // Position 13 puts Broken ahead of Hello, so the parser meets the bad entry first and has to
  // carry on to the sound one.
  json.insert(13, "\"Broken\": {\"English\": null}, ");
  std::vector<std::string> errors;
  TextTable table = TextTable::Parse("t.json", json, {}, errors);
  EXPECT_FALSE(errors.empty());
  EXPECT_EQ(table.Find("Hello", LanguageKey::Korean), "Hello {0}");
  // nullopt means there is no such entry, which differs from an entry whose text is empty. Even
  // the language the others fall back on gets nothing from the broken entry.
  EXPECT_EQ(table.Find("Broken", LanguageKey::English), std::nullopt);
}

}  // namespace

namespace {

TEST_F(TextTablesTest, ResearchTimesSayImmediatelyInThePlayersLanguage) {
  RegisterGameComponents();
  // Both halves, the label and the word after the colon, follow the language. For None the result
  // is empty as a whole and not a bare " : " between two missing texts.
  const std::vector<std::pair<LanguageKey, std::string>> cases = {
      {L::English, "Upgrade time : Immediately"},
      {L::Deutsch, "Verbesserungsdauer : Sofort"},
      {L::Korean, "업그레이드 시간 : 즉시"},
      {L::None, ""},
  };
  for (const auto& [language, want] : cases) {
    Speak(language);
    EXPECT_EQ(GameDatas::GetUpgradeTimeString(UpgradeType::MachineShop, 1), want);
  }
}

}  // namespace
