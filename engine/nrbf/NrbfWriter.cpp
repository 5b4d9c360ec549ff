/*
 * Turns an object graph into bytes in one pass, driven by a queue. Write makes a fresh
 * StreamWriter, and Run puts the root in the queue and writes queued objects until none are left.
 * Writing an object emits only references to other objects, and the first reference to each adds
 * it to the end of the queue. All records draw ids from one counter, so the order of the calls
 * decides the bytes. A failure leaves its message in error, and Write then drops the partial
 * output.
 */
#include "engine/nrbf/NrbfWriter.h"

#include <cstring>
#include <unordered_map>

#include "engine/nrbf/Utf8.h"

namespace engine::nrbf {
namespace {

// Names the value being written, for messages; only turned into text on failure.
struct Where {
  // When layout is set, member must be a valid index into its members; otherwise element must
  // point at text. Text reads one pair or the other.
  const ClassLayout* layout = nullptr;  // a member of this class...
  std::size_t member = 0;
  const char* element = nullptr;        // ...or an element of this kind of array

  std::string Text() const {
    if (layout) return layout->name + "." + layout->members[member].name;
    return std::string("an element of ") + element;
  }
};

class StreamWriter {
 public:
  // Works once per StreamWriter: the root id written in the header is a fixed 1, which matches
  // only because IdOf(root) is the first lookup and nextId starts at 1.
  bool Run(const ObjectPtr& root) {
    Byte(RecordType::SerializedStreamHeader);
    Int32(1);   // root id
    Int32(-1);  // header id
    Int32(1);   // major version
    Int32(0);   // minor version
    IdOf(root.get());
    // Goes by index because writing an object can append to the queue. The pair is copied out for
    // the same reason: growth may move the elements. An object is queued only when its id is new,
    // so even a graph with a cycle comes to an end.
    for (std::size_t next = 0; next < queue.size(); ++next) {
      auto [object, id] = queue[next];
      if (!WriteObject(*object, id)) return false;
    }
    Byte(RecordType::MessageEnd);
    // LibraryId does not pass on a failed String call, so the recorded error is checked here as
    // well as the results of WriteObject.
    return error.empty();
  }

  std::vector<std::uint8_t> out;
  std::string error;

 private:
  void Byte(std::uint8_t b) { out.push_back(b); }
  void Byte(RecordType r) { out.push_back(static_cast<std::uint8_t>(r)); }
  void Int32(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                         static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
    out.insert(out.end(), b, b + 4);
  }
  // Copies the bit pattern instead of converting the number, so 1.0f (0x3F800000) becomes the
  // bytes 00 00 80 3F.
  void Single(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    Int32(static_cast<std::int32_t>(bits));
  }
  // The length counts bytes, not characters, and both checks come before the first byte is
  // written.
  bool String(const std::string& s) {
    if (!IsValidUtf8(s)) return Fail("a string is not valid UTF-8");
    if (s.size() > 0x7FFFFFFF) return Fail("a string is too long");
    // Length in 7-bit groups, low group first.
    std::size_t n = s.size();
    // The high bit says that another group follows. For 300 the low group 0x2C is written as 0xAC,
    // then 300 >> 7 gives 0x02, so the bytes are AC 02. The test is at the end so that an empty
    // string still writes its single 0 byte.
    do {
      std::uint8_t group = n & 0x7F;
      n >>= 7;
      Byte(n ? static_cast<std::uint8_t>(group | 0x80) : group);
    } while (n);
    out.insert(out.end(), s.begin(), s.end());
    return true;
  }

  // Keeps the first message, since later ones may only follow from it, and returns false so that
  // callers can return the call directly.
  bool Fail(std::string message) {
    if (error.empty()) error = std::move(message);
    return false;
  }

