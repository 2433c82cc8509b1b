// The fonts of the languages that have their own, in a phone browser: none is part of the first
// download or of the offline copy the service worker makes; choosing the language fetches its font
// alone, the texts are laid out in it once it has arrived, and the offline copy keeps it from then.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { kRequestShowsMs, openPhone, phoneForSuite, picture, pollPage, serveBuild, waitForFirstFrame } from './support.mjs';

const fontName = (url) => new URL(url).pathname.split('/').pop();
const isLanguageFont = (url) => /^font-.*\.ttf$/.test(fontName(url));

// The game's language, as the settings card's language button switches it.
const switchLanguage = (page, language) => page.evaluate((code) => {
  const bytes = new TextEncoder().encode(`${code}\0`);
  const at = Module._malloc(bytes.length);
  Module.HEAPU8.set(bytes, at);
  const switched = Module._beadshop_switch_language(at);
  Module._free(at);
  return switched;
}, language);
// The request the customer's card shows now.
const requestText = (page) => page.evaluate(() => {
  const at = Module._beadshop_request_text();
  const end = Module.HEAPU8.indexOf(0, at);
  return new TextDecoder().decode(Module.HEAPU8.subarray(at, end));
});
// The requests the Japanese language file holds.
const japaneseRequests = () =>
  [...readFileSync(new URL('../../content/lang/ja.toml', import.meta.url), 'utf8').matchAll(/^request_\d+ = "(.*)"$/gm)].map(
    (m) => m[1]);
const glyphs = (page) => page.evaluate(() => Module._beadshop_font_glyphs());
const glyphsChange = (page, from) => pollPage(page, (before) => Module._beadshop_font_glyphs() !== before, from);
// Every file name the service worker's caches hold.
const cachedNames = (page) => page.evaluate(async () => {
  const names = [];
  for (const name of await caches.keys()) {
    for (const request of await (await caches.open(name)).keys()) names.push(new URL(request.url).pathname.split('/').pop());
  }
  return names;
});
const fetchedFonts = (page) => {
  const fetched = [];
  page.on('request', (request) => {
    if (isLanguageFont(request.url())) fetched.push(fontName(request.url()));
  });
  return fetched;
};

describe('the language fonts', () => {
  const suite = phoneForSuite();

  test('Japanese fetches its font only once chosen, draws in it, and keeps it offline', async () => {
    const { page } = suite.phone;
    const fetched = fetchedFonts(page);
    await page.goto(suite.server.url);
    await waitForFirstFrame(page);
    const files = await page.evaluate(() => Module.fontFiles);
    assert.deepEqual(Object.keys(files).sort(), ['ja', 'ko', 'zh-Hans']);
    // Once the offline copy is made, no language's font is in it, and none was fetched.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
    const latinGlyphs = await glyphs(page);
    assert.ok(latinGlyphs > 95, `the Latin font has ${latinGlyphs} glyphs`);
    assert.deepEqual((await cachedNames(page)).filter((name) => name.startsWith('font-')), []);
    assert.deepEqual(fetched, []);

    // A Latin language asks for no file; Japanese for its own alone.
    assert.equal(await switchLanguage(page, 'de'), 1);
    await page.waitForTimeout(500);
    assert.deepEqual(fetched, []);
    assert.equal(await switchLanguage(page, 'ja'), 1);
    assert.ok(await glyphsChange(page, latinGlyphs), 'the Japanese font was baked');
    assert.deepEqual(fetched, [files.ja.name]);
    assert.ok((await glyphs(page)) > latinGlyphs);
    assert.ok((await cachedNames(page)).includes(files.ja.name), 'the offline copy keeps the font once used');
    await page.waitForTimeout(kRequestShowsMs);
    await picture(page, 'fonts-japanese-request');
    // The card reads one of the Japanese requests, every character of it in the baked font.
    const shown = await requestText(page);
    assert.ok(japaneseRequests().includes(shown), `the card reads "${shown}"`);
    const missing = await page.evaluate((text) => [...text].filter((c) => !Module._beadshop_font_has(c.codePointAt(0))), shown);
    assert.deepEqual(missing, []);

    // Back to English and to Japanese again: the file is not fetched twice.
    assert.equal(await switchLanguage(page, 'en'), 1);
    assert.equal(await glyphs(page), latinGlyphs);
    assert.equal(await switchLanguage(page, 'ja'), 1);
    await glyphsChange(page, latinGlyphs);
    assert.deepEqual(fetched, [files.ja.name]);

    // The choice is kept: a reload plays on in Japanese, its font from the offline copy.
    await page.reload();
    await waitForFirstFrame(page);
    await page.waitForTimeout(kRequestShowsMs);
    const afterReload = await requestText(page);
    assert.ok(japaneseRequests().includes(afterReload), `after a reload the card reads "${afterReload}"`);
    assert.ok((await glyphs(page)) > latinGlyphs, 'the reloaded game draws in the Japanese font');
    assert.deepEqual(suite.phone.problems, []);
  });

  test('a font the site does not have leaves the font drawn, with one line naming it', async () => {
    const { page } = suite.phone;
    await page.goto(suite.server.url);
    await waitForFirstFrame(page);
    await switchLanguage(page, 'en');
    const latinGlyphs = await glyphs(page);
    const missing = 'font-ko.000000000000.ttf';
    await page.evaluate((name) => { Module.fontFiles.ko.name = name; }, missing);
    suite.phone.problems.length = 0;
    assert.equal(await switchLanguage(page, 'ko'), 1);
    await page.waitForTimeout(1500);
    assert.equal(await glyphs(page), latinGlyphs);
    // The browser's own note of the 404 aside, the game's one line.
    const lines = suite.phone.problems.filter((line) => !line.startsWith('console: Failed to load resource'));
    assert.deepEqual(lines, [`console: ${missing}: the font could not be fetched (HTTP status 404)`]);
  });
});

describe('a browser that reads Korean', () => {
  let server;
  let phone;
  before(async () => {
    server = await serveBuild();
    phone = await openPhone({ locale: 'ko-KR' });
  });
  after(async () => {
    await phone?.close();
    server?.close();
  });

  test('starts in Korean, fetching the Korean font and no other, and keeps it offline', async () => {
    const { page } = phone;
    const fetched = fetchedFonts(page);
    await page.goto(server.url);
    await waitForFirstFrame(page);
    const files = await page.evaluate(() => Module.fontFiles);
    await pollPage(page, (name) => performance.getEntriesByType('resource').some((entry) => entry.name.endsWith(name)),
      files.ko.name);
    await page.waitForTimeout(kRequestShowsMs);
    assert.deepEqual(fetched, [files.ko.name]);
    await picture(page, 'fonts-korean-request');
    // Fetched before the offline copy was made, the font is kept in it all the same.
    assert.ok(await pollPage(page, async (name) => {
      for (const cache of await caches.keys()) {
        if (await (await caches.open(cache)).match(name)) return true;
      }
      return false;
    }, files.ko.name), 'the offline copy keeps the Korean font');
    assert.deepEqual(phone.problems, []);
  });
});
