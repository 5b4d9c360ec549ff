/*
 * Holds the table of component types by name, makes components from it and converts JSON values
 * into their fields. Create stamps each new component with its type name, and RemapFields later
 * uses that name to find the fields whose references must move to a copy. The Read functions
 * report a misfit by returning false with a reason, and leave the output as it was.
 */
#include "engine/ComponentRegistry.h"

namespace engine {

const FieldInfo* ComponentType::FindField(const std::string& field) const {
  for (const FieldInfo& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

const ComponentType* ComponentRegistry::Find(const std::string& name) const {
  auto it = types.find(name);
  return it == types.end() ? nullptr : &it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) const {
  auto it = types.find(name);
  if (it == types.end()) return nullptr;
  std::unique_ptr<Component> c = it->second.make();
  // Points at the name inside the map entry instead of copying it. Map entries do not move when
  // others are added, so the pointer stays good as long as the entry is there.
  c->typeName = &it->second.name;
  return c;
}

void ComponentRegistry::RemapFields(Component& c, const CloneMap& map) const {
  // A component made directly in code has no type name, so its references are left alone here.
  if (!c.typeName) return;
  const ComponentType* type = Find(*c.typeName);
  if (!type) return;
  for (const FieldInfo& f : type->fields)
    if (f.remap) f.remap(c, map);
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
  std::vector<std::string> names;
  for (auto& [name, type] : types) names.push_back(name);
  return names;
}

namespace fields {

bool Read(const nlohmann::json& j, bool& out, std::string& why) {
  // The comma expression stores the reason and then returns false.
  if (!j.is_boolean()) return why = "expected true or false", false;
  out = j.get<bool>();
  return true;
}

bool Read(const nlohmann::json& j, int& out, std::string& why) {
  if (!j.is_number_integer()) return why = "expected a whole number", false;
  out = j.get<int>();
  return true;
}

bool Read(const nlohmann::json& j, float& out, std::string& why) {
  if (!j.is_number()) return why = "expected a number", false;
  out = j.get<float>();
  return true;
}

bool Read(const nlohmann::json& j, std::string& out, std::string& why) {
  if (!j.is_string()) return why = "expected a text", false;
  out = j.get<std::string>();
  return true;
}

namespace {
// Checks the length before writing anything, so out needs room for maxCount floats. Entries past
// the end of a shorter list keep what the caller put there.
bool ReadFloats(const nlohmann::json& j, float* out, size_t minCount, size_t maxCount, std::string& why) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
    why = "expected a list of " + std::to_string(minCount) +
          (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers";
    return false;
  }
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return why = "expected numbers", false;
    out[i] = j[i].get<float>();
  }
  return true;
}
}  // namespace

bool Read(const nlohmann::json& j, Vector2& out, std::string& why) {
  float v[2];
  if (!ReadFloats(j, v, 2, 2, why)) return false;
  out = {v[0], v[1]};
  return true;
}

bool Read(const nlohmann::json& j, Vector3& out, std::string& why) {
  float v[3];
  if (!ReadFloats(j, v, 3, 3, why)) return false;
  out = {v[0], v[1], v[2]};
  return true;
}

bool Read(const nlohmann::json& j, Quaternion& out, std::string& why) {
  // Templates give a rotation as three Euler angles, not as four quaternion parts.
  Vector3 e;
  if (!Read(j, e, why)) return false;
  out = Quaternion::Euler(e);
  return true;
}

bool Read(const nlohmann::json& j, Color& out, std::string& why) {
  // Alpha starts at 1, so a list of three such as [0.5, 0, 0] becomes an opaque colour with alpha
  // 1.
  float v[4] = {1, 1, 1, 1};
  if (!ReadFloats(j, v, 3, 4, why)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

}  // namespace fields
}  // namespace engine
