#pragma once
// Font measurements that make text layouts easy to check by hand: every character is one
// pixel size wide (wide scripts two), lines are two pixel sizes apart.
#include "engine/ui/FontMetrics.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8Text.h"

class FixedMetrics : public engine::FontMetrics {
 public:
  float TextWidth(const std::string&, int px, engine::FontStyle, std::string_view s) override {
    float w = 0;
    for (size_t i = 0; i < s.size();) {
      size_t len = 0;
      char32_t cp = engine::utf8::Decode(s, i, len);
      i += len ? len : 1;
      w += static_cast<float>(px) * (engine::TextLayout::IsWideBreakable(cp) ? 2 : 1);
    }
    return w;
  }
  float LineHeight(const std::string&, int px) override { return 2.0f * static_cast<float>(px); }
  float Ascent(const std::string&, int px) override { return 1.6f * static_cast<float>(px); }
};

// Installs FixedMetrics for the life of the object.
struct UseFixedMetrics {
  FixedMetrics metrics;
  UseFixedMetrics() { engine::FontMetrics::Install(&metrics); }
  ~UseFixedMetrics() { engine::FontMetrics::Install(nullptr); }
};
