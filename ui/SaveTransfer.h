#pragma once
// The load window's export and import: a listed save handed to the player as a file (a
// download in the browser, a file chosen in the desktop's dialog), and a file brought in
// checked like any save before it joins the list. Every outcome is told in a message box.
#include <functional>
#include <string>

class SaveTransfer {
 public:
  static void Export(const std::string& name);
  // `imported` runs with the name the game was listed under.
  static void Import(std::function<void(const std::string& name)> imported);
  // The save name of a chosen file: its name without a ".QSD" ending (any letter case).
  static std::string NameOfFile(const std::string& fileName);
};
