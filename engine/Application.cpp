/*
 * Keeps process-wide platform settings in one state object and answers questions about folders,
 * platform and language from it and from the environment. The three folder getters work out a
 * default on first use and remember it unless a setter came first, so later changes to the
 * environment do not move a remembered folder. Quit raises a flag that the running loop has to
 * poll; it stops nothing by itself.
 */
#include "engine/Application.h"

#include <clocale>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

// Tries the named variable, then the home folder, then the temporary folder. A variable set to an
// empty string counts as unset. With HOME at /home/a and XDG_DATA_HOME unset, the data folder
// becomes /home/a/.local/share/ringhold.
std::filesystem::path XdgFolder(const char* variable, const char* fallbackUnderHome) {
  if (const char* value = std::getenv(variable); value && *value) return std::filesystem::path(value) / "ringhold";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / fallbackUnderHome / "ringhold";
  return std::filesystem::temp_directory_path() / "ringhold";
}

struct AppState {
  std::filesystem::path persistent;
  std::filesystem::path data;
  std::filesystem::path config;
  std::string platform = "Linux";
  bool touchScreen = false;
  int targetFrameRate = -1;
  bool quit = false;
};

// The state is built on the first call, so it is ready even for code that runs during static
// initialisation.
AppState& State() {
  static AppState state;
  return state;
}

}  // namespace

std::filesystem::path Application::PersistentDataPath() {
  auto& s = State();
  if (s.persistent.empty()) s.persistent = XdgFolder("XDG_DATA_HOME", ".local/share");
  return s.persistent;
}
void Application::SetPersistentDataPath(std::filesystem::path path) { State().persistent = std::move(path); }

std::filesystem::path Application::DataPath() {
  auto& s = State();
  // The default is taken from the working directory at the first call; changing directory
  // afterwards has no effect.
  if (s.data.empty()) s.data = std::filesystem::current_path() / "data";
  return s.data;
}
void Application::SetDataPath(std::filesystem::path path) { State().data = std::move(path); }

std::filesystem::path Application::ConfigPath() {
  auto& s = State();
  if (s.config.empty()) s.config = XdgFolder("XDG_CONFIG_HOME", ".config");
  return s.config;
}
void Application::SetConfigPath(std::filesystem::path path) { State().config = std::move(path); }

const std::string& Application::Platform() { return State().platform; }
void Application::SetPlatform(std::string name) { State().platform = std::move(name); }
bool Application::IsPhone() {
  const std::string& p = State().platform;
  // WebGL covers desktop and phone browsers alike, so the touch screen flag decides there.
  return p == "Android" || p == "IPhonePlayer" || (p == "WebGL" && State().touchScreen);
}
void Application::SetTouchScreen(bool on) { State().touchScreen = on; }
std::string Application::PackPlatform() { return State().platform == "WebGL" ? "WebGL" : "Linux"; }

std::string Application::SystemLanguage() {
  // LC_ALL wins over LC_MESSAGES over LANG, as the C library resolves them. Chinese comes
  // back as "ChineseSimplified", "ChineseTraditional" or plain "Chinese" (script unknown).
  std::string locale;
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* v = std::getenv(var); v && *v) {
      locale = v;
      break;
    }
  }
  // Cuts region, encoding and modifier: de_DE.UTF-8 gives de. When none of the marks is found,
  // substr gets npos and keeps the whole text.
  std::string code = locale.substr(0, locale.find_first_of("_.@"));
  std::string region;
  // For zh_TW.UTF-8 the underscore is at 2 and the dot at 5, so two characters are taken: TW. With
  // no dot or at sign the count is huge and substr stops at the end of the text.
  if (auto u = locale.find('_'); u != std::string::npos) region = locale.substr(u + 1, locale.find_first_of(".@", u) - u - 1);
  struct Entry { const char* code; const char* name; };
  static const Entry table[] = {
      {"en", "English"},    {"ko", "Korean"},     {"ja", "Japanese"},  {"de", "German"},
      {"fr", "French"},     {"es", "Spanish"},    {"it", "Italian"},   {"pt", "Portuguese"},
      {"ru", "Russian"},    {"vi", "Vietnamese"}, {"th", "Thai"},      {"id", "Indonesian"},
      {"tr", "Turkish"},    {"ar", "Arabic"},     {"pl", "Polish"},    {"nl", "Dutch"},
      {"ms", "Malay"},
  };
  if (code == "zh") {
    // The script follows from the region (or is named); plain "zh" does not tell.
    if (region == "TW" || region == "HK" || region == "MO" || region == "Hant") return "ChineseTraditional";
    if (region == "CN" || region == "SG" || region == "Hans") return "ChineseSimplified";
    return "Chinese";
  }
  for (const Entry& e : table)
    if (code == e.code) return e.name;
  // Reached for languages outside the table, for an empty locale, and for C or POSIX.
  return "English";
}

int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

void Application::Quit() { State().quit = true; }
bool Application::QuitRequested() { return State().quit; }
void Application::ResetQuit() { State().quit = false; }

}  // namespace engine
