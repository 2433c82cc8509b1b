// The fonts of the languages that have their own, in a phone browser: none is part of the first
// download or of the offline copy the service worker makes; choosing the language fetches its font
// alone, the texts are laid out in it once it has arrived, and the offline copy keeps it from then.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { phoneForSuite, picture, pollPage, waitForFirstFrame } from './support.mjs';

const isLanguageFont = (url) => /\/font-[^/]*\.ttf$/.test(new URL(url).pathname);

// The game's switch of the UI font, as its language setting calls it.
const useLanguage = (page, language) => page.evaluate((code) => {
  const bytes = new TextEncoder().encode(`${code}\0`);
  const at = Module._malloc(bytes.length);
  Module.HEAPU8.set(bytes, at);
  Module._beadshop_use_language(at);
  Module._free(at);
}, language);
const glyphs = (page) => page.evaluate(() => Module._beadshop_font_glyphs());
// Every file name the service worker's caches hold.
const cachedNames = (page) => page.evaluate(async () => {
  const names = [];
  for (const name of await caches.keys()) {
    for (const request of await (await caches.open(name)).keys()) names.push(new URL(request.url).pathname.split('/').pop());
  }
  return names;
});

describe('the language fonts', () => {
  const suite = phoneForSuite();

  test('Japanese fetches its font only once chosen, draws in it, and keeps it offline', async (t) => {
    const { page } = suite.phone;
    const fetched = [];
    page.on('request', (request) => {
      if (isLanguageFont(request.url())) fetched.push(new URL(request.url()).pathname.split('/').pop());
    });
    await page.goto(suite.server.url);
    await waitForFirstFrame(page);
    const japanese = await page.evaluate(() => Module.fontFiles.ja?.name);
    if (!japanese) {
      t.skip('this build has no Japanese font: content/lang has no ja.toml');
      return;
    }
    // Once the offline copy is made, no language's font is in it, and none was fetched.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
    const latinGlyphs = await glyphs(page);
    assert.ok(latinGlyphs > 95, `the Latin font has ${latinGlyphs} glyphs`);
    assert.deepEqual((await cachedNames(page)).filter((name) => name.startsWith('font-')), []);
    assert.deepEqual(fetched, []);

    // A Latin language asks for no file; Japanese for its own alone.
    await useLanguage(page, 'fr');
    await page.waitForTimeout(500);
    assert.deepEqual(fetched, []);
    await useLanguage(page, 'ja');
    assert.ok(await pollPage(page, (before) => Module._beadshop_font_glyphs() !== before, latinGlyphs),
      'the Japanese font was baked');
    assert.deepEqual(fetched, [japanese]);
    assert.ok((await glyphs(page)) > latinGlyphs);
    assert.ok((await cachedNames(page)).includes(japanese), 'the offline copy keeps the font once used');
    await picture(page, 'fonts-japanese');

    // Back to English and to Japanese again: the file is not fetched twice.
    await useLanguage(page, 'en');
    assert.equal(await glyphs(page), latinGlyphs);
    await useLanguage(page, 'ja');
    await pollPage(page, (before) => Module._beadshop_font_glyphs() !== before, latinGlyphs);
    assert.deepEqual(fetched, [japanese]);
    assert.deepEqual(suite.phone.problems, []);
  });

  test('a font the site does not have leaves the font drawn, with one line naming it', async (t) => {
    const { page } = suite.phone;
    await page.goto(suite.server.url);
    await waitForFirstFrame(page);
    if (!(await page.evaluate(() => Module.fontFiles.ko?.name))) {
      t.skip('this build has no Korean font: content/lang has no ko.toml');
      return;
    }
    const latinGlyphs = await glyphs(page);
    const missing = 'font-ko.000000000000.ttf';
    await page.evaluate((name) => { Module.fontFiles.ko.name = name; }, missing);
    suite.phone.problems.length = 0;
    await useLanguage(page, 'ko');
    await page.waitForTimeout(1000);
    assert.equal(await glyphs(page), latinGlyphs);
    // The browser's own note of the 404 aside, the game's one line.
    const lines = suite.phone.problems.filter((line) => !line.startsWith('console: Failed to load resource'));
    assert.deepEqual(lines, [`console: ${missing}: the font could not be fetched (HTTP status 404)`]);
  });
});
