// The balance data file: the packer and the game read it with the same check, which names
// the entry and what is wrong with it.
#include <gtest/gtest.h>

#include <fstream>

#include "rules/BalanceTables.h"

namespace {

// Reads the file from the source tree, not from a built pack. An unreadable or malformed file
// makes parse throw, so the calling test fails at once.
nlohmann::json Source() {
  std::ifstream in(std::string(RINGHOLD_SOURCE_DIR) + "/packs/rules/GameDatas.balance.json");
  return nlohmann::json::parse(in);
}

TEST(BalanceTables, TheGamesDataFileIsAccepted) {
  std::vector<std::string> errors;
  auto t = BalanceTables::FromJson(Source(), errors);
  // Prints the first fault on failure, as the errors name the entry to look at in the data file.
  ASSERT_TRUE(t) << (errors.empty() ? "" : errors.front());
  // These three values are written out by hand, so a deliberate change to them in the data file
  // must be made here too.
  EXPECT_EQ(t->repairPrices.size(), 19u);
  EXPECT_EQ(t->waves.waveLength, 180);
  EXPECT_EQ(t->waves.breakLength, 130);
}

// Each case changes one entry of the accepted file, so the first error can only come from that
// change.
TEST(BalanceTables, EveryFaultIsRefusedNamingItsEntry) {
  struct Case {
    const char* pointer;  // the entry changed
    nlohmann::json value; // its new value (null: removed)
    const char* message;
  };
  // The pointer /research/3/type is reported as research[3].type. A null is stored under its key,
  // so it is refused as a wrong type and not as missing. Negative numbers and 1e12 get the same
  // whole-number message as text does. Some cases sit just past a limit, such as 50 where 1 to 49
  // is allowed. Others are valid alone but clash with another entry: a start.metal of 6000 exceeds
  // start.maxMetal, and a second "Wall" repeats a name.
  const Case cases[] = {
      {"/wallHp", nlohmann::json::array({5000, 10000}), "\"wallHp\": expected a list of 3 numbers"},
      {"/wallHp/1", "two", "\"wallHp[1]\": expected a whole number"},
      {"/energyProduction/0", -8, "\"energyProduction[0]\": expected a whole number"},
      {"/levelPower/2", nullptr, "\"levelPower[2]\": expected a number"},
      {"/nuclearPrice", 1.5, "\"nuclearPrice\": expected a whole number"},
      {"/research/3/type", "InfantryWeapons", "\"research[3].type\": expected \"InfantryArmor\""},
      {"/research/0/times/1", 1e12, "\"research[0].times[1]\": expected a whole number"},
      {"/repairPrices/1/name", "Wall", "\"repairPrices[1].name\": \"Wall\" is listed twice"},
      {"/upgradePrices/0/other", nullptr, "\"upgradePrices[0].other\": expected a whole number"},
      {"/waves/breakLength", 0, "\"waves.breakLength\": must be above 0"},
      {"/waves/firstKinds", 50, "\"waves.firstKinds\": expected 1 to 49"},
      {"/shop/Building/0/price", -1, "\"shop.Building[0].price\": expected a whole number"},
      {"/shop/Machine/2/research", "MachineShip", "\"shop.Machine[2].research\": expected one of NuclearPower,"},
      {"/shop/Machine/1/needs", "Airport", "\"shop.Machine[1].needs\": expected one of NuclearLab,"},
      {"/shop/Soldier", nlohmann::json::array(), "\"shop.Soldier\": expected a list of cards"},
      {"/shop/Building/3/template", "", "\"shop.Building[3].template\": expected a template name"},
      {"/start/metal", 6000, "\"start.metal\": is above start.maxMetal"},
      {"/start/maxPopulation", 0, "\"start.maxPopulation\": must be above 0"},
      {"/warrior/stormTurns", 0, "\"warrior.stormTurns\": must be above 0"},
      {"/battleship/gunReload", -1, "\"battleship.gunReload\": expected a number"},
      {"/caps/supplyDepot", nullptr, "\"caps.supplyDepot\": expected a whole number"},
      {"/zombie/idleSearchInterval", "fast", "\"zombie.idleSearchInterval\": expected a number"},
      {"/waves/spawnRatePerStage", 0, "\"waves.spawnRatePerStage\": must be above 0"},
      {"/waves/kindsAhead", 49, "\"waves.kindsAhead\": expected 0 to 48"},
      {"/experience/heal", -200, "\"experience.heal\": expected a whole number"},
      {"/reach/turretFireAngle", 0, "\"reach.turretFireAngle\": must be above 0"},
      {"/energyPeriod", 0, "\"energyPeriod\": must be above 0"},
      {"/officerBuff", nlohmann::json::array({0, 0.15}), "\"officerBuff\": expected a list of 4 numbers"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one fault from leaking into the next.
    nlohmann::json j = Source();
    j[nlohmann::json::json_pointer(c.pointer)] = c.value;
    std::vector<std::string> errors;
    EXPECT_FALSE(BalanceTables::FromJson(j, errors)) << c.pointer;
    // front() on an empty vector is undefined, so a refusal without a message must stop the test
    // here.
    ASSERT_FALSE(errors.empty()) << c.pointer;
    // Looks for a part of the message only, which lets a case leave out the rest of a long list of
    // choices.
    EXPECT_NE(errors.front().find(c.message), std::string::npos) << c.pointer << ": " << errors.front();
  }

  // Erased keys, unlike nulls, are reported as missing. Checking goes on after a fault, so one
  // call lists all four.
  nlohmann::json missing = Source();
  missing.erase("attackSpeed");
  missing["waves"].erase("waveLength");
  missing.erase("nuclear");
  missing["warrior"].erase("cost");
  std::vector<std::string> errors;
  EXPECT_FALSE(BalanceTables::FromJson(missing, errors));
  // The order is that of the check, not of the erasing: "nuclear" was erased before "warrior.cost"
  // but comes last. A whole missing block gives one error, not one for each of its fields.
  EXPECT_EQ(errors, (std::vector<std::string>{"\"attackSpeed\": missing", "\"waves.waveLength\": missing",
                                              "\"warrior.cost\": missing", "\"nuclear\": missing"}));
  // Emptied so that the count below belongs to the next call alone.
  errors.clear();
  // A file whose root is no object gives a single error instead of one for every absent entry.
  EXPECT_FALSE(BalanceTables::FromJson(nlohmann::json::array(), errors));
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
