/*
 * Chooses the plural category for a count and converts categories to and from their names. The
 * names are what the language file reader looks up for the lines of a plural table.
 */
#include "game/text/PluralRules.h"

#include <array>
#include <utility>

namespace game {
namespace {

constexpr std::array<std::pair<PluralCategory, std::string_view>, 6> kNames = {{
    {PluralCategory::Zero, "zero"},
    {PluralCategory::One, "one"},
    {PluralCategory::Two, "two"},
    {PluralCategory::Few, "few"},
    {PluralCategory::Many, "many"},
    {PluralCategory::Other, "other"},
}};

// "many" of the Romance languages: a whole non-zero number of millions ("un million de pièces").
bool wholeMillions(long long n) { return n != 0 && n % 1000000 == 0; }

}  // namespace

std::string_view pluralCategoryName(PluralCategory category) {
  for (const auto& [named, name] : kNames) {
    if (named == category) return name;
  }
  return "other";
}

// Matches exactly, case included; an unknown name gives nullopt, which the reader reports as a
// fault.
std::optional<PluralCategory> pluralCategoryNamed(std::string_view name) {
  for (const auto& [category, named] : kNames) {
    if (named == name) return category;
  }
  return std::nullopt;
}

PluralCategory pluralCategory(std::string_view language, long long n) {
  // The sign plays no part: -1 takes the same form as 1.
  const long long i = n < 0 ? -n : n;
  if (language == "ja" || language == "zh-Hans" || language == "ko") return PluralCategory::Other;
  // French and Brazilian Portuguese: one for i = 0 and 1.
  if (language == "fr" || language == "pt-BR") {
    // 0 and 1 are settled first; then 2000000 is Many and 2000001 is Other.
    if (i <= 1) return PluralCategory::One;
    return wholeMillions(i) ? PluralCategory::Many : PluralCategory::Other;
  }
  // For the remaining languages 0 is not One, so English reads it with its "other" text.
  if (i == 1) return PluralCategory::One;
  if ((language == "es" || language == "it") && wholeMillions(i)) return PluralCategory::Many;
  return PluralCategory::Other;
}

}  // namespace game
