#pragma once

#include <optional>
#include <string_view>

namespace game {

// The plural forms a language tells apart for a count, as CLDR names them.
enum class PluralCategory { Zero, One, Two, Few, Many, Other };

// The category's CLDR name: "zero", "one", "two", "few", "many", "other".
std::string_view pluralCategoryName(PluralCategory category);
std::optional<PluralCategory> pluralCategoryNamed(std::string_view name);

// The category of the whole number `n` in `language` (one of the game's language codes), by CLDR's
// rules (release 42 on) for integers; a language the game does not know uses English's.
PluralCategory pluralCategory(std::string_view language, long long n);

}  // namespace game
