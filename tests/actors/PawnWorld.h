#pragma once
// A small world for pawn and zombie tests: a 100 x 100 grid, a game controller with a
// Command Center on the centre tile when asked, and actors made the way templates make them
// (components from the registry, fields from template values).
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "actors/GameActor.h"
#include "actors/GamePawn.h"
#include "actors/Zombie.h"
#include "game/ComponentTypes.h"
#include "game/GameController.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "rules/PlayerInfo.h"
#include "support/EngineTest.h"
#include "world/WorldManager.h"

class PawnWorld : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Debug::SetEcho(false, false);  // the log is read from its capture
    RegisterGameComponents();
    engine::GameObject::Create("World")->AddComponent<WorldManager>();
    controller = engine::GameObject::Create("Game")->AddComponent<GameController>();
  }

  void TearDown() override {
    EngineTest::TearDown();
    engine::Debug::SetEcho(false, true);
  }

  WorldManager& world() { return *WorldManager::WorldMgr; }

  // The centre of tile (x, y).
  engine::Vector3 At(int x, int y) { return world().GetCenterPosition(x, y); }

  // An actor of a registered type with these template values, standing at a world position
  // and initialised (on the grid, full hit points). Children named in `children` are made
  // first, so that fields may refer to them.
  template <typename T>
  T* Make(const std::string& type, nlohmann::json fields, engine::Vector3 position,
          const std::vector<std::string>& children = {}) {
    engine::GameObject* object = engine::GameObject::Create(type);
    object->SetActive(false);  // fields first, then the creation hook
    for (const std::string& name : children) engine::GameObject::Create(name, object);
    engine::RefResolver refs;
    refs.object = [object](const nlohmann::json& j) {
      engine::Transform* t = object->transform().Find(j.at("ref").get<std::string>());
      return t ? t->gameObject() : nullptr;
    };
    auto& registry = engine::ComponentRegistry::Instance();
    std::unique_ptr<engine::Component> component = registry.Create(type);
    const engine::ComponentType* info = registry.Find(type);
    for (auto& [name, value] : fields.items()) {
      const engine::FieldInfo* field = info->FindField(name);
      std::string why;
      EXPECT_TRUE(field && field->set(*component, value, refs, why)) << name << ": " << why;
    }
    T* actor = dynamic_cast<T*>(component.get());
    object->AddComponent(std::move(component));
    object->transform().SetPosition(position);
    object->SetActive(true);
    actor->Init(1, 0);
    return actor;
  }

  // A defender that shoots zombies.
  GamePawn* Pawn(engine::Vector3 position, nlohmann::json fields = nlohmann::json::object()) {
    nlohmann::json base = {{"hp", 300}, {"attackPower", 25}, {"shootingDelay", 0.5}, {"AimDelay", 0.3}};
    base.update(fields);
    return Make<GamePawn>("GamePawn", base, position);
  }

  // A zombie; its hit points are three times the template's.
  Zombie* Zomb(engine::Vector3 position, nlohmann::json fields = nlohmann::json::object()) {
    nlohmann::json base = {{"actorType", 1}, {"hp", 100}, {"speed", 1.0}, {"attackPower", 40}, {"AimDelay", 0.7}};
    base.update(fields);
    return Make<Zombie>("Zombie", base, position);
  }

  // A plain player actor (a wall, a building).
  GameActor* Block(engine::Vector3 position, nlohmann::json fields = nlohmann::json::object()) {
    nlohmann::json base = {{"hp", 1000}, {"material", 1}};
    base.update(fields);
    return Make<GameActor>("GameActor", base, position);
  }

  // The Command Center on the centre tile, the zombies' main target.
  GameActor* CommandCenter(nlohmann::json fields = nlohmann::json::object()) {
    nlohmann::json base = {{"hp", 20000}, {"material", 1}, {"sizeMinX", -1}, {"sizeMaxX", 1},
                           {"sizeMinY", -1}, {"sizeMaxY", 1}};
    base.update(fields);
    GameActor* cc = Make<GameActor>("GameActor", base, At(50, 50));
    controller->commandCenter = cc;
    return cc;
  }

  // One frame of dt seconds in which the actor runs its update (tests drive actors by hand;
  // the pool's pass is not part of these tests).
  static void Tick(GameActor* actor, float dt) {
    rt().Step(dt);
    actor->MyUpdate();
  }

  static int Kills() { return PlayerInfo::Instance()->Kill.value(); }

  GameController* controller = nullptr;
};
