#pragma once
// Saved games, the list of their names and the chosen display language, each kept as one
// file in the persistent data folder and written in the .NET binary format, so files move
// between every build of the game.
//
// Every file is replaced atomically: a save that is interrupted at any moment (a crash, the
// process killed, a full disk) leaves the previous file whole. A list file that cannot be
// read counts as an empty list; a game file that cannot be read is refused with a message.
//
// What a save holds of the running game is gathered by a capture function that the game
// installs with SetCapture (it reads the player state, the wave spawner and the actor pool);
// everything else here is independent of the game objects.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/LanguageKey.h"
#include "rules/ResearchRecords.h"

class GameSaveSystem {
 public:
  // Field names and their order are the member names and order inside the files.
  struct SaveList {
    std::vector<std::string> names;
    bool operator==(const SaveList&) const = default;
  };

  struct UpgradeInfo {
    int TimeSec = 0;
    bool IsWait = false;
    int Level = 0;
    bool IsComplete = false;
    bool IsClose = false;
    int Money = 0;
    bool operator==(const UpgradeInfo&) const = default;
  };

  struct ActorInfo {
    std::string assetName;  // template name in the "sactors" pack
    int Level = 0;
    int Exp = 0;   // LevelExp
    int HP = 0;    // CurrHP
    float x = 0;   // ground position; height is not kept
    float z = 0;
    bool operator==(const ActorInfo&) const = default;
  };

  struct SaveData {
    int Version = 0;
    int Kill = 0;
    int Energy = 0;
    int Metal = 0;
    int NuclearTimeSec = 0;
    bool NuclearDelay = false;
    float spawnTime = 0;
    float currSpawnTime = 0;
    int stage = 0;
    int currStage = 0;
    int bossStage = 0;
    bool isBreakTime = false;
    float timer = 0;
    int zombieCount = 0;
    int deleteCount = 0;
    int breakCount = 0;
    int totalBreakCount = 0;
    std::vector<int> zombieIndexs;
    // The research records, indexed by UpgradeType (the warrior record is always fresh).
    std::array<UpgradeInfo, kUpgradeRecordCount> upgrades{};
    std::vector<ActorInfo> actorInfos;
    bool operator==(const SaveData&) const = default;

    UpgradeInfo& Upgrade(UpgradeType type) { return upgrades[UpgradeIndex(type)]; }
    const UpgradeInfo& Upgrade(UpgradeType type) const { return upgrades[UpgradeIndex(type)]; }
  };

  // What a save needs to know of one actor of the pool.
  struct ActorView {
    std::string objectName;  // scene object name, "(Clone)" and all
    bool active = false;     // scene object active
    bool isBase = false;     // part of the world scene itself
    int currHP = 0;
    int level = 0;
    int levelExp = 0;
    float x = 0;
    float z = 0;
  };

  // Fills a fresh SaveData from the running game; false when there is no game to save. The
  // game installs it; it adds actors with AddActor.
  using Capture = std::function<bool(SaveData&)>;
  static void SetCapture(Capture capture);
  // Why the running game may not be saved now (it has ended), or empty. The game installs it.
  using Refusal = std::function<std::string()>;
  static void SetRefusal(Refusal refusal);
  static std::string Refused();

  // Adds the actor to the save when it is alive, active and not part of the world scene,
  // under its scene object name with every "(Clone)" removed.
  static void AddActor(SaveData& data, const ActorView& actor);

  // The names of all saved games in the order they were first saved.
  // The names in the save list of this game (held by the game context).
  static SaveList& SaveNames();

  // Replaces SaveNames by the list file. Unusable names in it are dropped one by one; a list
  // that cannot be read at all is rebuilt from the game files in the folder, by name. Games in
  // the folder that read as saves but that the list lacks (a save killed between writing its
  // game and the list) are added back after the listed ones, oldest first, and the list is
  // written again. Removes the temporary files that saves cut short left behind.
  static void LoadList();
  // The stored language, or the one the system language maps to.
  static LanguageKey LoadLanguage();
  static bool SaveLanguage(LanguageKey key);
  static bool IsSaveName(const std::string& name);
  // Saves the running game under the name; false (and nothing written) for a refused name,
  // a game that may not be saved (Refused), no game to capture, or a file that cannot be
  // written.
  static bool SaveGame(const std::string& name);
  // The saved game, or nothing (logged) when it is missing or cannot be read. Its values are
  // checked (SaveCheck::CheckData): those out of range come back clamped, logged.
  static std::optional<SaveData> LoadGame(const std::string& name);
  // The saved game as its file holds it, unchecked: whether it can be read at all, asked
  // before the balance tables its values are checked against are loaded.
  static std::optional<SaveData> ReadGame(const std::string& name);
  static bool DeleteGame(const std::string& name);
  // A save file brought from elsewhere (another machine, the browser build) stored under the
  // name and listed: refused, with the reason in error and nothing written, for a refused
  // name, a full list, or bytes that do not read as a saved game under the reader's limits.
  // Its bytes are kept as they are, so a game moves between machines unchanged.
  static bool ImportGame(const std::string& name, const std::vector<std::uint8_t>& bytes, std::string& error);
  // The file of a listed save as it is on disk, or nothing (with the reason).
  static std::optional<std::vector<std::uint8_t>> ExportGame(const std::string& name, std::string& error);

  // Names that cannot be saved under: empty, "." or "..", a path separator ('/' or '\'),
  // a NUL or other control character (a line break would split files' and messages' lines),
  // text that is not UTF-8, longer than kMaxNameBytes, or the name of the list or the
  // language file ("SaveList", "Language", in any letter case), whose files a game file would
  // replace.
  static bool IsAcceptedName(std::string_view name);
  // A file name holds 255 bytes; the game's temporary file adds ".QSD.tmp" to the name.
  static constexpr std::size_t kMaxNameBytes = 255 - 8;
  // Why a name cannot be saved under; empty when it can.
  static std::string NameProblem(std::string_view name);

  // The canonical text dump of any save, list or language file.
  static std::optional<std::string> DumpFile(const std::filesystem::path& path, std::string& error);

  // The library the game's classes are written under. Readers accept any library name.
  static constexpr const char* kDefaultLibrary = "Ringhold, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  static const std::string& LibraryName();
  static void SetLibraryName(std::string library);

  // Where the three kinds of file live (inside the persistent data folder).
  static std::filesystem::path ListPath();
  static std::filesystem::path LanguagePath();
  static std::filesystem::path GamePath(const std::string& name);

 private:
  static bool WriteList();
  static void RebuildList();
  static void AddUnlisted();
  static void RemoveStaleTemporaries();
};
