// Saved games, the save list and the language file in a folder of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <set>

#include "support/EngineTest.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/nrbf/DotNetTypes.h"
#include "campaign/GameSaveSystem.h"
#include "campaign/SaveFile.h"
#include "campaign/SaveFormat.h"
#include "support/TempDir.h"

namespace {

using SaveData = GameSaveSystem::SaveData;

// A file that cannot be opened gives an empty vector, the same as an empty file, so a test that
// must tell the two apart has to check existence as well.
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Overwrites the file without going through SaveFile, which lets tests place damaged content. The
// temporary stream closes at the end of the statement, so the bytes are there for the next call.
// The folder must exist already; a failed open goes unnoticed.
void WriteBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Fixture that gives GameSaveSystem a folder of its own and a game to save. SaveGame asks the
// capture for the state, and the capture copies the member game, so a test changes game first and
// then saves. The data path and the capture outlive a single test, so TearDown puts the path back
// and clears the capture.
class SaveSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousPath = engine::Application::PersistentDataPath();
    engine::Application::SetPersistentDataPath(dir.path() / "saves");
    engine::Debug::ClearCapture();
    StartFreshGameContext();
    GameSaveSystem::SetCapture([this](SaveData& d) {
      d = game;
      return true;
    });
  }
  void TearDown() override {
    // The capture holds this, so it must be gone before the fixture is destroyed.
    GameSaveSystem::SetCapture(nullptr);
    StartFreshGameContext();
    engine::Application::SetPersistentDataPath(previousPath);
  }

  std::filesystem::path Folder() const { return dir.path() / "saves"; }

  // Every file in the save folder with its bytes.
  std::map<std::string, std::vector<std::uint8_t>> Snapshot() const {
    std::map<std::string, std::vector<std::uint8_t>> files;
    // With the error code overload a folder that does not exist gives no entries instead of an
    // exception, so a snapshot can be taken before anything was saved.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(Folder(), ec)) files[e.path().filename().string()] = FileBytes(e.path());
    return files;
  }

  // Only the kill count varies, so a test can tell from Kill which of several saves it got back.
  static SaveData Sample(int kill) {
    SaveData d;
    d.Version = 1;
    d.Kill = kill;
    d.Energy = 2400;
    d.Metal = 9100;
    d.spawnTime = 0.45f;
    d.currSpawnTime = 0.3f;
    d.stage = 4;
    d.currStage = 3;
    d.bossStage = 1;
    d.isBreakTime = true;
    d.timer = 61.5f;
    d.zombieCount = 12;
    d.deleteCount = 0;
    d.breakCount = 2;
    d.totalBreakCount = 5;
    d.zombieIndexs = {1, 2, 3, 4, 7};
    d.Upgrade(UpgradeType::NuclearPower) = {12, true, 1, false, false, 10000};
    d.Upgrade(UpgradeType::Nemesis) = {0, false, 1, true, true, 0};
    d.actorInfos = {{"Command Center", 2, 0, 3000, 0, 0}, {"Marine", 1, 40, 55, -1.5f, 2.25f}, {"Wall", 0, 0, 800, 3, -4}};
    return d;
  }

  TempDir dir;
  std::filesystem::path previousPath;
  SaveData game = Sample(10);
};

TEST_F(SaveSystemTest, EveryFileKindRoundTrips) {
  ASSERT_TRUE(GameSaveSystem::SaveGame("first"));
  game = Sample(20);
  game.actorInfos.clear();
  game.zombieIndexs.clear();
  ASSERT_TRUE(GameSaveSystem::SaveGame("empty lists"));
  ASSERT_TRUE(GameSaveSystem::SaveLanguage(LanguageKey::Korean));

  // Clearing the list in memory makes sure the names checked next come from the file.
  GameSaveSystem::SaveNames() = {};
  GameSaveSystem::LoadList();
  EXPECT_EQ(GameSaveSystem::SaveNames().names, (std::vector<std::string>{"first", "empty lists"}));
  EXPECT_EQ(GameSaveSystem::LoadGame("first"), Sample(10));
  // A game never has no zombie kinds: the load gives it those of its stage.
  game.zombieIndexs = {1, 2, 3, 4, 5, 6, 7, 8};
  // Sample sets stage 4, for which the load fills in kinds 1 to 8. Only an empty list is filled:
  // the first game above keeps its own {1, 2, 3, 4, 7}.
  EXPECT_EQ(GameSaveSystem::LoadGame("empty lists"), game);
  EXPECT_EQ(GameSaveSystem::LoadLanguage(), LanguageKey::Korean);
  EXPECT_TRUE(std::filesystem::exists(Folder() / "SaveList.QSD"));
  EXPECT_TRUE(std::filesystem::exists(Folder() / "first.QSD"));
  EXPECT_TRUE(std::filesystem::exists(Folder() / "Language.QSD"));
  EXPECT_FALSE(std::filesystem::exists(Folder() / "first.QSD.tmp"));
}

