// The reader takes any valid stream of the accepted classes, and refuses everything else with
// a message, never a crash, a hang or a huge allocation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/nrbf/DotNetTypes.h"
#include "engine/nrbf/NrbfDump.h"
#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"
#include "nrbf/StreamBuilder.h"
#include "campaign/GameSaveSystem.h"
#include "campaign/SaveFormat.h"

using namespace engine::nrbf;

namespace {

LayoutPtr Layout(std::string name, std::string library, std::vector<MemberInfo> members) {
  return std::make_shared<ClassLayout>(ClassLayout{std::move(name), std::move(library), std::move(members)});
}

// T { int n; string s; U u; }  U { bool b; }  N { N next; }  S (a system class) { int v; }
const NrbfSchema& TestSchema() {
  // Built on first use and kept for the whole run, so the returned reference stays valid. Member
  // types name their class by text, which lets T mention U before U is added and lets N refer to
  // itself.
  static const NrbfSchema schema = [] {
    NrbfSchema s;
    s.Add(Layout("T", "L", {{"n", MemberType::Int32()}, {"s", MemberType::String()}, {"u", MemberType::Class("U", "L")}}));
    s.Add(Layout("U", "L", {{"b", MemberType::Boolean()}}));
    s.Add(Layout("N", "L", {{"next", MemberType::Class("N", "L")}}));
    // The empty library makes S a system class, which the stream has to write without a library
    // id.
    s.Add(Layout("S", "", {{"v", MemberType::Int32()}}));
    return s;
  }();
  return schema;
}

// root is the object id the header names as the root of the graph, and 2 is the library id that
// the record helpers below rely on. The library name differs from the "L" of the schema, so a
// successful read also shows that the two are not compared.
StreamBuilder Start(std::int32_t root = 1) {
  StreamBuilder b;
  b.Header(root).Library(2, "Some.Library, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null");
  return b;
}
// The class record of T up to its values.
StreamBuilder& TRecord(StreamBuilder& b, std::int32_t id, std::int32_t library = 2) {
  // 0x05 is a class record with names and types. The bytes 0, 1, 4 say primitive, string and
  // class; then come the details in the same order: 8 for Int32, nothing for the string, class
  // name and library for U. The last I32 is the library of T itself. The caller must go on with
  // the values of n, s and u.
  return b.U8(0x05).I32(id).Str("T").I32(3).Str("n").Str("s").Str("u").U8s({0, 1, 4}).U8(8).Str("U").I32(library).I32(library);
}
// Unlike TRecord this one is complete, value included. The value is a raw byte and not a bool, so
// that a test can write a Boolean of 2.
StreamBuilder& URecord(StreamBuilder& b, std::int32_t id, std::uint8_t value) {
  return b.U8(0x05).I32(id).Str("U").I32(1).Str("b").U8(0).U8(1).I32(2).U8(value);
}
// Stops before the value of next, so the caller can follow it with a reference, a null or another
// record in place. The id also serves as the layout id that later short records (0x01) name.
StreamBuilder& NRecord(StreamBuilder& b, std::int32_t id) {
  return b.U8(0x05).I32(id).Str("N").I32(1).Str("next").U8(4).Str("N").I32(2).I32(2);
}

// The default limits are the source of the 32 levels and 1048576 values quoted in the expected
// messages below.
ObjectPtr Read(const std::vector<std::uint8_t>& bytes, std::string& error, const NrbfSchema& schema = TestSchema(),
               const ReadLimits& limits = {}) {
  return NrbfReader::Read(bytes, schema, error, limits);
}

const SaveFormat& Format() {
  static const SaveFormat format(GameSaveSystem::kDefaultLibrary);
  return format;
}

// The values cover a negative int, a float with no exact binary form (0.1f), both Booleans and
// lists of different lengths, so a lossy conversion would show up after a round trip.
GameSaveSystem::SaveData SampleSave(int actors) {
  GameSaveSystem::SaveData d;
  d.Version = 3;
  d.Kill = 1234;
  d.Energy = 2500;
  d.Metal = -7;
  d.spawnTime = 0.1f;
  d.timer = 119.25f;
  d.isBreakTime = true;
  d.zombieIndexs = {1, 2, 3, 49};
  d.Upgrade(UpgradeType::Nemesis) = {30, true, 2, false, true, 900};
  // Each actor gets its own numbers, so swapped or shifted entries are noticed. For i = 3 the
  // entry is "Marine", 3, 21, 103, -23.5, -0.75.
  for (int i = 0; i < actors; ++i)
    d.actorInfos.push_back({i % 2 ? "Marine" : "S_Zombie_7", i % 4, i * 7, 100 + i, i * 0.5f - 25, -i * 0.25f});
  return d;
}

// A failed write is recorded with EXPECT, because ASSERT cannot be used in a function that returns
// a value. The caller then goes on with an empty vector.
std::vector<std::uint8_t> Encode(const ObjectPtr& graph) {
  std::string error;
  auto bytes = NrbfWriter::Write(graph, error);
  EXPECT_TRUE(bytes) << error;
  return bytes.value_or(std::vector<std::uint8_t>{});
}

}  // namespace

