/*
 * Moves a file's bytes between the game and a place the player picks, through the installed host
 * or else a zenity dialog. Offer writes and reports at once. Pick parks its callback in the shared
 * State, and Deliver, called by the host or by Pick itself, takes it out and runs it. Only one
 * pick can wait: a newer one replaces it.
 */
#include "engine/PlayerFiles.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/Debug.h"

namespace engine {
namespace {

struct State {
  PlayerFiles::Host host;
  PlayerFiles::Picked waiting;
};

State& S() {
  static State s;
  return s;
}

// Single quotes for the shell, with any single quote inside closed, escaped and reopened.
std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

bool HaveZenity() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  // The shell is asked once and the answer kept for the rest of the run.
  static const bool found = std::system("command -v zenity >/dev/null 2>&1") == 0;
  return found;
#endif
}

// The path the player chose in zenity's dialog; empty when they cancelled.
std::string AskZenity(const std::string& arguments) {
#ifdef __EMSCRIPTEN__
  (void)arguments;
  return {};
#else
  // The arguments reach the shell as they are, so callers must pass file names through Quoted.
  std::string command = "zenity --file-selection " + arguments + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string path;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) path += buffer;
  pclose(pipe);
  while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
  return path;
#endif
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? home : ".";
}

}  // namespace

void PlayerFiles::SetHost(Host host) { S().host = std::move(host); }
bool PlayerFiles::CanChoose() { return (S().host.offer && S().host.pick) || HaveZenity(); }

PlayerFiles::Offered PlayerFiles::Offer(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
  if (S().host.offer) return S().host.offer(fileName, bytes);
  Offered result;
  if (!HaveZenity()) return result.error = "no file dialog (zenity) on this machine", result;
  result.where = AskZenity("--save --confirm-overwrite --title=Ringhold --filename=" +
                           Quoted((std::filesystem::path(HomeFolder()) / fileName).string()));
  // Cancelled: done stays false and error stays empty.
  if (result.where.empty()) return result;
  std::ofstream out(result.where, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a late write failure shows in the check below.
  out.close();
  if (!out) return result.error = "cannot write " + result.where, result;
  result.done = true;
  return result;
}

void PlayerFiles::Pick(Picked picked) {
  // Stored before the host is called, since the host may answer through Deliver at once.
  S().waiting = std::move(picked);
  if (S().host.pick) return S().host.pick();
  if (!HaveZenity()) return;
  std::string path = AskZenity("--title=Ringhold --file-filter='*.QSD *.qsd' --file-filter='*'");
  if (path.empty()) return;
  std::vector<std::uint8_t> bytes;
  // Nothing the game reads is this large: such a file is refused unread.
  constexpr std::uintmax_t kMostBytes = 512u << 20;
  std::error_code ec;
  // A failed size query also ends here, through ec; the callback still runs, with no bytes.
  if (std::filesystem::file_size(path, ec) > kMostBytes || ec) return Deliver(std::filesystem::path(path).filename().string(), bytes);
  std::ifstream in(path, std::ios::binary);
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) Debug::LogWarning("PlayerFiles: cannot read " + path);
  Deliver(std::filesystem::path(path).filename().string(), bytes);
}

void PlayerFiles::Deliver(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
  // Taken out before the call, so the callback may start another Pick without losing it. A
  // moved-from function has no promised state, hence the explicit null. With nothing waiting the
  // file is dropped.
  Picked picked = std::move(S().waiting);
  S().waiting = nullptr;
  if (picked) picked(fileName, bytes);
}

}  // namespace engine
