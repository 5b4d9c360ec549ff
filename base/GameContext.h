#pragma once
// The state of one running game in one object: the managers a world needs (the player, the
// actor pool, the grid, the wave spawner, effects, sound, the windows, the controller), the
// balance tables, the save list, the loading progress and the links between the layers. Each
// is reached through its own class's accessor (PlayerInfo::Instance(), WorldManager::WorldMgr,
// GameSaveSystem::SaveNames(), actor_links::Current(), ...), which forwards to the current
// context; a test starts from a fresh context instead of resetting each of them.
//
// The context names no class of the layers above it: a slot is keyed by its type, numbered
// the first time the type asks, so a lookup is an index into a fixed table.
#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>

#include "engine/Component.h"
#include "engine/GameObject.h"

class GameContext {
 public:
  // The context of the running game (one is made on first use).
  static GameContext& Current();
  // Makes a new, empty context current and lets the old one go with the data it owned. Scene
  // objects belong to the engine and stay where they are; managers found in the scene are
  // found again on first use.
  static void StartFresh();

  // The manager of kind T of this game while its object lives, or null.
  template <typename T>
  T* Manager() const {
    const ManagerSlot& slot = managers[SlotOf<T>()];
    return slot.ptr && !slot.life.expired() ? static_cast<T*>(slot.ptr) : nullptr;
  }
  // Records (or, with null, forgets) the manager of kind T.
  template <typename T>
  void SetManager(T* manager) {
    ManagerSlot& slot = managers[SlotOf<T>()];
    slot.ptr = manager;
    // A manager on no object is not held, as a handle to it would not be.
    slot.life = manager && manager->gameObject() ? manager->gameObject()->LifeToken() : std::weak_ptr<void>();
  }
  // Data of this game that is not a scene object, made on first use and owned by the context.
  // Made under a lock: the packer's threads read the same tables.
  template <typename T>
  T& Data() {
    const std::size_t slot = SlotOf<T>();
    if (void* made = dataPtr[slot].load(std::memory_order_acquire)) return *static_cast<T*>(made);
    return *static_cast<T*>(MakeData(slot, [] { return std::shared_ptr<void>(std::make_shared<T>()); }));
  }

 private:
  struct ManagerSlot {
    void* ptr = nullptr;
    std::weak_ptr<void> life;  // expires with the manager's object
  };
  // More kinds than the game has; a new one past it is a programming error caught at once.
  static constexpr std::size_t kSlots = 48;
  static std::size_t NextSlot();
  void* MakeData(std::size_t slot, std::shared_ptr<void> (*make)());
  template <typename T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }

  std::array<ManagerSlot, kSlots> managers;
  std::array<std::shared_ptr<void>, kSlots> data;
  std::array<std::atomic<void*>, kSlots> dataPtr{};
  std::mutex dataLock;
};

// One manager of each kind in the running game: found in the scene, or made on first use on
// a scene object named "(singleton) " + the type's name that survives scene switches. The
// accessors of the manager classes (Instance, Exists) come from here.
template <typename T>
class GameManager : public engine::Component {
 public:
  static T* Instance();
  // True while the context holds a live one (does not search or create).
  static bool Exists() { return GameContext::Current().Manager<T>() != nullptr; }
};

// A manager's named pointer (WorldManager::WorldMgr, GameController::GameCtr): reads like a
// plain static pointer and forwards to the current context.
template <typename T>
class ContextPointer {
 public:
  T* get() const { return GameContext::Current().Manager<T>(); }
  operator T*() const { return get(); }  // NOLINT: reads as the pointer it stands for
  T* operator->() const { return get(); }
  ContextPointer& operator=(T* manager) {
    GameContext::Current().SetManager(manager);
    return *this;
  }
};
