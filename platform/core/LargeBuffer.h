#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace engine {

struct FreeBuffer {
  void operator()(std::uint8_t* bytes) const { std::free(bytes); }
};
using LargeBuffer = std::unique_ptr<std::uint8_t[], FreeBuffer>;

// `bytes` of memory left uninitialised, for a buffer of tens of megabytes that is filled once:
// where the system offers huge pages it is asked for them, so filling it takes a few hundred
// page faults instead of tens of thousands. Null when there is not that much memory.
LargeBuffer allocateLargeBuffer(std::size_t bytes);

}  // namespace engine
