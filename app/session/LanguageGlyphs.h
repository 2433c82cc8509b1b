#pragma once

#include <span>
#include <string_view>

namespace app {

// A language's glyph set as scripts/language-fonts.py finds it in content/lang/<code>.toml: every
// character of its strings and those numbers are written with, sorted.
struct LanguageGlyphs {
  std::string_view code;
  // Drawn in a font of its own (the CJK font) rather than the Latin one.
  bool ownFont = false;
  std::span<const char32_t> glyphs;
};

// Every language file's, in the order of their names; written at build time.
std::span<const LanguageGlyphs> languageGlyphs();

}  // namespace app
