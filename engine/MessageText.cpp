#include "engine/MessageText.h"

#include <algorithm>

#include "engine/nrbf/Utf8.h"

namespace engine {
namespace {

// Bytes of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t SequenceLength(unsigned char b) {
  if (b >= 0xF0 && b <= 0xF4) return 4;
  if (b >= 0xE0) return b <= 0xEF ? 3 : 1;
  if (b >= 0xC2) return 2;
  return 1;
}

}  // namespace

std::string MessageText::Cut(std::string_view text) {
  std::string out;
  out.reserve(std::min<std::size_t>(text.size(), kMaxChars * 4) + 3);
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (chars == kMaxChars) return out + "…";
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t len = SequenceLength(b);
    if (b < 0x80) {
      out += (b < 0x20 || b == 0x7f) ? '?' : static_cast<char>(b);
    } else if (len == 2 && b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      out += '?';  // a C1 control character (NEL among them breaks lines too)
    } else if (len > 1 && i + len <= text.size() && nrbf::IsValidUtf8(text.substr(i, len))) {
      out.append(text.substr(i, len));
    } else {
      out += '?';
      len = 1;
    }
    i += len;
    ++chars;
  }
  return out;
}

std::string MessageText::Dump(const nlohmann::json& value) {
  // The bounded readers keep documents shallow, so writing one out cannot overflow the stack.
  return Cut(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace engine
