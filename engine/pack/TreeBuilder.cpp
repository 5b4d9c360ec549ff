/*
 * Builds a GameObject tree from JSON in two passes and merges a derived tree over its base.
 * BuildNode first creates the objects and components recursively and queues each component's
 * fields; Build then sets the queued fields, once the whole tree exists, so a reference can point
 * to an object that comes later in the JSON. Problems are added to a shared error list and work
 * goes on where it can, so one run reports many of them. Build does not call Merge: a "base" key
 * is accepted there but has no effect.
 */
#include "engine/pack/TreeBuilder.h"

#include "engine/ComponentRegistry.h"

namespace engine::pack {
namespace {

using nlohmann::json;

// One component's fields, waiting for the second pass. The pointers lead into the caller's JSON
// and the new tree, so both must stay alive and in place until Build has gone through the list.
struct PendingFields {
  Component* component;
  const ComponentType* type;
  const json* fields;
  std::string where;
  GameObject* refRoot;  // references are paths from here
};

// Keys that are absent leave the new object's transform values as they are.
bool ReadTransform(const json& node, GameObject& object, const std::string& where, std::vector<std::string>& errors) {
  std::string why;
  Transform& t = object.transform();
  auto vec = [&](const char* key, Vector3& out) {
    if (node.contains(key) && !fields::Read(node[key], out, why)) errors.push_back(where + ": \"" + key + "\": " + why);
  };
  vec("position", t.localPosition);
  vec("scale", t.localScale);
  if (node.contains("rotation") && !fields::Read(node["rotation"], t.localRotation, why))
    errors.push_back(where + ": \"rotation\": " + why);
  return true;
}

std::unique_ptr<GameObject> BuildNode(const json& node, const std::string& parentPath, GameObject* refRoot,
                                      std::vector<PendingFields>& pending, std::vector<std::string>& errors) {
  if (!node.is_object()) {
    errors.push_back(parentPath + ": an object must be written as {...}");
    return nullptr;
  }
  std::string name = node.value("name", std::string());
  if (!node.contains("name") || !node["name"].is_string()) errors.push_back(parentPath + ": an object needs a \"name\"");
  // The path used in messages: a child "Gun" under the root "Tank" is reported as "Tank/Gun".
  std::string where = parentPath.empty() ? name : parentPath + "/" + name;
  auto object = GameObject::CreateTemplate(name);
  // A subtree taken from a template keeps its own references: they start at its top.
  if (!refRoot || node.value("refRoot", false)) refRoot = object.get();
  if (node.contains("active")) {
    if (node["active"].is_boolean()) object->SetActive(node["active"].get<bool>());
    else errors.push_back(where + ": \"active\" must be true or false");
  }
  if (node.contains("layer")) {
    if (node["layer"].is_number_integer()) object->layer = node["layer"].get<int>();
    else errors.push_back(where + ": \"layer\" must be a whole number");
  }
  ReadTransform(node, *object, where, errors);

  static const char* known[] = {"name",       "active",   "layer", "position", "rotation",
                                "scale",      "components", "children", "base",  "refRoot"};
  for (auto& [key, value] : node.items()) {
    bool ok = false;
    for (const char* k : known) ok = ok || key == k;
    if (!ok) errors.push_back(where + ": unknown key \"" + key + "\"");
  }

  ComponentRegistry& registry = ComponentRegistry::Instance();
  if (node.contains("components")) {
    for (const json& c : node["components"]) {
      std::string type = c.value("type", std::string());
      const ComponentType* info = registry.Find(type);
      // Only this component is skipped; the rest of the node is still checked, and the recorded
      // error makes Build return nothing in the end.
      if (!info) {
        errors.push_back(where + ": unknown component type \"" + type + "\"");
        continue;
      }
      Component* made = object->AddComponent(registry.Create(type));
      if (c.contains("enabled") && c["enabled"].is_boolean()) made->SetEnabled(c["enabled"].get<bool>());
      if (c.contains("fields")) pending.push_back({made, info, &c["fields"], where, refRoot});
    }
  }
  if (node.contains("children")) {
    for (const json& child : node["children"]) {
      // A child that is not an object yields null and is left out, its error already recorded.
      if (auto built = BuildNode(child, where, refRoot, pending, errors)) object->AdoptChild(std::move(built));
    }
  }
  return object;
}

// Null means a malformed reference or a path that leads nowhere; an empty path or "." means the
// root itself.
GameObject* FindPath(GameObject& root, const json& ref) {
  if (!ref.is_object() || !ref.contains("ref") || !ref["ref"].is_string()) return nullptr;
  std::string path = ref["ref"].get<std::string>();
  if (path.empty() || path == ".") return &root;
  Transform* t = root.transform().Find(path);
  return t ? t->gameObject() : nullptr;
}

// Base items keep their places, and each derived item merges into the first item with an equal key
// or goes to the end. With base names A, B and derived names B, C the result is A, merged B, C.
// Items without the key are appended.
json MergeList(const json& base, const json& derived, const char* key) {
  json out = base;
  for (const json& item : derived) {
    bool merged = false;
    if (item.is_object() && item.contains(key)) {
      for (json& existing : out) {
        if (existing.is_object() && existing.value(key, json()) == item[key]) {
          existing = TreeBuilder::Merge(existing, item);
          merged = true;
          break;
        }
      }
    }
    if (!merged) out.push_back(item);
  }
  return out;
}

}  // namespace

// Unless both sides are objects, derived replaces base whole. The "fields" update goes one level
// deep: base {"a": 1, "b": {"x": 1, "y": 2}} with derived {"b": {"x": 5}} gives {"a": 1, "b":
// {"x": 5}}, so y is lost.
json TreeBuilder::Merge(const json& base, const json& derived) {
  if (!base.is_object() || !derived.is_object()) return derived;
  json out = base;
  for (auto& [key, value] : derived.items()) {
    if (key == "components" && out.contains(key) && value.is_array()) out[key] = MergeList(out[key], value, "type");
    else if (key == "children" && out.contains(key) && value.is_array()) out[key] = MergeList(out[key], value, "name");
    else if (key == "fields" && out.contains(key) && value.is_object()) out[key].update(value);
    else out[key] = value;
  }
  out.erase("base");
  return out;
}

std::unique_ptr<GameObject> TreeBuilder::Build(const json& tree, std::vector<std::string>& errors) {
  size_t before = errors.size();
  std::vector<PendingFields> pending;
  std::unique_ptr<GameObject> root = BuildNode(tree, "", nullptr, pending, errors);
  if (!root) return nullptr;
  GameObject* from = root.get();
  RefResolver refs;
  refs.object = [&](const json& ref) { return FindPath(*from, ref); };
  refs.component = [&](const json& ref) -> Component* {
    GameObject* o = FindPath(*from, ref);
    if (!o) return nullptr;
    std::string type = ref.value("component", std::string());
    // Without a "component" name in the reference, the object's first component is taken.
    for (auto& c : o->Components())
      if (type.empty() || c->TypeName() == type) return c.get();
    return nullptr;
  };
  for (PendingFields& p : pending) {
    // Both resolvers capture from by reference, so it must be set before any field of this entry
    // is read.
    from = p.refRoot;
    if (!p.fields->is_object()) {
      errors.push_back(p.where + ": \"" + p.type->name + "\": \"fields\" must be {...}");
      continue;
    }
    for (auto& [name, value] : p.fields->items()) {
      const FieldInfo* field = p.type->FindField(name);
      if (!field) {
        errors.push_back(p.where + ": \"" + p.type->name + "\" has no field \"" + name + "\"");
        continue;
      }
      std::string why;
      if (!field->set(*p.component, value, refs, why))
        errors.push_back(p.where + ": \"" + p.type->name + "." + name + "\" (" + field->kind + "): " + why);
    }
  }
  // Comparing with the starting count ignores errors the caller already had in the list; a single
  // new one discards the whole tree.
  if (errors.size() != before) return nullptr;
  return root;
}

}  // namespace engine::pack
