#pragma once
// The program's flags. Parse() refuses a bad or unknown flag with a one-line message.
#include <optional>
#include <string>

#include "engine/InputScript.h"

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool world = false;        // enter a new (or loaded) game directly, without the lobby
  bool fullscreen = false;
  bool gallery = false;      // page through the art instead of playing
  bool stats = false;        // print the frame figures once a second (window runs)
  int frames = -1;           // -1: until quit
  float dt = -1;             // fixed frame time; -1: measured
  unsigned long long seed = 0;
  bool seedSet = false;
  std::string dataDir;       // where saves live
  std::string platform;      // "Linux" unless given
  std::string scenario;      // JSON list of actors to place first
  std::string save;          // save the running game under this name at the end
  std::string load;          // start from this save
  std::string dumpSave;      // print a save, list or language file and exit
  std::string renderer;      // "software" forces SDL's software renderer
  std::string screenshot;    // write the last frame as PNG
  std::string inputScript;   // scripted input for headless runs

  // Nothing, with the message in error, when an argument is wrong.
  static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);
  static const char* Usage();

  // The scripted input of --input in `script` (nothing when the flag is not given). False,
  // with the message printed, when the file cannot be read.
  bool ReadInputScript(std::optional<engine::InputScript>& script) const;
};
