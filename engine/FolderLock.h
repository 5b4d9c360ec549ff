#pragma once
// One running game per data folder. Two games on one folder would delete each other's
// temporary files and overwrite each other's save list; the game holds an exclusive lock on
// a file in the folder while it runs, and a second one is told the folder is in use.
#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
 public:
  // The file the lock is held on, inside the folder.
  static constexpr const char* kFileName = "Ringhold.lock";

  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Makes the folder when it is missing and takes the lock without waiting: false, with the
  // reason, when another process holds it or the lock file cannot be made.
  bool Take(const std::filesystem::path& folder, std::string& error);
  bool Held() const { return fd >= 0; }
  void Release();

 private:
  int fd = -1;
};

}  // namespace engine
