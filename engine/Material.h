#pragma once
// How a model's surface looks: a colour and a picture, with the tiling of the main picture
// ("_MainTex"), so that a footprint grid shows one cell per tile whatever its size.
// A picture is a sprite named "pack:sheet:sprite", or one of the renderer's own patterns:
// "Grid" (cell outlines), "Ring" (a circle outline), "Disc" (a soft filled circle),
// "Arrow" (an arrow pointing along +y). Empty: plain colour.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"

namespace engine {

struct Material {
  std::string name;
  Color color = Color::white();
  std::string texture;
  Vector2 mainTextureScale{1, 1};

  // Only "_MainTex" is known; other properties are ignored (get gives (1, 1)).
  void SetTextureScale(const std::string& property, Vector2 scale);
  Vector2 GetTextureScale(const std::string& property) const;
};

// Template data: {"name": "Grid", "color": [0, 1, 0, 0.6], "texture": "Grid", "tiling": [2, 2]};
// every key may be left out.
bool Read(const nlohmann::json& j, Material& out, std::string& why);

}  // namespace engine