TEST_F(SaveSystemTest, NonAsciiNamesAndCaseMakeSeparateEntries) {
  const std::vector<std::string> names = {"세이브 파일", "Sauvegarde d'été", "存档 1", "Slot", "slot"};
  // The index is stored as the kill count, so "Slot" holds 3 and "slot" holds 4. This needs a file
  // system that keeps case apart, or the second file would replace the first.
  for (std::size_t i = 0; i < names.size(); ++i) {
    game = Sample(static_cast<int>(i));
    ASSERT_TRUE(GameSaveSystem::SaveGame(names[i])) << names[i];
  }
  GameSaveSystem::LoadList();
  EXPECT_EQ(GameSaveSystem::SaveNames().names, names);
  EXPECT_EQ(GameSaveSystem::LoadGame("세이브 파일")->Kill, 0);
  EXPECT_EQ(GameSaveSystem::LoadGame("slot")->Kill, 4);
  EXPECT_TRUE(GameSaveSystem::IsSaveName("Slot"));
  EXPECT_FALSE(GameSaveSystem::IsSaveName("SLOT"));
}

TEST_F(SaveSystemTest, RefusedNamesWriteNothing) {
  ASSERT_TRUE(GameSaveSystem::SaveGame("kept"));
  ASSERT_TRUE(GameSaveSystem::SaveLanguage(LanguageKey::Russian));
  // Taken after one game and the language are stored, so that an attempt that damages an existing
  // file is noticed too, not only one that adds a file.
  auto before = Snapshot();
  struct Case {
    std::string name;
    const char* reason;
  };
  // The name with a NUL is built with its length, 6, since a plain literal would end at "nul". The
  // length limit of 247 and the 8 characters of ".QSD.tmp" come to 255, the usual bound for one
  // file name. SaveList and Language are refused in capitals or small letters alike, although
  // other names that differ only in case are separate saves.
  const Case cases[] = {
      {"", "empty"},
      {".", "only dots"},
      {"..", "only dots"},
      {"a/b", "path separator"},
      {"../escape", "path separator"},
      {"a\\b", "path separator"},
      {std::string("nul\0in", 6), "NUL"},
      {"\xff\xfe", "UTF-8"},
      // A line break would make a file name and a message of two lines.
      {"two\nlines", "control character"},
      {"tab\there", "control character"},
      {"del\x7f", "control character"},
      // The temporary file adds ".QSD.tmp": longer names would pass here and fail at the write.
      {std::string(GameSaveSystem::kMaxNameBytes + 1, 'x'), "longer than 247 bytes"},
      // A game of these names would replace the list or the language choice.
      {"SaveList", "SaveList file"},
      {"savelist", "savelist file"},
      {"Language", "Language file"},
      {"LANGUAGE", "LANGUAGE file"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so a reason logged for an earlier name cannot satisfy this one.
    engine::Debug::ClearCapture();
    EXPECT_FALSE(GameSaveSystem::SaveGame(c.name)) << c.name;
    EXPECT_TRUE(engine::Debug::Contains(c.reason)) << c.name;
    EXPECT_FALSE(GameSaveSystem::LoadGame(c.name)) << c.name;
  }
  EXPECT_TRUE(GameSaveSystem::IsAcceptedName(std::string(GameSaveSystem::kMaxNameBytes, 'x')));
  EXPECT_TRUE(GameSaveSystem::SaveGame(std::string(GameSaveSystem::kMaxNameBytes, 'x')));
  // The longest accepted name is saved to prove that the limit also holds at the write, then
  // deleted so that the folder matches the snapshot again, the list file byte for byte.
  GameSaveSystem::DeleteGame(std::string(GameSaveSystem::kMaxNameBytes, 'x'));
  EXPECT_TRUE(GameSaveSystem::IsAcceptedName("SaveList2"));
  EXPECT_TRUE(GameSaveSystem::IsAcceptedName("My Language"));
  EXPECT_EQ(GameSaveSystem::LoadLanguage(), LanguageKey::Russian);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(GameSaveSystem::SaveNames().names, std::vector<std::string>{"kept"});
  // This is where "../escape" would have landed, one level above the save folder and so outside
  // the snapshot.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "escape.QSD"));
}

TEST_F(SaveSystemTest, SavingTwiceKeepsOneEntryAndTheNewerGame) {
  ASSERT_TRUE(GameSaveSystem::SaveGame("a"));
  ASSERT_TRUE(GameSaveSystem::SaveGame("b"));
  // Saving over "a" keeps its place in front of "b"; the list is not ordered by the latest save.
  game = Sample(99);
  ASSERT_TRUE(GameSaveSystem::SaveGame("a"));
  GameSaveSystem::LoadList();
  EXPECT_EQ(GameSaveSystem::SaveNames().names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(GameSaveSystem::LoadGame("a")->Kill, 99);
  EXPECT_EQ(GameSaveSystem::LoadGame("b")->Kill, 10);
}

TEST_F(SaveSystemTest, DeletingRemovesTheEntryAndTheFile) {
  ASSERT_TRUE(GameSaveSystem::SaveGame("one"));
  ASSERT_TRUE(GameSaveSystem::SaveGame("two"));
  EXPECT_TRUE(GameSaveSystem::DeleteGame("one"));
  EXPECT_FALSE(std::filesystem::exists(Folder() / "one.QSD"));
  GameSaveSystem::LoadList();
  EXPECT_EQ(GameSaveSystem::SaveNames().names, std::vector<std::string>{"two"});

  // Deleting a name that is already gone or was never there returns false and leaves the list file
  // untouched.
  auto before = Snapshot();
  EXPECT_FALSE(GameSaveSystem::DeleteGame("one"));
  EXPECT_FALSE(GameSaveSystem::DeleteGame("unknown"));
  EXPECT_EQ(Snapshot(), before);

  EXPECT_TRUE(GameSaveSystem::DeleteGame("two"));
  GameSaveSystem::LoadList();
  EXPECT_TRUE(GameSaveSystem::SaveNames().names.empty());
  EXPECT_EQ(Snapshot().size(), 1u);  // the empty list file
}

TEST_F(SaveSystemTest, OnlyLivingActiveNonBaseActorsAreSavedUnderTheirTemplateName) {
  struct Case {
    GameSaveSystem::ActorView actor;
    const char* savedAs;  // nullptr: not saved
  };
  // "(Clone)" is removed wherever it stands and however often. Left out are actors without hit
  // points, inactive ones, the base, and those whose position is NaN or infinite.
  const Case cases[] = {
      {{"Marine(Clone)", true, false, 50, 2, 30, 1.5f, -2}, "Marine"},
      {{"Tank(Clone)(Clone)", true, false, 1, 0, 0, 0, 0}, "Tank"},
      {{"(Clone)Wall", true, false, 1, 0, 0, 0, 0}, "Wall"},
      {{"Goliath", true, false, 1, 0, 0, 0, 0}, "Goliath"},
      {{"Dying(Clone)", true, false, 0, 0, 0, 0, 0}, nullptr},
      {{"Overkilled(Clone)", true, false, -5, 0, 0, 0, 0}, nullptr},
      {{"Pooled(Clone)", false, false, 100, 0, 0, 0, 0}, nullptr},
      {{"Command Center", true, true, 3000, 0, 0, 0, 0}, nullptr},
      {{"Lost(Clone)", true, false, 10, 1, 0, std::numeric_limits<float>::quiet_NaN(), 0}, nullptr},
      {{"Far(Clone)", true, false, 10, 1, 0, 0, std::numeric_limits<float>::infinity()}, nullptr},
  };
  for (const Case& c : cases) {
    SaveData d;
    GameSaveSystem::AddActor(d, c.actor);
    if (!c.savedAs) {
      EXPECT_TRUE(d.actorInfos.empty()) << c.actor.objectName;
      continue;
    }
    ASSERT_EQ(d.actorInfos.size(), 1u) << c.actor.objectName;
    const auto& a = d.actorInfos[0];
    EXPECT_EQ(a.assetName, c.savedAs);
    EXPECT_EQ(a.Level, c.actor.level);
    EXPECT_EQ(a.Exp, c.actor.levelExp);
    EXPECT_EQ(a.HP, c.actor.currHP);
    EXPECT_EQ(a.x, c.actor.x);
    EXPECT_EQ(a.z, c.actor.z);
  }
}

TEST_F(SaveSystemTest, NoRunningGameMeansNothingIsWritten) {
  // There are two ways of having no game: no capture at all, and a capture that reports false.
  GameSaveSystem::SetCapture(nullptr);
  EXPECT_FALSE(GameSaveSystem::SaveGame("nothing"));
  GameSaveSystem::SetCapture([](SaveData&) { return false; });
  EXPECT_FALSE(GameSaveSystem::SaveGame("nothing"));
  EXPECT_TRUE(Snapshot().empty());
  EXPECT_FALSE(GameSaveSystem::IsSaveName("nothing"));
}

TEST_F(SaveSystemTest, AListThatCannotBeWrittenLeavesNoTrace) {
  ASSERT_TRUE(GameSaveSystem::SaveGame("old"));
  // A folder where the list's temporary file must go makes the list write fail.
  std::filesystem::create_directory(SaveFile::TempPath(GameSaveSystem::ListPath()));
  // Game file and list entry stand or fall together: when the list cannot be written, no new game
  // file remains and its name is not kept in memory.
  EXPECT_FALSE(GameSaveSystem::SaveGame("new"));
  EXPECT_FALSE(GameSaveSystem::IsSaveName("new"));
  EXPECT_FALSE(std::filesystem::exists(Folder() / "new.QSD"));
  // Deletion is held up by the same failing list write, and the game must then stay both listed
  // and loadable.
  EXPECT_FALSE(GameSaveSystem::DeleteGame("old"));
  EXPECT_TRUE(GameSaveSystem::IsSaveName("old"));
  EXPECT_TRUE(GameSaveSystem::LoadGame("old"));
}

TEST_F(SaveSystemTest, AnUnreadableListIsRebuiltFromTheGamesInTheFolder) {
  const SaveFormat format(GameSaveSystem::kDefaultLibrary);
  // Nothing has been saved yet, so the folder may not exist, and WriteBytes does not create it.
  std::filesystem::create_directories(Folder());
  std::string error;
  // More names than a list file may hold: our own writer can make such a file, the reader
  // refuses it whole.
  GameSaveSystem::SaveList tooLong;
  // The <= makes one name more than maxObjects, enough to cross the bound.
  for (std::size_t i = 0; i <= SaveFormat::kLimits.maxObjects; ++i) tooLong.names.push_back("g" + std::to_string(i));
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"garbage", {'n', 'o', 't', ' ', 'a', ' ', 'l', 'i', 's', 't'}},
      {"truncated", [&] {
         auto b = *format.Encode(format.Graph(GameSaveSystem::SaveList{{"a", "b"}}), error);
         b.resize(b.size() / 2);
         return b;
       }()},
      {"a saved game instead", *format.Encode(format.Graph(Sample(1)), error)},
      {"too many names", *format.Encode(format.Graph(tooLong), error)},
  };
  for (const Case& c : cases) {
    WriteBytes(GameSaveSystem::ListPath(), c.bytes);
    // A name left in memory shows whether the failed read replaced the list or merely left it
    // alone.
    GameSaveSystem::SaveNames().names = {"stale"};
    engine::Debug::ClearCapture();
    GameSaveSystem::LoadList();
    EXPECT_TRUE(GameSaveSystem::SaveNames().names.empty()) << c.what;
    EXPECT_TRUE(engine::Debug::Contains("cannot be read")) << c.what;
    EXPECT_TRUE(engine::Debug::Contains("rebuilt from 0 game files")) << c.what;
  }
  // With games in the folder, every one of them comes back, in the order of their names;
  // the language file and files of other kinds are no games.
  ASSERT_TRUE(GameSaveSystem::SaveGame("Zeta"));
  ASSERT_TRUE(GameSaveSystem::SaveGame("alpha"));
  ASSERT_TRUE(GameSaveSystem::SaveGame("Mid wave"));
  ASSERT_TRUE(GameSaveSystem::SaveLanguage(LanguageKey::Korean));
  WriteBytes(Folder() / "notes.txt", {'x'});
  std::filesystem::create_directories(Folder() / "folder.QSD");
  WriteBytes(GameSaveSystem::ListPath(), cases[0].bytes);
  GameSaveSystem::LoadList();
  // Byte order, in which capitals come before small letters, so "alpha" is last although it was
  // saved second.
  const std::vector<std::string> rebuilt = {"Mid wave", "Zeta", "alpha"};
  EXPECT_EQ(GameSaveSystem::SaveNames().names, rebuilt);
  // The next save keeps them all.
  ASSERT_TRUE(GameSaveSystem::SaveGame("fresh"));
  GameSaveSystem::LoadList();
  EXPECT_EQ(GameSaveSystem::SaveNames().names, (std::vector<std::string>{"Mid wave", "Zeta", "alpha", "fresh"}));
}

