#pragma once
// JSON and CBOR read with a bound on nesting. Building and printing a document recurse once
// per level, so a file nested 50,000 deep would overflow the stack; every reader of a file,
// a pack entry or a setting parses through here and refuses such a document with a reason.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonRead {
 public:
  // Deeper than any file of the game needs; shallow enough for every stack it runs on.
  static constexpr std::size_t kMaxDepth = 256;
  // The largest JSON file read (settings, scenarios, input scripts).
  static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

  // The document, or nothing with the reason: "not valid JSON" (with where the parser
  // stopped) or "nested deeper than 256 levels".
  static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error);
  static std::optional<nlohmann::json> Parse(std::span<const std::uint8_t> bytes, std::string& error);
  // The same for CBOR (pack entries): "not valid CBOR" or too deep.
  static std::optional<nlohmann::json> ParseCbor(std::span<const std::uint8_t> bytes, std::string& error);
  // A regular file of at most maxBytes, parsed; the reason (the file layer's or the parser's)
  // names no path: the caller names the file.
  static std::optional<nlohmann::json> ReadFile(const std::filesystem::path& path, std::size_t maxBytes,
                                                std::string& error);
};

}  // namespace engine