  // The id of an object or string instance: the next id the first time it is referred to (an
  // object is queued then). Like the formatter, every lookup of an instance other than the one
  // looked up just before uses up an id, even when the instance already has one.
  template <class T>
  std::pair<std::int32_t, bool> Lookup(std::unordered_map<const T*, std::int32_t>& ids, const T* key) {
    // Objects and strings share previous. If nextId is 5 and string A has id 3, a lookup of A
    // after some other instance returns 3 but moves nextId to 6; a second lookup of A straight
    // after changes nothing. The key must not be null, because previous can be null and would
    // match it.
    if (key == previous) return {previousId, false};
    auto [it, added] = ids.try_emplace(key, nextId);
    ++nextId;
    previous = key;
    previousId = it->second;
    return {it->second, added};
  }

  // Identity is the address, so the graph must stay alive and unchanged while Run works; the queue
  // and the id maps hold plain pointers into it.
  std::int32_t IdOf(const Object* object) {
    auto [id, added] = Lookup(objectIds, object);
    if (added) queue.emplace_back(object, id);
    return id;
  }

  // May append a whole library record to out, so it must be called before the first byte of the
  // record that needs the id.
  std::int32_t LibraryId(const std::string& library) {
    auto [it, added] = libraryIds.try_emplace(library, nextId);
    if (added) {
      ++nextId;
      // Forgets the last instance, so the next lookup uses up an id even if it is for the same
      // one.
      previous = nullptr;
      Byte(RecordType::BinaryLibrary);
      Int32(it->second);
      String(library);
    }
    return it->second;
  }

  bool WriteObject(const Object& o, std::int32_t id) {
    switch (o.kind) {
      case ObjectKind::Class: return WriteClass(o, id);
      case ObjectKind::PrimitiveArray: return WritePrimitiveArray(o, id);
      case ObjectKind::StringArray: return WriteStringArray(o, id);
      case ObjectKind::ClassArray: return WriteClassArray(o, id);
    }
    return Fail("unknown object kind");
  }

  bool WriteClass(const Object& o, std::int32_t id) {
    if (!o.layout) return Fail("a class instance has no layout");
    const ClassLayout& layout = *o.layout;
    // The member loop below indexes values by member position, so the counts must agree before
    // anything is written.
    if (o.values.size() != layout.members.size())
      return Fail(layout.name + " has " + std::to_string(o.values.size()) + " values for " +
                  std::to_string(layout.members.size()) + " members");
    if (std::int32_t known = MetadataId(layout)) {
      Byte(RecordType::ClassWithId);
      Int32(id);
      Int32(known);
    } else {
      // The line break keeps library and name apart in the key: without it "ab" + "c" and "a" +
      // "bc" would be the same class. The id stored is that of this object, which later
      // ClassWithId records name as the source of the member list.
      classIds.emplace(layout.library + '\n' + layout.name, id);
      classByLayout.emplace(&layout, id);
      if (!WriteClassHeader(layout, id)) return false;
    }
    for (std::size_t i = 0; i < layout.members.size(); ++i)
      if (!WriteMemberValue(layout.members[i], o.values[i], Where{&layout, i})) return false;
    return true;
  }

  // The id of the first instance of the class, or 0 for the first instance itself. Classes are
  // the same when their names and libraries are, whatever layout object describes them.
  std::int32_t MetadataId(const ClassLayout& layout) {
    // The address lookup spares building the text key for each further object that shares a
    // layout. Returning 0 for "not found" works because ids start at 1.
    if (auto it = classByLayout.find(&layout); it != classByLayout.end()) return it->second;
    auto it = classIds.find(layout.library + '\n' + layout.name);
    if (it == classIds.end()) return 0;
    classByLayout.emplace(&layout, it->second);
    return it->second;
  }