TEST_F(SaveSystemTest, TemporaryFilesOfSavesCutShortAreRemoved) {
  ASSERT_TRUE(GameSaveSystem::SaveGame("kept"));
  // Leftovers with and without a game of that name, and one of the list itself; all go, while the
  // finished kept.QSD and SaveList.QSD stay.
  for (const char* stale : {"lost 1.QSD.tmp", "lost 2.QSD.tmp", "SaveList.QSD.tmp", "kept.QSD.tmp"})
    WriteBytes(Folder() / stale, {1, 2, 3});
  WriteBytes(Folder() / "notes.tmp", {'x'});  // not one of ours
  // The first read of the folder clears them.
  GameSaveSystem::LoadList();
  std::set<std::string> files;
  for (const auto& [name, bytes] : Snapshot()) files.insert(name);
  EXPECT_EQ(files, (std::set<std::string>{"SaveList.QSD", "kept.QSD", "notes.tmp"}));
  EXPECT_EQ(GameSaveSystem::SaveNames().names, std::vector<std::string>{"kept"});

  // The next save of a name clears its own, even when that save itself fails.
  WriteBytes(Folder() / "again.QSD.tmp", {1});
  // Without a capture the save fails, so the file can only have gone through the clearing that
  // comes with the attempt.
  GameSaveSystem::SetCapture(nullptr);
  EXPECT_FALSE(GameSaveSystem::SaveGame("again"));
  EXPECT_FALSE(std::filesystem::exists(Folder() / "again.QSD.tmp"));
}

