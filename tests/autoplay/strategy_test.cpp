/*
 * Checks how strategy files are read: which JSON is accepted, what is filled in for fields left
 * out, and which message a bad entry produces. Each reading goes through Strategy::FromJson
 * together with the shop's balance tables, which Shop loads afresh from the source tree. Problems
 * wraps a bare list of wants into a whole strategy and hands back the errors. The last test runs
 * the packer as a separate process on a small source tree to see the same refusal from outside.
 * The build has to define RINGHOLD_SOURCE_DIR and RINGHOLD_PACKER.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "autoplay/Strategy.h"
#include "rules/BalanceTables.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

// EXPECT is used because ASSERT cannot appear in a function that returns a value. Tables that are
// refused fail the test and give default ones; a missing file or broken JSON makes json::parse
// throw instead.
BalanceTables Shop() {
  std::ifstream in(std::string(RINGHOLD_SOURCE_DIR) + "/packs/rules/GameDatas.balance.json");
  std::vector<std::string> errors;
  std::optional<BalanceTables> t = BalanceTables::FromJson(json::parse(in), errors);
  EXPECT_TRUE(t) << (errors.empty() ? "" : errors.front());
  return t ? *t : BalanceTables{};
}

// The text is pasted in unchanged as the value of "wants", so it must be valid JSON even when its
// content is wrong; otherwise json::parse throws before the strategy reader sees it.
std::vector<std::string> Problems(const std::string& wants) {
  BalanceTables shop = Shop();
  std::vector<std::string> errors;
  EXPECT_FALSE(Strategy::FromJson(json::parse(R"({"name": "t", "wants": )" + wants + "}"), &shop, errors));
  return errors;
}

}  // namespace

TEST(Strategy, TheShippedStrategiesReadAgainstTheShop) {
  BalanceTables shop = Shop();
  for (const char* name : {"careful", "economy", "infantry"}) {
    std::ifstream in(std::string(RINGHOLD_SOURCE_DIR) + "/packs/strategies/" + name + ".strategy.json");
    std::vector<std::string> errors;
    std::optional<Strategy> s = Strategy::FromJson(json::parse(in), &shop, errors);
    ASSERT_TRUE(s) << name << ": " << (errors.empty() ? "" : errors.front());
    // The name inside the file has to match the file's own name.
    EXPECT_EQ(s->name, name);
    EXPECT_FALSE(s->wants.empty());
  }
}

TEST(Strategy, ReadsEveryKindWithItsDefaults) {
  BalanceTables shop = Shop();
  std::vector<std::string> errors;
  // The checks below go by position in this list, so a new entry belongs at the end.
  std::optional<Strategy> s = Strategy::FromJson(json::parse(R"({"name": "all", "wants": [
      {"want": "miners", "perMine": 2},
      {"want": "turrets", "count": 4, "ring": 9},
      {"want": "research", "type": "MachineShop", "level": 1},
      {"want": "repair"},
      {"want": "strike", "crowd": 30, "fromWave": 4},
      {"want": "save", "every": 600, "name": "mine"}]})"), &shop, errors);
  ASSERT_TRUE(s) << errors.front();
  ASSERT_EQ(s->wants.size(), 6u);
  EXPECT_EQ(s->wants[1].templateName, "S_Turret_T2");  // the turret when none is named
  EXPECT_TRUE(s->wants[1].hold);
  EXPECT_EQ(s->wants[2].research, UpgradeType::MachineShop);
  EXPECT_FLOAT_EQ(s->wants[3].below, 0.5f);
  EXPECT_FALSE(s->wants[3].hold);  // a repair never keeps the rest waiting unless told
  EXPECT_EQ(s->wants[4].fromWave, 4);
  // The entry gives no "within"; the reader supplies this 30.
  EXPECT_EQ(s->wants[4].within, 30);
  // An entry's "name" is kept as the save name, apart from the strategy's own name, "all".
  EXPECT_EQ(s->wants[5].saveName, "mine");
}

// Each message is matched as a part of the error text, so a row may leave off its end. Entries are
// counted from 0: in the second row the repair is fine and the build is named as wants[1].
TEST(Strategy, ABadEntryIsRefusedNamingIt) {
  struct Case {
    const char* wants;
    const char* message;
  } cases[] = {
      {R"([{"want": "castle"}])", "\"wants[0].want\": unknown want \"castle\""},
      {R"([{"want": "repair"}, {"want": "build", "template": "S_Tower", "count": 1}])",
       "\"wants[1].template\": \"S_Tower\" is not one of the shop's cards"},
      {R"([{"want": "soldiers", "template": "S_Wall", "count": 2, "ring": 4}])",
       "\"wants[0].template\": \"S_Wall\" is not one of the shop's cards"},
      {R"([{"want": "walls", "ring": 2}])", "\"wants[0].ring\": expected a whole number from 3 to 45, found 2"},
      {R"([{"want": "walls"}])", "\"wants[0].ring\": missing"},
      {R"([{"want": "miners", "perMine": 2, "ring": 5}])", "\"wants[0].ring\": is not a field of a \"miners\" want"},
      {R"([{"want": "research", "type": "Warp"}])", "\"wants[0].type\": unknown research \"Warp\""},
      {R"([{"want": "repair", "below": 1.5}])", "\"wants[0].below\": expected a share"},
      {R"([{"want": "repair", "hold": "yes"}])", "\"wants[0].hold\": expected true or false"},
      {R"([{"want": "save", "every": 60, "name": "../x"}])", "\"wants[0].name\": expected a save name"},
      {R"([])", "\"wants\": expected a list of one or more wants"},
      {R"([7])", "\"wants[0]\": expected an object"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors = Problems(c.wants);
    ASSERT_FALSE(errors.empty()) << c.wants;
    // Just the first error is compared, so each row should hold a single mistake.
    EXPECT_NE(errors.front().find(c.message), std::string::npos) << c.wants << " gave " << errors.front();
  }
}

TEST(Strategy, ThePackerRefusesABadStrategyNamingTheFileAndEntry) {
  TempDir src;
  src.Write("packs.json", R"({"packs": ["strategies"]})");
  // The balance tables are copied in although packs.json lists only the strategies pack, because
  // strategies are checked against the shop.
  std::ifstream balance(std::string(RINGHOLD_SOURCE_DIR) + "/packs/rules/GameDatas.balance.json");
  src.Write("rules/GameDatas.balance.json", std::string(std::istreambuf_iterator<char>(balance), {}));
  // The good repair comes first so that the message has to name entry 1, not merely the first one.
  src.Write("strategies/bad.strategy.json",
            R"({"name": "bad", "wants": [{"want": "repair"}, {"want": "turrets", "count": 4, "ring": 99}]})");
  TempDir out;
  // popen reads standard output alone; 2>&1 brings the packer's error messages into the same pipe.
  std::string cmd = std::string(RINGHOLD_PACKER) + " --source " + src.path().string() + " --out " +
                    out.path().string() + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string text;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) text += buf;
  // The output is read to its end before pclose, which waits for the packer and returns its exit
  // status; a refusal must not end with 0.
  EXPECT_NE(pclose(p), 0);
  EXPECT_NE(text.find("bad.strategy.json: \"wants[1].ring\": expected a whole number from 2 to 45, found 99"),
            std::string::npos)
      << text;
  // A refused strategy must leave no pack behind in the output directory.
  EXPECT_FALSE(std::filesystem::exists(out.path() / "strategies"));
}
