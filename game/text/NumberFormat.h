#pragma once

#include <string>
#include <string_view>

namespace game {

// Numbers as each of the game's languages writes them, by CLDR: the digits grouped in thousands with
// the language's separator ("1,234" in English, "1.234" in German, "1 234" with a narrow no-break
// space in French; Spanish groups only from five digits), and its decimal mark ("1,5" in German).
// The characters these use are the `digits` text of every language file, so the fonts hold them.
std::string formatWholeNumber(std::string_view language, long long n);
// `n` with at most `decimals` digits after the mark, trailing zeros dropped: 1.5, 2, 1.25.
std::string formatDecimal(std::string_view language, double n, int decimals);

}  // namespace game
