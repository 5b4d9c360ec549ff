// Every test sees the game's own balance tables, read once from the built "rules" pack, as
// the game reads them on first use: tests that build tiny packs of their own lack it.
#include <gtest/gtest.h>

#include "engine/pack/PackFile.h"
#include "rules/GameDatas.h"
#include "support/EngineTest.h"
#include "support/BuiltPacks.h"

namespace {


class BalanceTablesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string error;
    auto entries = engine::pack::PackFile::Read(built_packs::File(GameDatas::kPack), error);
    ASSERT_TRUE(entries) << error;
    for (const engine::pack::Entry& e : *entries)
      if (e.name == GameDatas::kEntry) {
        ASSERT_TRUE(GameDatas::LoadTables(e.data, error)) << error;
        SharedTestTables() = GameDatas::SharedTables();
        return;
      }
    FAIL() << "the rules pack holds no balance tables";
  }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new BalanceTablesEnvironment);

}  // namespace

