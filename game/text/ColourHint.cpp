#include "game/text/ColourHint.h"

#include "game/text/Strings.h"
#include "game/text/TranslatedText.h"

namespace game {
namespace {

// The hints know the tutorial's three colours: Red for A, Black for B, White for the rest.
std::string_view colourKey(std::string_view letter) {
  if (letter == "A") return "red";
  if (letter == "B") return "black";
  return "white";
}

}  // namespace

std::string colourHint(const Strings& strings, std::string_view hint, std::string_view letter, bool withLetter) {
  const std::string_view name = strings.text(colourKey(letter));
  const std::string named = withLetter ? strings.format("colour_with_letter", {name, letter}) : std::string(name);
  return strings.format(hint, {named});
}

void sayColourHint(engine::Text& text, std::string_view hint, std::string_view letter, bool withLetter) {
  say(text, [hint = std::string(hint), letter = std::string(letter), withLetter](const Strings& strings) {
    return colourHint(strings, hint, letter, withLetter);
  });
}

}  // namespace game
