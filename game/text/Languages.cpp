/*
 * Maps between the game's language codes, their stored numbers and the tags a system reports.
 * bestLanguage tries the tags in order; match splits each into lower-case subtags and compares the
 * first with kLanguages, with Portuguese and Chinese handled apart.
 */
#include "game/text/Languages.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

std::string lowered(std::string_view s) {
  std::string out(s);
  // The lambda takes unsigned char because std::tolower is undefined for negative values.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// The tag's subtags, lower-cased: "pt_BR.UTF-8" gives pt, br.
std::vector<std::string> subtags(std::string_view tag) {
  tag = tag.substr(0, std::min(tag.find_first_of(".@"), tag.size()));
  std::vector<std::string> parts;
  while (!tag.empty()) {
    const auto cut = std::min(tag.find_first_of("-_"), tag.size());
    if (cut > 0) parts.push_back(lowered(tag.substr(0, cut)));
    tag.remove_prefix(std::min(cut + 1, tag.size()));
  }
  return parts;
}

// The views returned are of literals or of kLanguages, so they outlive the local subtags.
std::optional<std::string_view> match(std::string_view tag) {
  const std::vector<std::string> parts = subtags(tag);
  if (parts.empty()) return std::nullopt;
  const std::string& language = parts.front();
  if (language == "pt") return "pt-BR";
  if (language == "zh") {
    const bool traditional = std::any_of(parts.begin() + 1, parts.end(), [](const std::string& part) {
      return part == "hant" || part == "tw" || part == "hk" || part == "mo";
    });
    // No match instead of Simplified, so bestLanguage goes on to the player's next tag: "zh-TW",
    // "fr-CA" gives "fr".
    if (traditional) return std::nullopt;
    return "zh-Hans";
  }
  for (const LanguageCode& known : kLanguages) {
    if (known.code == language) return known.code;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> languageStoredAs(int stored) {
  for (const LanguageCode& known : kLanguages) {
    if (known.stored == stored) return known.code;
  }
  return std::nullopt;
}

// 0 stands for an unknown code, which isLanguageCode relies on; no entry in kLanguages may be
// given 0.
int storedNumberOf(std::string_view code) {
  for (const LanguageCode& known : kLanguages) {
    if (known.code == code) return known.stored;
  }
  return 0;
}

bool isLanguageCode(std::string_view code) { return storedNumberOf(code) != 0; }

std::string_view bestLanguage(const std::vector<std::string>& tags) {
  for (const std::string& tag : tags) {
    if (const auto found = match(tag)) return *found;
  }
  return kLanguages.front().code;
}

}  // namespace game