TEST(NrbfReader, ReadsForwardReferencesInlineRecordsAndAnyLibrary) {
  // T's string and U come after T and are referred to ahead.
  StreamBuilder forward = Start();
  // n is 7 in place, while s and u are only references (0x09) to ids 5 and 3. Neither exists yet
  // at this point, so they can be resolved only after the later records are read.
  TRecord(forward, 1).I32(7).U8(0x09).I32(5).U8(0x09).I32(3);
  URecord(forward, 3, 1);
  forward.U8(0x06).I32(5).Str("hello").End();

  // The same written in place, with a library record just before the record that needs it.
  StreamBuilder inlined;
  inlined.Header();
  inlined.Library(9, "L");
  inlined.U8(0x05).I32(1).Str("T").I32(3).Str("n").Str("s").Str("u").U8s({0, 1, 4}).U8(8).Str("U").I32(9).I32(9);
  inlined.I32(7).U8(0x06).I32(4).Str("hello");
  // This library record stands between the members s and u of T. It must be taken as a declaration
  // and not as the value of u. T places U in library 9 while the record of U names library 2, and
  // the stream is still accepted.
  inlined.Library(2, "Another");
  URecord(inlined, 3, 1).End();

  for (const auto* bytes : {&forward.bytes, &inlined.bytes}) {
    std::string error;
    ObjectPtr root = Read(*bytes, error);
    ASSERT_TRUE(root) << error;
    EXPECT_EQ(*NrbfDump::Dump(root), "root = T\n  n = int 7\n  s = string \"hello\"\n  u = U\n    b = bool true\n");
  }
}

TEST(NrbfReader, RoundTripsSharedStringsNullsAndRunsByteForByte) {
  const auto& c = Format().Classes();
  StringPtr shared = MakeString("shared");
  // The third entry has the same text as the first two but is another instance, so it must keep an
  // id of its own. The last one mixes a three-byte UTF-8 character with quotes, a backslash and a
  // tab, which the dump has to cope with too.
  std::vector<Value> names{shared, shared, MakeString("shared"), Null{}, MakeString("\xed\x95\x9c \"q\" \\ \t")};
  // 255 nulls are the longest run whose count fits in one byte; the 256 further down need the
  // record with a four-byte count.
  for (int i = 0; i < 255; ++i) names.emplace_back(Null{});
  names.emplace_back(shared);
  for (int i = 0; i < 256; ++i) names.emplace_back(Null{});
  // 20000 is above 16383, so the length prefix of this string takes three bytes.
  names.emplace_back(MakeString(std::string(20000, 'w')));
  ObjectPtr graph = MakeClass(c.saveList, {DotNetTypes::MakeList(c.stringList, names)});

  for (const ObjectPtr& g : {graph, Format().Graph(SampleSave(300)), Format().Graph(GameSaveSystem::SaveData{}),
                             Format().LanguageGraph(4)}) {
    auto bytes = Encode(g);
    std::string error;
    ObjectPtr back = Read(bytes, error, Format().Schema());
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(NrbfDump::Dump(back), NrbfDump::Dump(g));
    EXPECT_EQ(Encode(back), bytes);  // identity of shared strings survives
  }
}

