// The T1 turret's upgrade when the T1+ template cannot be had: the old turret stays.
#include "PawnWorld.h"
#include "actors/Turret_T1.h"
#include "engine/Debug.h"

namespace {

class TurretUpgradeTest : public PawnWorld {};

TEST_F(TurretUpgradeTest, WithoutItsReplacementTheTurretStaysWhereItStands) {
  // No packs in this world: the pool has no "S_Turret_T1Plus" to hand out.
  auto* turret = Make<Turret_T1>("Turret_T1", {{"hp", 1500}, {"material", 1}}, At(40, 40));
  turret->CurrHP(700);
  EXPECT_FALSE(turret->OnUpgrade());
  EXPECT_EQ(turret->Replacement(), nullptr);
  EXPECT_TRUE(turret->gameObject()->activeInHierarchy());
  EXPECT_EQ(turret->CurrHP(), 700);
  const auto& standing = world().GetTileInfo(40, 40)->actors;
  ASSERT_EQ(standing.size(), 1u);
  EXPECT_EQ(standing[0], turret);
  EXPECT_TRUE(engine::Debug::Contains("Turret_T1.OnUpgrade: no actor S_Turret_T1Plus"));

  // A dead turret is not upgraded at all.
  turret->Hit(turret->CurrHP());
  engine::Debug::ClearCapture();
  EXPECT_FALSE(turret->OnUpgrade());
  EXPECT_FALSE(engine::Debug::Contains("OnUpgrade"));
}

}  // namespace
