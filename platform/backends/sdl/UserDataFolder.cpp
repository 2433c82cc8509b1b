/*
 * Wraps SDL's per-user folder lookup as an optional path.
 */
#include "platform/backends/sdl/UserDataFolder.h"

#include <SDL2/SDL.h>

#include <string>

namespace engine {

std::optional<std::filesystem::path> sdlUserDataFolder(std::string_view application) {
  // The view may lack a terminating null.
  char* folder = SDL_GetPrefPath(nullptr, std::string(application).c_str());
  if (!folder) return std::nullopt;
  // Copies the text before it is freed.
  std::filesystem::path path(folder);
  SDL_free(folder);
  return path;
}

}  // namespace engine
