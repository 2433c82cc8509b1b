/*
 * Splits a tagged string into plain text and colored runs in one pass from left to right. The loop
 * in parse cuts the source at '<', gives the pieces to append with the color on top of a stack of
 * open tags, then either consumes a whole tag or keeps its '<' as text. Only append adds to the
 * plain text and the runs, which keeps the two in step. Colors pass through one packed form, red
 * in the top byte and alpha in the lowest, before they become floats.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace engine {

namespace {

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

// The usual web color names.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", 0x00ffff},      {"black", 0x000000},   {"blue", 0x0000ff},    {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x00008b},  {"fuchsia", 0xff00ff}, {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},
    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xffa500},  {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},      {"white", 0xffffff},   {"yellow", 0xffff00},
}};

// ASCII letters only, whatever the locale; the bytes of multi-byte UTF-8 characters come back
// unchanged.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// Bytes from the top are red, green, blue, alpha: 0xff000080 gives (1, 0, 0, 0.502).
Vec4 fromRgba(std::uint32_t rgba) {
  return Vec4(static_cast<float>((rgba >> 24) & 0xff), static_cast<float>((rgba >> 16) & 0xff),
              static_cast<float>((rgba >> 8) & 0xff), static_cast<float>(rgba & 0xff)) /
         255.0f;
}

std::optional<Vec4> parseColor(std::string_view value) {
  if (!value.empty() && value.front() == '#') {
    const std::string_view digits = value.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
    // from_chars stops at the first character that is no hex digit, so "12g456" leaves end short
    // and is refused. Eight digits just fill 32 bits.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // Six digits carry no alpha, so they move up a byte and become opaque: 00ff00 turns into
    // 0x00ff00ff.
    return fromRgba(digits.size() == 6 ? (number << 8) | 0xff : number);
  }
  for (const NamedColor& named : kNamedColors) {
    if (equalsIgnoringCase(value, named.name)) return fromRgba((named.rgb << 8) | 0xff);
  }
  return std::nullopt;
}

}  // namespace

RichText RichText::parse(std::string_view source) {
  RichText result;
  result.plain_.reserve(source.size());
  std::vector<Vec4> open;
  // With no tag open the color stays empty, which lets the layout put in the label's own color
  // later.
  const auto current = [&]() -> std::optional<Vec4> {
    if (open.empty()) return std::nullopt;
    return open.back();
  };

  std::size_t at = 0;
  while (at < source.size()) {
    const std::size_t tagStart = source.find('<', at);
    if (tagStart == std::string_view::npos) {
      result.append(source.substr(at), current());
      break;
    }
    result.append(source.substr(at, tagStart - at), current());
    const std::size_t tagEnd = source.find('>', tagStart + 1);
    if (tagEnd == std::string_view::npos) {
      result.append(source.substr(tagStart), current());
      break;
    }
    const std::string_view tag = source.substr(tagStart + 1, tagEnd - tagStart - 1);
    bool understood = false;
    if (startsWithIgnoringCase(tag, "color=")) {
      if (const std::optional<Vec4> color = parseColor(tag.substr(6))) {
        open.push_back(*color);
        understood = true;
      }
    } else if (equalsIgnoringCase(tag, "/color") && !open.empty()) {
      open.pop_back();
      understood = true;
    }
    if (understood) {
      at = tagEnd + 1;
    } else {
      // Only the '<' is taken as text: a tag may start inside what looked like one.
      result.append(source.substr(tagStart, 1), current());
      // In "<<color=red>x" the first '<' is kept as text and the search resumes at the second,
      // which then opens red.
      at = tagStart + 1;
    }
  }
  return result;
}

void RichText::append(std::string_view text, const std::optional<Vec4>& color) {
  if (text.empty()) return;
  // The run must start at the size before the text is added. Equal colors join, so
  // "<color=red>a</color><color=red>b" gives one run.
  if (runs_.empty() || runs_.back().color != color) runs_.push_back({plain_.size(), 0, color});
  plain_.append(text);
  runs_.back().length += text.size();
}

}  // namespace engine
