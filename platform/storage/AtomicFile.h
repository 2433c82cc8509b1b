#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Log.h"

namespace engine {

// Replaces `file` with `bytes` so that a crash at any moment leaves either the old content or the
// new, never a mix: the bytes go to a temporary file in the same folder, are flushed to disk and
// the temporary file is renamed over `file`. On failure `file` is untouched, the temporary file is
// removed, one line naming the file and the fault is logged and the result is false.
bool writeFileAtomically(const std::filesystem::path& file, std::span<const std::byte> bytes, Log& log);

// Told the path of each file writeFileAtomically has just replaced, after the rename: the browser
// build copies its data folder to lasting storage from here. Null, the default, tells nobody.
using FileWrittenHook = void (*)(const std::filesystem::path& file);
void setFileWrittenHook(FileWrittenHook hook);

// The whole content of `file`. Nothing when the file is missing, which is normal and not logged,
// and nothing with one log line naming the file and the fault when it cannot be read, is not a
// regular file or is larger than `maxBytes` (refused before anything is allocated for it).
std::optional<std::vector<std::byte>> readWholeFile(const std::filesystem::path& file, std::size_t maxBytes, Log& log);

}  // namespace engine
