#pragma once
// The texts of the player's time controls (pause, speed, the next wave, autosaves, the
// lobby's Continue), from their table PlayControls.json, in the current language.
#include <array>
#include <string>
#include <string_view>

class LocalizeText;

// Every entry of the table, and nothing else.
inline constexpr std::array<std::string_view, 7> kPlayControlKeys = {
    "Paused", "NextWave", "NoBreak", "Slowed", "Autosaved", "Continue", "AutosaveName"};

class PlayTexts {
 public:
  // The entry's text in the current language (empty for an unknown entry).
  static std::string Text(std::string_view key);
  // A phrase entry with value where its "{0}" stands.
  static std::string Phrase(std::string_view key, const std::string& value);
  // Gives a bound text the entry's fifteen strings, so that it follows every language change.
  static void Bind(LocalizeText* text, std::string_view key);
};
