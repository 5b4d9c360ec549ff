#pragma once
// The .NET system classes our saved files carry, laid out the way the .NET binary formatter
// writes them: the generic list (List`1 with _items, _size, _version) and the boxed Int32.
// Also the one place that knows .NET type-name syntax.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/nrbf/NrbfTypes.h"
#include "engine/nrbf/NrbfValue.h"

namespace engine::nrbf {

class DotNetTypes {
 public:
  static constexpr const char* kMscorlib =
      "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

  // What a list holds: Int32, strings, or instances of one of our classes.
  struct ListElement {
    enum class Kind { Int32, String, Class } kind = Kind::Int32;
    std::string className;  // Class only
    std::string library;    // Class only

    static ListElement Int32() { return {Kind::Int32, {}, {}}; }
    static ListElement String() { return {Kind::String, {}, {}}; }
    static ListElement Class(std::string name, std::string library) {
      return {Kind::Class, std::move(name), std::move(library)};
    }
  };

  // The layout of List<element>, named with its full generic name.
  static LayoutPtr ListLayout(const ListElement& element);

  // A list filled by appending the given items one by one: capacity 0, 4, 8, 16, ... with the
  // unused slots holding the element default, and a version equal to the count.
  static ObjectPtr MakeList(const LayoutPtr& listLayout, std::vector<Value> items);
  static std::size_t AppendedCapacity(std::size_t count);

  // The items in use of a list (the first _size of _items). Fails on a list whose size is
  // negative or larger than its array.
  struct ListItems {
    const std::vector<Value>* items = nullptr;
    std::size_t count = 0;
  };
  static std::optional<ListItems> Items(const Object& list, std::string& error);

  // System.Int32 with its one member m_value, the root of a file that holds a single int.
  static LayoutPtr BoxedInt32Layout();

  // A type name with the assembly parts of its generic arguments removed, so that names from
  // any library compare equal: "List`1[[A+B, Lib, Version=1.0.0.0]]" -> "List`1[[A+B]]".
  // Empty when the name is not well formed.
  static std::optional<std::string> StripAssemblies(std::string_view typeName);

  // Index of a member by name, or -1.
  static int MemberIndex(const ClassLayout& layout, std::string_view name);
};

}  // namespace engine::nrbf
