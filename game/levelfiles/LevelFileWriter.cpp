#include "game/levelfiles/LevelFileWriter.h"

#include <fmt/format.h>

#include <cstdint>
#include <string_view>

#include "platform/core/Utf8.h"

namespace game {
namespace {

std::string pair(engine::Vec2 v) { return fmt::format("[{:.2f}, {:.2f}]", v.x, v.y); }
std::string triple(engine::Vec3 v, int decimals) {
  return fmt::format("[{:.{}f}, {:.{}f}, {:.{}f}]", v.x, decimals, v.y, decimals, v.z, decimals);
}

// The code point of the valid UTF-8 sequence of `length` bytes at the start of `text`.
char32_t codePoint(std::string_view text, std::size_t length) {
  const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[i])); };
  char32_t point = byte(0) & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (byte(i) & 0x3Fu);
  return point;
}

// A TOML basic string in ASCII, as a level file is; titles come from file names, so quotes and
// backslashes are escaped, letters past ASCII ("café") are written as escapes the reader turns back
// into them, and control characters and bytes that are not UTF-8 are left out.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (const std::size_t length = engine::validUtf8SequenceLength(std::string_view(text).substr(i)); length > 0) {
      const char32_t point = codePoint(std::string_view(text).substr(i), length);
      out += point > 0xFFFF ? fmt::format("\\U{:08X}", static_cast<std::uint32_t>(point))
                            : fmt::format("\\u{:04X}", static_cast<std::uint32_t>(point));
      i += length;
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    if (c >= 0x20 && c < 0x7F) out += static_cast<char>(c);
    ++i;
  }
  return out + "\"";
}

}  // namespace

std::string writeLevelFile(const LevelDefinition& level) {
  std::string out = "title = " + quoted(level.title) + "\ngrid = \"\"\"\n";
  for (const auto& row : level.grid) out += row + "\n";
  out += "\"\"\"\n";
  out += "art = " + pair(level.artPosition) + "\n";
  out += "keychains = [";
  for (std::size_t i = 0; i < level.keychains.size(); ++i) out += (i ? ", " : "") + quoted(level.keychains[i]);
  out += "]\n";
  if (!level.coins.empty()) {
    out += "coins = [";
    for (std::size_t i = 0; i < level.coins.size(); ++i) out += (i ? ", " : "") + pair(level.coins[i]);
    out += "]\n";
  }
  for (const auto& colour : level.colours) {
    out += fmt::format("\n[[colour]]\nletter = \"{}\"\nname = {}\nrgb = {}\n", colour.letter, quoted(colour.name),
                       triple(colour.rgb, 2));
  }
  for (const auto& machine : level.machines) {
    out += fmt::format("\n[[machine]]\nletter = \"{}\"\nposition = {}\n", machine.letter, pair(machine.position));
    if (machine.hintLine) out += "hint_line = true\n";
  }
  out += fmt::format("\n[borders]\nleft = {:.2f}\nright = {:.2f}\nforward = {:.2f}\nback = {:.2f}\n", level.borderXLeft,
                     level.borderXRight, level.borderZForword, level.borderZBack);
  out += "\n[dustbin]\nposition = " + pair(level.dustbin) + "\n";
  out += "\n[upgrade_zone]\nposition = " + pair(level.upgradeZone) + "\n";
  out += fmt::format(
      "\n[win]\nfield_of_view = {:.1f}\ncamera_pitch = {:.1f}\nkeychain_art_position = {}\n"
      "keychain_art_scale = {}\n",
      level.cameraFeedViewOnWin, level.cameraRotationLast, triple(level.keychainArtPosition, 2),
      triple(level.keychainArtScale, 3));
  return out;
}

}  // namespace game
