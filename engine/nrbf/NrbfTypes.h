#pragma once
// The parts of the MS-NRBF type system our saved files use: record kinds, member types and
// class layouts (class name, library, ordered typed members).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0x00,
  ClassWithId = 0x01,
  SystemClassWithMembersAndTypes = 0x04,
  ClassWithMembersAndTypes = 0x05,
  BinaryObjectString = 0x06,
  BinaryArray = 0x07,
  MemberReference = 0x09,
  ObjectNull = 0x0A,
  MessageEnd = 0x0B,
  BinaryLibrary = 0x0C,
  ObjectNullMultiple256 = 0x0D,
  ObjectNullMultiple = 0x0E,
  ArraySinglePrimitive = 0x0F,
  ArraySingleString = 0x11,
};

enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8, Single = 11 };

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  SystemClass = 3,
  Class = 4,
  StringArray = 6,
  PrimitiveArray = 7,
};

// The declared type of one member. className is set for SystemClass and Class, library for
// Class (a class array member such as a list's items is a Class named "Element[]").
struct MemberType {
  BinaryType kind = BinaryType::Primitive;
  PrimitiveType primitive = PrimitiveType::Int32;
  std::string className;
  std::string library;

  static MemberType Primitive(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
  static MemberType Boolean() { return Primitive(PrimitiveType::Boolean); }
  static MemberType Int32() { return Primitive(PrimitiveType::Int32); }
  static MemberType Single() { return Primitive(PrimitiveType::Single); }
  static MemberType String() { return {BinaryType::String, PrimitiveType::Int32, {}, {}}; }
  static MemberType StringArray() { return {BinaryType::StringArray, PrimitiveType::Int32, {}, {}}; }
  static MemberType PrimitiveArray(PrimitiveType p) { return {BinaryType::PrimitiveArray, p, {}, {}}; }
  static MemberType SystemClass(std::string name) { return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name), {}}; }
  static MemberType Class(std::string name, std::string library) {
    return {BinaryType::Class, PrimitiveType::Int32, std::move(name), std::move(library)};
  }
};

struct MemberInfo {
  std::string name;
  MemberType type;
};

// A class as the stream names it. An empty library marks a system class (mscorlib), which is
// written without a library record.
struct ClassLayout {
  std::string name;
  std::string library;
  std::vector<MemberInfo> members;

  bool IsSystem() const { return library.empty(); }
};
using LayoutPtr = std::shared_ptr<const ClassLayout>;

// Byte size of one raw value of a primitive type.
constexpr std::size_t PrimitiveSize(PrimitiveType p) {
  return p == PrimitiveType::Boolean ? 1 : 4;
}
const char* PrimitiveName(PrimitiveType p);

}  // namespace engine::nrbf
