// The browser build's figures in headless Chromium: time to the first frame, download size, and
// the frame counter's readings on level 9 at 540 x 960. Run by web/measure; prints one line each.
import { statSync } from 'node:fs';
import { join } from 'node:path';
import { buildDir, finger, game, layoutPoint, openPhone, picture, serveBuild, waitForFirstFrame } from './support.mjs';

const kLevelNine = 8;  // levels count from 0 in the store, from 1 on the screen
const kSampleMs = 6000;

const bytes = ['beadshop.js', 'beadshop.wasm', 'beadshop.data', 'index.html']
  .map((name) => statSync(join(buildDir, name)).size)
  .reduce((sum, size) => sum + size, 0);
console.log(`download: ${(bytes / 1e6).toFixed(2)} MB (page, script, module and font)`);

const server = await serveBuild();
const phone = await openPhone();
try {
  const { page } = phone;
  await page.goto(`${server.url}?level=${kLevelNine}`);
  console.log(`first frame: ${(await waitForFirstFrame(page)).toFixed(0)} ms after the page began loading`);
  await page.waitForTimeout(4000);
  const ok = await layoutPoint(page, { x: 0.5, y: 0 }, { x: 0, y: 420 });
  await page.touchscreen.tap(ok.x, ok.y);
  await page.waitForTimeout(2000);

  // Walking towards the first machine keeps the character, the camera and the stack moving.
  const touch = await finger(page);
  const box = await page.locator('#canvas').boundingBox();
  const start = { x: box.x + box.width / 2, y: box.y + box.height * 0.7 };
  await touch.down(start.x, start.y);
  const end = Date.now() + kSampleMs;
  const samples = [];
  while (Date.now() < end) {
    const push = await game.pushTowardMachine(page, 0);
    await touch.move(start.x + push.x * 90, start.y - push.y * 90);
    await page.waitForTimeout(500);
    samples.push(await game.stats(page));
  }
  await touch.up();
  await picture(page, 'measure-level-9');
  const last = samples.at(-1);
  const worstInterval = Math.max(...samples.map((s) => s.intervalMs));
  const worstWork = Math.max(...samples.map((s) => s.workMs));
  console.log(`level 9 at ${box.width} x ${box.height}: ${(1000 / last.intervalMs).toFixed(1)} fps, ` +
    `${last.intervalMs.toFixed(2)} ms between frames (worst 2 s window ${worstInterval.toFixed(2)}), ` +
    `${last.workMs.toFixed(2)} ms of game work per frame (worst window ${worstWork.toFixed(2)})`);
  if (phone.problems.length) console.log(`problems: ${phone.problems.join(' | ')}`);
} finally {
  await phone.close();
  server.close();
}
