#pragma once
// A laboratory: each kind owns two researches and runs their countdowns, one second of game
// time per step. The research state lives in the player's records, not in the building, so
// a countdown survives the laboratory's loss: the next laboratory of the kind resumes it
// from the second it reached. Each kind stands once and registers itself with the player.
#include <array>

#include "actors/GameActor.h"
#include "engine/Routine.h"
#include "rules/PlayerInfo.h"

class ResearchLab : public GameActor {
 public:
  // Exclusive: ordering either research closes the other until it completes.
  // Prerequisite: the second research stays closed until the first has been completed.
  enum class Ordering { Exclusive, Prerequisite };
  struct Researches {
    UpgradeType first;
    UpgradeType second;
    Ordering ordering;
  };

  void Init(int level, int exp) override;
  // Starts the named research of this laboratory (the upgrade window has taken the price).
  void OnUpgrade(UpgradeType type) override;
  void Selected(bool value) override;
  void Destory() override;
  using GameActor::OnUpgrade;

  // The two researches of this kind and how ordering them works.
  virtual Researches Kind() const = 0;

 protected:
  void Awake() override;
  // Puts this laboratory in (or takes it out of) the player's record of standing buildings.
  virtual void Register(bool standing) = 0;
  // The laboratory of this kind the player's record names now, if any.
  virtual ResearchLab* Registered() const = 0;

  // Sets or clears the player's slot for a kind, clearing only a slot that names this one.
  template <typename Lab>
  static void RegisterIn(Observable<Lab*>& slot, Lab* lab, bool standing) {
    if (standing)
      slot.value(lab);
    else if (slot.value() == lab)
      slot.value(nullptr);
  }

 private:
  void RefreshPrices();
  void Start(UpgradeType type);
  void Complete(UpgradeType type);
  engine::Routine ResearchTimer(UpgradeType type);
  static PlayerInfo::UpgradeInfo& Record(UpgradeType type);
  UpgradeType Sibling(UpgradeType type) const;

  std::array<engine::RoutineHandle, 2> timers{};  // first, second
};