  // Writes the member names, then all the kinds, then the extra type details, as three separate
  // runs over the members in the same order. Strings and string arrays have no extra details.
  bool WriteClassHeader(const ClassLayout& layout, std::int32_t id) {
    std::int32_t ownLibrary = layout.IsSystem() ? 0 : LibraryId(layout.library);
    std::vector<std::int32_t> memberLibraries;
    // Collects the library ids up front, in member order, so that new library records land ahead
    // of this class record and not in the middle of it. The details loop takes them back in the
    // same order through nextLibrary.
    for (const MemberInfo& m : layout.members)
      if (m.type.kind == BinaryType::Class) memberLibraries.push_back(LibraryId(m.type.library));

    Byte(layout.IsSystem() ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    Int32(id);
    if (!String(layout.name)) return false;
    Int32(static_cast<std::int32_t>(layout.members.size()));
    for (const MemberInfo& m : layout.members)
      if (!String(m.name)) return false;
    for (const MemberInfo& m : layout.members) Byte(static_cast<std::uint8_t>(m.type.kind));
    std::size_t nextLibrary = 0;
    for (const MemberInfo& m : layout.members) {
      switch (m.type.kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: Byte(static_cast<std::uint8_t>(m.type.primitive)); break;
        case BinaryType::SystemClass:
          if (!String(m.type.className)) return false;
          break;
        case BinaryType::Class:
          if (!String(m.type.className)) return false;
          Int32(memberLibraries[nextLibrary++]);
          break;
        case BinaryType::String:
        case BinaryType::StringArray: break;
      }
    }
    if (!layout.IsSystem()) Int32(ownLibrary);
    return true;
  }

  // Writes the bare value with no record byte, since the type is already declared by the class or
  // array. The variant must hold exactly that type: a Null, or an int where a float is declared,
  // is a failure.
  bool WritePrimitive(PrimitiveType type, const Value& v, const Where& where) {
    switch (type) {
      case PrimitiveType::Boolean:
        if (const auto* b = std::get_if<bool>(&v)) {
          Byte(static_cast<std::uint8_t>(*b ? 1 : 0));
          return true;
        }
        break;
      case PrimitiveType::Int32:
        if (const auto* i = std::get_if<std::int32_t>(&v)) {
          Int32(*i);
          return true;
        }
        break;
      case PrimitiveType::Single:
        if (const auto* f = std::get_if<float>(&v)) {
          Single(*f);
          return true;
        }
        break;
    }
    return Fail(where.Text() + " is not a " + PrimitiveName(type));
  }

  // Primitives and strings are written in place. Any other member becomes a null record or a
  // reference, and the object itself follows later from the queue.
  bool WriteMemberValue(const MemberInfo& member, const Value& v, const Where& where) {
    switch (member.type.kind) {
      case BinaryType::Primitive: return WritePrimitive(member.type.primitive, v, where);
      case BinaryType::String: return WriteStringValue(v, where);
      default: break;
    }
    if (std::holds_alternative<Null>(v)) {
      Byte(RecordType::ObjectNull);
      return true;
    }
    const auto* object = std::get_if<ObjectPtr>(&v);
    if (!object || !*object) return Fail(where.Text() + " is not an object");
    if ((*object)->kind != ExpectedKind(member.type)) return Fail(where.Text() + " holds the wrong kind of object");
    Byte(RecordType::MemberReference);
    Int32(IdOf(object->get()));
    return true;
  }

  static ObjectKind ExpectedKind(const MemberType& t) {
    switch (t.kind) {
      case BinaryType::StringArray: return ObjectKind::StringArray;
      case BinaryType::PrimitiveArray: return ObjectKind::PrimitiveArray;
      case BinaryType::Class:
        // An array of classes is declared with the same kind as a single instance, so the "[]" at
        // the end of the name tells them apart: "Item[]" expects a ClassArray, "Item" a Class.
        if (t.className.ends_with("[]")) return ObjectKind::ClassArray;
        return ObjectKind::Class;
      default: return ObjectKind::Class;
    }
  }

  bool WriteStringValue(const Value& v, const Where& where) {
    if (std::holds_alternative<Null>(v)) {
      Byte(RecordType::ObjectNull);
      return true;
    }
    const auto* s = std::get_if<StringPtr>(&v);
    if (!s || !*s) return Fail(where.Text() + " is not a string");
    // Goes by instance, not by text: two separate strings with equal text each get a full record.
    // The first use writes id and text, a repeat writes the id alone.
    auto [id, added] = Lookup(stringIds, s->get());
    Byte(added ? RecordType::BinaryObjectString : RecordType::MemberReference);
    Int32(id);
    return added ? String(**s) : true;
  }

  // Ends a run of nulls with the shortest record for it: 1 gives a single byte, 255 still fits the
  // one-byte count, and 256 needs the four-byte one. A run of 0 writes nothing, so callers may
  // flush before every element. The counter is reset for the next run.
  void FlushNulls(std::size_t& nulls) {
    if (nulls == 1) {
      Byte(RecordType::ObjectNull);
    } else if (nulls >= 2 && nulls <= 255) {
      Byte(RecordType::ObjectNullMultiple256);
      Byte(static_cast<std::uint8_t>(nulls));
    } else if (nulls >= 256) {
      Byte(RecordType::ObjectNullMultiple);
      Int32(static_cast<std::int32_t>(nulls));
    }
    nulls = 0;
  }

  // Counts every slot, nulls included, so a collapsed run still stands for its full number of
  // elements.
  bool WriteLength(const Object& o) {
    if (o.values.size() > 0x7FFFFFFF) return Fail("an array is too long");
    Int32(static_cast<std::int32_t>(o.values.size()));
    return true;
  }

  bool WritePrimitiveArray(const Object& o, std::int32_t id) {
    Byte(RecordType::ArraySinglePrimitive);
    Int32(id);
    if (!WriteLength(o)) return false;
    Byte(static_cast<std::uint8_t>(o.elementType));
    for (const Value& v : o.values)
      if (!WritePrimitive(o.elementType, v, Where{nullptr, 0, "a primitive array"})) return false;
    return true;
  }

  bool WriteStringArray(const Object& o, std::int32_t id) {
    Byte(RecordType::ArraySingleString);
    Int32(id);
    if (!WriteLength(o)) return false;
    std::size_t nulls = 0;
    for (const Value& v : o.values) {
      if (std::holds_alternative<Null>(v)) {
        ++nulls;
        continue;
      }
      FlushNulls(nulls);
      if (!WriteStringValue(v, Where{nullptr, 0, "a string array"})) return false;
    }
    // Nulls at the end have no later element to flush them; without this call the records would
    // cover fewer slots than the length says.
    FlushNulls(nulls);
    return true;
  }

  bool WriteClassArray(const Object& o, std::int32_t id) {
    bool system = o.elementLibrary.empty();
    // Must run before the array record begins, as the library record may be written here.
    std::int32_t library = system ? 0 : LibraryId(o.elementLibrary);
    Byte(RecordType::BinaryArray);
    Int32(id);
    Byte(0);   // single-dimension
    Int32(1);  // rank
    if (!WriteLength(o)) return false;
    Byte(static_cast<std::uint8_t>(system ? BinaryType::SystemClass : BinaryType::Class));
    if (!String(o.elementClass)) return false;
    if (!system) Int32(library);
    std::size_t nulls = 0;
    for (const Value& v : o.values) {
      if (std::holds_alternative<Null>(v)) {
        ++nulls;
        continue;
      }
      FlushNulls(nulls);
      const auto* element = std::get_if<ObjectPtr>(&v);
      if (!element || !*element || (*element)->kind != ObjectKind::Class)
        return Fail("an element of a " + o.elementClass + " array is not a class instance");
      Byte(RecordType::MemberReference);
      Int32(IdOf(element->get()));
    }
    FlushNulls(nulls);
    return true;
  }

  std::int32_t nextId = 1;
  const void* previous = nullptr;
  std::int32_t previousId = 0;
  std::unordered_map<const Object*, std::int32_t> objectIds;
  std::unordered_map<const std::string*, std::int32_t> stringIds;
  std::unordered_map<std::string, std::int32_t> libraryIds;
  std::unordered_map<std::string, std::int32_t> classIds;
  std::unordered_map<const ClassLayout*, std::int32_t> classByLayout;
  std::vector<std::pair<const Object*, std::int32_t>> queue;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> NrbfWriter::Write(const ObjectPtr& root, std::string& error) {
  if (!root) {
    error = "nothing to write";
    return std::nullopt;
  }
  StreamWriter writer;
  if (!writer.Run(root)) {
    error = writer.error;
    return std::nullopt;
  }
  // The vector is a member of writer, so it would be copied into the result without the explicit
  // move.
  return std::move(writer.out);
}

}  // namespace engine::nrbf
