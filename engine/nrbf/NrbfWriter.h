#pragma once
// Writes an object graph as MS-NRBF, laid out byte for byte as the .NET binary formatter lays
// it out: one id counter from 1 (the root), objects breadth-first in order of first
// reference, the full class record for the first object of a class and a short record for
// the rest, strings in place and referred to by id when the same instance comes again, runs
// of nulls in arrays collapsed, each library record just before the first record naming it.
// As in the formatter, referring again to an instance that is not the one referred to just
// before uses up an id, so ids after such a reference skip one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/nrbf/NrbfValue.h"

namespace engine::nrbf {

class NrbfWriter {
 public:
  // The stream for the graph under root. Nothing (and a message in error) when a value does
  // not match the type its class declares or a string is not valid UTF-8.
  static std::optional<std::vector<std::uint8_t>> Write(const ObjectPtr& root, std::string& error);
};

}  // namespace engine::nrbf
