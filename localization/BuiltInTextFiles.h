#pragma once
// The text table files of localization/tables, compiled into the game at build time.
#include <span>
#include <string_view>

struct TextTableFile {
  std::string_view name;   // the file's name, "Words.json"
  std::string_view bytes;  // its contents
};

std::span<const TextTableFile> BuiltInTextTableFiles();
