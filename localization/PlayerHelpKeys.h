#pragma once
// The entries the tables of the first-game guide, the help card and the settings window must
// hold, so that the build stops on a table that lacks one.
#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 8> kHintTextKeys = {
    "Title", "GotIt", "SelectCommandCenter", "MinersBesideMine", "MetalStorage", "PowerPlant", "Defences", "Research"};

inline constexpr std::array<std::string_view, 24> kHelpCardKeys = {
    "Title", "KeyArrows", "Pan", "Zoom", "Home", "Escape", "Help", "Row", "Repair", "RepairAll", "Nuclear", "Fullscreen",
    "Pause", "Speed", "NextWave", "Stats", "KeyClick", "Select", "KeyDragGround", "KeyDragUnit", "Move", "KeyWheel", "Phone", "Close"};

inline constexpr std::array<std::string_view, 17> kSettingsWordKeys = {
    "Settings", "Music", "EffectsVolume", "Fullscreen", "InterfaceScale", "ExtraHpBars", "Minimap", "Hints", "ResetHints",
    "HintsAgain", "EffectsQuality", "High", "Low", "ColourBlind", "On", "Off", "Reset"};
