/*
 * Decodes a serialized object stream into an object graph in two passes, accepting only classes
 * the schema lists. The first pass walks the bytes once, making an object for each record and
 * noting every reference as a fixup, because a reference may name an object that comes later. The
 * second pass, Resolve, starts at the root, checks each reference it can reach and only then
 * stores the pointers. Both passes share the record table, the fixup list and the id index. Counts
 * and lengths from the file are checked against the limits or the bytes left before memory is
 * sized by them, and the first failure stops the read with its byte position.
 */
#include "engine/nrbf/NrbfReader.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/nrbf/DotNetTypes.h"
#include "engine/nrbf/Utf8.h"

namespace engine::nrbf {
namespace {

// What a record turned out to hold. Fits compares these kinds when it decides whether a reference
// is allowed.
enum class Kind { String, Class, PrimitiveArray, StringArray, ClassArray };

const char* KindName(Kind k) {
  switch (k) {
    case Kind::String: return "a string";
    case Kind::Class: return "a class instance";
    case Kind::PrimitiveArray: return "a primitive array";
    case Kind::StringArray: return "a string array";
    case Kind::ClassArray: return "a class array";
  }
  return "?";
}

// One object record. Its object is made as the record is read; references from it to other
// objects are left as nulls and noted as fixups, filled in once the whole graph is known to
// be sound.
struct Record {
  Kind kind = Kind::String;
  // Position of the record's type byte, kept so that errors found during resolving can still point
  // into the file.
  std::size_t offset = 0;
  // Stays null for strings, primitive arrays and string arrays, so check kind before following it.
  const NrbfSchema::Entry* entry = nullptr;  // Class: its class; ClassArray: the element class
  PrimitiveType elementType = PrimitiveType::Int32;
  ObjectPtr object;  // all but strings
  StringPtr string;  // strings
  // The record's slice of the fixup list. Both fields mean nothing until GroupFixups has sorted
  // that list by owner.
  std::uint32_t firstFixup = 0;
  std::uint32_t fixupCount = 0;
};

// A reference from a value of one record to the object with the given id.
struct Fixup {
  std::uint32_t owner;     // record index
  std::uint32_t position;  // member or element index
  std::int32_t id;
  std::uint32_t target = 0;  // record index, once resolved
};

// The member layout a class record declared, for the instances that refer to it by id.
struct Metadata {
  const NrbfSchema::Entry* entry = nullptr;
  // If the schema has members A, B and the file lists B, A, order is {1, 0}: the first value read
  // goes to values[1].
  std::vector<std::size_t> order;  // file member i -> schema member order[i]
};

std::string Hex(std::uint8_t b) {
  static const char* digits = "0123456789ABCDEF";
  return std::string("0x") + digits[b >> 4] + digits[b & 15];
}

// Callers cast the byte to PrimitiveType after this test, so a type added here also needs a case
// in ReadPrimitive.
bool IsKnownPrimitive(std::uint8_t p) {
  return p == static_cast<std::uint8_t>(PrimitiveType::Boolean) || p == static_cast<std::uint8_t>(PrimitiveType::Int32) ||
         p == static_cast<std::uint8_t>(PrimitiveType::Single);
}

// The records that carry an object id and that ReadObject can handle; the two lists must stay in
// step. Nulls and references are left out, so they are refused where a top-level record is
// expected.
bool IsObjectRecord(std::uint8_t t) {
  switch (static_cast<RecordType>(t)) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::BinaryObjectString:
    case RecordType::BinaryArray:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleString: return true;
    default: return false;
  }
}

// Object ids to record positions. Writers number objects from 1 upwards, so small ids go in a
// plain table; any other id a file may carry goes in a hash map.
class IdIndex {
 public:
  static constexpr std::int32_t kDense = 1 << 20;

  std::optional<std::size_t> Find(std::int32_t id) const {
    if (id > 0 && id < kDense) {
      // The table grows only as far as the ids inserted need, so an id past its end is simply
      // unknown.
      if (static_cast<std::size_t>(id) < dense.size() && dense[id] != kNone) return dense[id];
      return std::nullopt;
    }
    auto it = sparse.find(id);
    if (it == sparse.end()) return std::nullopt;
    return it->second;
  }

  // False when the id is taken already.
  bool Insert(std::int32_t id, std::size_t at) {
    if (id > 0 && id < kDense) {
      auto slot = static_cast<std::size_t>(id);
      // Doubling keeps repeated inserts cheap: with 6 slots, id 6 needs 7 and gets 12. New slots
      // are filled with kNone so that they read as free.
      if (slot >= dense.size()) dense.resize(std::max<std::size_t>(slot + 1, dense.size() * 2), kNone);
      if (dense[slot] != kNone) return false;
      dense[slot] = static_cast<std::uint32_t>(at);
      return true;
    }
    return sparse.emplace(id, at).second;
  }

