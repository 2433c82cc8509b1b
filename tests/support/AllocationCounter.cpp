#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;
thread_local int counters = 0;

void* allocate(std::size_t size) {
  if (counters > 0) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

// The test binary's allocator counts, so tests can show that a steady frame allocates nothing.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace test {

AllocationCounter::AllocationCounter() : start_(allocations) { ++counters; }
AllocationCounter::~AllocationCounter() { --counters; }
std::size_t AllocationCounter::count() const { return allocations - start_; }

}  // namespace test
