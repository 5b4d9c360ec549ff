// The per-frame presentation work of a crowded battle: advancing the sprite animations of
// many actors and walking the live effects.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "actors/GameActor.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "presentation/EffectManager.h"
#include "presentation/GameEffect.h"
#include "presentation/SAnimation.h"
#include "presentation/SAnimationController.h"
#include "presentation/SpriteManager.h"
#include "rules/PlayerInfo.h"

namespace {

// An animation whose template data the benchmark sets in code.
class BenchAnimation : public engine::ComponentT<BenchAnimation, SAnimation> {
 public:
  BenchAnimation() {
    // This name is what Play looks up below, and animSetName has to equal the key given to
    // AddSprites, or the animation finds no pictures.
    animName = "Run";
    animSetName = "Bench_Run";
    isLoop = true;
    speed = 12;
    animEvents = {{4, 0, SAnimEvent::EffectEnable}, {12, 0, SAnimEvent::Attack}};
  }
};

void AnimateCrowd(benchmark::State& state) {
  engine::Runtime::Reset();
  // The set stores raw pointers into this vector, so it is sized once and must not grow
  // afterwards. Eight lists of 16 frames use all 128 entries: list 7, frame 15 is entry 7 * 16 +
  // 15 = 127.
  std::vector<engine::Sprite> pictures(128);
  SpriteManager::AnimSet set(8);
  for (int d = 0; d < 8; ++d)
    for (int f = 0; f < 16; ++f) set[d].push_back(&pictures[d * 16 + f]);
  SpriteManager::Instance()->AddSprites("Bench_Run", std::make_shared<const SpriteManager::AnimSet>(std::move(set)));
  PlayerInfo::Instance()->SpriteUpdateCount = 1;

  std::vector<SAnimationController*> crowd;
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject* o = engine::GameObject::Create("Zombie");
    auto* actor = o->AddComponent<GameActor>();
    auto* sr = o->AddComponent<engine::SpriteRenderer>();
    o->AddComponent<BenchAnimation>();
    auto* c = o->AddComponent<SAnimationController>();
    c->Init(actor, sr);
    c->Play(1, "Run");
    // The x part runs from -3 to 3 over seven neighbours while z stays 1, so the crowd faces seven
    // different ways: actor 0 gets -3, actor 10 gets 0.
    c->Rotation({static_cast<float>(i % 7) - 3, 0, 1});
    crowd.push_back(c);
  }
  engine::Runtime::Get().Step(1.0f / 30);
  // Only the controllers' own updates are timed; the engine does not step inside the loop.
  for (auto _ : state)
    for (SAnimationController* c : crowd) c->MyUpdate();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::Runtime::Reset();
}
BENCHMARK(AnimateCrowd)->Arg(20000);

void TurnCrowd(benchmark::State& state) {
  engine::Runtime::Reset();
  engine::GameObject* o = engine::GameObject::Create("Zombie");
  auto* actor = o->AddComponent<GameActor>();
  auto* c = o->AddComponent<SAnimationController>();
  c->Init(actor, nullptr);
  float x = -1;
  for (auto _ : state) {
    c->Rotation({x, 0, 0.5f});
    // x climbs by 0.01 and wraps to -1 once past 1, about 200 turns a sweep. With z fixed at 0.5
    // the direction is never zero and swings roughly 63 degrees to either side.
    x = x > 1 ? -1 : x + 0.01f;
  }
  engine::Runtime::Reset();
}
BENCHMARK(TurnCrowd);

}  // namespace

BENCHMARK_MAIN();
