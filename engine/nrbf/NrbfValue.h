#pragma once
// The object graph a saved file holds: values (null, Boolean, Int32, Single, string, object)
// and objects (class instances and the three kinds of single-dimension array).
//
// Strings and objects are shared pointers because identity matters in the stream: the same
// instance used twice is written once and referred to by id the second time.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/nrbf/NrbfTypes.h"

namespace engine::nrbf {

struct Null {
  bool operator==(const Null&) const = default;
};

struct Object;
using ObjectPtr = std::shared_ptr<Object>;
using StringPtr = std::shared_ptr<const std::string>;
using Value = std::variant<Null, bool, std::int32_t, float, StringPtr, ObjectPtr>;

enum class ObjectKind { Class, PrimitiveArray, StringArray, ClassArray };

struct Object {
  ObjectKind kind = ObjectKind::Class;
  LayoutPtr layout;                                   // Class: its layout
  PrimitiveType elementType = PrimitiveType::Int32;   // PrimitiveArray
  std::string elementClass;                           // ClassArray: element class name
  std::string elementLibrary;                         //   and its library
  std::vector<Value> values;                          // members in layout order, or elements
};

inline StringPtr MakeString(std::string text) { return std::make_shared<const std::string>(std::move(text)); }

inline ObjectPtr MakeClass(LayoutPtr layout, std::vector<Value> values) {
  auto o = std::make_shared<Object>();
  o->kind = ObjectKind::Class;
  o->layout = std::move(layout);
  o->values = std::move(values);
  return o;
}

inline ObjectPtr MakePrimitiveArray(PrimitiveType type, std::vector<Value> values) {
  auto o = std::make_shared<Object>();
  o->kind = ObjectKind::PrimitiveArray;
  o->elementType = type;
  o->values = std::move(values);
  return o;
}

inline ObjectPtr MakeStringArray(std::vector<Value> values) {
  auto o = std::make_shared<Object>();
  o->kind = ObjectKind::StringArray;
  o->values = std::move(values);
  return o;
}

inline ObjectPtr MakeClassArray(std::string elementClass, std::string elementLibrary, std::vector<Value> values) {
  auto o = std::make_shared<Object>();
  o->kind = ObjectKind::ClassArray;
  o->elementClass = std::move(elementClass);
  o->elementLibrary = std::move(elementLibrary);
  o->values = std::move(values);
  return o;
}

}  // namespace engine::nrbf
