/*
 * Stores each message in one in-memory list and, depending on its level, also prints it to stderr.
 * The three public log calls all go through Write, which trims the list, appends and then echoes.
 * Warnings and errors share one echo switch; plain info has its own.
 */
#include "engine/Debug.h"

#include <cstdio>

namespace engine {
namespace {
constexpr size_t kMaxCaptured = 10000;
std::vector<LogEntry>& Capture() {
  // Created on first use, so logging works even while other static objects are still being
  // constructed.
  static std::vector<LogEntry> entries;
  return entries;
}
bool echoInfo = false;
bool echoProblems = true;
}  // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

const std::vector<LogEntry>& Debug::Captured() { return Capture(); }
void Debug::ClearCapture() { Capture().clear(); }

bool Debug::Contains(std::string_view text) {
  for (const LogEntry& e : Capture())
    if (e.text.find(text) != std::string::npos) return true;
  return false;
}

void Debug::SetEcho(bool info, bool problems) {
  echoInfo = info;
  echoProblems = problems;
}

void Debug::Write(LogLevel level, std::string_view text) {
  auto& entries = Capture();
  // Dropping half at once keeps the costly shift rare: at 10000 entries the oldest 5000 go, and
  // the new one makes 5001.
  if (entries.size() >= kMaxCaptured) entries.erase(entries.begin(), entries.begin() + kMaxCaptured / 2);
  entries.push_back({level, std::string(text)});
  bool echo = level == LogLevel::Info ? echoInfo : echoProblems;
  if (echo) {
    const char* tag = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
  }
}

}  // namespace engine
