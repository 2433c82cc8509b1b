/*
 * Replaces the global operator new and delete so that heap allocations can be counted per thread.
 * Each new form ends in allocateOrNull, which adds to a thread-local total while a counter is
 * alive on that thread; the throwing forms go through allocate, which turns null into
 * std::bad_alloc. An AllocationCounter remembers the total at its start and reports the
 * difference.
 */
#include "support/AllocationCounter.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;
// How many AllocationCounters are alive on this thread; a number rather than a flag, so that
// counters can nest.
thread_local int counters = 0;

void* allocateOrNull(std::size_t size, std::size_t alignment = 0) {
  if (counters > 0) ++allocations;
  // malloc(0) may return null, which allocate would report as out of memory, while new must give a
  // real pointer even for size 0.
  if (size == 0) size = 1;
  // malloc already aligns for max_align_t, and the default 0 lands here too. Stricter alignments
  // round the size up: 100 bytes at 64 become (100 + 63) / 64 * 64 = 128.
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  // aligned_alloc wants a size that is a multiple of the alignment.
  return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* allocate(std::size_t size, std::size_t alignment = 0) {
  if (void* p = allocateOrNull(size, alignment)) return p;
  throw std::bad_alloc();
}
}  // namespace

// The test binary's allocator counts, so tests can show that a steady frame allocates nothing. Every
// form is replaced, so that memory from any of them (libraries in the process use them all) comes
// back through the matching one.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocateOrNull(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocateOrNull(size, static_cast<std::size_t>(alignment));
}
// free takes memory from both malloc and aligned_alloc, so the delete forms can ignore size and
// alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace test {

// The total is never reset, so an outer counter also sees what was allocated during an inner one.
AllocationCounter::AllocationCounter() : start_(allocations) { ++counters; }
AllocationCounter::~AllocationCounter() { --counters; }
std::size_t AllocationCounter::count() const { return allocations - start_; }

}  // namespace test