TEST(NrbfReader, RefusesDamagedInputWithAClearMessage) {
  // build gets an empty builder, which most cases replace with Start(). message is only a part of
  // the expected text, so the reader may add details around it.
  struct Case {
    const char* what;
    std::function<void(StreamBuilder&)> build;
    const char* message;
  };
  // Length prefixes hold seven bits a byte, low group first: E8 07 is 0x68 + 7 * 128 = 1000, and
  // FF FF FF FF 07 is 2147483647. A fifth byte that still asks for more is a bad prefix. The
  // string of 1000 bytes has no end record, as that byte would count among those left. The huge
  // array of nulls needs a limit on values, since one short record stands for all its elements and
  // a check against the bytes left would not catch it.
  const std::vector<Case> cases = {
      {"empty file", [](StreamBuilder&) {}, "the file is empty"},
      {"not a stream", [](StreamBuilder& b) { b.U8s({0x42, 0x4D, 0, 0}); }, "not a serialized object stream"},
      {"other version", [](StreamBuilder& b) { b.U8(0).I32(1).I32(-1).I32(2).I32(0).End(); }, "unsupported format version 2.0"},
      {"no end record",
       [](StreamBuilder& b) {
         // All three values of T are there, with null for s and u, so only the end record is
         // lacking.
         b = Start();
         TRecord(b, 1).I32(1).U8(0x0A).U8(0x0A);
       },
       "ends before its end record"},
      {"unknown record type", [](StreamBuilder& b) { b = Start(); b.U8(0x10).End(); }, "unexpected record type 0x10"},
      {"primitive record where an object belongs",
       [](StreamBuilder& b) {
         b = Start();
         TRecord(b, 1).I32(1).U8(0x08).End();
       },
       "where a value belongs"},
      {"string longer than allowed",
       [](StreamBuilder& b) { b = Start(); b.U8(0x06).I32(1).U8s({0xFF, 0xFF, 0xFF, 0xFF, 0x07}).End(); },
       "longer than allowed"},
      {"string longer than the file",
       [](StreamBuilder& b) { b = Start(); b.U8(0x06).I32(1).U8s({0xE8, 0x07}).U8s({1, 2, 3}); },
       "claims 1000 bytes but only 3 are left"},
      {"bad length prefix",
       [](StreamBuilder& b) { b = Start(); b.U8(0x06).I32(1).U8s({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}); },
       "bad length prefix"},
      {"huge primitive array",
       [](StreamBuilder& b) { b = Start(); b.U8(0x0F).I32(1).I32(0x7FFFFFFF).U8(8).End(); }, "claims more bytes than are left"},
      {"huge array of nulls",
       [](StreamBuilder& b) { b = Start(); b.U8(0x11).I32(1).I32(0x7FFFFFFF).U8(0x0E).I32(0x7FFFFFFF).End(); },
       "more than 1048576 values"},
      {"negative length", [](StreamBuilder& b) { b = Start(); b.U8(0x11).I32(1).I32(-1).End(); }, "negative array length"},
      {"run of nulls past the end",
       [](StreamBuilder& b) { b = Start(); b.U8(0x11).I32(1).I32(2).U8s({0x0D, 0x05}).End(); }, "overruns its array"},
      {"run of nulls in a member",
       [](StreamBuilder& b) {
         // The run of two would exactly cover s and u, but a run may stand only for array
         // elements.
         b = Start();
         TRecord(b, 1).I32(1).U8s({0x0D, 0x02}).U8(0x0A).End();
       },
       "outside an array"},
      {"reference cycle",
       [](StreamBuilder& b) {
         // The short record 0x01 gives object 2 the layout of object 1, so the chain goes 1, 2 and
         // back to 1.
         b = Start();
         NRecord(b, 1).U8(0x09).I32(2);
         b.U8(0x01).I32(2).I32(1).U8(0x09).I32(1).End();
       },
       "refers back to itself"},
      {"object referring to itself",
       [](StreamBuilder& b) {
         b = Start();
         NRecord(b, 1).U8(0x09).I32(1).End();
       },
       "refers back to itself"},
      {"class outside the accepted set",
       [](StreamBuilder& b) { b = Start(); b.U8(0x05).I32(1).Str("System.Diagnostics.Process").I32(0).I32(2).End(); },
       "\"System.Diagnostics.Process\" is not accepted"},
      {"reference to a missing object",
       [](StreamBuilder& b) {
         b = Start();
         TRecord(b, 1).I32(1).U8(0x09).I32(99).U8(0x0A).End();
       },
       "reference to object 99, which is not in the file"},
      {"reference to the wrong kind",
       [](StreamBuilder& b) {
         // Object 3 comes after the reference to it, so its kind is known only once the later
         // record has been read.
         b = Start();
         TRecord(b, 1).I32(1).U8(0x09).I32(3).U8(0x0A);
         URecord(b, 3, 0).End();
       },
       "which is a class instance of \"U\", not a string"},
      {"same id twice",
       [](StreamBuilder& b) {
         // The string in place takes id 1, which the enclosing T already has.
         b = Start();
         TRecord(b, 1).I32(1).U8(0x06).I32(1).Str("x").U8(0x0A).End();
       },
       "object id 1 appears twice"},
      {"member of the wrong type",
       [](StreamBuilder& b) {
         b = Start();
         // 11 is Single, which takes four bytes just like Int32. The stream therefore stays in
         // step, and only the declared type gives the mistake away.
         b.U8(0x05).I32(1).Str("T").I32(3).Str("n").Str("s").Str("u").U8s({0, 1, 4}).U8(11).Str("U").I32(2).I32(2);
         b.I32(0).U8(0x0A).U8(0x0A).End();
       },
       "\"T.n\" has the wrong type"},
      {"unknown member",
       [](StreamBuilder& b) {
         b = Start();
         b.U8(0x05).I32(1).Str("T").I32(3).Str("q").Str("s").Str("u").U8s({0, 1, 4}).U8(8).Str("U").I32(2).I32(2);
         b.I32(0).U8(0x0A).U8(0x0A).End();
       },
       "has no member \"q\""},
      {"too few members",
       [](StreamBuilder& b) {
         b = Start();
         b.U8(0x05).I32(1).Str("T").I32(2).Str("n").Str("s").U8s({0, 1}).U8(8).I32(2).I32(0).U8(0x0A).End();
       },
       "has 2 members, expected 3"},
      {"Boolean that is neither 0 nor 1",
       [](StreamBuilder& b) {
         b = Start();
         URecord(b, 1, 2).End();
       },
       "a Boolean holds 2"},
      {"library class written as a system class",
       [](StreamBuilder& b) { b = Start(); b.U8(0x04).I32(1).Str("U").I32(1).Str("b").U8(0).U8(1).U8(1).End(); },
       "written as a system class"},
      {"system class written under a library",
       [](StreamBuilder& b) { b = Start(); b.U8(0x05).I32(1).Str("S").I32(1).Str("v").U8(0).U8(8).I32(2).I32(5).End(); },
       "written as a library class"},
      {"library never declared",
       [](StreamBuilder& b) {
         // Uses Header and not Start, so no library at all is declared before T names library 9.
         b.Header();
         TRecord(b, 1, 9).I32(1).U8(0x0A).U8(0x0A).End();
       },
       "library 9, which was not declared before"},
      {"invalid UTF-8", [](StreamBuilder& b) { b = Start(); b.U8(0x06).I32(1).Str("\xC3\x28").End(); }, "not valid UTF-8"},
      {"short record naming an unknown layout",
       [](StreamBuilder& b) { b = Start(); b.U8(0x01).I32(1).I32(42).End(); }, "not a class declared before"},
      {"root missing",
       [](StreamBuilder& b) {
         b = Start(7);
         URecord(b, 1, 1).End();
       },
       "the root object 7 is missing"},
      {"root is a string", [](StreamBuilder& b) { b = Start(); b.U8(0x06).I32(1).Str("x").End(); }, "root is a string"},
      {"records nested too deep",
       [](StreamBuilder& b) {
         // Each short record is the next value of the one before it, so 99 objects lie inside one
         // another before the final null.
         b = Start();
         NRecord(b, 1);
         for (int i = 2; i < 100; ++i) b.U8(0x01).I32(i).I32(1);
         b.U8(0x0A);
         b.End();
       },
       "nested more than 32 deep"},
  };
  for (const Case& c : cases) {
    StreamBuilder b;
    c.build(b);
    std::string error;
    EXPECT_FALSE(Read(b.bytes, error)) << c.what;
    // The text is checked as well as the refusal, so a case cannot pass because the stream was
    // refused for some other reason.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": got \"" << error << "\"";
  }
}

