/*
 * Maps a letter key to a colour name, "White" for any key but "A" and "B"; "B" with its letter
 * reads "Black (B)".
 */
#include "game/LetterKey.h"

namespace game {

std::string_view hintColourName(std::string_view key) {
  if (key == "A") return "Red";
  if (key == "B") return "Black";
  return "White";
}

std::string hintColour(std::string_view key, bool withLetter) {
  std::string named(hintColourName(key));
  if (withLetter) named += " (" + std::string(key) + ")";
  return named;
}

}  // namespace game
