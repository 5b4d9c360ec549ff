#include "actors/ResearchLab.h"

#include "actors/GameActorLinks.h"
#include "actors/SecondClock.h"
#include "rules/GameDatas.h"

PlayerInfo::UpgradeInfo& ResearchLab::Record(UpgradeType type) {
  // Every research of a laboratory has a record; the player is asked anew each time, since
  // a new game replaces the records.
  return *PlayerInfo::Instance()->GetUpgradeInfo(type);
}

UpgradeType ResearchLab::Sibling(UpgradeType type) const {
  Researches kind = Kind();
  return type == kind.first ? kind.second : kind.first;
}

void ResearchLab::Awake() {
  GameActor::Awake();
  RefreshPrices();
}

void ResearchLab::RefreshPrices() {
  Researches kind = Kind();
  for (UpgradeType type : {kind.first, kind.second}) {
    PlayerInfo::UpgradeInfo& record = Record(type);
    // A finished research costs nothing more (its next level does not exist).
    record.Money.value(GameDatas::GetUpgradePrice(type, record.Level.value()));
  }
  if (kind.ordering == Ordering::Prerequisite && Record(kind.first).Level.value() == 0)
    Record(kind.second).IsClose.value(true);
}

void ResearchLab::Init(int newLevel, int exp) {
  GameActor::Init(newLevel, exp);
  // Only one of a kind is meant to stand; should a second one be placed, the countdown stays
  // with the first, or it would lose two seconds each second.
  ResearchLab* other = Registered();
  bool otherCounts = other && other != this && other->gameObject()->activeInHierarchy();
  Register(true);
  RefreshPrices();  // a laboratory reused from the pool shows the prices of this game
  if (otherCounts) return;
  // A countdown left by a lost laboratory of this kind goes on here; one at a time.
  Researches kind = Kind();
  if (Record(kind.first).IsWait.value())
    Start(kind.first);
  else if (Record(kind.second).IsWait.value())
    Start(kind.second);
}

void ResearchLab::Selected(bool value) {
  GameActor::Selected(value);
  if (!value) return;
  actor_links::ActiveUpgradeInfo(Kind().first);
  actor_links::ActiveUpgradeInfo(Kind().second);
}

void ResearchLab::OnUpgrade(UpgradeType type) {
  Researches kind = Kind();
  if (type != kind.first && type != kind.second) return;
  PlayerInfo::UpgradeInfo& record = Record(type);
  // A research already counting down is not ordered twice: two counts would each take a
  // second away.
  if (record.IsWait.value()) return;
  record.TimeSec.value(GameDatas::GetUpgradeTime(type, record.Level.value()));
  if (record.TimeSec.value() == 0) return;  // no further level
  if (kind.ordering == Ordering::Exclusive) Record(Sibling(type)).IsClose.value(true);
  Start(type);
}

void ResearchLab::Start(UpgradeType type) {
  size_t slot = type == Kind().first ? 0 : 1;
  StopCoroutine(timers[slot]);
  timers[slot] = StartCoroutine(ResearchTimer(type));
}

engine::Routine ResearchLab::ResearchTimer(UpgradeType type) {
  Record(type).IsWait.value(true);
  SecondClock clock;
  while (Record(type).TimeSec.value() > 0) {
    co_await clock.NextSecond();
    PlayerInfo::UpgradeInfo& record = Record(type);
    record.TimeSec.value(record.TimeSec.value() - 1);
  }
  Complete(type);
}

void ResearchLab::Complete(UpgradeType type) {
  PlayerInfo::UpgradeInfo& record = Record(type);
  record.Level.value(record.Level.value() + 1);
  record.Money.value(GameDatas::GetUpgradePrice(type, record.Level.value()));
  if (record.Money.value() == 0) record.IsComplete.value(true);
  record.IsWait.value(false);
  // Exclusive: the other research opens again. Prerequisite: finishing the first opens the
  // second; finishing the second opens nothing.
  Researches kind = Kind();
  if (kind.ordering == Ordering::Exclusive || type == kind.first) Record(Sibling(type)).IsClose.value(false);
}

void ResearchLab::Destory() {
  GameActor::Destory();  // deactivated: the countdowns stop where they are
  Register(false);
  timers = {};
}
