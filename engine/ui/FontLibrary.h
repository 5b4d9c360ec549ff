#pragma once
// The fonts texts may name, read from the "Fonts" description in the "gui" pack: each name
// ("Latin", "CJK", "Korean") is a font file of that pack and a face within it, and the
// description gives the order in which fonts stand in for a character a font lacks.
#include <string>
#include <vector>

namespace engine {

struct FontFace {
  std::string name;
  std::string pack;  // where the font file is
  std::string file;  // its asset name
  int faceIndex = 0; // the face within a font collection
};

class FontLibrary {
 public:
  // The face of a font name (empty: the default font); nothing when unknown or when the
  // description cannot be read (logged once).
  static const FontFace* Find(const std::string& name);
  static const std::string& DefaultFont();
  // Font names tried, in order, for characters the chosen font does not have.
  static const std::vector<std::string>& Fallbacks();

  // Reads a description (the "Fonts" JSON text); false with the reason logged.
  static bool Load(const std::string& json, const std::string& pack);
  // Forgets the description (tests); the next Find reads it from the pack again.
  static void Reset();
};

}  // namespace engine
