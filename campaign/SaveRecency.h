#pragma once
// The saved games by when they were written, for the lobby's Continue: every listed save of
// any kind (a player's own or an autosave) whose file is there, newest first.
#include <string>
#include <vector>

class SaveRecency {
 public:
  // Listed saves with a file, the most recently written first (a tie: the later listed).
  static std::vector<std::string> NewestFirst();
  // Whether any listed save has its file (stops at the first).
  static bool AnyThere();
};
