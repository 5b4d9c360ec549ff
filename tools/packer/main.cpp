// Builds the game's asset packs: packer --source packs/ --out build/data/AssetBundles/Linux
// `packer --icons DIR` draws the program's icon for the desktop instead (DIR/hicolor/...).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game/ComponentTypes.h"
#include "engine/Debug.h"
#include "localization/TextTables.h"
#include "tools/packer/AppIcon.h"
#include "tools/packer/Generators.h"
#include "tools/packer/Packer.h"

int main(int argc, char** argv) {
  packer::PackerOptions options;
  if (argc == 3 && std::strcmp(argv[1], "--icons") == 0) {
    std::string error;
    if (packer::AppIcon::WriteAll(argv[2], error)) return 0;
    std::fprintf(stderr, "packer: --icons: %s\n", error.c_str());
    return 1;
  }
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if ((arg == "--source" || arg == "--out" || arg == "--threads" || arg == "--fonts") && i + 1 < argc) {
      std::string value = argv[++i];
      if (arg == "--source") options.source = value;
      else if (arg == "--out") options.out = value;
      else if (arg == "--fonts") options.fonts = value;
      else options.threads = static_cast<unsigned>(std::stoul(value));
    } else {
      std::fprintf(stderr, "usage: packer --source DIR --out DIR [--threads N] [--fonts DIR] | packer --icons DIR\n");
      return 2;
    }
  }
  if (options.source.empty() || options.out.empty()) {
    std::fprintf(stderr, "usage: packer --source DIR --out DIR [--threads N] [--fonts DIR] | packer --icons DIR\n");
    return 2;
  }
  engine::Debug::SetEcho(false, false);
  RegisterGameComponents();
  packer::RegisterGenerators();
  // The text tables are compiled into the game; one with problems stops the build here.
  const std::vector<std::string> textProblems = TextTables::Check();
  for (const std::string& e : textProblems) std::fprintf(stderr, "packer: text tables: %s\n", e.c_str());
  const bool packed = packer::Packer::Run(options);
  return packed && textProblems.empty() ? 0 : 1;
}
