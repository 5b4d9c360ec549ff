/*
 * Turns font names into font files by parsing one JSON description into a table shared by the
 * whole program. Find and Fallbacks first read that description from its pack when none is loaded;
 * Load can also be given the text directly. Lookups ignore ASCII case. A new description replaces
 * the table whole or not at all.
 */
#include "engine/ui/FontLibrary.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/AssetPacks.h"
#include "engine/Debug.h"
#include "engine/JsonRead.h"
#include "engine/Names.h"

namespace engine {

namespace {

constexpr const char* kPack = "gui";
constexpr const char* kDescription = "Fonts";

struct Library {
  bool loaded = false;
  bool failed = false;
  std::map<std::string, FontFace> faces;  // by lower-case name
  std::string defaultFont = "Latin";
  std::vector<std::string> fallbacks;
};

Library& L() {
  static Library lib;
  return lib;
}

// A failure is remembered, so the pack is not tried again until Reset or a successful Load clears
// the flag. A loader that is not ready sets neither flag, and the next lookup tries again.
void LoadFromPack() {
  Library& lib = L();
  if (lib.loaded || lib.failed) return;
  if (!AssetPacks::IsInitialized()) return;  // asked again once the loader is ready
  if (!AssetPacks::LoadPackNow(kPack) || !AssetPacks::LoadBytes(kPack, kDescription)) {
    lib.failed = true;
    Debug::LogError(std::string("FontLibrary: no font description \"") + kDescription + "\" in pack \"" + kPack + "\"");
    return;
  }
  const std::vector<std::uint8_t>& bytes = *AssetPacks::LoadBytes(kPack, kDescription);
  if (!FontLibrary::Load(std::string(bytes.begin(), bytes.end()), kPack)) lib.failed = true;
}

}  // namespace

bool FontLibrary::Load(const std::string& json, const std::string& pack) {
  // Built aside and moved in at the end, so a description that fails halfway leaves the present
  // table as it was.
  Library fresh;
  std::string why;
  nlohmann::json j = JsonRead::Parse(std::string_view(json), why).value_or(nlohmann::json());
  if (!j.is_object() || !j.contains("fonts") || !j["fonts"].is_object()) {
    Debug::LogError("FontLibrary: the font description is not a JSON object with \"fonts\"");
    return false;
  }
  for (auto& [name, f] : j["fonts"].items()) {
    if (!f.is_object() || !f.contains("file") || !f["file"].is_string()) {
      Debug::LogError("FontLibrary: font \"" + name + "\" names no file");
      return false;
    }
    FontFace face{name, f.value("pack", pack), f["file"].get<std::string>(), f.value("face", 0)};
    // Names that differ only in case share a key, and the later one replaces the earlier.
    fresh.faces[ToLowerAscii(name)] = std::move(face);
  }
  if (j.contains("default") && j["default"].is_string()) fresh.defaultFont = j["default"].get<std::string>();
  if (j.contains("fallback") && j["fallback"].is_array())
    for (auto& n : j["fallback"])
      if (n.is_string()) fresh.fallbacks.push_back(n.get<std::string>());
  fresh.loaded = true;
  L() = std::move(fresh);
  return true;
}

// The pointer refers into the table, so it dangles after Reset or a successful Load.
const FontFace* FontLibrary::Find(const std::string& name) {
  LoadFromPack();
  Library& lib = L();
  auto it = lib.faces.find(ToLowerAscii(name.empty() ? lib.defaultFont : name));
  return it == lib.faces.end() ? nullptr : &it->second;
}

const std::string& FontLibrary::DefaultFont() { return L().defaultFont; }

const std::vector<std::string>& FontLibrary::Fallbacks() {
  LoadFromPack();
  return L().fallbacks;
}

void FontLibrary::Reset() { L() = Library{}; }

}  // namespace engine
