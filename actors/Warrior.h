#pragma once
// What a soldier of the highest level becomes when the player converts it: a heavy melee
// pawn that regenerates every second (twice as fast with DragonSkin), shows a floating
// hit-point bar while hurt and, with BladeStorm researched, answers heavy wounds with a
// spinning attack on everything within two tiles. Warriors take no buffs and no infantry
// damage research; the infantry armour protects them.
#include "actors/GamePawn.h"
#include "actors/InfantryComponents.h"

class Warrior : public engine::ComponentT<Warrior, GamePawn> {
 public:
  Warrior() = default;

  void Init(int level, int exp) override;
  void MyUpdate() override;
  void Hit(int damage) override;
  void OnAttack() override;
  void OnEffectTargetEnable(int i) override;
  void OnAnimEnd(float remainder) override;
  void EnterBuff(GameBuff* buff) override;
  void ExitBuff(GameBuff* buff) override;
  void Action(const std::string& animName, std::span<GameActor* const> targets) override;

  float SkillTime() const { return skillTime; }
  int SkillCount() const { return skillCount; }
  bool IsSkill() const { return isSkill; }
  bool HasHpBar() const { return hpBar; }
  // A blade storm is running (its animation repeats, each turn hitting the area).
  bool InStorm() const { return skillCount > 0 && !isSkill; }

  // What a warrior adds to every infantry price while it lives.
  static constexpr int kCost = 5;
  // Below these hit points the blade storm's clock runs.
  static constexpr int kStormHp = 4800;
  static constexpr float kStormArming = 5;     // seconds below kStormHp to arm the first storm
  static constexpr float kStormRearming = 20;  // added for each next one
  static constexpr int kStormTurns = 10;       // repetitions of the spin
  static constexpr int kStormRings = 3;        // rings 0 to 2 around the warrior
  static constexpr int kRegeneration = 100;    // hit points a second; doubled by DragonSkin
  static constexpr float kBarLinger = 5;       // seconds a healed warrior's bar stays

 protected:
  friend void ::RegisterInfantryComponents(engine::ComponentRegistry& registry);

 private:
  float skillTime = kStormArming;
  int skillCount = 0;
  bool isSkill = false;
  float recoveryTime = 1;
  bool hpBar = false;
  float exitTimer = 0;
};
