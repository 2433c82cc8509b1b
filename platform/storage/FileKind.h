#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// What lies at `file` when it is something other than nothing or a regular file ("a symbolic
// link", "a FIFO", "a folder", "a device", "not a regular file"), without following a link.
// Nothing when the place is empty or holds a regular file.
std::optional<std::string_view> nonRegularKind(const std::filesystem::path& file);

}  // namespace engine
