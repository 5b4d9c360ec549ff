#pragma once
// The program's flags. Parse() refuses a bad or unknown flag with a one-line message.
#include <optional>
#include <string>

#include <vector>

#include "game/ScenarioFile.h"
#include "engine/InputScript.h"

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool world = false;        // enter a new (or loaded) game directly, without the lobby
  bool fullscreen = false;
  bool gallery = false;      // page through the art instead of playing
  bool stats = false;        // print the frame figures once a second (window runs)
  bool stateHash = false;    // add the hash of the whole game state to the headless summary
  int frames = -1;           // -1: until quit
  float dt = -1;             // fixed frame time; -1: measured
  int speed = 0;             // steps of dt per drawn frame (1 to 3); 0: not given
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
  std::string autoplay;      // the strategy the autoplayer plays, by name or file
  std::string record;        // write every input event of the run here
  bool progress = false;     // a line of figures on stderr each game minute (soak runs)
  float replaySpeed = 1;     // a recording replayed in a window, this many times as fast
  int windowWidth = 1280;    // the window's size, and the screen a headless run lays out for
  int windowHeight = 720;

  // Nothing, with the message in error, when an argument is wrong.
  static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);
  static const char* Usage();
  // Whether the flags make sense together and their values are ones the game knows.
  bool Check(std::string& error) const;

  // What the files named by the flags hold, read before a run starts.
  struct Files {
    std::optional<engine::InputScript> input;                  // --input
    std::optional<std::vector<ScenarioFile::Entry>> scenario;  // --scenario
  };
  // Reads --input and --scenario and checks that the save of --load can be read. False,
  // with a one-line message naming the file and what is wrong printed, when one cannot.
  bool ReadFiles(Files& files) const;
};