TEST_F(SaveSystemTest, GamesTheListLacksAreAddedBackOnceOldestFirst) {
  // A save killed between its game file and the list leaves a whole game the list never names.
  ASSERT_TRUE(GameSaveSystem::SaveGame("listed"));
  // The list as it was with one game in it. Written back below, after two more saves, it stands
  // for a save stopped before the list was updated.
  auto list = FileBytes(GameSaveSystem::ListPath());
  ASSERT_TRUE(GameSaveSystem::SaveGame("newer"));
  ASSERT_TRUE(GameSaveSystem::SaveGame("older"));
  auto now = std::filesystem::file_time_type::clock::now();
  // The times are set against the order of saving, in which "newer" came first. The result
  // "older", "newer" therefore follows neither the saves nor the alphabet, only the file times.
  std::filesystem::last_write_time(GameSaveSystem::GamePath("older"), now - std::chrono::hours(2));
  std::filesystem::last_write_time(GameSaveSystem::GamePath("newer"), now - std::chrono::hours(1));
  WriteBytes(GameSaveSystem::ListPath(), list);
  // Files that are no games of ours stay out.
  WriteBytes(Folder() / "junk.QSD", {1, 2, 3});
  // A well-formed file with the right ending but a list inside, so the ending alone does not make
  // a game.
  std::filesystem::copy_file(GameSaveSystem::ListPath(), Folder() / "a list.QSD");
  engine::Debug::ClearCapture();
  GameSaveSystem::LoadList();
  EXPECT_EQ(GameSaveSystem::SaveNames().names, (std::vector<std::string>{"listed", "older", "newer"}));
  EXPECT_TRUE(engine::Debug::Contains("2 saved games in the folder missing from the save list added back: \"older\", \"newer\""));
  // Written back: the next start finds nothing to add and says nothing.
  engine::Debug::ClearCapture();
  GameSaveSystem::LoadList();
  EXPECT_EQ(GameSaveSystem::SaveNames().names, (std::vector<std::string>{"listed", "older", "newer"}));
  EXPECT_FALSE(engine::Debug::Contains("added back"));
  EXPECT_TRUE(GameSaveSystem::LoadGame("newer"));

  // The very first save cut short before any list was written.
  std::filesystem::remove(GameSaveSystem::ListPath());
  // Without a list file all three names come from the folder; junk and the copied list still do
  // not count.
  GameSaveSystem::LoadList();
  EXPECT_EQ(GameSaveSystem::SaveNames().names.size(), 3u);
}

