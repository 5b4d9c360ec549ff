/*
 * Loads the named JSON templates of a pack folder and resolves "base" references in a tree against
 * them. Of reads a folder once and keeps the result in `packs`; Expand starts ExpandDepth, which
 * asks Of for the pack a base names and works through bases and children recursively. Problems are
 * appended to the caller's error list and the work goes on with what is left.
 */
#include "tools/packer/TemplateSources.h"

#include <algorithm>
#include <fstream>

#include "engine/pack/TreeBuilder.h"

namespace packer {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

bool EndsWith(const std::string& s, const std::string& suffix) {
  // The size test must come first, because the subtraction would wrap round for a string shorter
  // than the suffix.
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

const TemplateSources::Map& TemplateSources::Of(const std::string& pack, std::vector<std::string>& errors) {
  auto it = packs.find(pack);
  if (it != packs.end()) return it->second;
  // The entry is made before reading, so a missing folder is remembered as an empty map and a
  // folder's errors are reported once. ExpandDepth holds references into `packs` while further
  // packs are added, so the container must not move its elements on insertion.
  Map& map = packs[pack];
  fs::path folder = root / pack;
  if (!fs::is_directory(folder)) return map;
  std::vector<fs::path> files;
  for (auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) files.push_back(e.path());
  // Directory order is unspecified. Sorting fixes the order of the errors and which of two equal
  // names wins, namely the later one.
  std::sort(files.begin(), files.end());
  auto add = [&](json tree, const std::string& shown) {
    std::string name = tree.is_object() ? tree.value("name", std::string()) : std::string();
    if (name.empty()) {
      errors.push_back(shown + ": a template needs a \"name\"");
      return;
    }
    if (map.count(name)) errors.push_back(shown + ": template \"" + name + "\" is defined twice");
    map[name] = {std::move(tree), shown};
  };
  for (const fs::path& path : files) {
    std::string file = path.filename().string();
    bool single = EndsWith(file, ".template.json");
    bool several = EndsWith(file, ".templates.json");
    if (!single && !several) continue;
    std::string shown = fs::relative(path, root.parent_path()).generic_string();
    std::ifstream in(path);
    // Parsing is told not to throw; bad input comes back as a discarded value, as does a file that
    // can't be opened.
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded()) {
      errors.push_back(shown + ": not valid JSON");
      continue;
    }
    if (single) {
      // A single template may leave out its name: "button.template.json" is then called "button".
      // Entries of a list file have no such fallback.
      if (j.is_object() && !j.contains("name")) j["name"] = file.substr(0, file.size() - std::string(".template.json").size());
      add(std::move(j), shown);
    } else {
      for (const json& t : j.value("templates", json::array())) add(t, shown);
    }
  }
  return map;
}

json TemplateSources::Expand(const json& node, const std::string& pack, const std::string& file,
                             std::vector<std::string>& errors) {
  std::vector<std::string> chain;
  return ExpandDepth(node, pack, file, errors, chain);
}

json TemplateSources::ExpandDepth(const json& node, const std::string& pack, const std::string& file,
                                  std::vector<std::string>& errors, std::vector<std::string>& chain) {
  if (!node.is_object()) return node;
  // Works on a copy, so the stored templates stay as loaded for the next use.
  json out = node;
  if (node.contains("base")) {
    std::string base = node["base"].is_string() ? node["base"].get<std::string>() : "";
    std::string basePack = pack, baseName = base;
    // "shop:button" means template "button" of pack "shop"; without a colon the current pack is
    // searched.
    if (auto colon = base.find(':'); colon != std::string::npos) {
      basePack = base.substr(0, colon);
      baseName = base.substr(colon + 1);
    }
    std::string key = basePack + ":" + baseName;
    const Map& map = Of(basePack, errors);
    auto it = map.find(baseName);
    if (it == map.end()) {
      errors.push_back(file + ": base \"" + base + "\" is not a template of pack \"" + basePack + "\"");
      // Without its base the node is kept and its children are still expanded.
      out.erase("base");
    } else if (std::find(chain.begin(), chain.end(), key) != chain.end() || chain.size() > 32) {
      errors.push_back(file + ": base \"" + base + "\" leads back to itself");
      out.erase("base");
    } else {
      // The chain holds only the templates being expanded right now, so using one template twice
      // side by side is allowed. A template with a child based on itself is caught as well, since
      // its key is still in the chain then.
      chain.push_back(key);
      json baseTree = ExpandDepth(it->second.tree, basePack, it->second.file, errors, chain);
      chain.pop_back();
      // The node's own name wins, then the name of the expanded base, then the name used in the
      // reference.
      std::string name = node.value("name", baseTree.value("name", baseName));
      out = engine::pack::TreeBuilder::Merge(baseTree, node);
      out["name"] = name;
      out["refRoot"] = true;
    }
  }
  if (out.contains("children") && out["children"].is_array()) {
    for (json& child : out["children"]) child = ExpandDepth(child, pack, file, errors, chain);
  }
  return out;
}

}  // namespace packer
