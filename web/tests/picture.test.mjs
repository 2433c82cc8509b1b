// The player's own picture, chosen with the request card's "Your picture" button, becomes the
// next customer's order, and stays the order after the page is loaded again; once won, the gallery
// hands over its printable bead pattern as a download.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { deflateSync } from 'node:zlib';
import {
  decodePng, finger, game, kRequestShowsMs, layoutPoint, phoneForSuite, picture, picturesDir, steerUntil,
  tapOk, waitForFirstFrame,
} from './support.mjs';

// A PNG of two colours, made here: red on the left, blue on the right.
function twoColourPng(width, height) {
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
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);
  const rows = [];
  for (let y = 0; y < height; y++) {
    rows.push(0);
    for (let x = 0; x < width; x++) rows.push(...(x < width / 2 ? [220, 30, 40] : [40, 80, 220]));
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

// Taps "Your picture" on the request card and picks `png`; waits for the order to be placed.
async function chooseOwnPicture(page, png, lines) {
  const button = await layoutPoint(page, kPictureButton.anchor, kPictureButton.offset);
  const [chooser] = await Promise.all([page.waitForEvent('filechooser', { timeout: 5000 }),
    page.touchscreen.tap(button.x, button.y)]);
  lines.length = 0;
  await chooser.setFiles({ name: 'mine.png', mimeType: 'image/png', buffer: png });
  const deadline = Date.now() + 10000;
  while (!lines.some((line) => line.includes('Custom order placed: your picture')) && Date.now() < deadline) {
    await page.waitForTimeout(100);
  }
  assert.ok(lines.some((line) => line.includes('Custom order placed: your picture')), lines.join('\n'));
}

test('a picture chosen with "Your picture" is the next order, also after a reload', async () => {
  const { page } = suite.phone;
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  await page.goto(`${suite.server.url}?level=2`);
  await waitForFirstFrame(page);
  assert.equal(await page.evaluate(() => Module._beadshop_custom_order()), 0);
  await page.waitForTimeout(kRequestShowsMs);
  await picture(page, '09-your-picture-button');
  // Eight beads, four of each colour: a design the test after this one plays through in moments.
  await chooseOwnPicture(page, twoColourPng(4, 2), lines);

  await page.goto(suite.server.url);
  await waitForFirstFrame(page);
  assert.equal(await page.evaluate(() => Module._beadshop_custom_order()), 1);
  assert.equal(await game.level(page), 2, 'the campaign level stays where it was');
  await page.waitForTimeout(4000);
  await picture(page, '10-your-picture-request');
  assert.deepEqual(suite.phone.problems, []);
});

// Taps the won level's button `which` (0 a free keychain, 1 Sell, 2 Next) where the game draws it.
async function tapWinButton(page, which) {
  const at = await page.evaluate((i) => ({ x: Module._beadshop_win_button_x(i), y: Module._beadshop_win_button_y(i) }), which);
  assert.ok(at.x >= 0 && at.y >= 0, `win button ${which} does not show`);
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + at.x * box.width, box.y + at.y * box.height);
}

const winStep = (page) => page.evaluate(() => Module._beadshop_win_step());

// Asks `condition` (here, not in the page) until it holds or the time is up; whether it held.
async function until(page, condition, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    if (await condition()) return true;
    await page.waitForTimeout(200);
  }
  return condition();
}

