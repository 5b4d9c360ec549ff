#pragma once
// The notices the save and load windows put into the message box when a file fails. English
// only until the word table carries them in every language; the questions come from LTWord.
#include <string>

namespace window_phrases {

inline std::string LoadFailed(const std::string& name) { return "The saved game " + name + " cannot be read"; }
inline std::string SaveFailed(const std::string& name) { return "The game cannot be saved as " + name; }

}  // namespace window_phrases