TEST_F(SaveSystemTest, AGameThatHasEndedIsNotSaved) {
  std::string why = "the game has ended (the Command Center has fallen)";
  // why is captured by reference: clearing it later lifts the refusal without setting a new
  // callback, as an empty reason means saving is allowed.
  GameSaveSystem::SetRefusal([&why] { return why; });
  EXPECT_EQ(GameSaveSystem::Refused(), why);
  EXPECT_FALSE(GameSaveSystem::SaveGame("after the fall"));
  EXPECT_TRUE(engine::Debug::Contains("refused \"after the fall\": the game has ended"));
  EXPECT_FALSE(std::filesystem::exists(GameSaveSystem::GamePath("after the fall")));
  EXPECT_TRUE(GameSaveSystem::SaveNames().names.empty());
  why.clear();
  EXPECT_TRUE(GameSaveSystem::SaveGame("still standing"));
  // TearDown does not reset the refusal, and the callback refers to a local that is about to go.
  GameSaveSystem::SetRefusal(nullptr);
}

TEST_F(SaveSystemTest, AGameTooLargeToLoadIsSavedWithoutTheExcess) {
  // More actors than a file may hold (a world that grew out of hand).
  game.actorInfos.assign(150000, {"S_Zombie_1", 1, 0, 120, 1.5f, -2});
  // The first actor gets a name of its own, so the load can show that the excess is cut from the
  // end.
  game.actorInfos.front().assetName = "S_Infantry";
  engine::Debug::ClearCapture();
  ASSERT_TRUE(GameSaveSystem::SaveGame("crowded"));
  EXPECT_TRUE(engine::Debug::Contains("keeps the first 100000 of 150000 actors"));
  auto back = GameSaveSystem::LoadGame("crowded");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->actorInfos.size(), SaveFormat::kMaxSavedActors);
  EXPECT_EQ(back->actorInfos.front().assetName, "S_Infantry");

  // What cannot be read back is not written at all: a template name past the string bound.
  game.actorInfos = {{std::string(SaveFormat::kLimits.maxStringBytes + 1, 'n'), 1, 0, 1, 0, 0}};
  engine::Debug::ClearCapture();
  EXPECT_FALSE(GameSaveSystem::SaveGame("crowded"));
  EXPECT_TRUE(engine::Debug::Contains("would not load back"));
  // The refused save used the same name, so the earlier file must still be there in full.
  EXPECT_EQ(GameSaveSystem::LoadGame("crowded")->actorInfos.size(), SaveFormat::kMaxSavedActors);
}

