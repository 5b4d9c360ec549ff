#pragma once
// The game's own packs as the build makes them, for tests that read the real templates,
// sheets, sounds and windows.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace built_packs {

// The engine reads its data from the build's data folder.
void UseBuiltData();

// Fresh forgets the packs of earlier tests; Keep reuses a loader already started, so packs
// read once stay for the tests that follow.
enum class Start { Fresh, Keep };

// Points the loader at the built packs, starts it and loads each named pack now; fails
// naming the first pack that could not be read.
::testing::AssertionResult Load(std::initializer_list<const char*> packs = {}, Start start = Start::Fresh);

// Loads every zombie and soldier pack the build made (after Load).
void LoadCharacterPacks();

// The built file of one pack.
std::string File(const std::string& pack);

}  // namespace built_packs