// The records here lie side by side, so the depth comes from following ids and not from records
// inside records. Both ways have to respect maxDepth.
TEST(NrbfReader, ReferencesNestedDeeperThanTheLimitAreRefused) {
  // A chain of N objects, each referring to the next one by id.
  StreamBuilder b = Start();
  NRecord(b, 1).U8(0x09).I32(2);
  // Objects 2 to 39 refer onwards and object 40 ends the chain with a null, which gives a depth
  // between the default 32 and the 64 tried below.
  for (int i = 2; i <= 40; ++i) {
    b.U8(0x01).I32(i).I32(1);
    if (i < 40) b.U8(0x09).I32(i + 1);
    else b.U8(0x0A);
  }
  b.End();
  std::string error;
  EXPECT_FALSE(Read(b.bytes, error));
  EXPECT_NE(error.find("objects nested more than 32 deep"), std::string::npos) << error;
  ReadLimits deeper;
  deeper.maxDepth = 64;
  // The same bytes are read again, which shows that the limit alone caused the refusal.
  EXPECT_TRUE(Read(b.bytes, error, TestSchema(), deeper)) << error;
}

TEST(NrbfReader, ObjectCountIsBounded) {
  // The 20 actors alone are more objects than the 10 allowed.
  auto bytes = Encode(Format().Graph(SampleSave(20)));
  ReadLimits few;
  few.maxObjects = 10;
  std::string error;
  EXPECT_FALSE(Read(bytes, error, Format().Schema(), few));
  EXPECT_NE(error.find("more than 10 objects"), std::string::npos) << error;
}

