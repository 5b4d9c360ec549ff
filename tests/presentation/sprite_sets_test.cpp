/*
 * Checks that SpriteManager cuts the pictures of its sheets into animation sets of eight
 * directions, each with a fixed number of frames. ExpectedSets writes out the keys and frame
 * counts by hand, and the first test holds the store built from the game's packs against that
 * list. The second test gives the store a single short pack to see where building stops. In both,
 * the packs must be in place before InitAnimSet, and FindSprites is asked only afterwards.
 */
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/pack/SpriteSheetCodec.h"
#include "presentation/PresentationFixture.h"
#include "presentation/SpriteManager.h"
#include "support/BuiltPacks.h"

namespace {

class SpriteSetsTest : public PresentationTest {};

// Every set key with its frames per direction, as the store builds them.
std::vector<std::pair<std::string, int>> ExpectedSets() {
  // The keys are all different, which the count check in the first test relies on. They come to
  // 270: 181 for zombies, 17 for machines, turrets and the warrior, and 72 for soldiers.
  std::vector<std::pair<std::string, int>> sets;
  for (int n = 1; n <= 44; ++n)
    for (const char* a : {"Attack", "Death", "Idle", "Run"}) sets.push_back({"Zombie" + std::to_string(n) + "_" + a, 16});
  // Kind 45 stands outside the loop because it has a fifth set, AttackA.
  for (const char* a : {"Attack", "AttackA", "Death", "Idle", "Run"}) sets.push_back({std::string("Zombie45_") + a, 16});
  sets.push_back({"Battleship", 1});
  for (const char* k : {"Drone_Attack", "Drone_Idle", "Goliath_Attack", "Tank_Attack", "Warrior_Attack", "Warrior_Death",
                        "Warrior_Idle", "Warrior_Skill"})
    sets.push_back({k, 16});
  sets.push_back({"Goliath_Idle", 1});
  sets.push_back({"Tank_Idle", 1});
  for (const char* t : {"TurretT1", "TurretT1+", "TurretT2"}) {
    sets.push_back({std::string(t) + "_Idle", 1});
    sets.push_back({std::string(t) + "_Attack", 3});
  }
  // The number is the highest level. The levels add up to 5 + 5 + 5 + 1 + 3 + 5 = 24, with three
  // sets each.
  const std::pair<const char*, int> kinds[] = {{"Gunner", 5}, {"Infantry", 5}, {"Medic", 5}, {"Miner", 1}, {"Officer", 3}, {"Sniper", 5}};
  for (auto [type, levels] : kinds)
    for (int l = 1; l <= levels; ++l)
      for (const char* a : {"Attack", "Death", "Idle"}) sets.push_back({type + std::to_string(l) + "_" + a, 16});
  return sets;
}

// The game's own sheets, as the packer draws them: every set complete, in its order.
TEST_F(SpriteSetsTest, BuiltSheetsGiveEverySetInItsOrder) {
  ASSERT_TRUE(built_packs::Load());
  SpriteManager* store = SpriteManager::Instance();
  store->InitAnimSet();
  EXPECT_FALSE(engine::Debug::Contains("SpriteManager:"));

  auto sets = ExpectedSets();
  // An equal count, together with every listed key being found below, leaves no room for a set
  // that the list does not name.
  EXPECT_EQ(store->SetCount(), sets.size());
  for (const auto& [key, frames] : sets) {
    auto set = store->FindSprites(key);
    // A missing key ends the test here, before the set is dereferenced.
    ASSERT_TRUE(set) << key;
    ASSERT_EQ(set->size(), 8u) << key;
    for (const auto& list : *set) {
      ASSERT_EQ(list.size(), static_cast<size_t>(frames)) << key;
      for (const engine::Sprite* s : list) ASSERT_NE(s, nullptr) << key;
    }
  }
  // Sheets name each picture after its set, heading and frame: the order matches.
  EXPECT_EQ((*store->FindSprites("Zombie3_Run"))[2][5]->name, "Zombie3_Run_2_5");
  EXPECT_EQ((*store->FindSprites("Zombie45_AttackA"))[7][15]->name, "Zombie45_AttackA_7_15");
  EXPECT_EQ((*store->FindSprites("Officer3_Death"))[4][0]->name, "Officer3_Death_4_0");
  for (const auto& [key, frames] : sets) {
    // Skips the sets of 1 or 3 frames, and Warrior_Skill, whose pictures carry one running number
    // instead of heading and frame.
    if (frames != 16 || key == "Warrior_Skill") continue;
    const auto& set = *store->FindSprites(key);
    for (int d = 0; d < 8; ++d)
      for (int f = 0; f < 16; ++f)
        ASSERT_EQ(set[d][f]->name, key + "_" + std::to_string(d) + "_" + std::to_string(f));
  }
  // Machines at rest show their first attack frame; turrets repeat their one picture.
  for (int d = 0; d < 8; ++d) {
    // Compares Sprite pointers, not names: the resting set must hold the very sprite of the attack
    // set.
    EXPECT_EQ((*store->FindSprites("Goliath_Idle"))[d][0], (*store->FindSprites("Goliath_Attack"))[d][0]);
    EXPECT_EQ((*store->FindSprites("Tank_Idle"))[d][0], (*store->FindSprites("Tank_Attack"))[d][0]);
    const auto& attack = (*store->FindSprites("TurretT1+_Attack"))[d];
    EXPECT_EQ(attack[0], attack[2]);
    EXPECT_EQ(attack[0], (*store->FindSprites("TurretT1+_Idle"))[d][0]);
    EXPECT_EQ(attack[0]->name, "TurretT1+_" + std::to_string(d) + "_0");
  }
  // The warrior's spin starts d pictures later in direction d.
  const auto& spin = *store->FindSprites("Warrior_Skill");
  // The three names fit picture (frame - direction) modulo 16: direction 3, frame 1 gives -2,
  // which wraps to 14, and direction 7, frame 15 gives 8.
  EXPECT_EQ(spin[0][0]->name, "Warrior_Skill_S0");
  EXPECT_EQ(spin[3][1]->name, "Warrior_Skill_S14");
  EXPECT_EQ(spin[7][15]->name, "Warrior_Skill_S8");
  // The last soldier sheet also holds the interface pictures.
  for (const char* name : {"Z_Nuclear", "Z_NuclearGS", "Z_Panel_Tab_Active", "Z_Panel_Tab_Inactive"})
    EXPECT_NE(engine::AssetPacks::LoadSprite("soldiers/soldier16", "Soldier16", name), nullptr) << name;
}

TEST_F(SpriteSetsTest, SeriesThatRunsOutKeepsTheSetsReadSoFar) {
  // One zombie sheet of 130 pictures: the first set fits, the second does not.
  engine::pack::SheetSource sheet;
  // All 130 pictures share one transparent pixel, since only their names and number matter here.
  sheet.width = sheet.height = 1;
  sheet.rgba = {0, 0, 0, 0};
  for (int i = 0; i < 130; ++i) sheet.sprites.push_back({"p" + std::to_string(i), nullptr, {0, 0, 1, 1}});
  std::filesystem::create_directories(folder.path() / "zombies");
  std::string error;
  ASSERT_TRUE(engine::pack::PackFile::Write(folder.path() / "zombies/zombie1",
                                            {{"Zombie1", engine::pack::EntryKind::SpriteSheet, engine::pack::SpriteSheetCodec::Encode(sheet)}},
                                            error));
  UsePackFolder();
  SpriteManager* store = SpriteManager::Instance();
  store->InitAnimSet();
  auto first = store->FindSprites("Zombie1_Attack");
  ASSERT_TRUE(first);
  // A set of 16 frames takes 8 × 16 = 128 pictures, and its last is 7 × 16 + 15 = 127. That leaves
  // p128 and p129, too few for Zombie1_Death.
  EXPECT_EQ((*first)[7][15]->name, "p127");
  EXPECT_FALSE(store->FindSprites("Zombie1_Death"));
  EXPECT_FALSE(store->FindSprites("Battleship"));
  EXPECT_EQ(store->SetCount(), 1u);
  // The 130 counts every picture read before the gap, including the two that fill no set. The
  // soldier message below shows that this series is tried even after the zombie series broke off.
  EXPECT_TRUE(engine::Debug::Contains("\"Zombie2\" of pack \"zombies/zombie2\" is missing after 130 sprites"));
  EXPECT_TRUE(engine::Debug::Contains("\"Soldier1\" of pack \"soldiers/soldier1\" is missing"));
}

}  // namespace
