/*
 * Turns member pointers into type-erased setters and remappers, so that code knowing only a type
 * name and a field name can fill a component. Register creates the entry and returns a builder,
 * whose Base and Field calls append to that entry's field list. Field picks the conversion from
 * the member's C++ type at compile time: ReadAny handles references, enums and lists itself and
 * leaves plain values to the Read overloads. Base copies what is registered at that moment, so
 * base types must be registered before the types that build on them.
 */
#pragma once
// Maps the type names used in templates to component classes and their fields, so that packs
// can describe object trees with typed component fields. The packer refuses a template that
// names an unknown type or field; the loader fills components from the same descriptions.
//
//   registry.Register<Wall>("Wall").Base("GameActor").Field("blockRange", &Wall::blockRange);
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/CloneMap.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

// Resolves a reference written in a template ({"ref": "Child/Path", "component": "Type"})
// to an object or component of the tree being built.
struct RefResolver {
  // Either function may be left empty; a reference that needs it then fails to resolve, though a
  // JSON null is still accepted.
  std::function<GameObject*(const nlohmann::json&)> object;
  std::function<Component*(const nlohmann::json&)> component;
};

struct FieldInfo {
  std::string name;
  std::string kind;  // for messages: "int", "float", "object reference", ...
  // Sets the field from template data; false with a reason when the value does not fit.
  std::function<bool(Component&, const nlohmann::json&, const RefResolver&, std::string& why)> set;
  // Callers test this before calling it, since only fields that can hold references get one.
  std::function<void(Component&, const CloneMap&)> remap;  // empty for plain values
};

struct ComponentType {
  std::string name;
  // Makes a default-constructed component, so fields that the template does not mention keep their
  // class defaults.
  std::function<std::unique_ptr<Component>()> make;
  std::vector<FieldInfo> fields;
  const FieldInfo* FindField(const std::string& field) const;
};

class ComponentRegistry;

template <typename T>
class ComponentTypeBuilder {
 public:
  // Holds references into the registry, so a builder is meant for the chained calls right after
  // Register.
  ComponentTypeBuilder(ComponentRegistry& registry, ComponentType& type) : registry(registry), type(type) {}
  // Takes over every field of an already registered base type.
  ComponentTypeBuilder& Base(const std::string& baseName);
  template <typename M, typename C>
  ComponentTypeBuilder& Field(const std::string& name, M C::*member);

 private:
  ComponentRegistry& registry;
  ComponentType& type;
};

class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  template <typename T>
  ComponentTypeBuilder<T> Register(const std::string& name) {
    static_assert(std::is_base_of_v<Component, T>);
    // Registering a name again reuses its entry and clears the old fields, so the last
    // registration wins. The reference stays valid while further types are added, because map
    // entries do not move.
    ComponentType& type = types[name];
    type.name = name;
    type.fields.clear();
    type.make = [] { return std::make_unique<T>(); };
    return ComponentTypeBuilder<T>(*this, type);
  }

  const ComponentType* Find(const std::string& name) const;
  // A new component of the named type with its type name set, or nothing.
  std::unique_ptr<Component> Create(const std::string& name) const;
  // Does nothing for a component without a type name or with a name that is not registered.
  void RemapFields(Component& c, const CloneMap& map) const;
  std::vector<std::string> TypeNames() const;

 private:
  std::map<std::string, ComponentType> types;
};

// ------------------------------------------------------------------ field conversion

