#pragma once
// Turns the object trees of templates and scenes (JSON, as written in packs/) into scene
// object templates, through the component registry. The packer uses it to refuse bad trees;
// the loader uses it to build what a pack holds.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"

namespace engine::pack {

class TreeBuilder {
 public:
  // A template tree (outside the scene), or nothing with every problem listed in errors,
  // each naming the object path, the component type and the field.
  static std::unique_ptr<GameObject> Build(const nlohmann::json& tree, std::vector<std::string>& errors);

  // The tree that "base" describes: derived keys win, components merge by type and
  // children by name.
  static nlohmann::json Merge(const nlohmann::json& base, const nlohmann::json& derived);
};

}  // namespace engine::pack
