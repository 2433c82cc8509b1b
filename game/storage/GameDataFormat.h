#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/storage/GameData.h"

// The byte layout of the save file, all numbers little-endian:
//   the tag "GameData" (8 bytes), the format version (u32), the CRC-32 of everything after the
//   header (u32); then
//   version 1: the colour count (u32) and per colour its index count (u32) followed by that many
//     tile indices (i32, ascending);
//   version 2: the level saved for (i32, from 0), the colour count (u32) and per colour its tile
//     count (i32), its index count (u32) and that many tile indices (i32, ascending, below the tile
//     count).
// A record with the design it was saved for is written as version 2, one without as version 1.
namespace game::game_data_format {

inline constexpr std::array<char, 8> kTag = {'G', 'a', 'm', 'e', 'D', 'a', 't', 'a'};
inline constexpr std::uint32_t kVersionWithoutDesign = 1;
inline constexpr std::uint32_t kVersion = 2;
inline constexpr std::size_t kHeaderBytes = kTag.size() + 2 * sizeof(std::uint32_t);

std::vector<std::byte> encode(const GameData& data);

// A record, or the reason the bytes are not one whole, valid record.
struct Decoded {
  std::optional<GameData> record;
  std::string fault;
};
Decoded decode(std::span<const std::byte> bytes);

// CRC-32 (the common reflected polynomial 0xEDB88320) of `bytes`.
std::uint32_t checksum(std::span<const std::byte> bytes);

}  // namespace game::game_data_format
