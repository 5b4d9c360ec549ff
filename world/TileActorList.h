#pragma once
// The actors standing on one tile, in order of arrival. An actor leaves in the same time
// however crowded the tile is: its place is left empty and found again through the slot the
// actor keeps for the tile (TileSlots), and the empty places are closed up only when more
// than half the list is empty, as actors arrive. Walking the list skips the empty places.
#include <cstddef>
#include <vector>

class GridActor;

// Where an actor stands in the lists of the tiles it covers; kept by the tiles. A copy of an
// actor stands on no tile, so a copy starts empty.
class TileSlots {
 public:
  struct Slot {
    const void* list;
    std::size_t index;
  };
  TileSlots() = default;
  TileSlots(const TileSlots&) {}
  TileSlots& operator=(const TileSlots&) { return *this; }

  std::vector<Slot> slots;
};

class TileActorList {
 public:
  class Iterator {
   public:
    using value_type = GridActor*;
    using difference_type = std::ptrdiff_t;
    using pointer = GridActor* const*;
    using reference = GridActor* const&;
    using iterator_category = std::forward_iterator_tag;

    Iterator() = default;
    Iterator(const std::vector<GridActor*>* places, std::size_t at) : places(places), at(at) { Skip(); }
    reference operator*() const { return (*places)[at]; }
    Iterator& operator++() {
      ++at;
      Skip();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return at == other.at; }

   private:
    void Skip() {
      while (places && at < places->size() && !(*places)[at]) ++at;
    }
    const std::vector<GridActor*>* places = nullptr;
    std::size_t at = 0;
  };

  Iterator begin() const { return Iterator(&places, 0); }
  Iterator end() const { return Iterator(&places, places.size()); }
  std::size_t size() const { return count; }
  bool empty() const { return count == 0; }
  GridActor* front() const { return *begin(); }
  GridActor* back() const;
  // The i-th actor in order (a walk: for tools and tests).
  GridActor* operator[](std::size_t i) const;
  GridActor* at(std::size_t i) const;
  bool Contains(const GridActor* actor) const;
  std::vector<GridActor*> ToVector() const { return {begin(), end()}; }
  void reserve(std::size_t n) { places.reserve(n); }

  // Appends the actor and records its place in its slots.
  void Add(GridActor* actor, TileSlots& slots);
  // Takes out the actor's first occurrence (found through its slots); false when it is not here.
  bool Remove(GridActor* actor, TileSlots& slots);
  // Empties the list; its actors forget their places in it.
  void Clear();

 private:
  // Closes up the empty places, moving the slots of the actors that move.
  void Compact();

  std::vector<GridActor*> places;  // nullptr where an actor has left
  std::size_t count = 0;
};
