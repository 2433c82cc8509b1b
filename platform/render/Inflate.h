#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

// Inflates the zlib stream `compressed` into `out`, which it must fill exactly: false when the
// stream is damaged, ends early or holds more than `out` takes.
bool inflateExactly(std::span<const std::byte> compressed, std::span<std::uint8_t> out);

}  // namespace engine
