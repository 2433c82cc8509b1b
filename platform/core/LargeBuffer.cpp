#include "platform/core/LargeBuffer.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

namespace engine {

LargeBuffer allocateLargeBuffer(std::size_t bytes) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  // Huge pages are 2 MiB; the buffer is aligned to them and rounded up to whole ones.
  constexpr std::size_t kHugePage = std::size_t{2} << 20;
  const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  LargeBuffer buffer(static_cast<std::uint8_t*>(std::aligned_alloc(kHugePage, rounded)));
  // Only advice: without huge pages the buffer works the same.
  if (buffer) madvise(buffer.get(), rounded, MADV_HUGEPAGE);
  return buffer;
#else
  return LargeBuffer(static_cast<std::uint8_t*>(std::malloc(bytes)));
#endif
}

}  // namespace engine
