// The player's own picture, chosen with the request card's "Your picture" button, becomes the
// next customer's order, and stays the order after the page is loaded again.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { deflateSync } from 'node:zlib';
import {
  decodePng, game, kRequestShowsMs, layoutPoint, phoneForSuite, picture, picturesDir, steerUntil, tapOk,
  waitForFirstFrame,
} from './support.mjs';

// A PNG of two colours, made here: red on the left, blue on the right.
function twoColourPng(side) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (bytes) => {
    let c = 0xffffffff;
    for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const out = Buffer.alloc(body.length + 8);
    out.writeUInt32BE(data.length, 0);
    body.copy(out, 4);
    out.writeUInt32BE(crc(body), body.length + 4);
    return out;
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(side, 0);
  header.writeUInt32BE(side, 4);
  header.set([8, 2, 0, 0, 0], 8);
  const rows = [];
  for (let y = 0; y < side; y++) {
    rows.push(0);
    for (let x = 0; x < side; x++) rows.push(...(x < side / 2 ? [220, 30, 40] : [40, 80, 220]));
  }
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
    chunk('IDAT', deflateSync(Buffer.from(rows))), chunk('IEND', Buffer.alloc(0))]);
}

// The widest run of blank columns inside the pattern's second line of text from the top (the line
// under the title that gives its size), against the line's height: a glyph the page's font lacks
// leaves a hole there wider than any space.
function widestGapInSizeLine(image) {
  const paper = (x, y) => {
    const i = (y * image.width + x) * image.channels;
    return image.pixels[i] > 240 && image.pixels[i + 1] > 240 && image.pixels[i + 2] > 240;
  };
  const inked = (y) => { for (let x = 0; x < image.width; ++x) if (!paper(x, y)) return true; return false; };
  const lines = [];
  for (let y = 0; y < image.height && lines.length < 2; ++y) {
    if (!inked(y)) continue;
    const top = y;
    while (y < image.height && inked(y)) ++y;
    lines.push({ top, bottom: y });
  }
  const { top, bottom } = lines[1];
  const columns = [];
  for (let x = 0; x < image.width; ++x) {
    let ink = false;
    for (let y = top; y < bottom && !ink; ++y) ink = !paper(x, y);
    if (ink) columns.push(x);
  }
  let widest = 0;
  for (let i = 1; i < columns.length; ++i) widest = Math.max(widest, columns[i] - columns[i - 1] - 1);
  return widest / (bottom - top);
}

const suite = phoneForSuite();

// The button sits low on the request card, under the top of the screen's layout.
const kPictureButton = { anchor: { x: 0.5, y: 1 }, offset: { x: 0, y: -830 } };

test('a picture chosen with "Your picture" is the next order, also after a reload', async () => {
  const { page } = suite.phone;
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  await page.goto(`${suite.server.url}?level=2`);
  await waitForFirstFrame(page);
  assert.equal(await page.evaluate(() => Module._beadshop_custom_order()), 0);
  await page.waitForTimeout(kRequestShowsMs);
  await picture(page, '09-your-picture-button');
  const button = await layoutPoint(page, kPictureButton.anchor, kPictureButton.offset);
  const [chooser] = await Promise.all([page.waitForEvent('filechooser', { timeout: 5000 }),
    page.touchscreen.tap(button.x, button.y)]);
  await chooser.setFiles({ name: 'mine.png', mimeType: 'image/png', buffer: twoColourPng(32) });
  const deadline = Date.now() + 10000;
  while (!lines.some((line) => line.includes('Custom order placed: your picture')) && Date.now() < deadline) {
    await page.waitForTimeout(100);
  }
  assert.ok(lines.some((line) => line.includes('Custom order placed: your picture')), lines.join('\n'));

  await page.goto(suite.server.url);
  await waitForFirstFrame(page);
  assert.equal(await page.evaluate(() => Module._beadshop_custom_order()), 1);
  assert.equal(await game.level(page), 2, 'the campaign level stays where it was');
  await page.waitForTimeout(4000);
  await picture(page, '10-your-picture-request');
  assert.deepEqual(suite.phone.problems, []);
});

// The order won as the game wins it: the waiting order's file renamed to the won one's, here in the
// browser's lasting store while no game runs on the site, as a visit that played it leaves it.
async function winTheWaitingOrder(page, url) {
  await page.goto(new URL('manifest.webmanifest', url).href);
  return page.evaluate(() => new Promise((done) => {
    const opened = indexedDB.open('/beadshop');
    opened.onerror = () => done('the lasting store does not open');
    opened.onsuccess = () => {
      const files = opened.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const read = files.get('/beadshop/CustomOrder.toml');
      read.onsuccess = () => {
        if (!read.result) return done('no order waits');
        files.put(read.result, '/beadshop/CustomOrderWon.toml');
        files.delete('/beadshop/CustomOrder.toml');
        files.transaction.oncomplete = () => done('');
      };
    };
  }));
}

test('once the picture is won, its pad in the gallery downloads the bead pattern', async () => {
  const { page } = suite.phone;
  assert.equal(await winTheWaitingOrder(page, suite.server.url), '');
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  await page.goto(suite.server.url);
  await waitForFirstFrame(page);
  assert.equal(await page.evaluate(() => Module._beadshop_custom_order()), 0, 'the won order is not played again');
  await page.waitForTimeout(kRequestShowsMs);
  await tapOk(page);
  await page.waitForTimeout(1500);

  let download = null;
  page.once('download', (event) => { download = event; });
  const reached = await steerUntil(page, () => game.pushTowardPatternPad(page), async () => download !== null, 60000);
  await page.waitForTimeout(500);
  await picture(page, '11-pattern-downloaded');
  assert.ok(reached, `no download on the pattern pad: ${lines.join('\n')}`);
  assert.equal(download.suggestedFilename(), 'Your picture pattern.png');
  const file = readFileSync(await download.path());
  // Kept with the screenshots, to look at as the player would print it.
  writeFileSync(join(picturesDir, '12-downloaded-pattern.png'), file);
  assert.deepEqual([...file.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], 'a PNG signature');
  // An A4 page at 150 dpi.
  assert.deepEqual({ width: file.readUInt32BE(16), height: file.readUInt32BE(20) }, { width: 1240, height: 1754 });
  assert.ok(file.length > 10000, `${file.length} bytes hold no drawn pattern`);
  const image = decodePng(file);
  const dark = (i) => image.pixels[i] < 80 && image.pixels[i + 1] < 80 && image.pixels[i + 2] < 80;
  let darkPixels = 0;
  for (let i = 0; i < image.pixels.length; i += image.channels) darkPixels += dark(i) ? 1 : 0;
  assert.ok(darkPixels > 1000, 'the page has its grid lines and letters');
  assert.ok(widestGapInSizeLine(image) < 0.9, 'every letter of "24 × 24 beads ..." is drawn in the page\'s font');
  assert.ok(lines.some((line) => line.includes('Bead pattern handed over: your downloads as Your picture pattern.png')),
    lines.join('\n'));
  assert.deepEqual(suite.phone.problems, []);
});
