// The real program takes every machine and turret template from a scenario file and runs a
// fight with them without logging a single error: no missing animation set, effect or field.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace {

// Machines reach only level 1: upgrades replace a turret by another template instead.
const char* const kTemplates[] = {"S_Turret_T1", "S_Turret_T1Plus", "S_Turret_T2", "S_Goliath",
                                  "S_Tank",      "S_Drone",         "S_Battleship", "S_Flammer"};

TEST(MachineTemplatesProgram, EveryMachineIsAcceptedAndFightsWithoutAnError) {
  nlohmann::json scenario = nlohmann::json::array();
  int x = 36;
  for (const char* name : kTemplates) {
    scenario.push_back({{"template", name}, {"tileX", x}, {"tileY", 40}, {"level", 1}});
    scenario.push_back({{"template", "S_Zombie_3"}, {"tileX", x}, {"tileY", 36}});
    x += 4;
  }
  TempDir dir;
  std::string file = (dir / "machines.json").string();
  std::ofstream(file) << scenario.dump();
  std::string command = std::string("RINGHOLD_DATA=") + RINGHOLD_DATA_DIR + " " + RINGHOLD_BINARY +
                        " --headless --world --seed 1 --frames 300 --scenario " + file + " --data-dir " +
                        (dir / "saves").string() + " 2>&1";  // a folder of its own: tests run side by side
  std::string out;
  int status = -1;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
    status = pclose(p);
  }
  ASSERT_EQ(status, 0) << out;
  for (const char* bad : {"rror", "AnimSetNames", "allSprites = NULL", "null Name"})
    EXPECT_EQ(out.find(bad), std::string::npos) << bad << " in:\n" << out;
  size_t line = out.rfind("{\"actors\"");
  ASSERT_NE(line, std::string::npos) << out;
  nlohmann::json summary = nlohmann::json::parse(out.substr(line, out.find('\n', line) - line), nullptr, false);
  ASSERT_TRUE(summary.is_object()) << out;
  EXPECT_GE(summary["kills"].get<int>(), 8);  // each machine killed the zombie put in front of it
}

}  // namespace
