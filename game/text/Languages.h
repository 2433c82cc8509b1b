#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The game's languages in the order the settings card cycles them, each with the number the
// preference store keeps for it (the store holds numbers only).
struct LanguageCode {
  std::string_view code;
  int stored;
};
inline constexpr std::array<LanguageCode, 9> kLanguages = {{
    {"en", 1},
    {"fr", 2},
    {"de", 3},
    {"es", 4},
    {"it", 5},
    {"pt-BR", 6},
    {"ja", 7},
    {"zh-Hans", 8},
    {"ko", 9},
}};

std::optional<std::string_view> languageStoredAs(int stored);
int storedNumberOf(std::string_view code);
bool isLanguageCode(std::string_view code);

// The best of the game's languages for what a system says the player reads, preferred first: BCP 47
// tags ("de-CH", "zh-Hans-CN") or POSIX locales ("pt_BR.UTF-8"). A tag matches on its language,
// Portuguese of any region reads Brazilian, Chinese reads Simplified unless it asks for Traditional
// (a script Hant, or Taiwan, Hong Kong, Macau). Nothing matched, or "C", reads English.
std::string_view bestLanguage(const std::vector<std::string>& tags);

}  // namespace game
