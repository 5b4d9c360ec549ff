#include "presentation/SpriteSeries.h"

#include "engine/AssetPacks.h"
#include "engine/Debug.h"

SpriteSeries::SpriteSeries(std::string packPrefix, std::string sheetPrefix, std::string firstSheet)
    : packPrefix(std::move(packPrefix)), sheetPrefix(std::move(sheetPrefix)), firstSheet(std::move(firstSheet)) {}

bool SpriteSeries::LoadSheet(int n) {
  std::string pack = packPrefix + std::to_string(n);
  std::string name = n == 1 && !firstSheet.empty() ? firstSheet : sheetPrefix + std::to_string(n);
  // World loading has loaded the packs already; loading again costs nothing then.
  engine::AssetPacks::LoadPackNow(pack);
  sheet = engine::AssetPacks::LoadSpriteSheet(pack, name);
  number = n;
  position = 0;
  if (!sheet) {
    engine::Debug::LogError("SpriteManager: sprite sheet \"" + name + "\" of pack \"" + pack + "\" is missing after " +
                            std::to_string(read) + " sprites");
    ranOut = true;
  }
  return sheet != nullptr;
}

const engine::Sprite* SpriteSeries::Next() {
  if (ranOut) return nullptr;
  // An empty sheet is passed over; the series ends at the first missing one.
  while (!sheet || position >= sheet->size())
    if (!LoadSheet(number + 1)) return nullptr;
  ++read;
  return &(*sheet)[position++];
}
