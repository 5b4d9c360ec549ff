#pragma once
// The template sources of every pack folder, and the expansion of "base": a tree (or any
// object in it) may start from a template of its own pack ("S_Zombie") or of another pack
// ("sactors:S_CommandCenter"), whose tree is taken and then overridden.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace packer {

class TemplateSources {
 public:
  struct Source {
    nlohmann::json tree;
    std::string file;  // shown in messages
  };
  using Map = std::map<std::string, Source>;

  explicit TemplateSources(std::filesystem::path root) : root(std::move(root)) {}

  // The templates written in a pack's folder, by name (read once).
  const Map& Of(const std::string& pack, std::vector<std::string>& errors);
  // The node with every "base" in it (at any depth) replaced by the merged tree.
  nlohmann::json Expand(const nlohmann::json& node, const std::string& pack, const std::string& file,
                        std::vector<std::string>& errors);

 private:
  nlohmann::json ExpandDepth(const nlohmann::json& node, const std::string& pack, const std::string& file,
                             std::vector<std::string>& errors, std::vector<std::string>& chain);
  std::filesystem::path root;
  std::map<std::string, Map> packs;
};

}  // namespace packer
