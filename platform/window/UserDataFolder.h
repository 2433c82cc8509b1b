#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The folder SDL gives this user for an application's own files (created when missing); nothing
// when the platform has none.
std::optional<std::filesystem::path> sdlUserDataFolder(std::string_view organisation, std::string_view application);

}  // namespace engine
