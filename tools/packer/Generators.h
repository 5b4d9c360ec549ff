#pragma once
// Generators make assets in code (sprite sheets, sounds, fonts taken from the system) for
// the packs that ask for them in their pack.json.
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/packer/PackContext.h"

namespace packer {

using Generator = std::function<void(const nlohmann::json& params, PackContext& pack)>;

class Generators {
 public:
  static Generators& Instance();
  void Register(const std::string& name, Generator fn) { table[name] = std::move(fn); }
  const Generator* Find(const std::string& name) const {
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Generator> table;
};

// Registers every generator the packer has.
void RegisterGenerators();

}  // namespace packer
