/*
 * Keeps a tile's actors in arrival order and lets one leave without searching the list for it.
 * Each filled place is matched by one slot in its actor that holds this list and the index. Add
 * makes the pair, Remove and Clear undo it, and Compact renumbers it, so place and slot must
 * change together.
 */
#include "world/TileActorList.h"

#include "world/GridActor.h"

GridActor* TileActorList::back() const {
  for (std::size_t i = places.size(); i > 0; --i)
    if (places[i - 1]) return places[i - 1];
  return nullptr;
}

GridActor* TileActorList::operator[](std::size_t i) const {
  for (GridActor* a : *this)
    if (i-- == 0) return a;
  return nullptr;
}

GridActor* TileActorList::at(std::size_t i) const { return (*this)[i]; }

bool TileActorList::Contains(const GridActor* actor) const {
  for (const TileSlots::Slot& s : actor->tileSlots.slots)
    if (s.list == this) return true;
  return false;
}

void TileActorList::Add(GridActor* actor, TileSlots& slots) {
  // Rather than grow, close up the places left empty once they are most of the list.
  if (places.size() == places.capacity() && (places.size() - count) * 2 > places.size()) Compact();
  // The index is read after a possible Compact and before push_back, so it names the place the
  // actor gets.
  slots.slots.push_back({this, places.size()});
  places.push_back(actor);
  ++count;
}

bool TileActorList::Remove(GridActor*, TileSlots& slots) {
  // The first occurrence is the one with the lowest place (an actor is listed twice only if
  // it entered twice).
  std::size_t found = slots.slots.size();
  for (std::size_t k = 0; k < slots.slots.size(); ++k)
    if (slots.slots[k].list == this && (found == slots.slots.size() || slots.slots[k].index < slots.slots[found].index))
      found = k;
  if (found == slots.slots.size()) return false;
  places[slots.slots[found].index] = nullptr;
  slots.slots[found] = slots.slots.back();
  slots.slots.pop_back();
  --count;
  while (!places.empty() && !places.back()) places.pop_back();
  return true;
}

void TileActorList::Clear() {
  for (GridActor* a : places) {
    if (!a) continue;
    auto& slots = a->tileSlots.slots;
    // An actor listed twice loses both slots on the first visit. Going backwards, the slot swapped
    // in has already been checked.
    for (std::size_t k = slots.size(); k > 0; --k)
      if (slots[k - 1].list == this) {
        slots[k - 1] = slots.back();
        slots.pop_back();
      }
  }
  places.clear();
  count = 0;
}

// With places A, empty, B, the last actor moves from 2 to 1 and its slot follows. The resize keeps
// the capacity, which Add then reuses.
void TileActorList::Compact() {
  std::size_t keep = 0;
  for (std::size_t i = 0; i < places.size(); ++i) {
    GridActor* a = places[i];
    if (!a) continue;
    if (keep != i) {
      for (TileSlots::Slot& s : a->tileSlots.slots)
        if (s.list == this && s.index == i) s.index = keep;
      places[keep] = a;
    }
    ++keep;
  }
  places.resize(keep);
}
