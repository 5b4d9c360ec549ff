#pragma once
// The questions and notices the windows put into the message box. English only until the
// text tables carry them in every language.
#include <string>

namespace window_phrases {

inline std::string Overwrite(const std::string& name) {
  return "The file " + name + " exists Are you sure you want to overwrite it";
}
inline std::string SaveDelete(const std::string& name) { return "Are you sure you want to delete " + name + "?"; }
inline std::string Restart() { return "Restart"; }
inline std::string Exit() { return "Exit"; }
inline std::string LoadFailed(const std::string& name) { return "The saved game " + name + " cannot be read"; }

}  // namespace window_phrases

namespace window_phrases {

inline std::string SaveFailed(const std::string& name) { return "The game cannot be saved as " + name; }

}  // namespace window_phrases