 private:
  // Marks a free slot. Zero cannot do that job, since it is the position of the first record.
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;
  std::vector<std::uint32_t> dense;
  std::unordered_map<std::int32_t, std::size_t> sparse;
};

// Holds the state of one read: the cursor, the tables and the budgets used so far. Nothing resets
// them, so an instance serves a single Run. The bytes, schema and limits are referred to, not
// copied, and must outlive it.
class StreamReader {
 public:
  StreamReader(std::span<const std::uint8_t> bytes, const NrbfSchema& schema, const ReadLimits& limits)
      : data(bytes.data()), size(bytes.size()), schema(schema), limits(limits) {}

  // Reads the header, then records up to the end record, then resolves. The comma after each Fail
  // call drops its false and returns a null pointer instead.
  ObjectPtr Run() {
    if (size == 0) return Fail("the file is empty"), nullptr;
    if (size > limits.maxBytes) return Fail("the file is larger than " + std::to_string(limits.maxBytes) + " bytes"), nullptr;
    std::int32_t rootId = 0;
    if (!ReadHeader(rootId)) return nullptr;
    // Most records take a few dozen bytes; a guess that saves regrowing the tables many times.
    records.reserve(std::min(size / 32, limits.maxObjects));
    fixups.reserve(std::min(size / 32, limits.maxValues));
    for (;;) {
      std::size_t at = pos;
      std::uint8_t t = 0;
      // Tested before the read so that a missing end record gets its own message; the ReadByte
      // that follows therefore cannot fail.
      if (pos == size) return Fail("the file ends before its end record"), nullptr;
      ReadByte(t);
      if (t == static_cast<std::uint8_t>(RecordType::MessageEnd)) break;
      if (t == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
        if (!ReadLibrary()) return nullptr;
        continue;
      }
      if (!IsObjectRecord(t)) return FailAt(at, "unexpected record type " + Hex(t)), nullptr;
      std::int32_t id = 0;
      if (!ReadObject(t, at, 0, id)) return nullptr;
    }
    // Resolving has to wait until here because a reference may name an object from any later
    // record.
    return Resolve(rootId);
  }

  std::string error;

 private:
  // --- bytes -------------------------------------------------------------------------
  bool Fail(const std::string& message) { return FailAt(pos, message); }
  // Keeps the first message only, so a failure noted deep in the recursion is not replaced by a
  // vaguer one higher up. The result is false in every case, which lets callers fail and return in
  // one statement.
  bool FailAt(std::size_t at, const std::string& message) {
    if (error.empty()) error = "at byte " + std::to_string(at) + ": " + message;
    return false;
  }
  bool Need(std::size_t n, const char* what) {
    // pos never passes size, so the subtraction cannot wrap, whereas pos + n could overflow for a
    // huge n.
    if (size - pos >= n) return true;
    return Fail(std::string("the file is cut short in ") + what);
  }
  bool ReadByte(std::uint8_t& b, const char* what = "a record") {
    if (!Need(1, what)) return false;
    b = data[pos++];
    return true;
  }
  bool ReadInt32(std::int32_t& v, const char* what) {
    if (!Need(4, what)) return false;
    // Assembled byte by byte, low byte first, so the result does not depend on the host's byte
    // order: 2A 01 00 00 gives 298. The casts keep the shift by 24 out of the sign bit of an int.
    std::uint32_t u = static_cast<std::uint32_t>(data[pos]) | static_cast<std::uint32_t>(data[pos + 1]) << 8 |
                      static_cast<std::uint32_t>(data[pos + 2]) << 16 | static_cast<std::uint32_t>(data[pos + 3]) << 24;
    pos += 4;
    v = static_cast<std::int32_t>(u);
    return true;
  }
  // A ReadInt32 that refuses negative values, which is what lets callers cast the count to size_t
  // without it turning into a huge number.
  bool ReadCount(std::int32_t& v, const char* what) {
    std::size_t at = pos;
    if (!ReadInt32(v, what)) return false;
    if (v < 0) return FailAt(at, std::string("negative ") + what + " " + std::to_string(v));
    return true;
  }
  bool ReadString(std::string& s, const char* what) {
    std::size_t at = pos;
    std::uint32_t length = 0;
    // The length comes in groups of seven bits, lowest first, and the top bit of a byte says that
    // another follows. AC 02 gives 0x2C + (2 << 7) = 300.
    for (int shift = 0;; shift += 7) {
      std::uint8_t b = 0;
      if (!ReadByte(b, what)) return false;
      // The fifth byte may use its low three bits only. That caps the length at 31 bits and also
      // rules out a continuation bit, so the loop ends here at the latest.
      if (shift == 28 && (b & 0xF8)) return FailAt(at, std::string("bad length prefix of ") + what);
      length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) break;
    }
    if (length > limits.maxStringBytes)
      return FailAt(at, std::string(what) + " of " + std::to_string(length) + " bytes is longer than allowed");
    // Checked before assign, so a false length neither reads past the data nor allocates memory
    // for text that is not there.
    if (length > size - pos)
      return FailAt(at, std::string(what) + " claims " + std::to_string(length) + " bytes but only " +
                            std::to_string(size - pos) + " are left");
    s.assign(reinterpret_cast<const char*>(data + pos), length);
    pos += length;
    if (limits.requireUtf8 && !IsValidUtf8(s)) return FailAt(at, std::string(what) + " is not valid UTF-8");
    return true;
  }
  // Takes values from a budget shared by the whole file. Call it before allocating them.
  // valuesUsed never exceeds maxValues, so the subtraction cannot wrap.
  bool Charge(std::size_t values) {
    if (values > limits.maxValues - valuesUsed)
      return Fail("the file holds more than " + std::to_string(limits.maxValues) + " values");
    valuesUsed += values;
    return true;
  }

