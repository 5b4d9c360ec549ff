#include "HeapCounter.h"

#include <execinfo.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> allocations{0};
std::atomic<long long> bytesInUse{0};

// Where allocations come from while tracing: the call stacks, counted, in a fixed table so
// that tracing itself takes nothing from the heap.
constexpr int kDepth = 10;
constexpr int kSlots = 64;
struct Site {
  void* frames[kDepth];
  int depth = 0;
  long long count = 0;
};
Site sites[kSlots];
bool tracing = false;

void Record() {
  tracing = false;  // backtrace may allocate on its first use
  void* frames[kDepth];
  int depth = backtrace(frames, kDepth);
  for (Site& s : sites) {
    bool same = s.depth == depth;
    for (int i = 0; same && i < depth; ++i) same = s.frames[i] == frames[i];
    if (s.count == 0 || same) {
      if (s.count == 0) {
        for (int i = 0; i < depth; ++i) s.frames[i] = frames[i];
        s.depth = depth;
      }
      ++s.count;
      break;
    }
  }
  tracing = true;
}
}  // namespace

namespace heap_counter {
long long Allocations() { return allocations.load(); }
long long BytesInUse() { return bytesInUse.load(); }

void Trace(bool on) {
  if (on) {
    void* warm[1];
    backtrace(warm, 1);
  }
  tracing = on;
}

void PrintTrace() {
  for (const Site& s : sites) {
    if (s.count == 0) continue;
    std::fprintf(stderr, "---- %lld allocations from:\n", s.count);
    backtrace_symbols_fd(const_cast<void* const*>(s.frames), s.depth, STDERR_FILENO);
  }
}
}  // namespace heap_counter

// The counting operator new takes its memory from malloc, so free is its match; the compiler
// cannot see that once it has inlined them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  ++allocations;
  bytesInUse += static_cast<long long>(malloc_usable_size(p));
  if (tracing) Record();
  return p;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  bytesInUse -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
