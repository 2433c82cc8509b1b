#include "game/levelfiles/LevelFileWriter.h"

#include <fmt/format.h>

namespace game {
namespace {

std::string pair(engine::Vec2 v) { return fmt::format("[{:.2f}, {:.2f}]", v.x, v.y); }
std::string triple(engine::Vec3 v, int decimals) {
  return fmt::format("[{:.{}f}, {:.{}f}, {:.{}f}]", v.x, decimals, v.y, decimals, v.z, decimals);
}

// A TOML basic string; titles come from file names, so quotes and backslashes are escaped and
// anything past printable ASCII is left out.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c >= 0x20 && c < 0x7F) out += c;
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
