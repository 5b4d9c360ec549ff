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

  // The price surcharge and the blade storm's numbers are in the balance tables ("warrior").
  // How long a healed warrior's bar stays in view: a display choice, not a rule.
  static constexpr float kBarLinger = 5;

 protected:
  friend void ::RegisterInfantryComponents(engine::ComponentRegistry& registry);

 private:
  float skillTime = 0;  // armed from Init on
  int skillCount = 0;
  bool isSkill = false;
  float recoveryTime = 1;
  bool hpBar = false;
  float exitTimer = 0;
};
