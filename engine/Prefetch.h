#pragma once
// A hint to the cache that memory will be read soon. It changes nothing and cannot fault, so
// it may be given for bytes past the end of an object.
#include <cstddef>

namespace engine {

inline void PrefetchLines(const void* start, std::size_t bytes) {
  constexpr std::size_t kLine = 64;
  const char* p = static_cast<const char*>(start);
  for (std::size_t offset = 0; offset < bytes; offset += kLine) __builtin_prefetch(p + offset);
}

}  // namespace engine