test('once the picture is won, its pad in the gallery downloads the bead pattern', async () => {
  const { page } = suite.phone;
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  // The order the test before placed.
  await page.goto(suite.server.url);
  await waitForFirstFrame(page);
  assert.equal(await page.evaluate(() => Module._beadshop_custom_order()), 1);
  await page.waitForTimeout(kRequestShowsMs);
  await tapOk(page);
  await page.waitForTimeout(1500);
  for (const machine of [0, 1]) {
    assert.ok(await steerUntil(page, () => game.pushTowardMachine(page, machine), async () => (await game.carried(page)) >= 4,
      45000), `four beads from machine ${machine}`);
    // Laid once none is carried, or once the design is done: a machine may hand out a bead more than
    // its colour still needs, and a finger held on after the win would iron the art.
    const laid = await steerUntil(page, () => game.pushTowardTile(page),
      async () => (await game.carried(page)) === 0 || (await winStep(page)) >= 1, 45000);
    await picture(page, `11-own-picture-machine-${machine}-laid`);
    assert.ok(laid, `the beads of machine ${machine} laid: ${await game.paintedTiles(page)} painted, ${await game.carried(page)} carried, step ${await winStep(page)}`);
  }
  assert.ok(await until(page, async () => (await winStep(page)) === 1, 20000), 'the iron is offered');
  await picture(page, '11-own-picture-to-iron');
  // A finger held down in the middle irons the art.
  const box = await page.locator('#canvas').boundingBox();
  const touch = await finger(page);
  await touch.down(box.x + box.width / 2, box.y + box.height / 2);
  const pressed = await until(page, async () => (await winStep(page)) === 2, 20000);
  await touch.up();
  assert.ok(pressed, 'the held finger pressed the art');
  await tapWinButton(page, 0);
  await page.waitForTimeout(500);
  await tapWinButton(page, 1);
  assert.ok(await until(page, async () => (await winStep(page)) === 3, 30000), 'the photo, then Next');
  await tapWinButton(page, 2);
  assert.ok(await until(page, async () => (await page.evaluate(() => Module._beadshop_custom_order())) === 0, 20000),
    'the next customer brings a level of the campaign');
  await page.waitForTimeout(kRequestShowsMs);
  await tapOk(page);
  await page.waitForTimeout(1500);

  let download = null;
  page.once('download', (event) => { download = event; });
  const reached = await steerUntil(page, () => game.pushTowardPatternPad(page), async () => download !== null, 60000);
  await page.waitForTimeout(500);
  await picture(page, '12-pattern-downloaded');
  assert.ok(reached, `no download on the pattern pad: ${lines.join('\n')}`);
  assert.equal(download.suggestedFilename(), 'Your picture pattern.png');
  const file = readFileSync(await download.path());
  // Kept with the screenshots, to look at as the player would print it.
  writeFileSync(join(picturesDir, '13-downloaded-pattern.png'), file);
  assert.deepEqual([...file.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], 'a PNG signature');
  // An A4 page at 150 dpi.
  assert.deepEqual({ width: file.readUInt32BE(16), height: file.readUInt32BE(20) }, { width: 1240, height: 1754 });
  const image = decodePng(file);
  const dark = (i) => image.pixels[i] < 80 && image.pixels[i + 1] < 80 && image.pixels[i + 2] < 80;
  let darkPixels = 0;
  for (let i = 0; i < image.pixels.length; i += image.channels) darkPixels += dark(i) ? 1 : 0;
  assert.ok(darkPixels > 1000, 'the page has its grid lines and letters');
  // The design's beads in the game's Red and Blue, as many of one as of the other.
  const near = (i, rgb) => rgb.every((value, c) => Math.abs(image.pixels[i + c] - value) < 8);
  let red = 0;
  let blue = 0;
  for (let i = 0; i < image.pixels.length; i += image.channels) {
    red += near(i, [219, 46, 51]) ? 1 : 0;
    blue += near(i, [56, 115, 224]) ? 1 : 0;
  }
  assert.ok(red > 5000 && Math.abs(red - blue) < red / 10, `four red beads and four blue ones: ${red} and ${blue} pixels`);
  assert.ok(widestGapInSizeLine(image) < 0.9, 'every letter of "4 × 2 beads ..." is drawn in the page\'s font');
  assert.ok(lines.some((line) => line.includes('Bead pattern handed over: Your picture pattern.png')),
    lines.join('\n'));
  assert.deepEqual(suite.phone.problems, []);
});
