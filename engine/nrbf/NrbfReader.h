#pragma once
// Reads an MS-NRBF stream into an object graph, treating every byte as hostile. Only the
// classes of the given schema can come out; a record naming any other class is refused. Any
// library name and any valid record order (forward references, inline records) is accepted.
// Every length is checked against the bytes left before anything is allocated, and depth,
// object count, string size and the total number of values are bounded. References must
// point at objects of the declared kind, and cycles are refused.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/nrbf/NrbfSchema.h"
#include "engine/nrbf/NrbfValue.h"

namespace engine::nrbf {

struct ReadLimits {
  std::size_t maxBytes = 64u << 20;     // the whole stream
  std::size_t maxDepth = 32;            // records inside records, and references from the root
  std::size_t maxObjects = 1u << 18;    // strings, class instances and arrays
  std::size_t maxStringBytes = 1u << 20;
  std::size_t maxValues = 1u << 20;     // array slots and member values, all objects together
  std::size_t maxMembers = 256;         // per class
  // A string that is not UTF-8 refuses the whole stream; when false it is kept as it is, for
  // a caller that judges each string on its own (a list of names keeps the good ones).
  bool requireUtf8 = true;
};

class NrbfReader {
 public:
  // The root object, or null with a message in error saying what is wrong and where.
  static ObjectPtr Read(std::span<const std::uint8_t> bytes, const NrbfSchema& schema, std::string& error,
                       const ReadLimits& limits = {});
};

}  // namespace engine::nrbf
