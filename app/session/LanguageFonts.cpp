/*
 * Gathers the faces and code points for one language, beginning with the Latin choice.
 */
#include "app/session/LanguageFonts.h"

#include <algorithm>

#include "platform/ui/Font.h"

namespace app {

FontChoice chooseFont(std::string_view language, const FontPlaces& places, std::span<const LanguageGlyphs> languages) {
  FontChoice choice{{places.latin}, {engine::Font::latin1().begin(), engine::Font::latin1().end()}};
  // Independent of the language asked for, so two Latin languages give equal choices and
  // UiFontSwitch::request keeps the font it has.
  for (const LanguageGlyphs& latin : languages) {
    if (!latin.ownFont) choice.codepoints.insert(choice.codepoints.end(), latin.glyphs.begin(), latin.glyphs.end());
  }
  const auto own = std::find_if(languages.begin(), languages.end(),
                                [&](const LanguageGlyphs& entry) { return entry.ownFont && entry.code == language; });
  if (own != languages.end() && places.ownFont) {
    if (std::string file = places.ownFont(language); !file.empty()) {
      // In front, because faces are searched in order.
      choice.faces.insert(choice.faces.begin(), std::move(file));
      choice.codepoints.insert(choice.codepoints.end(), own->glyphs.begin(), own->glyphs.end());
    }
  }
  // unique drops only neighbouring repeats, so the sort must come first; a letter in both Latin-1
  // and a language's glyphs stays once.
  std::sort(choice.codepoints.begin(), choice.codepoints.end());
  choice.codepoints.erase(std::unique(choice.codepoints.begin(), choice.codepoints.end()), choice.codepoints.end());
  return choice;
}

}  // namespace app
