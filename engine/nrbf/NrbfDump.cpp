/*
 * Turns an object graph into indented text by a depth-first walk. Dump writes the root's label,
 * then the writer's object, array and value methods call one another, all appending to one string.
 * The caller has already written the label, so each method finishes the current line before any
 * children start theirs. A false from any level stops the whole walk, and Dump then returns
 * nothing instead of partial text.
 */
#include "engine/nrbf/NrbfDump.h"

#include <cstdio>
#include <cmath>
#include <cstring>

#include "engine/nrbf/DotNetTypes.h"

namespace engine::nrbf {
namespace {

// The root is depth 0 and each nested object adds one, so a cycle fails at depth 129 at the latest
// instead of recursing forever.
constexpr int kMaxDepth = 128;

class DumpWriter {
 public:
  explicit DumpWriter(std::size_t maxBytes) : maxBytes(maxBytes) {}

  bool Object(const nrbf::Object& o, int depth) {
    if (depth > kMaxDepth) return false;
    switch (o.kind) {
      case ObjectKind::Class: {
        out += ClassName(o.layout->name);
        out += '\n';
        // Stops at the shorter of the two lists, so a member without a value prints no line.
        for (std::size_t i = 0; i < o.layout->members.size() && i < o.values.size(); ++i) {
          const MemberInfo& m = o.layout->members[i];
          Indent(depth + 1);
          out += m.name;
          out += " = ";
          if (!ValueText(o.values[i], depth + 1)) return false;
        }
        return Fits();
      }
      case ObjectKind::PrimitiveArray: return Array(PrimitiveName(o.elementType), o, depth);
      case ObjectKind::StringArray: return Array("string", o, depth);
      case ObjectKind::ClassArray: return Array(ClassName(o.elementClass), o, depth);
    }
    return false;
  }

  std::string out;

 private:
  bool Array(const std::string& element, const nrbf::Object& o, int depth) {
    out += element;
    out += '[';
    out += std::to_string(o.values.size());
    out += "]\n";
    for (std::size_t i = 0; i < o.values.size(); ++i) {
      Indent(depth + 1);
      out += '[';
      out += std::to_string(i);
      out += "] = ";
      if (!ValueText(o.values[i], depth + 1)) return false;
      if (!Fits()) return false;
    }
    return true;
  }

  bool ValueText(const Value& v, int depth) {
    if (std::holds_alternative<Null>(v)) {
      out += "null\n";
    } else if (const auto* b = std::get_if<bool>(&v)) {
      out += *b ? "bool true\n" : "bool false\n";
    } else if (const auto* i = std::get_if<std::int32_t>(&v)) {
      out += "int " + std::to_string(*i) + "\n";
    } else if (const auto* f = std::get_if<float>(&v)) {
      out += "float " + NrbfDump::FormatFloat(*f) + "\n";
    } else if (const auto* s = std::get_if<StringPtr>(&v)) {
      // Null has its own alternative, so an empty pointer here means a malformed graph and fails
      // the dump.
      if (!*s) return false;
      out += "string ";
      Quoted(**s);
      out += '\n';
    } else if (const auto* o = std::get_if<ObjectPtr>(&v)) {
      if (!*o) return false;
      return Object(**o, depth);
    }
    return Fits();
  }

  void Quoted(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    out += '"';
    for (char c : s) {
      // Plain char may be signed; a UTF-8 byte such as 0xC3 would then be negative, count as below
      // 0x20 and be escaped.
      auto u = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        out += '\\';
        out += c;
      } else if (u < 0x20 || u == 0x7F) {
        out += "\\u00";
        out += hex[u >> 4];
        out += hex[u & 15];
      } else {
        out += c;
      }
    }
    out += '"';
  }

  // A name that is not well formed is printed unchanged.
  static std::string ClassName(const std::string& name) { return DotNetTypes::StripAssemblies(name).value_or(name); }

  void Indent(int depth) { out.append(static_cast<std::size_t>(depth) * 2, ' '); }
  bool Fits() const { return out.size() <= maxBytes; }

  std::size_t maxBytes;
};

}  // namespace

std::string NrbfDump::FormatFloat(float f) {
  // C libraries differ in how printf spells these, so the text is fixed here.
  if (std::isnan(f)) return "nan";
  if (std::isinf(f)) return f < 0 ? "-inf" : "inf";
  if (f == 0) return std::signbit(f) ? "-0" : "0";
  // "%.9g" is what to_chars(general, 9) is defined as, and every libc++ has it.
  char buffer[32];
  // Nine significant digits tell any two floats apart: 0.1f gives 0.100000001.
  int n = std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(f));
  return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}

std::optional<std::string> NrbfDump::Dump(const ObjectPtr& root, std::size_t maxBytes) {
  if (!root) return std::nullopt;
  DumpWriter writer(maxBytes);
  writer.out = "root = ";
  if (!writer.Object(*root, 0)) return std::nullopt;
  return std::move(writer.out);
}

}  // namespace engine::nrbf
