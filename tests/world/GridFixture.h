#pragma once
// A running world grid and actors made in code, for the grid, search and actor tests.
#include <string>
#include <vector>

#include "actors/GameActor.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "world/WorldManager.h"

// An actor whose template data a test sets directly, and that records what the grid and its
// buffs tell it.
class ProbeActor : public engine::ComponentT<ProbeActor, GameActor> {
 public:
  using GameActor::curHP;
  using GameActor::destroyEffect;
  using GameActor::destroyTime;
  using GameActor::hp;
  using GameActor::isAir;
  using GameActor::isBase;
  using GameActor::isObserver;
  using GameActor::material;
  using GameActor::observerRange;
  using GameActor::selectedName;
  using GameActor::sizeMaxX;
  using GameActor::sizeMaxY;
  using GameActor::sizeMinX;
  using GameActor::sizeMinY;
  using GameActor::actorType;
  using GameActor::actorName;

  std::vector<std::string> seen;  // "enter:<name>" / "exit:<name>"
  int destroyed = 0;

  void EnterObserver(GameActor* actor) override { seen.push_back("enter:" + actor->gameObject()->name); }
  void ExitObserver(GameActor* actor) override { seen.push_back("exit:" + actor->gameObject()->name); }
  void Destory() override {
    ++destroyed;
    GameActor::Destory();
  }
};

struct ActorSpec {
  ActorType type = ActorType::Player;
  bool air = false;
  // Footprint offsets from the anchor: min x, max x, min y, max y.
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  int hp = 100;
  ActorMatrial material = ActorMatrial::skin;
  bool observer = false;
  int observerRange = 5;
};

class GridTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    world = engine::GameObject::Create("World")->AddComponent<WorldManager>();
  }

  // An actor object at the centre of tile (x, y), not yet on the grid.
  ProbeActor* Make(const std::string& name, int x, int y, const ActorSpec& spec = {}) {
    auto* object = engine::GameObject::Create(name);
    auto* a = object->AddComponent<ProbeActor>();
    a->actorType = spec.type;
    a->isAir = spec.air;
    a->sizeMinX = spec.minX;
    a->sizeMaxX = spec.maxX;
    a->sizeMinY = spec.minY;
    a->sizeMaxY = spec.maxY;
    a->hp = spec.hp;
    a->curHP = spec.hp;
    a->material = spec.material;
    a->isObserver = spec.observer;
    a->observerRange = spec.observerRange;
    object->transform().SetPosition(world->GetCenterPosition(x, y));
    return a;
  }
  // The same, placed on the grid with compulsion.
  ProbeActor* Place(const std::string& name, int x, int y, const ActorSpec& spec = {}) {
    ProbeActor* a = Make(name, x, y, spec);
    EXPECT_TRUE(world->AddActor(a, true)) << name;
    return a;
  }
  ProbeActor* Zombie(const std::string& name, int x, int y) { return Place(name, x, y, {.type = ActorType::Enemy}); }
  // A wall tile: a ground actor that blocks.
  ProbeActor* Wall(int x, int y) { return Place("wall", x, y, {.type = ActorType::Player, .material = ActorMatrial::iron}); }

  WorldManager::TileInfo& Tile(int x, int y) { return *world->GetTileInfo(x, y); }
  // The zombie-watch list of a tile under a key, or nullptr when there is none.
  const std::vector<GridActor*>* Watchers(int x, int y, int key) {
    auto& m = Tile(x, y).zombieObservers;
    auto it = m.find(key);
    return it == m.end() ? nullptr : &it->second;
  }
  static std::vector<std::string> Names(const std::vector<GridActor*>& actors) {
    std::vector<std::string> out;
    for (GridActor* a : actors) out.push_back(a ? a->gameObject()->name : "(none)");
    return out;
  }
  static std::string NameOf(const GridActor* a) { return a ? a->gameObject()->name : "(none)"; }

  WorldManager* world = nullptr;
};
