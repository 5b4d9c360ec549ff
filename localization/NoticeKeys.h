#pragma once
// The entries of the notices table: the wave clock's and banner's texts and the short
// notices the game gives the player. Phrases hold "{0}" where a number, a time or a name goes.
#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 26> kNoticeTextKeys = {
    "ClockWave",      "ClockBreak",       "WaveHeld",         "BreakLeft",       "NotEnoughMetal",
    "NotEnoughEnergy", "NeedsBuilding",   "NeedsResearch",    "OnlyOne",         "PopulationFull",
    "NuclearReloading", "NuclearReady",   "ResearchComplete", "UnitLost",        "BuildingLost",
    "GameSaved",      "BaseUnderAttack",  "CommandCenterBelowHalf", "GroundTaken", "NoRoom",
    "SaveNameNeeded", "ChooseASave",      "SelectFirst",      "NothingToRepair", "RepairAllFromCenter",
    "NoRow",
};

// The entries that take a value.
inline constexpr std::array<std::string_view, 14> kNoticePhraseKeys = {
    "ClockWave",     "ClockBreak",   "WaveHeld",         "BreakLeft", "NotEnoughMetal", "NotEnoughEnergy", "NeedsBuilding",
    "NeedsResearch", "OnlyOne",      "NuclearReloading", "ResearchComplete", "UnitLost", "BuildingLost", "GameSaved",
};