TEST_F(SaveSystemTest, TheSaveListIsBounded) {
  // The list is filled in memory without any game files, which is enough to reach the limit.
  GameSaveSystem::SaveNames().names.clear();
  for (std::size_t i = 0; i < SaveFormat::kMaxSaveNames; ++i) GameSaveSystem::SaveNames().names.push_back(std::to_string(i));
  engine::Debug::ClearCapture();
  EXPECT_FALSE(GameSaveSystem::SaveGame("one more"));
  EXPECT_TRUE(engine::Debug::Contains("the save list is full"));
  EXPECT_FALSE(std::filesystem::exists(GameSaveSystem::GamePath("one more")));
}

TEST_F(SaveSystemTest, NamesInTheListFileThatCouldNotBeSavesAreDropped) {
  using namespace engine::nrbf;
  const SaveFormat format(GameSaveSystem::kDefaultLibrary);
  const auto& c = format.Classes();
  // Built by hand from Value objects, because a SaveList holds plain strings and could not carry
  // the null. Dropped are the paths, the empty name, the second "ok" and the null; the rest keep
  // their order.
  std::vector<Value> names;
  for (const char* name : {"../../etc/passwd", "ok", "", "ok", "a/b"}) names.emplace_back(MakeString(name));
  names.emplace_back(Null{});  // a null string, as another writer may leave it
  names.emplace_back(MakeString("next"));
  std::string error;
  auto bytes = format.Encode(MakeClass(c.saveList, {DotNetTypes::MakeList(c.stringList, names)}), error);
  ASSERT_TRUE(bytes) << error;
  ASSERT_TRUE(SaveFile::Replace(GameSaveSystem::ListPath(), *bytes, error)) << error;
  GameSaveSystem::LoadList();
  EXPECT_EQ(GameSaveSystem::SaveNames().names, (std::vector<std::string>{"ok", "next"}));

  // A name that is not UTF-8 costs only itself: the others keep their order.
  auto list = *format.Encode(format.Graph(GameSaveSystem::SaveList{{"first", "b@d!", "last"}}), error);
  // Only the four characters of the marker are searched for, without the literal's closing NUL,
  // which the file does not hold after the name.
  auto at = std::search(list.begin(), list.end(), std::begin("b@d!"), std::end("b@d!") - 1);
  ASSERT_NE(at, list.end());
  // Overwriting the '@' in place keeps the stored length right, so the name alone becomes invalid:
  // 0xC3 opens a two-byte character and 'd' cannot continue it.
  at[1] = 0xC3;  // a lead byte followed by ASCII
  ASSERT_TRUE(SaveFile::Replace(GameSaveSystem::ListPath(), list, error)) << error;
  engine::Debug::ClearCapture();
  GameSaveSystem::LoadList();
  EXPECT_EQ(GameSaveSystem::SaveNames().names, (std::vector<std::string>{"first", "last"}));
  EXPECT_TRUE(engine::Debug::Contains("(the name is not valid UTF-8)"));
}

