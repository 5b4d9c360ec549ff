/*
 * Colours a price by whether it can be paid and, in colour-blind mode, puts on or takes off a
 * slanted, outlined look. The look a text had before is kept in a shared map, so an entry there
 * means the cue is on.
 */
#include "ui/PriceColour.h"

#include <map>

#include "base/GameSettings.h"
#include "engine/ui/Text.h"

namespace {

const engine::Color kAffordable{1, 1, 1, 1};
const engine::Color kTooDear{1, 0, 0, 1};

struct Look {
  engine::FontStyle style;
  int outlineWidth;
  engine::Color outlineColor;
};

// The template's look of each price that wears the cue now, to give it back.
std::map<const engine::Text*, Look>& Cued() {
  static std::map<const engine::Text*, Look> cued;
  return cued;
}

engine::FontStyle Slanted(engine::FontStyle s) {
  return s == engine::FontStyle::Bold || s == engine::FontStyle::BoldAndItalic ? engine::FontStyle::BoldAndItalic
                                                                               : engine::FontStyle::Italic;
}

}  // namespace

void PriceColour::Paint(engine::Text* price, bool affordable) {
  if (!price) return;
  price->color = affordable ? kAffordable : kTooDear;
  bool cue = !affordable && GameSettings::Current().ColourBlind();
  auto& cued = Cued();
  auto it = cued.find(price);
  // Only the first paint with the cue saves the look; saving again on a repeat would store the cue
  // itself as the look to restore.
  if (cue && it == cued.end()) {
    cued[price] = {price->fontStyle, price->outlineWidth, price->outlineColor};
    price->fontStyle = Slanted(price->fontStyle);
    price->outlineWidth = 3;
    price->outlineColor = {0, 0, 0, 1};
  } else if (!cue && it != cued.end()) {
    // Also reached when the colour-blind setting is off by now while the price is still too dear.
    price->fontStyle = it->second.style;
    price->outlineWidth = it->second.outlineWidth;
    price->outlineColor = it->second.outlineColor;
    cued.erase(it);
  }
}
