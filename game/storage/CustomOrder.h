#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/levelfiles/LevelDefinition.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

namespace game {

// The player's own picture as a customer's order, kept as a level file in the data folder: the
// order waits in kCustomOrderFile until it is won, which moves it to kWonCustomOrderFile, where it
// stays as the finished art framed in the gallery until another order is won.
inline constexpr std::string_view kCustomOrderFile = "CustomOrder.toml";
inline constexpr std::string_view kWonCustomOrderFile = "CustomOrderWon.toml";

// A phone's screen shows a small design best, in few colours.
inline constexpr int kCustomOrderSide = 24;
inline constexpr int kCustomOrderColours = 4;

struct CustomOrder {
  LevelDefinition level;
  bool pending = true;  // false: the order was won and only its art is shown
};

// Imports `picture` (a PNG file's bytes; changed while read) as the next customer's order. Empty
// when placed; else the fault, short enough for the player to read ("not a PNG picture"), with one
// log line naming `source` and the fault in full, when the picture makes no design or the order
// cannot be written; an order already waiting is then kept.
std::string placeCustomOrder(std::span<std::byte> picture, std::string_view source, const engine::DataFolder& folder,
                             engine::Log& log);

// The waiting order, else the won one, else nothing. A file that does not read as a level that can
// be won is set aside (as "<file>.damaged", or the first free name after it) with one log line, so
// it is never offered, and the campaign plays on.
std::optional<CustomOrder> readCustomOrder(const engine::DataFolder& folder, engine::Log& log);

// The waiting order was won: it becomes the won one in one step. When it cannot (something other
// than a regular file is where the won one goes), it is removed, with one log line, so that a won
// order is never offered again.
void customOrderWon(const engine::DataFolder& folder, engine::Log& log);

}  // namespace game
