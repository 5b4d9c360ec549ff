/*
 * Reads a material from JSON and answers tiling queries for the main texture. Read fills a local
 * copy and moves it into out only once each key has passed, so a failed read leaves out as it was
 * and puts the reason in why.
 */
#include "engine/Material.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Names.h"

namespace engine {
namespace {
bool IsMainTex(const std::string& property) { return NamesEqual(property, "_MainTex"); }
}  // namespace

void Material::SetTextureScale(const std::string& property, Vector2 scale) {
  if (IsMainTex(property)) mainTextureScale = scale;
}

Vector2 Material::GetTextureScale(const std::string& property) const {
  return IsMainTex(property) ? mainTextureScale : Vector2{1, 1};
}

bool Read(const nlohmann::json& j, Material& out, std::string& why) {
  if (!j.is_object()) return why = "expected a material object", false;
  Material m;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    // The chain ends in an error, so a misspelt key such as "colour" fails the read. Keys left out
    // keep their defaults.
    bool ok = key == "name"      ? fields::Read(*it, m.name, why)
              : key == "color"   ? fields::Read(*it, m.color, why)
              : key == "texture" ? fields::Read(*it, m.texture, why)
              : key == "tiling"  ? fields::Read(*it, m.mainTextureScale, why)
                                 : (why = "unknown material key \"" + key + "\"", false);
    if (!ok) return false;
  }
  out = std::move(m);
  return true;
}

}  // namespace engine