  // --- records -------------------------------------------------------------------------
  bool ReadHeader(std::int32_t& rootId) {
    std::uint8_t t = 0;
    // The result can be ignored because Run has already refused an empty file.
    ReadByte(t);
    if (t != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
      return FailAt(0, "not a serialized object stream (first byte " + Hex(t) + ")");
    std::int32_t headerId = 0, major = 0, minor = 0;
    if (!ReadInt32(rootId, "the header") || !ReadInt32(headerId, "the header") || !ReadInt32(major, "the header") ||
        !ReadInt32(minor, "the header"))
      return false;
    // The fixed offsets in these messages follow from the layout: type byte at 0, root id at 1,
    // header id at 5, major version at 9, minor at 13.
    if (major != 1 || minor != 0)
      return FailAt(9, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    if (rootId == 0) return FailAt(1, "the header names no root object");
    return true;
  }

  // Called once the type byte has been consumed. The name is read to move past it and to check it,
  // but only the id is kept, for KnownLibrary to look up.
  bool ReadLibrary() {
    std::size_t at = pos;
    std::int32_t id = 0;
    std::string name;
    if (!ReadInt32(id, "a library record") || !ReadString(name, "a library name")) return false;
    if (id == 0) return FailAt(at, "library id 0");
    if (!libraries.insert(id).second) return FailAt(at, "library id " + std::to_string(id) + " appears twice");
    return true;
  }

  bool KnownLibrary(std::int32_t id, std::size_t at) {
    if (libraries.count(id)) return true;
    return FailAt(at, "reference to library " + std::to_string(id) + ", which was not declared before");
  }

  // A value that is a record of its own: null, a null run (arrays only), a reference, or an
  // object written in place. A reference or an object in place sets refId to its id; the
  // value itself stays null until the references are resolved.
  bool ReadValue(std::size_t depth, bool inArray, std::int32_t& refId, std::size_t& nullRun) {
    refId = 0;
    nullRun = 0;
    for (;;) {
      std::size_t at = pos;
      std::uint8_t t = 0;
      if (!ReadByte(t, "a value")) return false;
      switch (static_cast<RecordType>(t)) {
        case RecordType::BinaryLibrary:
          if (!ReadLibrary()) return false;
          continue;
        case RecordType::ObjectNull: nullRun = 1; return true;
        case RecordType::ObjectNullMultiple256: {
          std::uint8_t n = 0;
          if (!inArray) return FailAt(at, "a run of nulls outside an array");
          if (!ReadByte(n, "a null run")) return false;
          if (n == 0) return FailAt(at, "an empty run of nulls");
          nullRun = n;
          return true;
        }
        case RecordType::ObjectNullMultiple: {
          std::int32_t n = 0;
          if (!inArray) return FailAt(at, "a run of nulls outside an array");
          if (!ReadInt32(n, "a null run")) return false;
          // Zero is refused as well as negatives: ReadElements takes a run of 0 to mean that a
          // reference was read.
          if (n <= 0) return FailAt(at, "a run of " + std::to_string(n) + " nulls");
          nullRun = static_cast<std::size_t>(n);
          return true;
        }
        case RecordType::MemberReference:
          if (!ReadInt32(refId, "a reference")) return false;
          if (refId == 0) return FailAt(at, "reference to object id 0");
          return true;
        default:
          if (!IsObjectRecord(t)) return FailAt(at, "unexpected record type " + Hex(t) + " where a value belongs");
          // The nested object's own id comes back through refId, so an object in place is later
          // linked by a fixup just like a reference to it.
          return ReadObject(t, at, depth + 1, refId);
      }
    }
  }

  void AddFixup(std::size_t owner, std::size_t position, std::int32_t id) {
    fixups.push_back({static_cast<std::uint32_t>(owner), static_cast<std::uint32_t>(position), id});
  }

  // Reads one record whose type byte, at offset at, is already consumed, and hands its id back.
  // Nested objects come back here through ReadValue, so depth bounds the recursion.
  bool ReadObject(std::uint8_t type, std::size_t at, std::size_t depth, std::int32_t& id) {
    if (depth > limits.maxDepth) return FailAt(at, "records nested more than " + std::to_string(limits.maxDepth) + " deep");
    if (records.size() >= limits.maxObjects)
      return FailAt(at, "the file holds more than " + std::to_string(limits.maxObjects) + " objects");
    if (!ReadInt32(id, "an object id")) return false;
    if (id == 0) return FailAt(at, "object id 0");
    const std::size_t slot = records.size();
    // The id is registered before the contents are read, so a nested object that reuses it is
    // caught as a duplicate.
    if (!index.Insert(id, slot)) return FailAt(at, "object id " + std::to_string(id) + " appears twice");
    records.emplace_back();
    records[slot].offset = at;

    // Reading values may add records and move the table: refer to this one by its slot.
    switch (static_cast<RecordType>(type)) {
      case RecordType::BinaryObjectString: {
        std::string text;
        if (!ReadString(text, "a string")) return false;
        records[slot].kind = Kind::String;
        records[slot].string = MakeString(std::move(text));
        return true;
      }
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::SystemClassWithMembersAndTypes:
        return ReadClassRecord(type == static_cast<std::uint8_t>(RecordType::SystemClassWithMembersAndTypes), id, depth,
                               slot);
      case RecordType::ClassWithId: return ReadClassWithId(depth, slot);
      case RecordType::ArraySinglePrimitive: return ReadPrimitiveArray(slot);
      case RecordType::ArraySingleString: {
        std::int32_t length = 0;
        if (!ReadCount(length, "array length")) return false;
        records[slot].kind = Kind::StringArray;
        // Starts empty on purpose: ReadElements gives it its length once the value budget has
        // allowed it.
        records[slot].object = MakeStringArray({});
        return ReadElements(static_cast<std::size_t>(length), depth, slot);
      }
      case RecordType::BinaryArray: return ReadBinaryArray(depth, slot);
      default: return FailAt(at, "unexpected record type " + Hex(type));
    }
  }

  // Reads the extra data that belongs to a member's kind byte; the byte itself was read earlier.
  // Strings have none, primitives have a type byte, classes a name. strippedClass is set for the
  // two class kinds only.
  bool ReadMemberType(std::uint8_t kind, MemberType& t, std::string& strippedClass) {
    std::size_t at = pos;
    switch (static_cast<BinaryType>(kind)) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: {
        std::uint8_t p = 0;
        if (!ReadByte(p, "a member type")) return false;
        if (!IsKnownPrimitive(p)) return FailAt(at, "unsupported primitive type " + std::to_string(p));
        t.kind = static_cast<BinaryType>(kind);
        t.primitive = static_cast<PrimitiveType>(p);
        return true;
      }
      case BinaryType::String:
      case BinaryType::StringArray: t.kind = static_cast<BinaryType>(kind); return true;
      case BinaryType::SystemClass:
      case BinaryType::Class: {
        t.kind = static_cast<BinaryType>(kind);
        if (!ReadString(t.className, "a member class name")) return false;
        // A library class is followed by the id of its library, a system class is not. Reading the
        // wrong form would shift everything after it.
        if (t.kind == BinaryType::Class) {
          std::int32_t library = 0;
          std::size_t libraryAt = pos;
          if (!ReadInt32(library, "a member type") || !KnownLibrary(library, libraryAt)) return false;
        }
        auto stripped = DotNetTypes::StripAssemblies(t.className);
        if (!stripped) return FailAt(at, "malformed class name \"" + t.className + "\"");
        strippedClass = std::move(*stripped);
        return true;
      }
    }
    return FailAt(at, "unsupported member type " + std::to_string(kind));
  }

  // Reads a class layout, matches it to the schema, stores it for later instances and then reads
  // this instance's values. The file may list the members in another order, but it must have the
  // same set with the same types.
  bool ReadClassRecord(bool system, std::int32_t id, std::size_t depth, std::size_t slot) {
    std::size_t at = records[slot].offset;
    std::string name;
    std::int32_t count = 0;
    if (!ReadString(name, "a class name") || !ReadCount(count, "member count")) return false;
    if (static_cast<std::size_t>(count) > limits.maxMembers)
      return FailAt(at, "class \"" + name + "\" declares " + std::to_string(count) + " members");
    // Each member needs at least one byte for its name's length and one for its type, so 10
    // members need 20 bytes. Testing this first keeps the vectors below in proportion to the file.
    if (static_cast<std::size_t>(count) * 2 > size - pos) return Fail("the member list of \"" + name + "\" is cut short");
    auto stripped = DotNetTypes::StripAssemblies(name);
    if (!stripped) return FailAt(at, "malformed class name \"" + name + "\"");
    const NrbfSchema::Entry* entry = schema.Find(*stripped);
    if (!entry) return FailAt(at, "class \"" + *stripped + "\" is not accepted in this file");
    if (entry->layout->IsSystem() != system)
      return FailAt(at, "class \"" + entry->name + "\" is written as " + (system ? "a system class" : "a library class"));
    const auto& expected = entry->layout->members;
    // With equal counts, and unknown or repeated names refused below, the file's members match the
    // schema's one to one. meta.order therefore covers every member, and none is left unread.
    if (static_cast<std::size_t>(count) != expected.size())
      return FailAt(at, "class \"" + entry->name + "\" has " + std::to_string(count) + " members, expected " +
                            std::to_string(expected.size()));

    std::vector<std::string> names(count);
    for (auto& n : names)
      if (!ReadString(n, "a member name")) return false;
    // All the kind bytes come before the extra data of any member, so they are collected here and
    // their details are read in the loop below.
    std::vector<std::uint8_t> kinds(count);
    for (auto& k : kinds)
      if (!ReadByte(k, "the member types")) return false;

    Metadata meta;
    meta.entry = entry;
    std::vector<bool> seen(expected.size(), false);
    for (std::int32_t i = 0; i < count; ++i) {
      MemberType t;
      std::string strippedClass;
      if (!ReadMemberType(kinds[i], t, strippedClass)) return false;
      int member = DotNetTypes::MemberIndex(*entry->layout, names[i]);
      if (member < 0) return FailAt(at, "class \"" + entry->name + "\" has no member \"" + names[i] + "\"");
      if (seen[member]) return FailAt(at, "member \"" + names[i] + "\" appears twice");
      seen[member] = true;
      const MemberType& want = expected[member].type;
      // Kind alone settles the string types. Primitives must also agree on the element type, and
      // classes on the name with its assembly parts removed.
      bool same = t.kind == want.kind;
      if (same && (t.kind == BinaryType::Primitive || t.kind == BinaryType::PrimitiveArray)) same = t.primitive == want.primitive;
      if (same && (t.kind == BinaryType::Class || t.kind == BinaryType::SystemClass))
        same = strippedClass == entry->memberClass[member];
      if (!same) return FailAt(at, "member \"" + entry->name + "." + names[i] + "\" has the wrong type");
      meta.order.push_back(static_cast<std::size_t>(member));
    }
    if (!system) {
      std::int32_t library = 0;
      std::size_t libraryAt = pos;
      if (!ReadInt32(library, "a class record") || !KnownLibrary(library, libraryAt)) return false;
    }
    // Elements of an unordered_map stay put while more are added.
    const Metadata& stored = metadata[id] = std::move(meta);
    return ReadClassValues(stored, depth, slot);
  }

  // Reads an instance that borrows its layout from an earlier class record, named by that record's
  // object id. Only records that spelled out their layout are in metadata, so naming another
  // borrowing instance fails.
  bool ReadClassWithId(std::size_t depth, std::size_t slot) {
    std::size_t at = pos;
    std::int32_t metadataId = 0;
    if (!ReadInt32(metadataId, "a class record")) return false;
    auto it = metadata.find(metadataId);
    if (it == metadata.end())
      return FailAt(at, "object " + std::to_string(metadataId) + " named as a class layout is not a class declared before");
    return ReadClassValues(it->second, depth, slot);
  }

  bool ReadClassValues(const Metadata& meta, std::size_t depth, std::size_t slot) {
    const auto& members = meta.entry->layout->members;
    if (!Charge(members.size())) return false;
    // Made at full size so that values can be stored by schema index in whatever order they
    // arrive. The local pointer stays usable when nested records make the table move.
    ObjectPtr object = MakeClass(meta.entry->layout, std::vector<Value>(members.size()));
    records[slot].kind = Kind::Class;
    records[slot].entry = meta.entry;
    records[slot].object = object;
    for (std::size_t member : meta.order) {
      const MemberType& t = members[member].type;
      // Primitive values are stored bare, without a record type byte, so they must not go through
      // ReadValue.
      if (t.kind == BinaryType::Primitive) {
        if (!ReadPrimitive(t.primitive, object->values[member])) return false;
        continue;
      }
      std::int32_t refId = 0;
      std::size_t run = 0;
      if (!ReadValue(depth, false, refId, run)) return false;
      // A null comes back with refId 0 and needs no fixup; the member keeps its initial value.
      if (refId) AddFixup(slot, member, refId);
    }
    return true;
  }

  bool ReadPrimitive(PrimitiveType type, Value& v) {
    std::size_t at = pos;
    switch (type) {
      case PrimitiveType::Boolean: {
        std::uint8_t b = 0;
        if (!ReadByte(b, "a Boolean")) return false;
        // Only 0 and 1 are accepted; another byte is an error and is not taken as true.
        if (b > 1) return FailAt(at, "a Boolean holds " + std::to_string(b));
        v = b == 1;
        return true;
      }
      case PrimitiveType::Int32: {
        std::int32_t i = 0;
        if (!ReadInt32(i, "an Int32")) return false;
        v = i;
        return true;
      }
      case PrimitiveType::Single: {
        std::int32_t bits = 0;
        if (!ReadInt32(bits, "a Single")) return false;
        float f;
        // The bits are copied, not converted: 0x3F800000 becomes 1.0f, where a cast would give
        // about a billion.
        std::memcpy(&f, &bits, 4);
        v = f;
        return true;
      }
    }
    return false;
  }

  bool ReadPrimitiveArray(std::size_t slot) {
    std::size_t at = records[slot].offset;
    std::int32_t length = 0;
    std::uint8_t type = 0;
    if (!ReadCount(length, "array length") || !ReadByte(type, "a primitive array")) return false;
    if (!IsKnownPrimitive(type)) return FailAt(at, "unsupported primitive array type " + std::to_string(type));
    auto elementType = static_cast<PrimitiveType>(type);
    std::size_t bytes = static_cast<std::size_t>(length) * PrimitiveSize(elementType);
    // Elements are packed without type bytes, so the size is known in advance: 1000 Int32 values
    // need 4000 bytes. Testing it before the allocation ties the array's size to bytes that are
    // really there.
    if (bytes > size - pos) return FailAt(at, "an array of " + std::to_string(length) + " claims more bytes than are left");
    if (!Charge(static_cast<std::size_t>(length))) return false;
    ObjectPtr array = MakePrimitiveArray(elementType, std::vector<Value>(static_cast<std::size_t>(length)));
    records[slot].kind = Kind::PrimitiveArray;
    records[slot].elementType = elementType;
    records[slot].object = array;
    // The size test above means these reads cannot run out of data; what can still fail is a
    // Boolean that is neither 0 nor 1.
    for (Value& v : array->values)
      if (!ReadPrimitive(elementType, v)) return false;
    return true;
  }

  // Reads an array whose elements are instances of a class. String and primitive arrays come
  // through record types of their own, so other element kinds are refused here.
  bool ReadBinaryArray(std::size_t depth, std::size_t slot) {
    std::size_t at = records[slot].offset;
    std::uint8_t shape = 0, elementKind = 0;
    std::int32_t rank = 0;
    if (!ReadByte(shape, "an array record") || !ReadInt32(rank, "an array record")) return false;
    // Must come before the length is read: a single length follows only because the rank is 1.
    if (shape != 0 || rank != 1) return FailAt(at, "only single-dimension arrays are supported");
    std::int32_t length = 0;
    if (!ReadCount(length, "array length") || !ReadByte(elementKind, "an array record")) return false;
    if (elementKind != static_cast<std::uint8_t>(BinaryType::Class) &&
        elementKind != static_cast<std::uint8_t>(BinaryType::SystemClass))
      return FailAt(at, "unsupported array element type " + std::to_string(elementKind));
    MemberType t;
    std::string element;
    if (!ReadMemberType(elementKind, t, element)) return false;
    const NrbfSchema::Entry* entry = schema.Find(element);
    if (!entry) return FailAt(at, "class \"" + element + "\" is not accepted in this file");
    records[slot].kind = Kind::ClassArray;
    // The accepted element class. Resolve later requires each element to have this same entry.
    records[slot].entry = entry;
    records[slot].object = MakeClassArray(entry->layout->name, entry->layout->library, {});
    return ReadElements(static_cast<std::size_t>(length), depth, slot);
  }

  // Fills a string or class array of the given length. References become fixups, and runs of nulls
  // just move the position on. With length 5, a reference, a run of 3 and a reference give fixups
  // at positions 0 and 4.
  bool ReadElements(std::size_t length, std::size_t depth, std::size_t slot) {
    // Every element takes at least one byte, except inside a run of nulls; the value budget
    // bounds those.
    if (!Charge(length)) return false;
    ObjectPtr array = records[slot].object;
    array->values.resize(length);
    std::size_t i = 0;
    while (i < length) {
      std::size_t at = pos;
      std::size_t run = 0;
      std::int32_t refId = 0;
      if (!ReadValue(depth, true, refId, run)) return false;
      if (run > 0) {
        // Compared with the room left, not the full length: at position 1 of 5, a run of 5 is too
        // long although the array has 5 elements.
        if (run > length - i) return FailAt(at, "a run of " + std::to_string(run) + " nulls overruns its array");
        i += run;
        continue;
      }
      AddFixup(slot, i++, refId);
    }
    return true;
  }

  // --- references --------------------------------------------------------------------
  // Whether the value at position of owner may refer to target.
  static bool Fits(const Record& owner, std::size_t position, const Record& target) {
    switch (owner.kind) {
      case Kind::StringArray: return target.kind == Kind::String;
      // Compares schema entries, not names, and looks for no base class: an element must be of
      // exactly the declared class.
      case Kind::ClassArray: return target.kind == Kind::Class && target.entry == owner.entry;
      case Kind::Class: {
        const MemberType& t = owner.entry->layout->members[position].type;
        const std::string& cls = owner.entry->memberClass[position];
        switch (t.kind) {
          case BinaryType::String: return target.kind == Kind::String;
          case BinaryType::StringArray: return target.kind == Kind::StringArray;
          case BinaryType::PrimitiveArray: return target.kind == Kind::PrimitiveArray && target.elementType == t.primitive;
          default:
            // An array class is its element's name plus "[]": "Foo[]" fits an array of "Foo",
            // since 3 + 2 is 5 and the start matches. The kind is tested first because other
            // targets may have a null entry.
            if (cls.ends_with("[]"))
              return target.kind == Kind::ClassArray && cls.size() == target.entry->name.size() + 2 &&
                     cls.starts_with(target.entry->name);
            return target.kind == Kind::Class && target.entry->name == cls;
        }
      }
      default: return false;
    }
  }

  // Fits with an error message. The text is put together only after a mismatch, so valid
  // references cost no string work. Keep its cases in line with those of Fits.
  bool Expect(const Record& owner, std::size_t position, const Record& target, std::int32_t id) {
    if (Fits(owner, position, target)) return true;
    std::string want;
    switch (owner.kind) {
      case Kind::StringArray: want = "a string"; break;
      case Kind::ClassArray: want = "a \"" + owner.entry->name + "\""; break;
      case Kind::Class: {
        const MemberType& t = owner.entry->layout->members[position].type;
        if (t.kind == BinaryType::String) want = "a string";
        else if (t.kind == BinaryType::StringArray) want = "a string array";
        else if (t.kind == BinaryType::PrimitiveArray) want = std::string("an array of ") + PrimitiveName(t.primitive);
        else want = "a \"" + owner.entry->memberClass[position] + "\"";
        break;
      }
      default: want = "nothing"; break;
    }
    std::string where = owner.kind == Kind::Class
                            ? "member \"" + owner.entry->name + "." + owner.entry->layout->members[position].name + "\""
                            : std::string("an element of ") + KindName(owner.kind);
    std::string what = target.kind == Kind::Class || target.kind == Kind::ClassArray
                           ? std::string(KindName(target.kind)) + " of \"" + target.entry->name + "\""
                           : std::string(KindName(target.kind));
    return FailAt(owner.offset, where + " refers to object " + std::to_string(id) + ", which is " + what +
                                    ", not " + want);
  }

  // Groups the fixups by the record they belong to.
  void GroupFixups() {
    std::vector<std::uint32_t> start(records.size() + 1, 0);
    for (const Fixup& f : fixups) ++start[f.owner + 1];
    for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    for (std::size_t i = 0; i < records.size(); ++i) {
      records[i].firstFixup = start[i];
      records[i].fixupCount = start[i + 1] - start[i];
    }
    std::vector<Fixup> grouped(fixups.size());
    // Uses start as write cursors and so destroys it, which is why the slices are saved first.
    // Fixups of one owner keep their file order.
    for (const Fixup& f : fixups) grouped[start[f.owner]++] = f;
    fixups = std::move(grouped);
  }

  // Checks every reference reachable from the root (target there, of the declared kind, no
  // cycle, not too deep), then links them.
  ObjectPtr Resolve(std::int32_t rootId) {
    auto root = index.Find(rootId);
    if (!root) return FailAt(1, "the root object " + std::to_string(rootId) + " is missing"), nullptr;
    if (records[*root].kind == Kind::String) return FailAt(1, "the root is a string, not an object"), nullptr;
    GroupFixups();

    // Open means the record is on the current path, so meeting it again is a cycle. Done means
    // everything below it has been checked.
    enum : std::uint8_t { Unseen, Open, Done };
    std::vector<std::uint8_t> state(records.size(), Unseen);
    struct Frame {
      std::size_t record;
      std::uint32_t next;
    };
    // The walk is depth first with its own stack, so a long chain of references does not use up
    // the call stack. next counts the fixups of a record already followed.
    std::vector<Frame> stack{{*root, 0}};
    state[*root] = Open;
    while (!stack.empty()) {
      Frame& top = stack.back();
      const Record& owner = records[top.record];
      if (top.next == owner.fixupCount) {
        state[top.record] = Done;
        stack.pop_back();
        continue;
      }
      // next is advanced before anything is pushed, because push_back may move the frames and
      // leave top dangling.
      Fixup& f = fixups[owner.firstFixup + top.next++];
      auto found = index.Find(f.id);
      if (!found)
        return FailAt(owner.offset, "reference to object " + std::to_string(f.id) + ", which is not in the file"), nullptr;
      f.target = static_cast<std::uint32_t>(*found);
      const Record& target = records[f.target];
      if (!Expect(owner, f.position, target, f.id)) return nullptr;
      // Strings refer to nothing, so they are never pushed. A Done object may be reached again:
      // several owners can share it.
      if (target.kind == Kind::String || state[f.target] == Done) continue;
      if (state[f.target] == Open)
        return FailAt(target.offset, "object " + std::to_string(f.id) + " refers back to itself"), nullptr;
      // The stack holds the path from the root, root included. With a limit of 3, a fourth object
      // in a chain is refused.
      if (stack.size() >= limits.maxDepth)
        return FailAt(target.offset, "objects nested more than " + std::to_string(limits.maxDepth) + " deep"), nullptr;
      state[f.target] = Open;
      stack.push_back({f.target, 0});
    }

    // Sound: link what the root reaches.
    for (std::size_t r = 0; r < records.size(); ++r) {
      // Records the root does not reach are skipped: their references were never looked up, and
      // their targets still hold the default 0.
      if (state[r] != Done) continue;
      const Record& owner = records[r];
      for (std::uint32_t i = 0; i < owner.fixupCount; ++i) {
        const Fixup& f = fixups[owner.firstFixup + i];
        const Record& target = records[f.target];
        Value& v = owner.object->values[f.position];
        // Owners of the same target get the same pointer, so an object referred to twice stays one
        // object in the graph.
        if (target.kind == Kind::String) v = target.string;
        else v = target.object;
      }
    }
    return records[*root].object;
  }

  const std::uint8_t* data;
  std::size_t size;
  // Next byte to read, never beyond size.
  std::size_t pos = 0;
  const NrbfSchema& schema;
  const ReadLimits& limits;
  std::size_t valuesUsed = 0;
  // In the order the records begin, so an object comes before those nested in it. A record's
  // position here is its slot, which index and the fixups use.
  std::vector<Record> records;
  // In reading order until GroupFixups sorts it by owner.
  std::vector<Fixup> fixups;
  IdIndex index;
  // Keyed by the object id of the class record that declared the layout.
  std::unordered_map<std::int32_t, Metadata> metadata;
  std::unordered_set<std::int32_t> libraries;
};

}  // namespace

// Runs a fresh reader over the bytes. On failure the result is null and error is set, with a
// general text if no message was recorded. On success error is left as it was, so test the result
// and not the string.
ObjectPtr NrbfReader::Read(std::span<const std::uint8_t> bytes, const NrbfSchema& schema, std::string& error,
                           const ReadLimits& limits) {
  StreamReader reader(bytes, schema, limits);
  ObjectPtr root = reader.Run();
  if (!root) error = reader.error.empty() ? "the file cannot be read" : reader.error;
  return root;
}

}  // namespace engine::nrbf
