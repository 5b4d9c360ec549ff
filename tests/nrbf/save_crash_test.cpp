// A save killed at any moment leaves the previous save and the save list whole: a child
// process saves (and now and then deletes) in a loop and is killed at random moments; after
// every kill the folder is checked. Every other child is killed only once it has finished a
// save of its own, so the folder holds games to check however slowly a loaded machine (or a
// sanitizer) lets the children start. The same for the rolling autosave: killed while it
// takes turns in its three slots, it leaves every slot whole and the player's own save as it was.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "campaign/Autosave.h"
#include "campaign/GameSaveSystem.h"
#include "campaign/SaveFile.h"
#include "campaign/SaveFormat.h"
#include "support/TempDir.h"

namespace {

using SaveData = GameSaveSystem::SaveData;

const char* const kSlots[] = {"slot 0", "slot 1", "slot 2"};  // slot 1 is also deleted now and then

// A game whose contents all follow from its kill count, so a partly written file cannot pass.
SaveData GameFor(int kill) {
  SaveData d;
  d.Kill = kill;
  d.Energy = kill ^ 0x5A5A;
  d.stage = 1;
  d.spawnTime = 2;
  d.zombieIndexs.assign(static_cast<std::size_t>(kill % 40), 1 + kill % 49);
  const int actors = 300 + kill % 700;
  for (int i = 0; i < actors; ++i) d.actorInfos.push_back({"Marine", i % 4, i, kill, i * 0.5f, -i * 0.5f});
  return d;
}

bool Consistent(const SaveData& d) {
  if (d.Energy != (d.Kill ^ 0x5A5A)) return false;
  if (d.Kill % 40 != 0 && d.zombieIndexs != std::vector<int>(static_cast<std::size_t>(d.Kill % 40), 1 + d.Kill % 49))
    return false;
  if (d.actorInfos.size() != static_cast<std::size_t>(300 + d.Kill % 700)) return false;
  for (std::size_t i = 0; i < d.actorInfos.size(); ++i)
    if (d.actorInfos[i].HP != d.Kill || d.actorInfos[i].Exp != static_cast<int>(i)) return false;
  return true;
}

// Saves until killed; writes a byte to `saved` once its first save is whole.
[[noreturn]] void SaveForever(int firstKill, int saved) {
  engine::Debug::SetEcho(false, true);
  GameSaveSystem::LoadList();
  int kill = firstKill;
  GameSaveSystem::SetCapture([&kill](SaveData& d) {
    d = GameFor(kill);
    return true;
  });
  for (;; ++kill) {
    const char* slot = kSlots[kill % 3];
    if (kill % 3 == 1 && kill % 4 == 0) {
      if (GameSaveSystem::IsSaveName(slot) && !GameSaveSystem::DeleteGame(slot)) _exit(3);
    } else if (!GameSaveSystem::SaveGame(slot)) {
      _exit(2);
    } else if (saved >= 0) {
      if (write(saved, "s", 1) != 1) _exit(4);  // the pipe has room: this never blocks
      close(saved);
      saved = -1;
    }
  }
}

}  // namespace

TEST(SaveCrashSafety, KilledAtRandomMomentsTheLastSavesAndTheListStayWhole) {
  TempDir dir;
  const auto previousPath = engine::Application::PersistentDataPath();
  engine::Application::SetPersistentDataPath(dir.path());
  const SaveFormat format(GameSaveSystem::kDefaultLibrary);
  std::mt19937 random(20240611);
  std::map<std::string, int> lastKill;  // per slot, the newest kill count seen so far
  int killedMidWrite = 0;
  const int rounds = 60;

  for (int round = 0; round < rounds; ++round) {
    const int firstKill = (round + 1) * 1'000'000 + round % 3;
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(saved[0]);
      SaveForever(firstKill, saved[1]);
    }
    close(saved[1]);
    if (round % 2 == 1) {
      // Killed during a later save of this child, not before its first one ends.
      pollfd first{saved[0], POLLIN, 0};
      if (poll(&first, 1, 60'000) != 1) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        FAIL() << "round " << round << ": the child never finished a save";
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 40000));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(saved[0]);  // open until now: a child writing to a closed pipe would die of it
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saving child failed, status " << status;

    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir.path(), ec))
      if (e.path().extension() == ".tmp") ++killedMidWrite;

    // The list is readable and every name in it has a whole, loadable game.
    if (!std::filesystem::exists(GameSaveSystem::ListPath())) {
      ASSERT_TRUE(lastKill.empty()) << "round " << round << ": the list file vanished";
      continue;
    }
    std::string error;
    auto bytes = SaveFile::Read(GameSaveSystem::ListPath(), SaveFormat::kMaxFileBytes, error);
    ASSERT_TRUE(bytes) << error;
    auto list = format.ReadSaveList(*bytes, error);
    ASSERT_TRUE(list) << "round " << round << ": " << error;
    for (const auto& [slot, kill] : lastKill) {
      if (slot == kSlots[1]) continue;
      EXPECT_NE(std::find(list->names.begin(), list->names.end(), slot), list->names.end())
          << "round " << round << ": " << slot << " left the list";
    }
    for (const std::string& name : list->names) {
      auto game = GameSaveSystem::LoadGame(name);
      ASSERT_TRUE(game) << "round " << round << ": " << name << " is listed but cannot be loaded";
      EXPECT_TRUE(Consistent(*game)) << "round " << round << ": " << name << " is not whole";
      EXPECT_EQ(kSlots[game->Kill % 3], name) << "round " << round;
      auto [it, added] = lastKill.try_emplace(name, game->Kill);
      if (!added) {
        EXPECT_GE(game->Kill, it->second) << "round " << round << ": " << name << " went back to an older game";
        it->second = game->Kill;
      }
    }
  }
  EXPECT_FALSE(lastKill.empty());
  RecordProperty("RoundsKilledMidWrite", killedMidWrite);
  engine::Application::SetPersistentDataPath(previousPath);
}

