/*
 * Turns a LevelDefinition into TOML text by appending to one string, section by section. Order
 * matters: in TOML a key belongs to the last table header above it, so title, grid, art, keychains
 * and coins must all be written before the first [[colour]].
 */
#include "game/levelfiles/LevelFileWriter.h"

#include <fmt/format.h>

#include "platform/core/Utf8.h"

namespace game {
namespace {

// Two fixed decimals, so finer differences are lost: 1.234 is written as 1.23.
std::string pair(engine::Vec2 v) { return fmt::format("[{:.2f}, {:.2f}]", v.x, v.y); }
std::string triple(engine::Vec3 v, int decimals) {
  return fmt::format("[{:.{}f}, {:.{}f}, {:.{}f}]", v.x, decimals, v.y, decimals, v.z, decimals);
}

// A TOML basic string in ASCII, as the reader takes level files: quotes and backslashes escaped,
// letters past ASCII ("café") kept as \u escapes, control characters and bytes that are not UTF-8
// left out.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    // Moves `at` past the character it read; the loop has no other step forward.
    const char32_t c = engine::decodeUtf8(text, at);
    if (c == '"' || c == '\\') out += '\\';
    // U+FFFD itself takes three bytes in UTF-8, so a replacement character that used up fewer
    // stands for broken input and is dropped.
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else if (c > 0x9F && !(c >= 0xD800 && c <= 0xDFFF) && (c != engine::kReplacementCharacter || at - start == 3)) {
      // The short escape holds only four hex digits, so U+1F600 needs the long form, \U0001F600.
      out += c > 0xFFFF ? fmt::format("\\U{:08X}", static_cast<std::uint32_t>(c))
                        : fmt::format("\\u{:04X}", static_cast<std::uint32_t>(c));
    }
  }
  return out + "\"";
}

}  // namespace

std::string writeLevelFile(const LevelDefinition& level) {
  // TOML drops a newline straight after the opening quotes, so the grid string begins with its
  // first row.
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
  // The scale gets a third decimal, which the two-decimal positions do without: 0.125 stays 0.125
  // instead of being rounded.
  out += fmt::format(
      "\n[win]\nfield_of_view = {:.1f}\ncamera_pitch = {:.1f}\nkeychain_art_position = {}\n"
      "keychain_art_scale = {}\n",
      level.cameraFeedViewOnWin, level.cameraRotationLast, triple(level.keychainArtPosition, 2),
      triple(level.keychainArtScale, 3));
  return out;
}

}  // namespace game
