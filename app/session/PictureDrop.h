#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string_view>

#include "platform/engine/Engine.h"

namespace app {

// A picture the player gave the game (dropped on the window, picked in the page, or a script's
// `drop FILE`) becomes the next customer's order. A picture that makes no design is logged in one
// line naming `source` and changes nothing; without a data folder there is nowhere to keep an order.
void dropPicture(engine::Engine& engine, std::span<std::byte> picture, std::string_view source);
void dropPicture(engine::Engine& engine, const std::filesystem::path& picture);

}  // namespace app
