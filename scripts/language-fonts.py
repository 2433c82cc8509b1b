#!/usr/bin/python3
"""The glyphs each language's strings need, and the fonts cut down to them.

A language's glyph set is every character of every string in content/lang/<code>.toml (plain
strings and the plural forms of a table alike; line breaks and other control characters are
layout, not glyphs), and what numbers are written with: the digits, ',', '.', the narrow and the
plain no-break space and the space.

  glyphs: writes the C++ table of every language's glyph set, which the game bakes its fonts from.
  cut:    writes latin.ttf, the Latin font cut to printable ASCII, the multiplication sign of the
          printable pattern's bead counts and the glyph sets of the languages drawn in it, and <code>.ttf for each language with a font of its own, cut to
          that language's glyph set alone.
  check:  says which characters of a language no font it is drawn with has; fails when any.
"""
import argparse
import sys
import tomllib
from pathlib import Path

NUMBER_CHARACTERS = '0123456789,.\u202f\u00a0 '
# What the Latin font draws whatever the languages: printable ASCII, and the printable pattern's '×'.
LATIN_BASE = ''.join(chr(c) for c in range(0x20, 0x7f)) + '\u00d7'


def strings_of(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for inner in value.values():
            yield from strings_of(inner)
    elif isinstance(value, list):
        for inner in value:
            yield from strings_of(inner)


def glyph_set(file: Path) -> set:
    with file.open('rb') as stream:
        table = tomllib.load(stream)
    glyphs = set(NUMBER_CHARACTERS)
    for text in strings_of(table):
        glyphs.update(c for c in text if ord(c) >= 0x20 and not 0x7f <= ord(c) < 0xa0)
    return glyphs


def languages(lang_dir: Path) -> dict:
    return {file.stem: glyph_set(file) for file in sorted(lang_dir.glob('*.toml'))}


def latin_cut_set(sets: dict, own_font: list) -> set:
    glyphs = set(LATIN_BASE)
    for code, language in sets.items():
        if code not in own_font:
            glyphs |= language
    return glyphs


def write_table(sets: dict, own_font: list, out: Path) -> None:
    lines = ['// Written by scripts/language-fonts.py from content/lang; edit those files instead.',
             '#include "app/session/LanguageGlyphs.h"', '', 'namespace app {', 'namespace {', '']
    entries = []
    for index, (code, glyphs) in enumerate(sets.items()):
        points = ', '.join(f'0x{ord(c):04X}' for c in sorted(glyphs))
        lines.append(f'constexpr char32_t kGlyphs{index}[] = {{{points}}};')
        entries.append(f'    {{"{code}", {"true" if code in own_font else "false"}, kGlyphs{index}}},')
    lines += ['', '}  // namespace', '', 'std::span<const LanguageGlyphs> languageGlyphs() {']
    if entries:
        lines += ['  static constexpr LanguageGlyphs kLanguages[] = {', *entries, '  };', '  return kLanguages;']
    else:
        lines.append('  return {};')
    lines += ['}', '', '}  // namespace app', '']
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text('\n'.join(lines))


def cut(font: Path, glyphs: set, out: Path) -> int:
    """Cuts `font` to the glyphs it has of `glyphs`: no hinting, which the atlas does not use; the
    legacy kerning table, which the atlas reads; the first face of a collection. Returns how many
    code points the cut maps."""
    from fontTools import subset
    from fontTools.ttLib import TTFont
    source = TTFont(font, fontNumber=0, lazy=False)
    options = subset.Options()
    options.hinting = False
    options.legacy_kern = True
    options.layout_features = ['kern']
    options.drop_tables += ['GSUB', 'MATH', 'FFTM']
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in glyphs])
    subsetter.subset(source)
    out.parent.mkdir(parents=True, exist_ok=True)
    source.save(out)
    return len(source.getBestCmap())


def covered(font: Path) -> set:
    from fontTools.ttLib import TTFont
    return {chr(c) for c in TTFont(font, fontNumber=0).getBestCmap()}


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('step', choices=['glyphs', 'cut', 'check'])
    parser.add_argument('--lang-dir', type=Path, required=True)
    parser.add_argument('--own-font', default='', help='languages drawn in a font of their own, comma-separated')
    parser.add_argument('--latin-font', type=Path)
    parser.add_argument('--own-font-file', type=Path, help='the font those languages are cut from')
    parser.add_argument('--out', type=Path)
    options = parser.parse_args()
    own_font = [code for code in options.own_font.split(',') if code]
    sets = languages(options.lang_dir)

    if options.step == 'glyphs':
        write_table(sets, own_font, options.out)
    elif options.step == 'cut':
        counts = {'latin': cut(options.latin_font, latin_cut_set(sets, own_font), options.out / 'latin.ttf')}
        for code in own_font:
            if code in sets:
                counts[code] = cut(options.own_font_file, sets[code], options.out / f'{code}.ttf')
        print('language-fonts: glyphs cut: ' + ', '.join(f'{name} {count}' for name, count in counts.items()))
    else:
        latin = covered(options.latin_font)
        own = covered(options.own_font_file) if options.own_font_file else set()
        faults = []
        for code, glyphs in sets.items():
            missing = glyphs - latin - (own if code in own_font else set())
            if missing:
                faults.append(f'{options.lang_dir / (code + ".toml")}: no font draws '
                              + ' '.join(f'U+{ord(c):04X} {c}' for c in sorted(missing)))
        if faults:
            sys.exit('\n'.join(faults))


if __name__ == '__main__':
    main()
