#pragma once
// The debug log: every subsystem reports missing assets and refused input here instead of
// throwing. Tests read the in-memory capture to check what was reported.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Debug {
 public:
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);

  // In-memory capture, always on; bounded so a long run cannot grow it without end.
  static const std::vector<LogEntry>& Captured();
  static void ClearCapture();
  // True when any captured entry contains the given text.
  static bool Contains(std::string_view text);

  // Echo to stderr (on by default for warnings and errors; tests may silence it).
  static void SetEcho(bool echoInfo, bool echoProblems);

 private:
  static void Write(LogLevel level, std::string_view text);
};

}  // namespace engine
