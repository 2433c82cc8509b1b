#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace fuzz {

// A folder of this fuzzing process's own under the system temporary folder ($TMPDIR), made on
// first use and removed at a normal exit.
const std::filesystem::path& fuzzFolder();

// Replaces `file` with `bytes`.
void writeBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

// Stops the run as a crash, naming the broken expectation, so libFuzzer keeps the input.
[[noreturn]] void fail(std::string_view expectation);
inline void require(bool holds, std::string_view expectation) {
  if (!holds) fail(expectation);
}

}  // namespace fuzz
