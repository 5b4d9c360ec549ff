#pragma once
// Scene objects made from template trees written in the tests, an actor that records what
// animations and effects tell it, and tiny effect packs, for the presentation tests.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "actors/GameActor.h"
#include "game/ComponentTypes.h"
#include "engine/AssetPacks.h"
#include "engine/ComponentRegistry.h"
#include "engine/Runtime.h"
#include "engine/pack/PackFile.h"
#include "engine/pack/TreeBuilder.h"
#include "presentation/SAnimationController.h"
#include "rules/PlayerInfo.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

// Records the animation events and attack callbacks it receives, in order.
class PresentationProbe : public engine::ComponentT<PresentationProbe, GameActor> {
 public:
  using GameActor::hitOffsetY;
  using GameActor::level;
  using GameActor::material;

  std::vector<std::string> calls;
  std::vector<float> remainders;
  std::vector<GameActor*> attacked;
  // When set, the end of an animation starts this animation again at once.
  std::string restartOnEnd;

  void OnEffectEnable(int i) override { calls.push_back("enable:" + std::to_string(i)); }
  void OnEffectTargetEnable(int i) override { calls.push_back("target:" + std::to_string(i)); }
  void OnEffectFire(int i) override { calls.push_back("fire:" + std::to_string(i)); }
  void OnAttack() override { calls.push_back("attack"); }
  void OnAttack(GameActor* target) override {
    calls.push_back("attack-target");
    attacked.push_back(target);
  }
  void OnAnimEnd(float remainder) override {
    calls.push_back("end");
    remainders.push_back(remainder);
    GameActor::OnAnimEnd(remainder);
    if (!restartOnEnd.empty() && SAnimator()) SAnimator()->Play(level, restartOnEnd);
  }
  void OnRotation(float degree) override { calls.push_back("rot:" + std::to_string(static_cast<int>(degree))); }
};

class PresentationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Debug::SetEcho(false, false);
    RegisterGameComponents();
    engine::ComponentRegistry::Instance().Register<PresentationProbe>("PresentationProbe").Base("GameActor");
    engine::AssetPacks::Reset();
  }
  void TearDown() override {
    templates.clear();
    EngineTest::TearDown();
    engine::AssetPacks::Reset();
    engine::Debug::SetEcho(false, true);
  }

  // A template from a tree, kept for the test's length.
  const engine::GameObject& Template(const nlohmann::json& tree) {
    std::vector<std::string> errors;
    auto made = engine::pack::TreeBuilder::Build(tree, errors);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    templates.push_back(std::move(made));
    return *templates.back();
  }
  engine::GameObject* Spawn(const nlohmann::json& tree) { return rt().Instantiate(Template(tree)); }

  // Writes a pack of templates (one per tree, named by the tree) into the test's folder.
  void WritePack(const std::string& packName, const std::vector<nlohmann::json>& trees) {
    std::vector<engine::pack::Entry> entries;
    for (const auto& t : trees)
      entries.push_back({t["name"].get<std::string>(), engine::pack::EntryKind::Template, nlohmann::json::to_cbor(t)});
    std::filesystem::create_directories((folder.path() / packName).parent_path());
    std::string error;
    ASSERT_TRUE(engine::pack::PackFile::Write(folder.path() / packName, entries, error)) << error;
  }
  void UsePackFolder() {
    engine::AssetPacks::SetFolder(folder.path().string());
    engine::AssetPacks::Initialize();
  }

  TempDir folder;

 private:
  std::vector<std::unique_ptr<engine::GameObject>> templates;
};
