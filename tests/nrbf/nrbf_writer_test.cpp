// The writer lays files out byte for byte as the .NET binary formatter does. The expected
// bytes below were produced by Mono's BinaryFormatter from classes of the same shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nrbf/DotNetTypes.h"
#include "engine/nrbf/NrbfWriter.h"
#include "campaign/GameSaveSystem.h"
#include "campaign/SaveFormat.h"

using namespace engine::nrbf;

namespace {

// Takes two digits a byte, so "0c" gives 12. A single digit left over at the end is dropped, and a
// pair that does not start with a hex digit makes std::stoi throw.
std::vector<std::uint8_t> FromHex(const std::string& hex) {
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// On failure the error is recorded and an empty vector returned, so the comparison in the caller
// fails too instead of the program stopping.
std::vector<std::uint8_t> Write(const ObjectPtr& root) {
  std::string error;
  auto bytes = NrbfWriter::Write(root, error);
  EXPECT_TRUE(bytes) << error;
  return bytes.value_or(std::vector<std::uint8_t>{});
}

// The order of members is also the order in which MakeClass takes the values.
LayoutPtr Layout(std::string name, std::string library, std::vector<MemberInfo> members) {
  return std::make_shared<ClassLayout>(ClassLayout{std::move(name), std::move(library), std::move(members)});
}

// Shared by the tests and built once. Class records name their library, so changing
// kDefaultLibrary changes the written bytes and breaks the comparisons with recorded output.
const SaveFormat& Format() {
  static const SaveFormat format(GameSaveSystem::kDefaultLibrary);
  return format;
}

}  // namespace

TEST(NrbfWriter, SaveListAndLanguageFileMatchTheFormatter) {
  const std::string list =
      "0001000000ffffffff01000000000000000c020000003f52696e67686f6c642c2056657273696f6e3d302e302e302e302c2043756c747572"
      "653d6e65757472616c2c205075626c69634b6579546f6b656e3d6e756c6c05010000001747616d655361766553797374656d2b536176654c"
      "69737401000000056e616d6573037f53797374656d2e436f6c6c656374696f6e732e47656e657269632e4c69737460315b5b53797374656d"
      "2e537472696e672c206d73636f726c69622c2056657273696f6e3d342e302e302e302c2043756c747572653d6e65757472616c2c20507562"
      "6c69634b6579546f6b656e3d623737613563353631393334653038395d5d02000000090300000004030000007f53797374656d2e436f6c6c"
      "656374696f6e732e47656e657269632e4c69737460315b5b53797374656d2e537472696e672c206d73636f726c69622c2056657273696f6e"
      "3d342e302e302e302c2043756c747572653d6e65757472616c2c205075626c69634b6579546f6b656e3d6237376135633536313933346530"
      "38395d5d03000000065f6974656d73055f73697a65085f76657273696f6e0600000808090400000002000000020000001104000000040000"
      "000605000000016106060000000262620d020b";
  // Two names in a list give an array with room for four, so this also covers the unused slots at
  // the end.
  EXPECT_EQ(Write(Format().Graph(GameSaveSystem::SaveList{{"a", "bb"}})), FromHex(list));

  const std::string language =
      "0001000000ffffffff010000000000000004010000000c53797374656d2e496e74333201000000076d5f76616c756500080a0000000b";
  EXPECT_EQ(Write(Format().LanguageGraph(10)), FromHex(language));
}

// Breadth-first ids, the full class record once and the short one after, strings in place and
// by reference for the same instance, lists of ints and of a class with their capacity, runs of
// nulls, all in one graph.
TEST(NrbfWriter, MixedGraphMatchesTheFormatter) {
  const std::string expected =
      "0001000000ffffffff01000000000000000c020000003f52696e67686f6c642c2056657273696f6e3d302e302e302e302c2043756c747572"
      "653d6e65757472616c2c205075626c69634b6579546f6b656e3d6e756c6c05010000001247616d655361766553797374656d2b54776f0600"
      "00000161016201750176017301740303040401017e53797374656d2e436f6c6c656374696f6e732e47656e657269632e4c69737460315b5b"
      "53797374656d2e496e7433322c206d73636f726c69622c2056657273696f6e3d342e302e302e302c2043756c747572653d6e65757472616c"
      "2c205075626c69634b6579546f6b656e3d623737613563353631393334653038395d5d7e53797374656d2e436f6c6c656374696f6e732e47"
      "656e657269632e4c69737460315b5b47616d655361766553797374656d2b4163746f72496e666f2c2052696e67686f6c642c205665727369"
      "6f6e3d302e302e302e302c2043756c747572653d6e65757472616c2c205075626c69634b6579546f6b656e3d6e756c6c5d5d1a47616d6553"
      "61766553797374656d2b55706772616465496e666f020000001a47616d655361766553797374656d2b55706772616465496e666f02000000"
      "02000000090300000009040000000905000000090600000006070000000178090700000004030000007e53797374656d2e436f6c6c656374"
      "696f6e732e47656e657269632e4c69737460315b5b53797374656d2e496e7433322c206d73636f726c69622c2056657273696f6e3d342e30"
      "2e302e302c2043756c747572653d6e65757472616c2c205075626c69634b6579546f6b656e3d623737613563353631393334653038395d5d"
      "03000000065f6974656d73055f73697a65085f76657273696f6e0700000808080908000000020000000200000004040000007e5379737465"
      "6d2e436f6c6c656374696f6e732e47656e657269632e4c69737460315b5b47616d655361766553797374656d2b4163746f72496e666f2c20"
      "52696e67686f6c642c2056657273696f6e3d302e302e302e302c2043756c747572653d6e65757472616c2c205075626c69634b6579546f6b"
      "656e3d6e756c6c5d5d03000000065f6974656d73055f73697a65085f76657273696f6e0400001a47616d655361766553797374656d2b4163"
      "746f72496e666f5b5d0200000008080909000000020000000200000005050000001a47616d655361766553797374656d2b55706772616465"
      "496e666f060000000754696d6553656306497357616974054c6576656c0a4973436f6d706c657465074973436c6f7365054d6f6e65790000"
      "00000000080108010108020000000000000000000000000000000000000106000000050000000000000000000000000000000000000f0800"
      "00000400000008050000000600000000000000000000000709000000000100000004000000041847616d655361766553797374656d2b4163"
      "746f72496e666f02000000090a000000090b0000000d02050a0000001847616d655361766553797374656d2b4163746f72496e666f060000"
      "000961737365744e616d65054c6576656c034578700248500178017a0100000000000808080b0b02000000060c0000000457616c6c000000"
      "0000000000000000000000c03f00000000010b0000000a000000090c00000000000000000000000000000000000000000000000b";

  const auto& c = Format().Classes();
  const std::string lib = GameSaveSystem::kDefaultLibrary;
  // The members point at the layouts' own names, so the type names of the lists are not repeated
  // here. Lists are system classes even when their elements come from the library, whereas the
  // upgrades are named together with lib.
  auto two = Layout("GameSaveSystem+Two", lib,
                    {{"a", MemberType::SystemClass(c.intList->name)},
                     {"b", MemberType::SystemClass(c.actorList->name)},
                     {"u", MemberType::Class(c.upgrade->name, lib)},
                     {"v", MemberType::Class(c.upgrade->name, lib)},
                     {"s", MemberType::String()},
                     {"t", MemberType::String()}});
  // Each call makes a new instance. u and v thus hold equal values but are two objects, the first
  // written with the full class record and the second with the short one. The literals must have
  // the exact kind, 0 for an int and false for a Boolean, as the writer checks them against the
  // layout.
  auto upgrade = [&] { return MakeClass(c.upgrade, {0, false, 0, false, false, 0}); };
  // Both actors hold this one instance, so the text is written with the first actor and the second
  // only refers to it.
  StringPtr wall = MakeString("Wall");
  auto first = MakeClass(c.actor, {wall, 0, 0, 0, 1.5f, 0.0f});
  auto second = MakeClass(c.actor, {wall, 0, 0, 0, 0.0f, 0.0f});
  StringPtr x = MakeString("x");
  // Each list has two elements and a capacity of four, so the array of actors ends in a run of two
  // nulls. x is given twice as the same instance, to get one string in place and one reference
  // within a single object.
  auto root = MakeClass(two, {DotNetTypes::MakeList(c.intList, {5, 6}), DotNetTypes::MakeList(c.actorList, {first, second}),
                              upgrade(), upgrade(), x, x});
  EXPECT_EQ(Write(root), FromHex(expected));
}

// Referring again to an instance other than the one just referred to uses up an id: here "A"
// again after another "A" (id 5 is skipped) and u1 again after u2 (id 9).
TEST(NrbfWriter, RepeatedReferencesUseUpIdsAsTheFormatterDoes) {
  const std::string expected =
      "0001000000ffffffff01000000000000000c020000003f52696e67686f6c642c2056657273696f6e3d302e302e302e302c2043756c747572"
      "653d6e65757472616c2c205075626c69634b6579546f6b656e3d6e756c6c05010000001247616d655361766553797374656d2b4964730800"
      "00000161016201630164016501750176017701010101010404041047616d655361766553797374656d2b55020000001047616d6553617665"
      "53797374656d2b55020000001047616d655361766553797374656d2b55020000000200000006030000000141090300000006040000000141"
      "09030000000606000000014309070000000908000000090700000005070000001047616d655361766553797374656d2b5501000000016e00"
      "080200000001000000010800000007000000000000000b";
  const std::string lib = GameSaveSystem::kDefaultLibrary;
  auto u = Layout("GameSaveSystem+U", lib, {{"n", MemberType::Int32()}});
  std::vector<MemberInfo> members;
  // Five string members followed by three class members; the values passed to MakeClass below
  // follow this order.
  for (const char* name : {"a", "b", "c", "d", "e"}) members.push_back({name, MemberType::String()});
  for (const char* name : {"u", "v", "w"}) members.push_back({name, MemberType::Class(u->name, lib)});
  auto ids = Layout("GameSaveSystem+Ids", lib, members);
  // Identity counts, not text: a and the separate MakeString("A") below are two objects with
  // different ids.
  StringPtr a = MakeString("A");
  ObjectPtr u1 = MakeClass(u, {1});
  // The ids run as follows: root 1, library 2, a 3; a directly again uses none; the other "A" gets
  // 4; a once more uses up 5; "C" gets 6, u1 7 and the second u 8; u1 again uses up 9. Numbering
  // objects simply by first appearance would give "C" the id 5 and break the match.
  EXPECT_EQ(Write(MakeClass(ids, {a, a, MakeString("A"), a, MakeString("C"), u1, MakeClass(u, {0}), u1})), FromHex(expected));
}

// Each prefix byte carries seven bits of the length, lowest group first, with the high bit set
// while more bytes follow.
TEST(NrbfWriter, StringLengthsUseSevenBitGroups) {
  struct Case {
    std::size_t length;
    std::vector<std::uint8_t> prefix;
  };
  // The lengths sit on both sides of each change in size: 127 and 128, 16383 and 16384. For 155
  // the low seven bits are 27 (0x1B), which becomes 0x9B with the high bit, and the rest is 1.
  const Case cases[] = {{0, {0x00}},          {6, {0x06}},          {127, {0x7F}},
                        {128, {0x80, 0x01}},  {155, {0x9B, 0x01}},  {16383, {0xFF, 0x7F}},
                        {16384, {0x80, 0x80, 0x01}}};
  // With a string as the only member, its record is the last one before the end byte, so the
  // prefix can be found by counting from the end.
  auto layout = Layout("T", "L", {{"s", MemberType::String()}});
  for (const Case& c : cases) {
    auto bytes = Write(MakeClass(layout, {MakeString(std::string(c.length, 'a'))}));
    // ... 06 <id> <prefix> <text> 0B
    std::size_t at = bytes.size() - 1 - c.length - c.prefix.size();
    std::vector<std::uint8_t> prefix(bytes.begin() + at, bytes.begin() + at + c.prefix.size());
    EXPECT_EQ(prefix, c.prefix) << "length " << c.length;
    // The record type lies five bytes before the prefix, with the four-byte id between them.
    // Finding it there shows that the prefix has no extra bytes in front.
    EXPECT_EQ(bytes[at - 5], 0x06) << "length " << c.length;
  }
}

TEST(NrbfWriter, RunsOfNullsInArraysCollapse) {
  struct Case {
    std::size_t nulls;
    std::vector<std::uint8_t> run;
  };
  // A single null has its own record without a count, 2 to 255 use a one-byte count, and from 256
  // on the count is a little-endian int: 300 is 0x012C, written 2C 01 00 00.
  const Case cases[] = {{1, {0x0A}},
                        {2, {0x0D, 0x02}},
                        {255, {0x0D, 0xFF}},
                        {256, {0x0E, 0x00, 0x01, 0x00, 0x00}},
                        {300, {0x0E, 0x2C, 0x01, 0x00, 0x00}}};
  for (const Case& c : cases) {
    std::vector<Value> items(c.nulls, Null{});
    // The string closes the run, so the nulls are counted as a group between the start of the
    // array and a real element.
    items.emplace_back(MakeString("x"));
    auto bytes = Write(MakeStringArray(items));
    // Header (17 bytes), then 11 <id> <length>, then the run.
    ASSERT_GT(bytes.size(), 26 + c.run.size());
    // The root is an array of strings and needs no library record, so it starts right after the
    // header. Type, id and length take 1 + 4 + 4 bytes, which puts the run at 17 + 9 = 26. The
    // ASSERT above keeps the slice within the vector.
    EXPECT_EQ(bytes[17], 0x11);
    std::vector<std::uint8_t> run(bytes.begin() + 26, bytes.begin() + 26 + c.run.size());
    EXPECT_EQ(run, c.run) << c.nulls << " nulls";
  }
}

TEST(NrbfWriter, AppendedListsHaveTheFormattersCapacity) {
  // Capacity is 0 for an empty list, 4 from the first element on, and then doubles whenever it is
  // full: 17 elements go through 4, 8 and 16 to 32, and 5000 need 8192 because 4096 is too few.
  const std::pair<std::size_t, std::size_t> cases[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {17, 32}, {5000, 8192}};
  for (auto [count, capacity] : cases) {
    EXPECT_EQ(DotNetTypes::AppendedCapacity(count), capacity) << count;
    // The list object holds the array, the number of elements in use and a version. The array has
    // the full capacity, not just the elements given. The version equals the count because each
    // append raises it by one.
    auto list = DotNetTypes::MakeList(Format().Classes().intList, std::vector<Value>(count, 7));
    auto& array = std::get<ObjectPtr>(list->values[0]);
    EXPECT_EQ(array->values.size(), capacity);
    EXPECT_EQ(std::get<std::int32_t>(list->values[1]), static_cast<std::int32_t>(count));
    EXPECT_EQ(std::get<std::int32_t>(list->values[2]), static_cast<std::int32_t>(count));
  }
}

TEST(NrbfWriter, RefusesValuesThatDoNotMatchTheirTypes) {
  // MakeClass accepts values that do not fit this layout, so the mistakes below reach the writer,
  // which has to find them.
  auto layout = Layout("T", "L", {{"n", MemberType::Int32()}, {"s", MemberType::String()}});
  struct Case {
    const char* what;
    ObjectPtr root;
  };
  // Each root has one fault. In the UTF-8 case 0xC3 announces a second byte but 0x28 is not a
  // continuation byte. In the last case the instance itself fits its layout and is wrong only
  // because of where it stands.
  const Case cases[] = {
      {"string where an int belongs", MakeClass(layout, {MakeString("1"), Null{}})},
      {"int where a string belongs", MakeClass(layout, {1, 2})},
      {"too few values", MakeClass(layout, {1})},
      {"invalid UTF-8", MakeClass(layout, {1, MakeString("\xC3\x28")})},
      {"class instance inside a string array", MakeStringArray({MakeClass(layout, {1, Null{}})})},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so a message left by the case before cannot satisfy the check
    // that a refusal explains itself.
    std::string error;
    EXPECT_FALSE(NrbfWriter::Write(c.root, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}
