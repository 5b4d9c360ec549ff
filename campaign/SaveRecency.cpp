/*
 * Asks the file system on each call which listed saves have a file, and orders those by last write
 * time.
 */
#include "campaign/SaveRecency.h"

#include <algorithm>
#include <filesystem>

#include "campaign/GameSaveSystem.h"

std::vector<std::string> SaveRecency::NewestFirst() {
  struct Written {
    std::filesystem::file_time_type at;
    size_t listed;
  };
  const std::vector<std::string>& names = GameSaveSystem::SaveNames().names;
  std::vector<Written> found;
  for (size_t i = 0; i < names.size(); ++i) {
    std::error_code ec;
    // With an error code the call does not throw, so a save whose time cannot be read is left out.
    auto at = std::filesystem::last_write_time(GameSaveSystem::GamePath(names[i]), ec);
    if (!ec) found.push_back({at, i});
  }
  std::sort(found.begin(), found.end(), [](const Written& a, const Written& b) {
    // At equal times the higher index wins: of entries 2 and 5, 5 comes first.
    return a.at != b.at ? a.at > b.at : a.listed > b.listed;
  });
  std::vector<std::string> newest;
  newest.reserve(found.size());
  for (const Written& w : found) newest.push_back(names[w.listed]);
  return newest;
}

bool SaveRecency::AnyThere() {
  for (const std::string& name : GameSaveSystem::SaveNames().names) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(GameSaveSystem::GamePath(name), ec)) return true;
  }
  return false;
}
