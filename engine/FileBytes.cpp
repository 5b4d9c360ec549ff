#include "engine/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Closes the descriptor on every path out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "";
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                                         std::string& error) {
  // Non-blocking: opening a FIFO with no writer would otherwise wait for ever.
  Descriptor in{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (in.fd < 0) {
    error = std::string("cannot be opened: ") + std::strerror(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(in.fd, &info) != 0) {
    error = std::string("cannot be read: ") + std::strerror(errno);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    std::string kind = KindOf(info.st_mode);
    error = kind.empty() ? "is not a regular file" : "is " + kind + ", not a file";
    return std::nullopt;
  }
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    error = "is larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  // A regular file reads the same either way; blocking reads keep the loop plain.
  if (int flags = ::fcntl(in.fd, F_GETFL); flags >= 0) ::fcntl(in.fd, F_SETFL, flags & ~O_NONBLOCK);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      // The file may have grown since fstat; read on until the end, within the bound.
      if (bytes.size() >= maxBytes) break;
      bytes.resize(std::min(maxBytes, bytes.size() + 4096));
    }
    ssize_t n = ::read(in.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::string("cannot be read: ") + std::strerror(errno);
      return std::nullopt;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
  std::string error;
  return ReadRegularFile(path, kMaxReadBytes, error);
}

}  // namespace engine
