/*
 * Reads, replaces and removes whole files with POSIX calls, so that each step that must reach the
 * disk can be flushed and checked. Replace prepares the new content under a temporary name and
 * renames it into place only once it is complete. Replace and Remove then flush the folder, since
 * the change of name lives there, and call PersistentStore::Changed last, after everything has
 * succeeded. Failures return false or nothing, with the reason in error.
 */
#include "campaign/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/FileBytes.h"
#include "engine/PersistentStore.h"

namespace {

std::string Describe(const std::string& what, const std::filesystem::path& path, int err) {
  return what + " " + path.string() + ": " + std::strerror(err);
}

// Closes the descriptor on every path out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd(fd) {}
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd; }
  // Closes now, reporting the error close reports (a delayed write error, for one).
  int Close() {
    // The descriptor is forgotten even when close fails, so the destructor can't close a number
    // that may already belong to another file.
    int result = ::close(fd);
    fd = -1;
    return result;
  }

 private:
  int fd;
};

bool SyncFolder(const std::filesystem::path& folder, std::string& error) {
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() < 0) {
    error = Describe("cannot open folder", folder, errno);
    return false;
  }
  // EINVAL means the file system can't flush a folder at all, so it doesn't count as a failure.
  if (::fsync(dir.Get()) != 0 && errno != EINVAL) {
    error = Describe("cannot flush folder", folder, errno);
    return false;
  }
  return true;
}

// A bare file name has an empty parent path, which can't be opened, so the current folder stands
// in for it.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

// Appends to the name itself, so a.QSD becomes a.QSD.tmp in the same folder; a rename can't cross
// file systems.
std::filesystem::path SaveFile::TempPath(const std::filesystem::path& path) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  return temp;
}

bool SaveFile::Replace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error) {
  const std::filesystem::path folder = FolderOf(path);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot make folder " + folder.string() + ": " + ec.message();
    return false;
  }

  const std::filesystem::path temp = TempPath(path);
  // Every failure up to the rename goes through here, which removes the temporary file and leaves
  // the old file untouched.
  auto fail = [&](const std::string& what, int err) {
    error = Describe(what, temp, err);
    ::unlink(temp.c_str());
    return false;
  };

  // O_TRUNC discards what an interrupted write left behind, and O_NOFOLLOW refuses a symbolic link
  // under the temporary name instead of writing to its target.
  Descriptor out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644));
  if (out.Get() < 0) return fail("cannot create", errno);
  std::size_t done = 0;
  // A write may take fewer bytes than asked, so the loop continues from done; one interrupted by a
  // signal is tried again.
  while (done < bytes.size()) {
    ssize_t n = ::write(out.Get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail("cannot write", errno);
    }
    done += static_cast<std::size_t>(n);
  }
  // The data must be on disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  if (::fsync(out.Get()) != 0) return fail("cannot flush", errno);
  if (out.Close() != 0) return fail("cannot close", errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot rename over " + path.string() + " the file", errno);
  // The new file is in place; flushing the folder makes the rename itself survive a crash.
  if (!SyncFolder(folder, error)) return false;
  engine::PersistentStore::Changed();
  return true;
}

std::optional<std::vector<std::uint8_t>> SaveFile::Read(const std::filesystem::path& path, std::size_t maxBytes,
                                                        std::string& error) {
  auto bytes = engine::ReadRegularFile(path, maxBytes, error);
  if (!bytes) error = path.string() + " " + error;
  return bytes;
}

bool SaveFile::Remove(const std::filesystem::path& path, std::string& error) {
  if (::unlink(path.c_str()) != 0) {
    // Nothing changed in this case, so neither the folder flush nor the Changed call is needed.
    if (errno == ENOENT) return true;
    error = Describe("cannot delete", path, errno);
    return false;
  }
  if (!SyncFolder(FolderOf(path), error)) return false;
  engine::PersistentStore::Changed();
  return true;
}
