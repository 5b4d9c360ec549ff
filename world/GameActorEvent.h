#pragma once
// An event with one actor argument that never allocates once warm: the tiles an actor covers
// subscribe to its Comeout event and leave it again as they are told, thousands of times a
// frame when zombies step. A handler is a plain function with a context pointer.
//
// Raising delivers the event to the subscribers present when it was raised, each once, even
// while handlers unsubscribe themselves or others. Copies start without subscribers: a copy
// of an actor stands on no tile.
#include <cstddef>
#include <vector>

class GridActor;

class GameActorEvent {
 public:
  using Handler = void (*)(void* context, GridActor* actor);

  GameActorEvent() = default;
  GameActorEvent(const GameActorEvent&) {}
  GameActorEvent& operator=(const GameActorEvent&) { return *this; }

  void Add(void* context, Handler handler) { entries.push_back({context, handler}); }
  // Takes out the most recently added occurrence; absent ones are ignored.
  void Remove(void* context, Handler handler);
  bool Empty() const { return entries.empty(); }
  std::size_t Count() const { return entries.size(); }
  bool Contains(void* context, Handler handler) const;

  void Raise(GridActor* actor);

 public:
  struct Entry {
    void* context;
    Handler handler;
    bool operator==(const Entry&) const = default;
  };
 private:
  std::vector<Entry> entries;
};
