/*
 * Keeps class layouts under names stripped of assembly parts, so a class is found whatever
 * assembly text its layout name carried. Add checks and strips every name before it touches the
 * map, and Find expects a name already stripped.
 */
#include "engine/nrbf/NrbfSchema.h"

#include "engine/nrbf/DotNetTypes.h"

namespace engine::nrbf {

bool NrbfSchema::Add(LayoutPtr layout) {
  if (!layout) return false;
  Entry entry;
  auto name = DotNetTypes::StripAssemblies(layout->name);
  if (!name) return false;
  entry.name = *name;
  for (const MemberInfo& m : layout->members) {
    std::string memberClass;
    if (m.type.kind == BinaryType::Class || m.type.kind == BinaryType::SystemClass) {
      auto stripped = DotNetTypes::StripAssemblies(m.type.className);
      if (!stripped) return false;
      memberClass = *stripped;
    }
    // Members of other kinds get an empty string, which keeps this list index for index with
    // layout->members.
    entry.memberClass.push_back(std::move(memberClass));
  }
  entry.layout = std::move(layout);
  std::string key = entry.name;
  // Adding a second layout with the same stripped name replaces the first.
  entries.insert_or_assign(std::move(key), std::move(entry));
  return true;
}

const NrbfSchema::Entry* NrbfSchema::Find(std::string_view name) const {
  auto it = entries.find(std::string(name));
  return it == entries.end() ? nullptr : &it->second;
}

}  // namespace engine::nrbf
