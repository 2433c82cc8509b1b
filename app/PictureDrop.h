#pragma once

#include <filesystem>

#include "platform/core/Engine.h"

namespace app {

// A picture the player gave the game (dropped on the window, or a script's `drop FILE`) becomes
// the next customer's order. A picture that makes no design is logged in one line and changes
// nothing; without a data folder there is nowhere to keep an order.
void dropPicture(engine::Engine& engine, const std::filesystem::path& picture);

}  // namespace app
