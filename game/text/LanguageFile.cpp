/*
 * Parses a language's text file line by line into a LanguageTable, stopping at the first fault
 * with a message that carries the file name and line. Size and UTF-8 are checked on the whole text
 * first, so basicString can copy bytes above ASCII without looking at them. The loop's main state
 * is the current plural table: null while plain texts are read, then set by each [key] header and
 * filled by the lines under it. A plural table is checked for its "other" text only when the next
 * header or the end of the file closes it.
 */
#include "game/text/LanguageFile.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>

namespace game {
namespace {

constexpr std::size_t kMaxFileBytes = 1u << 20;
constexpr std::size_t kMaxKeyLength = 64;

bool isKeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Strips '\r' as well as blanks, so a file with CRLF line ends reads like one with LF. A line of
// blanks alone gives an empty view.
std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Expects a code point already checked for range and surrogates, as basicString does before
// calling. U+00E9 takes the two-byte branch: 0xC0 | 3 gives C3, 0x80 | 0x29 gives A9.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Whether `s` is well-formed UTF-8: no stray continuation bytes, overlong forms or surrogates.
bool validUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence's length; 0 marks a byte that cannot start one,
    // such as a continuation byte.
    std::size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > s.size()) return false;
    // The shift masks off the length bits of the lead byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four.
    char32_t c = length == 1 ? b : b & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    // The least code point that needs each length, indexed by that length. C0 80 decodes to 0,
    // below 0x80, and is refused as overlong.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

// A basic string from its opening quote; what follows it is left in `rest`. Nothing on a fault, which
// `why` then names.
std::optional<std::string> basicString(std::string_view& rest, std::string& why) {
  std::string out;
  // Starts past the opening quote, which the caller has already checked is there.
  std::size_t i = 1;
  for (; i < rest.size() && rest[i] != '"'; ++i) {
    if (rest[i] != '\\') {
      if (static_cast<unsigned char>(rest[i]) < 0x20 && rest[i] != '\t') {
        why = "a control character in the text";
        return std::nullopt;
      }
      out += rest[i];
      continue;
    }
    // A backslash at the end of the line leaves i at the size, so the check after the loop reports
    // the missing closing quote.
    if (++i == rest.size()) break;
    switch (rest[i]) {
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'u':
      case 'U': {
        const std::size_t digits = rest[i] == 'u' ? 4 : 8;
        std::uint32_t code = 0;
        const char* begin = rest.data() + i + 1;
        if (i + digits >= rest.size() || std::from_chars(begin, begin + digits, code, 16).ptr != begin + digits ||
            code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
          why = "a bad \\u escape";
          return std::nullopt;
        }
        appendUtf8(out, code);
        // Moves to the escape's last digit; the loop's own ++i then steps past it.
        i += digits;
        break;
      }
      default:
        why = fmt::format("the escape \\{} is not one of \\\" \\\\ \\n \\t \\u \\U", rest[i]);
        return std::nullopt;
    }
  }
  if (i >= rest.size()) {
    why = "the text has no closing quote on its line";
    return std::nullopt;
  }
  rest.remove_prefix(i + 1);
  return out;
}

}  // namespace

// Each map is ordered by itself, but the two are appended one after the other, so the joined list
// has to be sorted again.
std::vector<std::string> LanguageTable::keys() const {
  std::vector<std::string> all;
  for (const auto& [key, text] : texts) all.push_back(key);
  for (const auto& [key, forms] : plurals) all.push_back(key);
  std::sort(all.begin(), all.end());
  return all;
}