// Every cut and many single-byte changes of a real save: each either reads or is refused with a
// message. Run under the sanitizers this also proves no read goes out of bounds.
TEST(NrbfReader, SurvivesEveryTruncationAndByteFlip) {
  auto bytes = Encode(Format().Graph(SampleSave(6)));
  // n stops one short of the full size, so each cut lacks at least the end record and has to be
  // refused.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + n);
    std::string error;
    EXPECT_FALSE(Read(cut, error, Format().Schema())) << "cut at " << n;
    EXPECT_FALSE(error.empty()) << "cut at " << n;
  }
  int refused = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    // The masks flip the lowest bit, the highest bit and all bits. The highest bit matters most in
    // length prefixes, where it says that another byte follows, and in the last byte of an int,
    // where it is the sign.
    for (std::uint8_t mask : {0x01, 0x80, 0xFF}) {
      auto changed = bytes;
      changed[at] ^= mask;
      std::string error;
      ObjectPtr root = Read(changed, error, Format().Schema());
      if (!root) {
        EXPECT_FALSE(error.empty()) << "byte " << at;
        ++refused;
      } else {
        // A changed number can still make a valid save, so success is allowed. Dumping walks the
        // resulting graph and shows that it is usable.
        EXPECT_TRUE(NrbfDump::Dump(root));
      }
    }
  }
  EXPECT_GT(refused, 0);
}
