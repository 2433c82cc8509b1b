#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/storage/GameData.h"
#include "game/storage/GameDataFormat.h"

namespace test {

// `record` as a save file of the one-record formats that older builds wrote: version 2 when it
// names its level and design, version 1 when it does not.
inline std::vector<std::byte> olderSaveFile(const game::GameData& record) {
  namespace format = game::game_data_format;
  std::vector<std::byte> body;
  const auto word = [](std::vector<std::byte>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFFu));
  };
  if (record.savedFor) word(body, static_cast<std::uint32_t>(record.savedFor->level));
  word(body, static_cast<std::uint32_t>(record.Colors.size()));
  for (std::size_t i = 0; i < record.Colors.size(); ++i) {
    if (record.savedFor) word(body, static_cast<std::uint32_t>(record.savedFor->tileCounts[i]));
    word(body, static_cast<std::uint32_t>(record.Colors[i].PaintedIndex.size()));
    for (const int index : record.Colors[i].PaintedIndex) word(body, static_cast<std::uint32_t>(index));
  }
  std::vector<std::byte> file;
  for (const char c : format::kTag) file.push_back(static_cast<std::byte>(c));
  word(file, record.savedFor ? format::kVersionOfOneLevel : format::kVersionWithoutDesign);
  word(file, format::checksum(body));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

}  // namespace test
