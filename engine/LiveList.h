#pragma once
// Every object of a kind that exists, in the order they were made: a link in each object,
// so that joining and leaving cost the same however many there are. The renderer and the
// camera lookup go through the drawable kinds this way instead of walking the whole scene.
// Copies join on their own; assignment leaves the links alone. Joining and leaving take a
// lock, since the packer's threads make objects of these kinds side by side; walking the list
// belongs to the one thread that draws.
#include <mutex>

namespace engine {

template <class T>
class LiveList {
 public:
  LiveList() { Join(); }
  LiveList(const LiveList&) { Join(); }
  LiveList& operator=(const LiveList&) { return *this; }
  ~LiveList() { Leave(); }

  // The oldest one alive, or null; then each one's younger neighbour.
  static T* First() { return static_cast<T*>(Ends().first); }
  T* NextLive() const { return static_cast<T*>(next); }

 private:
  struct EndsOf {
    LiveList* first = nullptr;
    LiveList* last = nullptr;
    std::mutex lock;
  };
  // Plain pointers: nothing to destroy at exit, whatever outlives what.
  static EndsOf& Ends() {
    static EndsOf ends;
    return ends;
  }
  void Join() {
    EndsOf& e = Ends();
    std::lock_guard<std::mutex> guard(e.lock);
    prev = e.last;
    next = nullptr;
    (e.last ? e.last->next : e.first) = this;
    e.last = this;
  }
  void Leave() {
    EndsOf& e = Ends();
    std::lock_guard<std::mutex> guard(e.lock);
    (prev ? prev->next : e.first) = next;
    (next ? next->prev : e.last) = prev;
  }
  LiveList* prev = nullptr;
  LiveList* next = nullptr;
};

}  // namespace engine
