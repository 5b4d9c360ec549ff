#pragma once
// The fixed figures the actor information window shows for particular kinds, read from the
// "gui" pack's "ActorFigures" (packs/gui/ActorFigures.blob): which bar a kind shows with which
// word and figure, the power plant's production by level, and the attack text of fighting
// kinds whose figure is not worked out from their template.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "localization/LocalizeKey.h"

struct ActorFigures {
  struct Kind {
    std::string name;  // English actor name
    int bar = 0;       // Window_ActorInfo::BarType
    LocalizeKey word = LocalizeKey::DamagePerSecond;
    std::string figure;
  };
  // No figure: the kind's own damage (or healing) per second. `boosted`, when given, stands
  // in for the figure once the UltraBoost research is complete.
  struct Attack {
    std::string name;
    LocalizeKey word = LocalizeKey::DamagePerSecond;
    std::optional<std::string> figure;
    std::optional<std::string> boosted;
  };

  std::vector<Kind> kinds;
  std::vector<std::string> energyProduction;  // levels 1, 2, 3, ...
  std::vector<Attack> attacks;

  static constexpr const char* kPack = "gui";
  static constexpr const char* kEntry = "ActorFigures";

  // The figures of a parsed file, or nothing with every problem found, each naming the entry.
  static std::optional<ActorFigures> FromJson(const nlohmann::json& j, std::vector<std::string>& errors);
  // Reads the pack entry; every problem is logged and the figures are then empty.
  static ActorFigures Load();
  // The attack of a kind; null when the kind has none of its own.
  const Attack* AttackOf(const std::string& name) const;
};
