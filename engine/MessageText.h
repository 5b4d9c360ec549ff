#pragma once
// Values from files and flags as a message line shows them. A value may be a 50 MB string
// or hold a newline: quoted in a message it is cut to about 80 characters with "…", and its
// control characters (and bytes that are not UTF-8) become '?', so every message stays one
// short line.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class MessageText {
 public:
  static constexpr std::size_t kMaxChars = 80;

  // The text, made printable and cut at a character boundary to kMaxChars characters.
  static std::string Cut(std::string_view text);
  // A JSON value as it is written, cut the same way.
  static std::string Dump(const nlohmann::json& value);
};

}  // namespace engine
