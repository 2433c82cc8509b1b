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
//     count);
//   version 3: the record count (u32), then each record as the body of version 2, no two of the
//     same level.
// Versions 1 and 2 hold the one record that older builds kept; this one writes version 3, so that
// the painted art of every unfinished level survives playing another.
namespace game::game_data_format {

inline constexpr std::array<char, 8> kTag = {'G', 'a', 'm', 'e', 'D', 'a', 't', 'a'};
inline constexpr std::uint32_t kVersionWithoutDesign = 1;
inline constexpr std::uint32_t kVersionOfOneLevel = 2;
inline constexpr std::uint32_t kVersion = 3;
inline constexpr std::size_t kHeaderBytes = kTag.size() + 2 * sizeof(std::uint32_t);

// Every record names the level and design it was saved for, each level at most once.
std::vector<std::byte> encode(std::span<const GameData> records);

// The records, or the reason the bytes are not one whole, valid file.
struct Decoded {
  std::optional<std::vector<GameData>> records;
  std::string fault;
};
Decoded decode(std::span<const std::byte> bytes);

// CRC-32 (the common reflected polynomial 0xEDB88320) of `bytes`.
std::uint32_t checksum(std::span<const std::byte> bytes);

}  // namespace game::game_data_format
