"""scripts/language-fonts.py on small language files: the glyph sets it finds, the table it writes,
the fonts it cuts (read back) and the check of what no font draws."""
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from fontTools.ttLib import TTFont

ROOT = Path(__file__).resolve().parents[2]
SCRIPT = ROOT / 'scripts' / 'language-fonts.py'
FIXTURES = Path(__file__).resolve().parent / 'lang'
LATIN_FONT = Path('/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf')
CJK_FONT = Path('/usr/share/fonts/truetype/wqy/wqy-microhei.ttc')
OWN_FONT = 'ja,zh-Hans,ko'
NUMBERS = set('0123456789,.\u202f\u00a0 ')
LATIN_BASE = {chr(c) for c in range(0x20, 0x7f)} | {'\u00d7'}


def run(*arguments, lang_dir=FIXTURES):
    return subprocess.run([sys.executable, str(SCRIPT), *arguments, '--lang-dir', str(lang_dir), '--own-font', OWN_FONT,
                           '--latin-font', str(LATIN_FONT), '--own-font-file', str(CJK_FONT)],
                          capture_output=True, text=True)


def mapped(font: Path) -> set:
    return {chr(c) for c in TTFont(font).getBestCmap()}


# The glyph sets of the fixtures, written out by hand: every character of every string, plural
# forms included, with the number characters; no line break.
EXPECTED = {
    'en': set('OKSetingsLvl{0}') | NUMBERS,
    'fr': set('D’accordRéglagesPremièrlgnsd«»{0}pièces') | NUMBERS,
    'ja': set('OK最大 MAXレベル{0}') | NUMBERS,
    'ko': set('확인레벨 {0}') | NUMBERS,
}


class LanguageFonts(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.out = Path(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def test_the_table_holds_each_language_glyph_set_and_whether_it_has_its_own_font(self):
        table = self.out / 'LanguageGlyphs.cpp'
        self.assertEqual(run('glyphs', '--out', str(table)).returncode, 0)
        text = table.read_text()
        arrays = dict(re.findall(r'kGlyphs(\d+)\[\] = \{([^}]*)\}', text))
        entries = re.findall(r'\{"([^"]+)", (true|false), kGlyphs(\d+)\}', text)
        self.assertEqual([(code, own) for code, own, _ in entries],
                         [('en', 'false'), ('fr', 'false'), ('ja', 'true'), ('ko', 'true')])
        for code, _, index in entries:
            points = [int(point, 16) for point in arrays[index].split(', ')]
            self.assertEqual(points, sorted(points), code)
            self.assertEqual({chr(point) for point in points}, EXPECTED[code], code)

    def test_no_language_files_give_an_empty_table_that_still_compiles(self):
        table = self.out / 'LanguageGlyphs.cpp'
        empty = self.out / 'none'
        empty.mkdir()
        self.assertEqual(run('glyphs', '--out', str(table), lang_dir=empty).returncode, 0)
        self.assertIn('return {};', table.read_text())

    def test_each_cut_maps_exactly_its_glyph_set_of_what_its_font_has(self):
        done = run('cut', '--out', str(self.out))
        self.assertEqual(done.returncode, 0, done.stderr)
        latin = LATIN_BASE | EXPECTED['en'] | EXPECTED['fr']
        self.assertEqual(mapped(self.out / 'latin.ttf'), latin)
        # The CJK face has no narrow no-break space: the Latin font draws that one.
        self.assertEqual(mapped(self.out / 'ja.ttf'), EXPECTED['ja'] - {'\u202f'})
        self.assertEqual(mapped(self.out / 'ko.ttf'), EXPECTED['ko'] - {'\u202f'})
        self.assertFalse((self.out / 'en.ttf').exists())
        self.assertFalse((self.out / 'zh-Hans.ttf').exists())
        # Kerning stays, in the table the game's atlas reads; hinting goes.
        cut = TTFont(self.out / 'latin.ttf')
        self.assertIn('kern', cut)
        self.assertNotIn('fpgm', cut)
        self.assertIn(f'latin {len(latin)}, ja {len(EXPECTED["ja"]) - 1}, ko {len(EXPECTED["ko"]) - 1}', done.stdout)

    def test_the_check_names_the_file_and_each_character_no_font_draws(self):
        self.assertEqual(run('check').returncode, 0)
        lang = self.out / 'lang'
        lang.mkdir()
        (lang / 'ko.toml').write_text('broken = "확인 \U0010fffd"\n')
        (lang / 'de.toml').write_text('fine = "Grüße"\n')
        done = run('check', lang_dir=lang)
        self.assertNotEqual(done.returncode, 0)
        self.assertEqual(done.stderr.strip(), f'{lang / "ko.toml"}: no font draws U+10FFFD \U0010fffd')


if __name__ == '__main__':
    unittest.main()
