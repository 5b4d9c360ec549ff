/*
 * Parses JSON and CBOR into documents while counting how deep they nest. Each reader ends in Run,
 * which drives the library's event parser with a BoundedBuilder; that passes the events on to the
 * library's document builder, or stops the parse by returning false. A parse failure comes back as
 * an empty optional with the reason in error, not as an exception.
 */
#include "engine/JsonRead.h"

#include "engine/FileBytes.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The library's own document builder, stopped at the first level past the bound.
class BoundedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  explicit BoundedBuilder(Json& root) : json_sax_dom_parser(root, false) {}

  // These hide base functions that are not virtual, which works because sax_parse is a template on
  // the handler's type. Enter comes first, so a level past the bound is never built.
  bool start_object(std::size_t n) { return Enter() && json_sax_dom_parser::start_object(n); }
  bool end_object() { return Leave() && json_sax_dom_parser::end_object(); }
  bool start_array(std::size_t n) { return Enter() && json_sax_dom_parser::start_array(n); }
  bool end_array() { return Leave() && json_sax_dom_parser::end_array(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
    failedAt = position;
    failed = true;
    return false;
  }

  bool tooDeep = false;
  bool failed = false;
  std::size_t failedAt = 0;

 private:
  bool Enter() {
    // Open objects and arrays count together: 256 nested arrays pass, and the start of the 257th
    // stops the parse.
    if (++depth <= JsonRead::kMaxDepth) return true;
    tooDeep = true;
    return false;
  }
  bool Leave() {
    --depth;
    return true;
  }
  std::size_t depth = 0;
};

template <typename Input>
std::optional<Json> Run(Input&& input, nlohmann::detail::input_format_t format, const char* what, std::string& error) {
  Json root;
  BoundedBuilder builder(root);
  // The final true asks for strict parsing: input left over after the document is an error.
  bool ok = Json::sax_parse(std::forward<Input>(input), &builder, format, true);
  if (ok && !builder.tooDeep && !builder.failed) return root;
  // Asked first, because a stop for depth reports no parse error and would leave failedAt at 0.
  if (builder.tooDeep)
    error = "nested deeper than " + std::to_string(JsonRead::kMaxDepth) + " levels";
  else
    error = std::string("not valid ") + what + " (at byte " + std::to_string(builder.failedAt) + ")";
  return std::nullopt;
}

}  // namespace

std::optional<Json> JsonRead::Parse(std::string_view text, std::string& error) {
  return Run(text, nlohmann::detail::input_format_t::json, "JSON", error);
}

std::optional<Json> JsonRead::Parse(std::span<const std::uint8_t> bytes, std::string& error) {
  return Run(bytes, nlohmann::detail::input_format_t::json, "JSON", error);
}

std::optional<Json> JsonRead::ParseCbor(std::span<const std::uint8_t> bytes, std::string& error) {
  return Run(bytes, nlohmann::detail::input_format_t::cbor, "CBOR", error);
}

std::optional<Json> JsonRead::ReadFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& error) {
  auto bytes = ReadRegularFile(path, maxBytes, error);
  if (!bytes) return std::nullopt;
  // The span only points into bytes, which therefore has to live until the parse is done.
  return Parse(std::span<const std::uint8_t>(*bytes), error);
}

}  // namespace engine
