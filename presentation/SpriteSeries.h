#pragma once
// Reads one numbered series of sprite sheets as a single sequence: when the running
// position reaches the end of a sheet, the next sheet of the series (number + 1) is loaded
// and reading goes on from its first sprite.
#include <string>
#include <vector>

#include "engine/Sprite.h"

class SpriteSeries {
 public:
  // Sheet n lives in pack packPrefix + n under the name sheetPrefix + n; the first sheet may
  // be named differently (the soldier series starts with "Soldier1").
  SpriteSeries(std::string packPrefix, std::string sheetPrefix, std::string firstSheet = "");

  // The next sprite, or none once the series has run out (logged once).
  const engine::Sprite* Next();
  int SheetNumber() const { return number; }
  int ReadCount() const { return read; }
  bool RanOut() const { return ranOut; }

 private:
  bool LoadSheet(int n);

  std::string packPrefix;
  std::string sheetPrefix;
  std::string firstSheet;
  const std::vector<engine::Sprite>* sheet = nullptr;
  int number = 0;
  size_t position = 0;
  int read = 0;
  bool ranOut = false;
};
