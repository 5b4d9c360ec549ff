#include "engine/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FolderLock::~FolderLock() { Release(); }

bool FolderLock::Take(const std::filesystem::path& folder, std::string& error) {
  Release();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot make the data folder " + folder.string() + ": " + ec.message();
    return false;
  }
  const std::filesystem::path path = folder / kFileName;
  int opened = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (opened < 0) {
    error = "cannot make the lock file " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  // The lock goes with the process: a game that is killed frees the folder at once.
  if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
    int err = errno;
    ::close(opened);
    error = err == EWOULDBLOCK ? "the data folder " + folder.string() + " is in use by another running game"
                               : "cannot lock " + path.string() + ": " + std::strerror(err);
    return false;
  }
  fd = opened;
  return true;
}

void FolderLock::Release() {
  if (fd < 0) return;
  ::close(fd);  // closing the only descriptor drops the lock
  fd = -1;
}

}  // namespace engine