LanguageRead readLanguageFile(std::string_view fileName, std::string_view text) {
  const auto fault = [&](std::size_t line, std::string_view why) {
    return LanguageRead{std::nullopt, fmt::format("{}:{}: {}", fileName, line, why)};
  };
  if (text.size() > kMaxFileBytes) return fault(1, fmt::format("larger than {} bytes", kMaxFileBytes));
  if (!validUtf8(text)) return fault(1, "not UTF-8 text");
  LanguageTable table;
  // Points into table.plurals. Map nodes stay where they are when others are inserted, so the
  // pointer holds until the table is moved out at the end.
  std::map<PluralCategory, std::string>* plural = nullptr;
  std::string pluralKey;
  std::size_t pluralLine = 0;
  // Gives the fault of the table being closed, or an empty string when it is complete or none is
  // open. Strings::count falls back on "other" without checking for it, so a table must not get
  // through without one.
  const auto endPlural = [&]() -> std::string {
    if (plural && !plural->contains(PluralCategory::Other)) return "[" + pluralKey + "] has no \"other\" text";
    return {};
  };
  std::size_t number = 0;
  // Runs while start <= size, so a last line without a newline is still read. The count advances
  // in the loop header so that the continue statements for comments and headers cannot skip it.
  for (std::size_t start = 0; start <= text.size(); ++number) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = trimmed(text.substr(start, end - start));
    start = end + 1;
    const std::size_t at = number + 1;
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      // The previous table ends here. Its fault is given the line of its own header, not of this
      // one.
      if (std::string missing = endPlural(); !missing.empty()) return fault(pluralLine, missing);
      const auto close = line.find(']');
      // A header without ']' gives an empty key, which the test below refuses.
      const std::string_view key = close == std::string_view::npos ? "" : trimmed(line.substr(1, close - 1));
      const std::string_view after = close == std::string_view::npos ? "" : trimmed(line.substr(close + 1));
      if (key.empty() || key.size() > kMaxKeyLength || !std::all_of(key.begin(), key.end(), isKeyChar) ||
          (!after.empty() && after.front() != '#')) {
        return fault(at, "expected a table header [key] of letters, digits, '_' and '-'");
      }
      // Looks in both maps, since a key may be a plain text or a plural table but not both.
      if (table.texts.contains(key) || table.plurals.contains(key)) {
        return fault(at, fmt::format("\"{}\" is given twice", key));
      }
      pluralKey = std::string(key);
      pluralLine = at;
      // Creates the table at once, so a header with no lines under it is still caught by
      // endPlural.
      plural = &table.plurals[pluralKey];
      continue;
    }
    const auto equals = line.find('=');
    const std::string_view key = trimmed(line.substr(0, std::min(equals, line.size())));
    if (equals == std::string_view::npos || key.empty() || key.size() > kMaxKeyLength ||
        !std::all_of(key.begin(), key.end(), isKeyChar)) {
      return fault(at, "expected key = \"text\", the key of letters, digits, '_' and '-'");
    }
    std::string_view rest = trimmed(line.substr(equals + 1));
    // Numbers, booleans, arrays and single-quoted strings are refused here, because a value has to
    // open with a double quote.
    if (rest.empty() || rest.front() != '"') return fault(at, fmt::format("the value of \"{}\" is not a text", key));
    std::string why;
    std::optional<std::string> value = basicString(rest, why);
    if (!value) return fault(at, why);
    rest = trimmed(rest);
    if (!rest.empty() && rest.front() != '#') return fault(at, "something after the text's closing quote");
    // Once a header has been read, plural stays set to the end of the file, so plain texts must
    // come before the first header; a later one would be read as a plural category.
    if (plural) {
      const std::optional<PluralCategory> category = pluralCategoryNamed(key);
      if (!category) {
        return fault(at, fmt::format("\"{}\" is not a plural category (zero, one, two, few, many, other)", key));
      }
      // emplace keeps the first entry and reports false for a repeated category, which makes the
      // duplicate a fault instead of an overwrite.
      if (!plural->emplace(*category, std::move(*value)).second) {
        return fault(at, fmt::format("\"{}\" is given twice in [{}]", key, pluralKey));
      }
    } else if (!table.texts.emplace(std::string(key), std::move(*value)).second) {
      return fault(at, fmt::format("\"{}\" is given twice", key));
    }
  }
  // The last table has no header after it to close it, so it is checked here.
  if (std::string missing = endPlural(); !missing.empty()) return fault(pluralLine, missing);
  return {std::move(table), {}};
}

}  // namespace game
