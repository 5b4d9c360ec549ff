#pragma once
// The texts of the wave clock, the banners and the notices, in the current language at the
// moment of the call. Lookups never fail: an unknown entry is empty.
#include <string>
#include <string_view>

class LTNotice {
 public:
  static std::string Text(std::string_view key);
  // The phrase with value where its "{0}" stands.
  static std::string Phrase(std::string_view key, const std::string& value);
};
