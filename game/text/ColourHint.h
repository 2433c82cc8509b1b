#pragma once

#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace game {

class Strings;

// The hint's key ("get_bead") with the colour of the design's letter key filled in as the hints name
// it, the letter beside it while the symbols show: "Get Black (B) color bead".
std::string colourHint(const Strings& strings, std::string_view hint, std::string_view letter, bool withLetter);
// The same on `text`, in each language the player chooses.
void sayColourHint(engine::Text& text, std::string_view hint, std::string_view letter, bool withLetter);

}  // namespace game