TEST_F(SaveSystemTest, ADamagedGameIsRefusedWithAMessage) {
  ASSERT_TRUE(GameSaveSystem::SaveGame("good"));
  ASSERT_TRUE(GameSaveSystem::SaveLanguage(LanguageKey::Deutsch));
  auto good = FileBytes(GameSaveSystem::GamePath("good"));
  auto cut = good;
  cut.resize(good.size() - 10);
  WriteBytes(GameSaveSystem::GamePath("cut"), cut);
  std::filesystem::copy_file(GameSaveSystem::ListPath(), GameSaveSystem::GamePath("a list"));
  std::filesystem::copy_file(GameSaveSystem::LanguagePath(), GameSaveSystem::GamePath("a language"));

  struct Case {
    const char* name;
    const char* message;
  };
  // None of these names is in the save list, so the messages show that LoadGame goes to the file
  // itself without asking the list.
  const Case cases[] = {
      {"cut", "cut short"},
      {"a list", "holds GameSaveSystem+SaveList, not GameSaveSystem+SaveData"},
      {"a language", "holds System.Int32, not GameSaveSystem+SaveData"},
      {"missing", "missing.QSD cannot be opened"},
  };
  for (const Case& c : cases) {
    engine::Debug::ClearCapture();
    EXPECT_FALSE(GameSaveSystem::LoadGame(c.name)) << c.name;
    EXPECT_TRUE(engine::Debug::Contains("cannot be loaded")) << c.name;
    EXPECT_TRUE(engine::Debug::Contains(c.message)) << c.name;
  }
}

