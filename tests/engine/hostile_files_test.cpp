// What the platform layer makes of hostile input: documents nested beyond any file's need,
// things that are not files where a file is read, values too long for a message line, and a
// data folder another game holds.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/FileBytes.h"
#include "engine/FolderLock.h"
#include "engine/JsonRead.h"
#include "engine/MessageText.h"
#include "support/TempDir.h"

namespace {

std::string Nested(std::size_t depth, char open, char close) {
  return std::string(depth, open) + std::string(depth, close);
}

TEST(JsonRead, NestingIsBoundedInTextAndInCbor) {
  std::string error;
  // The deepest a document may go reads; one level more is refused with the reason.
  ASSERT_TRUE(engine::JsonRead::Parse(Nested(engine::JsonRead::kMaxDepth, '[', ']'), error)) << error;
  for (const std::string& deep : {Nested(257, '[', ']'), Nested(50000, '[', ']'),
                                  "{\"a\": " + Nested(50000, '[', ']') + "}"}) {
    error.clear();
    EXPECT_FALSE(engine::JsonRead::Parse(deep, error));
    EXPECT_EQ(error, "nested deeper than 256 levels");
  }
  // A pack entry is CBOR: 0x81 opens a list of one, 50,000 times.
  std::vector<std::uint8_t> cbor(50000, 0x81);
  cbor.push_back(0xf6);
  EXPECT_FALSE(engine::JsonRead::ParseCbor(cbor, error));
  EXPECT_EQ(error, "nested deeper than 256 levels");
  auto fine = engine::JsonRead::ParseCbor(nlohmann::json::to_cbor(nlohmann::json{{"a", {1, 2, {{"b", nullptr}}}}}), error);
  ASSERT_TRUE(fine);
  EXPECT_EQ((*fine)["a"][2]["b"], nullptr);
}

TEST(JsonRead, BrokenTextSaysWhereAndTrailingTextIsRefused) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {{"[1,", "not valid JSON (at byte 4)"}, {"[1] [2]", "not valid JSON"}, {"", "not valid JSON"}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::JsonRead::Parse(std::string_view(c.text), error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
  }
  std::string error;
  auto j = engine::JsonRead::Parse(std::string_view(R"({"Sound": 1, "list": [true, "x"]})"), error);
  ASSERT_TRUE(j) << error;
  EXPECT_EQ((*j)["list"][1], "x");
}

TEST(FileBytes, OnlyRegularFilesAreReadAndAFifoNeverBlocks) {
  TempDir dir;
  std::filesystem::create_directories(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  dir.Write("big", std::string(100, 'x'));
  dir.Write("small", "[1]");
  struct Case {
    const char* name;
    const char* error;
  } cases[] = {{"folder", "is a directory, not a file"},
               {"fifo", "is a FIFO, not a file"},  // opened without blocking: no writer needed
               {"missing", "cannot be opened: No such file or directory"},
               {"big", "is larger than 99 bytes"}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::ReadRegularFile(dir / c.name, 99, error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
    EXPECT_FALSE(engine::JsonRead::ReadFile(dir / c.name, 99, error)) << c.name;
  }
  std::string error;
  auto bytes = engine::ReadRegularFile(dir / "small", 99, error);
  ASSERT_TRUE(bytes) << error;
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "[1]");
  EXPECT_TRUE(engine::JsonRead::ReadFile(dir / "small", 99, error));
  dir.Write("deep", Nested(300, '[', ']'));
  EXPECT_FALSE(engine::JsonRead::ReadFile(dir / "deep", 1000, error));
  EXPECT_EQ(error, "nested deeper than 256 levels");
}

TEST(MessageText, QuotedValuesStayOneShortLine) {
  using engine::MessageText;
  struct Case {
    std::string text, shown;
  } cases[] = {
      {"Base 1", "Base 1"},
      {"two\nlines\tand\x7f", "two?lines?and?"},
      {std::string(80, 'x'), std::string(80, 'x')},
      {std::string(5'000'000, 'x'), std::string(80, 'x') + "…"},
      // Cut between characters, never inside one: 81 two-byte letters keep 80.
      {[] { std::string s; for (int i = 0; i < 81; ++i) s += "ж"; return s; }(),
       [] { std::string s; for (int i = 0; i < 80; ++i) s += "ж"; return s + "…"; }()},
      {"\xff\xfe ok", "?? ok"},
      {"nel\xc2\x85here", "nel?here"},
  };
  for (const Case& c : cases) EXPECT_EQ(MessageText::Cut(c.text), c.shown) << c.shown.substr(0, 20);
  EXPECT_EQ(MessageText::Dump(nlohmann::json(std::string(1000, 'y'))), "\"" + std::string(79, 'y') + "…");
  EXPECT_EQ(MessageText::Dump(nlohmann::json::parse(R"({"a": [1, 2]})")), R"({"a":[1,2]})");
}

TEST(FolderLock, OneHolderAtATimeAndTheLockGoesWithIt) {
  TempDir dir;
  engine::FolderLock first, second;
  std::string error;
  ASSERT_TRUE(first.Take(dir / "saves", error)) << error;  // the folder is made
  EXPECT_TRUE(std::filesystem::exists(dir / "saves" / engine::FolderLock::kFileName));
  EXPECT_FALSE(second.Take(dir / "saves", error));
  EXPECT_EQ(error, "the data folder " + (dir / "saves").string() + " is in use by another running game");
  first.Release();
  EXPECT_TRUE(second.Take(dir / "saves", error)) << error;
  // A folder that cannot hold the lock file says why.
  dir.Write("plain", "x");
  engine::FolderLock third;
  EXPECT_FALSE(third.Take(dir / "plain" / "saves", error));
  EXPECT_NE(error.find("cannot make the data folder"), std::string::npos) << error;
}

}  // namespace
