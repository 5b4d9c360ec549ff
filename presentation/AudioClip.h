#pragma once
// A sound clip as the game names it: the pack that holds it, its name there, and how long it
// plays. The length may be left at 0; it is then read from the clip's WAV header.
#include <string>

struct AudioClip {
  std::string pack = "sounds";
  std::string name;
  float length = 0;  // seconds

  // Seconds the clip plays; 0 (logged) when it is not given and the clip cannot be read.
  float Length() const;
};
