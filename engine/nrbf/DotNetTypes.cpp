/*
 * Builds and reads the object graphs of .NET lists and boxed integers, and normalises .NET type
 * names. A list starts from ListLayout, whose member types tell MakeList which kind of array to
 * create and how to fill its spare slots. Items goes the other way: it checks a list object and
 * exposes its used part without copying. Type names go through a small recursive parser that
 * builds its output while it reads, so a malformed name yields no partial result.
 */
#include "engine/nrbf/DotNetTypes.h"

#include <bit>

namespace engine::nrbf {
namespace {

// Bounds the recursion, so a deeply nested name is rejected instead of exhausting the stack.
constexpr int kMaxNameNesting = 16;

// Recursive descent over .NET type-name syntax, copying everything but the assembly parts of
// generic arguments.
class NameStripper {
 public:
  explicit NameStripper(std::string_view text) : s(text) {}

  std::optional<std::string> Run() {
    // The whole text must be one type: "A, Lib" stops at the comma and fails, because an assembly
    // is accepted only inside a bracketed argument.
    if (!Type(0) || pos != s.size()) return std::nullopt;
    return std::move(out);
  }

 private:
  // Reads a name, then any bracket groups after it. For "L[[A, Lib]]" it copies "L[", Argument
  // copies "[A]" and skips ", Lib", and the last bracket gives "L[[A]]".
  bool Type(int depth) {
    if (depth > kMaxNameNesting) return false;
    std::size_t start = pos;
    while (pos < s.size() && s[pos] != '[' && s[pos] != ']' && s[pos] != ',') ++pos;
    if (pos == start) return false;
    out.append(s.substr(start, pos - start));
    while (pos < s.size() && s[pos] == '[') {
      // The character after the bracket tells an array rank from a generic argument list, since no
      // argument can start with any of these three.
      if (pos + 1 < s.size() && (s[pos + 1] == ']' || s[pos + 1] == ',' || s[pos + 1] == '*')) {
        // Array rank brackets: "[]", "[,]", "[*]".
        std::size_t close = s.find(']', pos);
        if (close == std::string_view::npos) return false;
        for (std::size_t i = pos + 1; i < close; ++i)
          if (s[i] != ',' && s[i] != '*') return false;
        out.append(s.substr(pos, close + 1 - pos));
        pos = close + 1;
        continue;
      }
      out.push_back('[');
      ++pos;
      for (;;) {
        if (!Argument(depth + 1)) return false;
        if (pos >= s.size()) return false;
        if (s[pos] == ',') {
          out.push_back(',');
          ++pos;
          continue;
        }
        if (s[pos] != ']') return false;
        out.push_back(']');
        ++pos;
        break;
      }
    }
    return true;
  }

  // An argument is either a bare type or a bracketed one, and only the bracketed form may carry an
  // assembly. In a bare one, a comma starts the next argument and is left for the caller.
  bool Argument(int depth) {
    if (pos >= s.size()) return false;
    if (s[pos] != '[') return Type(depth);
    out.push_back('[');
    ++pos;
    if (!Type(depth)) return false;
    if (pos < s.size() && s[pos] == ',') {
      // The assembly: everything up to the closing bracket of this argument.
      while (pos < s.size() && s[pos] != ']') {
        // An assembly part holds no brackets, so an opening one here means a malformed name.
        if (s[pos] == '[') return false;
        ++pos;
      }
    }
    if (pos >= s.size() || s[pos] != ']') return false;
    out.push_back(']');
    ++pos;
    return true;
  }

