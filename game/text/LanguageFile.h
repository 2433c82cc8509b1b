#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/text/PluralRules.h"

namespace game {

// One language's texts by key: a plain text, or for a text that carries a number one text per plural
// category, the number's place marked "{0}".
struct LanguageTable {
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, std::map<PluralCategory, std::string>, std::less<>> plurals;

  // Every key, texts and plural tables alike, in order.
  std::vector<std::string> keys() const;
};

struct LanguageRead {
  std::optional<LanguageTable> table;
  std::string fault;  // "FILE:LINE: what is wrong" when there is no table
};

// A language file: flat TOML of `key = "text"` lines, then `[key]` tables of `category = "text"`
// lines for the texts that carry a number (each with an "other"); `#` starts a comment. Strings are
// TOML's basic strings on one line, in UTF-8. A file that is anything else is refused whole, with the
// first fault.
LanguageRead readLanguageFile(std::string_view fileName, std::string_view text);

}  // namespace game
