#include "HeapCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> allocations{0};
std::atomic<long long> bytesInUse{0};
}  // namespace

namespace heap_counter {
long long Allocations() { return allocations.load(); }
long long BytesInUse() { return bytesInUse.load(); }
}  // namespace heap_counter

// The counting operator new takes its memory from malloc, so free is its match; the compiler
// cannot see that once it has inlined them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  ++allocations;
  bytesInUse += static_cast<long long>(malloc_usable_size(p));
  return p;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  bytesInUse -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