TEST_F(SaveSystemTest, LanguageFallsBackToTheSystemLanguage) {
  const char* saved = std::getenv("LC_ALL");
  // Copied at once, since the pointer from getenv need not stay valid after setenv.
  std::string previous = saved ? saved : "";
  setenv("LC_ALL", "it_IT.UTF-8", 1);

  EXPECT_EQ(GameSaveSystem::LoadLanguage(), LanguageKey::Italiano);
  EXPECT_FALSE(std::filesystem::exists(GameSaveSystem::LanguagePath()));  // nothing written at start

  // Malay from the system gives English, although BahasaMelayu exists as a choice and is kept once
  // it has been saved.
  setenv("LC_ALL", "ms_MY.UTF-8", 1);
  EXPECT_EQ(GameSaveSystem::LoadLanguage(), LanguageKey::English);
  EXPECT_TRUE(GameSaveSystem::SaveLanguage(LanguageKey::BahasaMelayu));
  EXPECT_EQ(GameSaveSystem::LoadLanguage(), LanguageKey::BahasaMelayu);

  // A stored value that is no display language, or a damaged file, falls back too.
  const SaveFormat format(GameSaveSystem::kDefaultLibrary);
  std::string error;
  // All three are outside the display languages. LC_ALL is still ms_MY, so English is the answer
  // expected from the fallback.
  for (std::int32_t stored : {15, 99, -1}) {
    auto bytes = format.Encode(format.LanguageGraph(stored), error);
    ASSERT_TRUE(SaveFile::Replace(GameSaveSystem::LanguagePath(), *bytes, error));
    EXPECT_EQ(GameSaveSystem::LoadLanguage(), LanguageKey::English) << stored;
  }
  WriteBytes(GameSaveSystem::LanguagePath(), {0x00, 0x01});
  EXPECT_EQ(GameSaveSystem::LoadLanguage(), LanguageKey::English);
  EXPECT_FALSE(GameSaveSystem::SaveLanguage(LanguageKey::None));

  // A variable that was unset is removed again, not set to an empty string, so later tests see the
  // environment as it was.
  if (saved) setenv("LC_ALL", previous.c_str(), 1);
  else unsetenv("LC_ALL");
}

TEST_F(SaveSystemTest, FilesUnderAnotherLibraryNameLoad) {
  // The name is set before the save, so it goes into the file, and put back before the load, so
  // reader and file disagree about the library. Resetting it also matters for later tests, as the
  // fixture does not do it.
  GameSaveSystem::SetLibraryName("Ringhold.Next, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null");
  ASSERT_TRUE(GameSaveSystem::SaveGame("from the next build"));
  GameSaveSystem::SetLibraryName(GameSaveSystem::kDefaultLibrary);
  GameSaveSystem::LoadList();
  EXPECT_EQ(GameSaveSystem::SaveNames().names, std::vector<std::string>{"from the next build"});
  EXPECT_EQ(GameSaveSystem::LoadGame("from the next build"), game);
}

TEST_F(SaveSystemTest, DumpShowsAnyOfTheThreeFiles) {
  ASSERT_TRUE(GameSaveSystem::SaveGame("dumped"));
  ASSERT_TRUE(GameSaveSystem::SaveLanguage(LanguageKey::Japanese));
  std::string error;
  auto list = GameSaveSystem::DumpFile(GameSaveSystem::ListPath(), error);
  ASSERT_TRUE(list) << error;
  // A list with one name has an array of four slots: the null ones are spare room, and _size tells
  // how many count. The dump shows the stored content as it is and keeps them.
  EXPECT_EQ(*list,
            "root = GameSaveSystem+SaveList\n"
            "  names = System.Collections.Generic.List`1[[System.String]]\n"
            "    _items = string[4]\n"
            "      [0] = string \"dumped\"\n"
            "      [1] = null\n"
            "      [2] = null\n"
            "      [3] = null\n"
            "    _size = int 1\n"
            "    _version = int 1\n");
  EXPECT_EQ(GameSaveSystem::DumpFile(GameSaveSystem::LanguagePath(), error),
            "root = System.Int32\n  m_value = int 4\n");
  auto save = GameSaveSystem::DumpFile(GameSaveSystem::GamePath("dumped"), error);
  ASSERT_TRUE(save) << error;
  EXPECT_NE(save->find("  timer = float 61.5\n"), std::string::npos);
  EXPECT_NE(save->find("        assetName = string \"Command Center\"\n"), std::string::npos);

  // DumpFile takes a path rather than a save name, so a file without the .QSD ending still reaches
  // the parser.
  WriteBytes(Folder() / "junk", {1, 2, 3});
  EXPECT_FALSE(GameSaveSystem::DumpFile(Folder() / "junk", error));
  EXPECT_NE(error.find("not a serialized object stream"), std::string::npos) << error;
}

}  // namespace