namespace fields {

bool Read(const nlohmann::json& j, bool& out, std::string& why);
bool Read(const nlohmann::json& j, int& out, std::string& why);
bool Read(const nlohmann::json& j, float& out, std::string& why);
bool Read(const nlohmann::json& j, std::string& out, std::string& why);
bool Read(const nlohmann::json& j, Vector2& out, std::string& why);
bool Read(const nlohmann::json& j, Vector3& out, std::string& why);
bool Read(const nlohmann::json& j, Quaternion& out, std::string& why);  // Euler degrees
bool Read(const nlohmann::json& j, Color& out, std::string& why);

// True for pointers to Component or a class derived from it. GameObject* and Transform* are tested
// separately because their references are resolved through the object, not through a component
// lookup.
template <typename T>
constexpr bool IsComponentPtr = std::is_pointer_v<T> && std::is_base_of_v<Component, std::remove_pointer_t<T>>;

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {
  using Element = T;
};

template <typename M>
const char* KindName() {
  if constexpr (std::is_same_v<M, bool>) return "bool";
  else if constexpr (std::is_same_v<M, int> || std::is_enum_v<M>) return "int";
  else if constexpr (std::is_same_v<M, float>) return "float";
  else if constexpr (std::is_same_v<M, std::string>) return "string";
  else if constexpr (std::is_same_v<M, GameObject*>) return "object reference";
  else if constexpr (std::is_same_v<M, Transform*>) return "transform reference";
  else if constexpr (IsComponentPtr<M>) return "component reference";
  else if constexpr (IsVector<M>::value) return "list";
  else return "value";
}

// Converts one JSON value to the member's type, calling itself for list elements, so lists of
// references or of lists work too. For references, JSON null is a valid way to say "none" and
// succeeds, while a path that leads nowhere fails with a reason.
template <typename M>
bool ReadAny(const nlohmann::json& j, M& out, const RefResolver& refs, std::string& why) {
  if constexpr (std::is_enum_v<M>) {
    // Enums are written in templates as their whole-number value, not by name.
    int v = 0;
    if (!Read(j, v, why)) return false;
    out = static_cast<M>(v);
    return true;
  } else if constexpr (std::is_same_v<M, GameObject*>) {
    if (j.is_null()) return out = nullptr, true;
    out = refs.object ? refs.object(j) : nullptr;
    if (!out) why = "no object at " + j.dump();
    return out != nullptr;
  } else if constexpr (std::is_same_v<M, Transform*>) {
    if (j.is_null()) return out = nullptr, true;
    GameObject* o = refs.object ? refs.object(j) : nullptr;
    if (!o) why = "no object at " + j.dump();
    // The path names an object; its transform is what gets stored.
    out = o ? &o->transform() : nullptr;
    return out != nullptr;
  } else if constexpr (IsComponentPtr<M>) {
    if (j.is_null()) return out = nullptr, true;
    Component* c = refs.component ? refs.component(j) : nullptr;
    // The cast checks the resolved component against the field's own type. A BoxCollider found for
    // a Camera* field gives null and is reported like a missing one.
    out = dynamic_cast<M>(c);
    if (!out) why = "no component of the right type at " + j.dump();
    return out != nullptr;
  } else if constexpr (IsVector<M>::value) {
    if (!j.is_array()) return why = "expected a list", false;
    // Builds the list aside and moves it in only when every element has been read, so one bad
    // element leaves the field's old list whole.
    M result;
    result.reserve(j.size());
    for (const auto& item : j) {
      typename IsVector<M>::Element e{};
      if (!ReadAny(item, e, refs, why)) return false;
      result.push_back(std::move(e));
    }
    out = std::move(result);
    return true;
  } else {
    return Read(j, out, why);
  }
}

// Mirrors the reference cases of ReadAny: lists are walked element by element, and plain values
// compile to nothing. A reference kind added to one must also be added to the other and to
// HoldsReferences.
template <typename M>
void RemapAny(M& value, const CloneMap& map) {
  if constexpr (std::is_same_v<M, GameObject*> || std::is_same_v<M, Transform*> || IsComponentPtr<M>) {
    map.Remap(value);
  } else if constexpr (IsVector<M>::value) {
    for (auto& e : value) RemapAny(e, map);
  }
}

// Looks through nested lists at compile time: a std::vector<std::vector<GameObject*>> gives true,
// a std::vector<int> gives false.
template <typename M>
constexpr bool HoldsReferences() {
  if constexpr (std::is_same_v<M, GameObject*> || std::is_same_v<M, Transform*> || IsComponentPtr<M>) return true;
  else if constexpr (IsVector<M>::value) return HoldsReferences<typename IsVector<M>::Element>();
  else return false;
}

}  // namespace fields

template <typename T>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::Base(const std::string& baseName) {
  // An unknown base name adds nothing and raises no error. The fields are copied, so fields added
  // to the base later do not reach this type.
  if (const ComponentType* base = registry.Find(baseName))
    type.fields.insert(type.fields.end(), base->fields.begin(), base->fields.end());
  return *this;
}

template <typename T>
template <typename M, typename C>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::Field(const std::string& name, M C::*member) {
  // C is the class that declares the member, which may be a base of T. Casting to C at run time is
  // what lets a subclass reuse the same setter after Base has copied it.
  static_assert(std::is_base_of_v<C, T>, "the field must belong to the type or one of its bases");
  FieldInfo info;
  info.name = name;
  info.kind = fields::KindName<M>();
  info.set = [member](Component& c, const nlohmann::json& j, const RefResolver& refs, std::string& why) {
    C* self = dynamic_cast<C*>(&c);
    // If the component is not a C, this returns false without filling in why.
    return self && fields::ReadAny(j, self->*member, refs, why);
  };
  if constexpr (fields::HoldsReferences<M>()) {
    info.remap = [member](Component& c, const CloneMap& map) {
      if (C* self = dynamic_cast<C*>(&c)) fields::RemapAny(self->*member, map);
    };
  }
  // Replaces in place, so a name stays unique and keeps its position. If the base has fields a and
  // b and the subclass gives b again, the list is still a, b, with the subclass's b.
  for (auto& f : type.fields)
    if (f.name == name) return f = std::move(info), *this;  // a subclass redefines it
  type.fields.push_back(std::move(info));
  return *this;
}

}  // namespace engine
