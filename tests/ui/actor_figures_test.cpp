// The fixed figures of the actor information window: the shipped file reads cleanly, and
// every fault of a hostile one is named, with nothing half-read.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ui/ActorFigures.h"

namespace {

// Reads the shipped file through the same FromJson that the fault cases use, then samples a few
// entries to show the values arrive under the right names.
TEST(ActorFigures, TheShippedFileReadsCleanly) {
  std::ifstream in(std::string(RINGHOLD_SOURCE_DIR) + "/packs/gui/ActorFigures.blob");
  std::stringstream text;
  // If the file can't be opened the text stays empty and json::parse throws, so the test fails
  // here before FromJson runs.
  text << in.rdbuf();
  std::vector<std::string> errors;
  std::optional<ActorFigures> f = ActorFigures::FromJson(nlohmann::json::parse(text.str()), errors);
  // Stops the test on a failed read, since f is dereferenced below; the check on errors keeps
  // front() off an empty vector.
  ASSERT_TRUE(f) << (errors.empty() ? "" : errors.front());
  EXPECT_EQ(f->energyProduction, (std::vector<std::string>{"+4", "+6", "+8"}));
  const ActorFigures::Attack* goliath = f->AttackOf("Goliath");
  ASSERT_NE(goliath, nullptr);
  EXPECT_EQ(goliath->boosted, "2000");
  const ActorFigures::Attack* medic = f->AttackOf("Medic");
  ASSERT_NE(medic, nullptr);
  EXPECT_EQ(medic->word, LocalizeKey::Heal);
  EXPECT_FALSE(medic->figure);
  // A name without an attack entry gives null, so callers must check the pointer before reading
  // it.
  EXPECT_EQ(f->AttackOf("Marine"), nullptr);
}

TEST(ActorFigures, EveryFaultIsNamed) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Each text is well-formed JSON, so parse succeeds and the refusal has to come from FromJson.
  // List positions in messages count from zero: the lone 4 in energyProduction is reported as
  // energyProduction[0].
  const Case cases[] = {
      {R"([])", "not an object"},
      {R"({"energyProduction": [], "attacks": []})", "\"kinds\" is missing"},
      {R"({"kinds": [{"name": "Tank", "bar": "Wings", "word": "NumberOfTargets", "figure": "9"}], "energyProduction": [], "attacks": []})",
       "kinds[0]: \"Wings\" is no bar"},
      {R"({"kinds": [{"name": "Tank", "bar": "Targets", "word": "Speed", "figure": "9"}], "energyProduction": [], "attacks": []})",
       "kinds[0]: \"Speed\" is no word"},
      {R"({"kinds": [{"bar": "Targets", "word": "Tile", "figure": "9"}], "energyProduction": [], "attacks": []})", "kinds[0]: no \"name\""},
      {R"({"kinds": [], "energyProduction": [4], "attacks": []})", "energyProduction[0]: not a string"},
      {R"({"kinds": [], "energyProduction": [], "attacks": [{"name": "Drone", "word": "Heal", "figure": 400}]})",
       "attacks[0]: \"figure\" is not a string"},
      {R"({"kinds": [], "energyProduction": [], "attacks": [7]})", "attacks[0]: not an object"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    EXPECT_FALSE(ActorFigures::FromJson(nlohmann::json::parse(c.json), errors)) << c.json;
    // Leaves the whole test, not just this case, because front() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty()) << c.json;
    // Only the first message is compared, and as a substring, so a new case should hold a single
    // fault.
    EXPECT_NE(errors.front().find(c.error), std::string::npos) << errors.front();
  }
}

}  // namespace
