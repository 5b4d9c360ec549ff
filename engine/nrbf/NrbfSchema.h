#pragma once
// The closed set of classes a reader accepts. A file can only ever produce instances of these
// layouts: names in the file are looked up here, never turned into types.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/nrbf/NrbfTypes.h"

namespace engine::nrbf {

class NrbfSchema {
 public:
  struct Entry {
    LayoutPtr layout;
    std::string name;                      // the layout's name without assembly parts
    std::vector<std::string> memberClass;  // per member: its class name without assembly parts
  };

  // False (and nothing added) when a name in the layout is not a well-formed type name.
  bool Add(LayoutPtr layout);

  // By a name without assembly parts (see DotNetTypes::StripAssemblies).
  const Entry* Find(std::string_view name) const;

 private:
  std::unordered_map<std::string, Entry> entries;
};

}  // namespace engine::nrbf
