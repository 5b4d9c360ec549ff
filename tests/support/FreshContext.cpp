/*
 * Starts a new game context and hands it the one table pointer the test program shares.
 */
#include "base/GameContext.h"
#include "rules/GameDatas.h"
#include "support/EngineTest.h"

std::shared_ptr<const BalanceTables>& SharedTestTables() {
  static std::shared_ptr<const BalanceTables> tables;
  return tables;
}

void StartFreshGameContext() {
  GameContext::StartFresh();
  GameDatas::UseTables(SharedTestTables());
}
