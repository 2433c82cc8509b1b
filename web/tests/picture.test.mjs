// The player's own picture, chosen with the request card's "Your picture" button, becomes the
// next customer's order, and stays the order after the page is loaded again.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { deflateSync } from 'node:zlib';
import { game, kRequestShowsMs, layoutPoint, phoneForSuite, picture, waitForFirstFrame } from './support.mjs';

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
