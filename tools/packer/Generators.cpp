/*
 * Holds the program-wide table of asset generators and fills it by name. RegisterGenerators must
 * run before lookups, since Find gives null for a name that is not registered. The "file"
 * generator defined here adds a file's bytes to the pack and reports a missing file through
 * pack.errors.
 */
#include "tools/packer/Generators.h"

#include <filesystem>

#include "engine/FileBytes.h"

#include "tools/packer/EffectArtGenerator.h"
#include "tools/packer/GuiArtGenerator.h"
#include "tools/packer/IconArtGenerator.h"
#include "tools/packer/MusicGenerator.h"
#include "tools/packer/NoticeSoundGenerator.h"
#include "tools/packer/PresentationGenerators.h"

namespace packer {

Generators& Generators::Instance() {
  // Built on the first call and shared by all callers afterwards.
  static Generators g;
  return g;
}

namespace {

// {"generator": "file", "name": "Noto", "kind": "font", "paths": ["/usr/share/...", ...]}
// copies the first file that exists, so a font can come from whichever package has it.
void CopyFile(const nlohmann::json& params, PackContext& pack) {
  std::string name = params.value("name", std::string());
  std::string kind = params.value("kind", std::string("blob"));
  // An unknown kind is packed as a blob, without an error.
  engine::pack::EntryKind entryKind = kind == "font"    ? engine::pack::EntryKind::Font
                                      : kind == "sound" ? engine::pack::EntryKind::Sound
                                                        : engine::pack::EntryKind::Blob;
  for (const auto& p : params.value("paths", nlohmann::json::array())) {
    std::filesystem::path path = p.get<std::string>();
    // With a font folder set, only the file name of the listed path counts. If the folder lacks
    // it, the generator stops with an error rather than trying the next path.
    if (entryKind == engine::pack::EntryKind::Font && !pack.fontFolder.empty()) {
      std::filesystem::path cut = pack.fontFolder / path.filename();
      if (!std::filesystem::is_regular_file(cut)) {
        pack.errors.push_back("generator \"file\": --fonts " + pack.fontFolder.string() + " has no " + path.filename().string());
        return;
      }
      path = cut;
    }
    auto bytes = engine::ReadFileBytes(path);
    if (!bytes) continue;
    pack.Add(name, entryKind, std::move(*bytes));
    return;
  }
  // Also reached when "paths" is absent or empty.
  pack.errors.push_back("generator \"file\": none of the paths for \"" + name + "\" exists");
}

}  // namespace

// Registering a name again replaces its earlier entry.
void RegisterGenerators() {
  Generators& g = Generators::Instance();
  g.Register("file", CopyFile);
  RegisterPresentationGenerators(g);
  g.Register("guiArt", GuiArtGenerator::Generate);
  g.Register("iconArt", IconArtGenerator::Generate);
  g.Register("effectArt", EffectArtGenerator::Generate);
  g.Register("music", MusicGenerator::Generate);
  g.Register("noticeSounds", NoticeSoundGenerator::Generate);
}

}  // namespace packer
