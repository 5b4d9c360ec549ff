// The model animator's timed events: fired as the state's clock passes them, in order, with
// the time by which they were passed; a listener that starts another state cuts the rest off.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"

namespace {

struct Fired {
  int code;
  float remainder;
};

class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    animator = engine::GameObject::Create("Model")->AddComponent<engine::Animator>();
    engine::Animator::State attack{"Attack", 0.8f, false, {{0, 0, 0}, {0.25f, 3, 0}, {0.25f, 1, 2}, {0.8f, 4, 0}}};
    engine::Animator::State spin{"Spin", 0.5f, true, {{0.1f, 7, 0}}};
    animator->states = {attack, spin};
    animator->SetEventListener([this](int code, int, float remainder) { fired.push_back({code, remainder}); });
  }
  std::vector<int> Codes() const {
    std::vector<int> out;
    for (const Fired& f : fired) out.push_back(f.code);
    return out;
  }
  engine::Animator* animator = nullptr;
  std::vector<Fired> fired;
};

TEST_F(AnimatorTest, EventsFireAsTheClockPassesThemInListOrder) {
  animator->Play("Attack");
  EXPECT_EQ(Codes(), std::vector<int>({0}));  // the start's own events fire at once
  rt().Step(0.2f);
  EXPECT_EQ(Codes(), std::vector<int>({0}));
  rt().Step(0.1f);  // 0.3 s: both events at 0.25, in order, passed by 0.05 s
  EXPECT_EQ(Codes(), std::vector<int>({0, 3, 1}));
  EXPECT_NEAR(fired[1].remainder, 0.05f, 1e-4f);
  rt().Step(1.0f);  // a long frame: the end event, passed by 0.5 s, and nothing after it
  EXPECT_EQ(Codes(), std::vector<int>({0, 3, 1, 4}));
  EXPECT_NEAR(fired[3].remainder, 0.5f, 1e-4f);
  rt().Step(1.0f);
  EXPECT_EQ(fired.size(), 4u);
}

TEST_F(AnimatorTest, ALoopingStateFiresItsEventsOnEveryRound) {
  animator->Play("Spin");
  for (int i = 0; i < 10; ++i) rt().Step(0.1f);  // 1 s: two rounds of 0.5 s
  EXPECT_EQ(Codes(), std::vector<int>({7, 7}));
}

TEST_F(AnimatorTest, AListenerThatStartsAnotherStateCutsTheRestOff) {
  animator->SetEventListener([this](int code, int, float) {
    fired.push_back({code, 0});
    if (code == 3) animator->Play("Nothing");
  });
  animator->Play("Attack");
  rt().Step(1.0f);
  EXPECT_EQ(Codes(), std::vector<int>({0, 3}));
  EXPECT_EQ(animator->CurrentState(), "Nothing");
  EXPECT_FALSE(animator->HasState("Nothing"));
}

TEST_F(AnimatorTest, TemplatesWriteStatesAsObjectsAndACopyKeepsNoListener) {
  auto& registry = engine::ComponentRegistry::Instance();
  if (!registry.Find("Animator")) registry.Register<engine::Animator>("Animator").Field("states", &engine::Animator::states);
  const engine::FieldInfo* field = registry.Find("Animator")->FindField("states");
  ASSERT_NE(field, nullptr);
  engine::Animator made;
  std::string why;
  engine::RefResolver refs;
  ASSERT_TRUE(field->set(made, nlohmann::json::parse(R"([{"name": "Attack", "length": 0.8,
      "events": [{"time": 0.25, "code": 3}, {"time": 0.8, "code": 4}]}])"), refs, why)) << why;
  ASSERT_EQ(made.states.size(), 1u);
  EXPECT_EQ(made.states[0].events[1].code, 4);
  EXPECT_FALSE(field->set(made, nlohmann::json::parse(R"([{"name": "A", "events": [{"time": 0.5}, {"time": 0.1}]}])"), refs, why));
  EXPECT_NE(why.find("time order"), std::string::npos) << why;
  EXPECT_FALSE(field->set(made, nlohmann::json::parse(R"([{"name": 3}])"), refs, why));

  // A copy from a template reports to nobody until its owner says where.
  std::unique_ptr<engine::Component> copy = animator->Clone();
  auto* copied = dynamic_cast<engine::Animator*>(copy.get());
  ASSERT_EQ(copied->states.size(), 2u);
  fired.clear();
  copied->Play("Attack");
  EXPECT_TRUE(fired.empty());
}

}  // namespace
