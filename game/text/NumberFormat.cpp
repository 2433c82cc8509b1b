/*
 * Writes numbers with a language's own marks. Both formatters turn the magnitude into plain
 * digits, pass the whole part through grouped, and put the sign on afterwards, so that it is not
 * counted as a digit.
 */
#include "game/text/NumberFormat.h"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {

struct Marks {
  std::string_view group;
  std::string_view decimal;
  // Groups only when the whole part has at least this many digits.
  std::size_t leastDigitsGrouped = 4;
};

Marks marksOf(std::string_view language) {
  if (language == "de" || language == "it" || language == "pt-BR") return {".", ","};
  if (language == "es") return {".", ",", 5};
  if (language == "fr") return {"\u202F", ","};
  return {",", "."};
}

// Puts a mark wherever a multiple of three digits remains: "1234567" is split before the 2 and the
// 5. "1234" stays whole in Spanish, whose least is five.
std::string grouped(std::string_view digits, const Marks& marks) {
  if (digits.size() < marks.leastDigitsGrouped) return std::string(digits);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += marks.group;
    out += digits[i];
  }
  return out;
}

}  // namespace

std::string formatWholeNumber(std::string_view language, long long n) {
  // Negated as unsigned, because the lowest long long has no positive counterpart.
  const unsigned long long magnitude =
      n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  const std::string digits = fmt::format("{}", magnitude);
  std::string out = n < 0 ? "-" : "";
  out += grouped(digits, marksOf(language));
  return out;
}

std::string formatDecimal(std::string_view language, double n, int decimals) {
  const Marks marks = marksOf(language);
  std::string text = fmt::format("{:.{}f}", std::abs(n), decimals);
  // A view into text, which must stay unchanged until whole has been grouped.
  std::string_view whole = text;
  std::string fraction;
  if (const auto point = text.find('.'); point != std::string::npos) {
    whole = std::string_view(text).substr(0, point);
    fraction = text.substr(point + 1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  }
  // The sign depends on the rounded digits: -0.001 at two decimals gives "0", not "-0".
  std::string out = n < 0 && (whole != "0" || !fraction.empty()) ? "-" : "";
  out += grouped(whole, marks);
  if (!fraction.empty()) out += std::string(marks.decimal) + fraction;
  return out;
}

}  // namespace game