namespace {

// Autosaves until killed, taking turns in the three slots; writes a byte to `saved` once its
// first autosave is whole.
[[noreturn]] void AutosaveForever(int firstKill, int saved) {
  engine::Debug::SetEcho(false, true);
  GameSaveSystem::LoadList();
  Autosave::SetEnabled(true);
  Autosave autosave;
  int kill = firstKill;
  GameSaveSystem::SetCapture([&kill](SaveData& d) {
    d = GameFor(kill);
    return true;
  });
  for (;; ++kill) {
    auto done = autosave.SaveNow(kill, 1);
    if (!done || !done->saved) _exit(2);
    if (saved >= 0) {
      if (write(saved, "s", 1) != 1) _exit(4);
      close(saved);
      saved = -1;
    }
  }
}

}  // namespace

TEST(SaveCrashSafety, AnAutosaveKilledAtAnyMomentLosesNoEarlierSaveAndNeverTouchesThePlayersOwn) {
  TempDir dir;
  const auto previousPath = engine::Application::PersistentDataPath();
  engine::Application::SetPersistentDataPath(dir.path());
  const SaveFormat format(GameSaveSystem::kDefaultLibrary);
  // The player's own save, made before any autosave.
  GameSaveSystem::SaveNames() = {};
  GameSaveSystem::SetCapture([](SaveData& d) {
    d = GameFor(777);
    return true;
  });
  ASSERT_TRUE(GameSaveSystem::SaveGame("My base"));
  std::string error;
  const auto mine = SaveFile::Read(GameSaveSystem::GamePath("My base"), SaveFormat::kMaxFileBytes, error);
  ASSERT_TRUE(mine) << error;
  std::mt19937 random(20270102);
  std::map<std::string, int> lastKill;
  const int rounds = 30;

  for (int round = 0; round < rounds; ++round) {
    const int firstKill = (round + 1) * 1'000'000;
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(saved[0]);
      AutosaveForever(firstKill, saved[1]);
    }
    close(saved[1]);
    if (round % 2 == 1) {
      pollfd first{saved[0], POLLIN, 0};
      if (poll(&first, 1, 60'000) != 1) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        FAIL() << "round " << round << ": the child never finished an autosave";
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 40000));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(saved[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the autosaving child failed, status " << status;

    auto bytes = SaveFile::Read(GameSaveSystem::ListPath(), SaveFormat::kMaxFileBytes, error);
    ASSERT_TRUE(bytes) << error;
    auto list = format.ReadSaveList(*bytes, error);
    ASSERT_TRUE(list) << "round " << round << ": " << error;
    ASSERT_FALSE(list->names.empty());
    EXPECT_EQ(list->names.front(), "My base") << "round " << round;
    auto now = SaveFile::Read(GameSaveSystem::GamePath("My base"), SaveFormat::kMaxFileBytes, error);
    ASSERT_TRUE(now && *now == *mine) << "round " << round << ": the player's save changed";
    for (const std::string& name : list->names) {
      if (name == "My base") continue;
      EXPECT_TRUE(Autosave::IsSlotName(name)) << "round " << round << ": " << name << " was written";
      auto game = GameSaveSystem::LoadGame(name);
      ASSERT_TRUE(game) << "round " << round << ": " << name << " is listed but cannot be loaded";
      EXPECT_TRUE(Consistent(*game)) << "round " << round << ": " << name << " is not whole";
      auto [it, added] = lastKill.try_emplace(name, game->Kill);
      if (!added) {
        EXPECT_GE(game->Kill, it->second) << "round " << round << ": " << name << " went back to an older game";
        it->second = game->Kill;
      }
    }
  }
  EXPECT_EQ(lastKill.size(), 3u) << "every slot was written";
  GameSaveSystem::SetCapture({});
  GameSaveSystem::SaveNames() = {};
  engine::Application::SetPersistentDataPath(previousPath);
}
