#pragma once
// A way of playing, as data: an ordered list of wants that the autoplayer works down. Each
// want says what the player would like to have ("three miners beside every mine", "a ring of
// walls eleven tiles out", "weapons research up to level 3") and the autoplayer gets it
// through the same buttons and drags a player uses. Read from the "strategies" pack (one
// file per strategy under packs/strategies/) or from a file; every entry is checked, and a
// bad one is refused with its place in the file and what is wrong.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/UpgradeType.h"

struct BalanceTables;

struct Strategy {
  enum class Kind { Miners, Build, Walls, Turrets, Soldiers, Research, Upgrade, Repair, RepairAll, Strike, Save };

  struct Want {
    Kind kind = Kind::Build;
    std::string where;         // "wants[3]": its place in the file, for messages
    std::string templateName;  // the shop's template (build, turrets, soldiers, upgrade)
    int count = 0;             // how many should stand (build, turrets, soldiers)
    int perMine = 0;           // miners beside each mine
    int ring = 0;              // rings out from the Command Center's tile
    int level = 0;             // research and level upgrades: up to this level
    UpgradeType research = UpgradeType::NuclearPower;
    float below = 0.5f;        // repairs: once hit points fall below this share
    int crowd = 0;             // strikes: at least this many zombies under the blast
    int within = 0;            // strikes: the crowd's centre at most this many rings out
    int every = 0;             // saves: seconds of game time between two
    std::string saveName;
    int fromWave = 1;          // wanted only from this wave on
    bool hold = true;          // while it cannot be paid, the wants after it wait too
  };

  std::string name;
  std::vector<Want> wants;

  // The strategy in a parsed file, or nothing with every problem found (each naming the
  // entry). shop, when given, is the catalogue templates are checked against.
  static std::optional<Strategy> FromJson(const nlohmann::json& j, const BalanceTables* shop,
                                          std::vector<std::string>& errors);
  // By name from the "strategies" pack, or from a file when the name is a path (holds a '/'
  // or ends in ".json"). Nothing, with one line naming the strategy and the problem, when it
  // cannot be used.
  static std::optional<Strategy> Load(const std::string& nameOrPath, std::string& error);

  static constexpr const char* kPack = "strategies";
  static const char* KindName(Kind kind);
};
