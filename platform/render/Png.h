#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace engine {

// The PNG file bytes of `image`: RGBA, 8 bits per channel. Empty for an empty image.
std::vector<std::byte> encodePng(const Texture& image);

// The image in the PNG `bytes`, converted to RGBA 8 bits per channel. Nothing, with one log line
// naming `source` (the file the bytes came from) and the fault, when the bytes are not a PNG image,
// are cut short or declare a side above Texture::kMaxSide; the size is checked before any pixel
// memory is taken.
std::optional<Texture> decodePng(std::span<const std::byte> bytes, std::string_view source, Log& log);

}  // namespace engine
