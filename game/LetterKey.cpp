/*
 * Turns a letter key into a colour word, otherwise "White".
 */
#include "game/LetterKey.h"

namespace game {

std::string_view hintColourName(std::string_view key) {
  if (key == "A") return "Red";
  if (key == "B") return "Black";
  return "White";
}

}  // namespace game
