#pragma once
// The idle objects of a pool, oldest first. Taking from the front and giving back at the end
// reuse one buffer, so a pool in steady use allocates nothing (a deque would take a new block
// every few dozen turns as its contents travel through memory).
#include <algorithm>
#include <cstddef>
#include <vector>

template <typename T>
class PoolQueue {
 public:
  bool empty() const { return head == items.size(); }
  std::size_t size() const { return items.size() - head; }
  T& front() { return items[head]; }
  void pop_front() {
    ++head;
    if (head == items.size()) clear();  // drained: start again at the front of the buffer
  }
  void push_back(T value) {
    // Taken-from slots at the front are reclaimed before the buffer would have to grow.
    if (head > 0 && items.size() == items.capacity()) {
      items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(head));
      head = 0;
    }
    items.push_back(std::move(value));
  }
  // Room for n waiting objects without taking more memory.
  void reserve(std::size_t n) { items.reserve(head + n); }
  void clear() {
    items.clear();
    head = 0;
  }
  // Takes every occurrence of value out, keeping the order of the rest.
  void erase(const T& value) {
    items.erase(std::remove(items.begin() + static_cast<std::ptrdiff_t>(head), items.end(), value), items.end());
    if (head == items.size()) clear();
  }
  auto begin() { return items.begin() + static_cast<std::ptrdiff_t>(head); }
  auto end() { return items.end(); }

 private:
  std::vector<T> items;
  std::size_t head = 0;
};