  std::string_view s;
  std::size_t pos = 0;
  std::string out;
};

std::string QualifiedElementName(const DotNetTypes::ListElement& e) {
  switch (e.kind) {
    case DotNetTypes::ListElement::Kind::Int32: return std::string("System.Int32, ") + DotNetTypes::kMscorlib;
    case DotNetTypes::ListElement::Kind::String: return std::string("System.String, ") + DotNetTypes::kMscorlib;
    case DotNetTypes::ListElement::Kind::Class: return e.className + ", " + e.library;
  }
  return {};
}

MemberType ItemsType(const DotNetTypes::ListElement& e) {
  switch (e.kind) {
    case DotNetTypes::ListElement::Kind::Int32: return MemberType::PrimitiveArray(PrimitiveType::Int32);
    case DotNetTypes::ListElement::Kind::String: return MemberType::StringArray();
    case DotNetTypes::ListElement::Kind::Class: return MemberType::Class(e.className + "[]", e.library);
  }
  return {};
}

}  // namespace

LayoutPtr DotNetTypes::ListLayout(const ListElement& element) {
  auto layout = std::make_shared<ClassLayout>();
  layout->name = "System.Collections.Generic.List`1[[" + QualifiedElementName(element) + "]]";
  // MakeList relies on this order: it takes the array type from member 0 and supplies the values
  // as array, size, version.
  layout->members = {
      {"_items", ItemsType(element)},
      {"_size", MemberType::Int32()},
      {"_version", MemberType::Int32()},
  };
  return layout;
}

std::size_t DotNetTypes::AppendedCapacity(std::size_t count) {
  if (count == 0) return 0;
  // Up to 4 items need 4 slots; beyond that the next power of two, so 5 gives 8, 8 stays 8 and 9
  // gives 16.
  return count <= 4 ? 4 : std::bit_ceil(count);
}

// Five integers, for example, become an array of eight with three trailing zeros, and both size
// and version are 5. The count is taken before padding, so spare slots are not counted as items.
ObjectPtr DotNetTypes::MakeList(const LayoutPtr& listLayout, std::vector<Value> items) {
  const std::size_t count = items.size();
  const std::size_t capacity = AppendedCapacity(count);
  const MemberType& itemsType = listLayout->members.at(0).type;
  // Unused slots hold the element type's default.
  Value unused = Null{};
  if (itemsType.kind == BinaryType::PrimitiveArray) {
    if (itemsType.primitive == PrimitiveType::Boolean) unused = false;
    else if (itemsType.primitive == PrimitiveType::Single) unused = 0.0f;
    else unused = std::int32_t{0};
  }
  items.reserve(capacity);
  while (items.size() < capacity) items.push_back(unused);

  ObjectPtr array;
  if (itemsType.kind == BinaryType::PrimitiveArray) {
    array = MakePrimitiveArray(itemsType.primitive, std::move(items));
  } else if (itemsType.kind == BinaryType::StringArray) {
    array = MakeStringArray(std::move(items));
  } else {
    // The member type is the array's name, such as "Foo[]", while MakeClassArray takes the
    // element's, so the last two characters are dropped.
    std::string element = itemsType.className.substr(0, itemsType.className.size() - 2);
    array = MakeClassArray(std::move(element), itemsType.library, std::move(items));
  }
  auto size = static_cast<std::int32_t>(count);
  return MakeClass(listLayout, {array, size, size});
}

// The result points into the list's own array, so it is usable only while that array lives and its
// values are not resized. Read just the first count entries, since the rest is spare capacity. On
// failure, error says why.
std::optional<DotNetTypes::ListItems> DotNetTypes::Items(const Object& list, std::string& error) {
  if (list.kind != ObjectKind::Class || !list.layout) {
    error = "a list is not a class instance";
    return std::nullopt;
  }
  int itemsAt = MemberIndex(*list.layout, "_items");
  int sizeAt = MemberIndex(*list.layout, "_size");
  if (itemsAt < 0 || sizeAt < 0) {
    error = "list " + list.layout->name + " has no _items or _size";
    return std::nullopt;
  }
  const Value& itemsValue = list.values.at(itemsAt);
  const auto* size = std::get_if<std::int32_t>(&list.values.at(sizeAt));
  if (!size) {
    error = "list _size is not an Int32";
    return std::nullopt;
  }
  if (std::holds_alternative<Null>(itemsValue)) {
    // A list whose array is missing can only be empty.
    if (*size != 0) {
      error = "list has " + std::to_string(*size) + " items but no array";
      return std::nullopt;
    }
    // Static because the returned pointer must outlive this call.
    static const std::vector<Value> none;
    return ListItems{&none, 0};
  }
  const auto* array = std::get_if<ObjectPtr>(&itemsValue);
  if (!array || !*array || (*array)->kind == ObjectKind::Class) {
    error = "list _items is not an array";
    return std::nullopt;
  }
  // A size equal to the array length is valid and means no spare slots: with four slots, 4 passes
  // and 5 fails.
  if (*size < 0 || static_cast<std::size_t>(*size) > (*array)->values.size()) {
    error = "list _size " + std::to_string(*size) + " does not fit its array of " +
            std::to_string((*array)->values.size());
    return std::nullopt;
  }
  return ListItems{&(*array)->values, static_cast<std::size_t>(*size)};
}

LayoutPtr DotNetTypes::BoxedInt32Layout() {
  auto layout = std::make_shared<ClassLayout>();
  layout->name = "System.Int32";
  layout->members = {{"m_value", MemberType::Int32()}};
  return layout;
}

std::optional<std::string> DotNetTypes::StripAssemblies(std::string_view typeName) {
  return NameStripper(typeName).Run();
}

int DotNetTypes::MemberIndex(const ClassLayout& layout, std::string_view name) {
  for (std::size_t i = 0; i < layout.members.size(); ++i)
    if (layout.members[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine::nrbf
