#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/session/LanguageGlyphs.h"

namespace app {

// Where Debian's fonts-wqy-microhei puts the font Japanese, Chinese and Korean are drawn in: one
// face with glyphs for all three, Latin among them.
inline constexpr const char* kCjkFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The font files a language is drawn with, in the order each code point is looked for, and the
// code points to bake.
struct FontChoice {
  std::vector<std::string> faces;
  std::vector<char32_t> codepoints;
  bool operator==(const FontChoice&) const = default;
};

// Where a host finds the fonts: the Latin font, and the font of a language that has its own
// (empty when there is none for it).
struct FontPlaces {
  std::string latin;
  std::function<std::string(std::string_view language)> ownFont;
};

// The Latin languages share one font, baked with Latin-1 and every Latin language's glyphs; a
// language with a font of its own is drawn in it, with the Latin font behind it for what it lacks.
// A language without a file, or whose own font the host does not have, gets the Latin choice.
FontChoice chooseFont(std::string_view language, const FontPlaces& places,
                      std::span<const LanguageGlyphs> languages = languageGlyphs());

}  // namespace app
