#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/backends/BackendGuard.h"

namespace engine {

// The folder SDL gives this user for an application's own files (created when missing), with no
// organisation level, so that on Linux it is the same folder the headless mode uses; nothing when
// the platform has none.
std::optional<std::filesystem::path> sdlUserDataFolder(std::string_view application);

}  // namespace engine
