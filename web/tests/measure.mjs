// The browser build's figures in headless Chromium: the download (raw and as brotli sends it), the
// time to the first frame, and the frame rate walking on level 9 at phone, tablet and desktop
// sizes with the drawing resolution the page chose. Run by web/measure; prints one line each.
import { readdirSync, statSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { game, kRequestShowsMs, openPhone, picture, serveBuild, siteDir, steerUntil, tapOk, waitForFirstFrame } from './support.mjs';

const kLevelNine = 8;  // levels count from 0 in the store, from 1 on the screen
const kSampleMs = 6000;
const kViewports = [
  { width: 360, height: 640, pixelRatio: 1 },
  { width: 390, height: 844, pixelRatio: 3 },
  { width: 768, height: 1024, pixelRatio: 2 },
  { width: 1920, height: 1080, pixelRatio: 1 },
];

// A language's own font (font-CODE.HASH.ttf) is fetched only once that language is chosen: it is
// no part of the first download, and is shown beside it.
const isLanguageFont = (name) => /^font-.*\.ttf$/.test(name);
const served = readdirSync(siteDir).filter((name) => !name.startsWith('.') && !/\.(br|gz)$/.test(name));
const size = (name) => statSync(join(siteDir, name)).size;
const brotliSize = (name) => (existsSync(join(siteDir, `${name}.br`)) ? size(`${name}.br`) : size(name));
const first = served.filter((name) => !isLanguageFont(name));
const raw = first.reduce((sum, name) => sum + size(name), 0);
const brotli = first.reduce((sum, name) => sum + brotliSize(name), 0);
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;
console.log(`download: ${kb(raw)} raw, ${kb(brotli)} brotli (${first.length} files: ${first.join(', ')}); goal 400 KB brotli`);
for (const font of served.filter(isLanguageFont)) {
  console.log(`  and once its language is chosen: ${font} ${kb(size(font))} raw, ${kb(brotliSize(font))} brotli`);
}

// The page's steps to its first frame, each in ms from the page's start: the page itself, the
// module's and script's arrival, the module compiled, the runtime up, the canvas's WebGL context
// made (the browser's GPU side started), the game prepared (levels, assets, font, and the shaders
// started with the context), the saved files read back from the browser's store (meanwhile), the
// game built (its scene, from those files), the first frame. The sounds are made after it.
async function whereTheTimeGoes(page) {
  const steps = await page.evaluate(() => {
    const at = (name) => performance.getEntriesByName(name)[0];
    const resource = (suffix) => performance.getEntriesByType('resource').find((entry) => entry.name.endsWith(suffix));
    return {
      page: performance.getEntriesByType('navigation')[0]?.responseEnd,
      module: resource('.wasm')?.responseEnd,
      script: at('beadshop-script-fetched')?.startTime,
      compiled: at('beadshop-module-compiled')?.startTime,
      runtime: at('beadshop-runtime-ready')?.startTime,
      canvas: at('beadshop-canvas-opened')?.startTime,
      prepared: at('beadshop-game-prepared')?.startTime,
      folder: at('beadshop-folder-read')?.startTime,
      built: at('beadshop-game-built')?.startTime,
      frame: window.beadshop.firstFrameMs,
    };
  });
  return Object.entries(steps).map(([step, ms]) => `${step} ${ms === undefined ? '-' : ms.toFixed(0)}`).join(', ');
}

const server = await serveBuild();
try {
  for (const viewport of kViewports) {
    const phone = await openPhone(viewport);
    try {
      const { page } = phone;
      await page.goto(`${server.url}?level=${kLevelNine}`);
      const firstFrameMs = await waitForFirstFrame(page);
      const name = `${viewport.width} x ${viewport.height} @${viewport.pixelRatio}`;
      console.log(`${name}: first frame ${firstFrameMs.toFixed(0)} ms after the page began loading (goal 300); ` +
        await whereTheTimeGoes(page));
      if (viewport === kViewports[0]) {
        // A return visit: the browser is warm and every file comes from the service worker's cache.
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
        await page.reload();
        console.log(`${name}: first frame on a return visit ${(await waitForFirstFrame(page)).toFixed(0)} ms ` +
          `(goal 150); ${await whereTheTimeGoes(page)}`);
      }
      await page.waitForTimeout(kRequestShowsMs);
      await tapOk(page);
      await page.waitForTimeout(2000);

      // Walking towards the first machine keeps the character, the camera and the stack moving.
      const samples = [];
      const end = Date.now() + kSampleMs;
      await steerUntil(page, async () => {
        samples.push(await game.stats(page));
        return game.pushTowardMachine(page, 0);
      }, async () => Date.now() >= end, kSampleMs + 1000);
      await picture(page, `measure-${viewport.width}x${viewport.height}`);
      const last = samples.at(-1);
      const worstInterval = Math.max(...samples.map((s) => s.intervalMs));
      const buffer = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
      console.log(`${name}: level 9 walking ${(1000 / last.intervalMs).toFixed(1)} fps, ` +
        `${last.intervalMs.toFixed(2)} ms between frames (worst 2 s window ${worstInterval.toFixed(2)}), ` +
        `${last.workMs.toFixed(2)} ms of game work per frame; drawing ${buffer[0]} x ${buffer[1]} ` +
        `(scale ${(await game.drawingScale(page)).toFixed(2)} of the capped pixel ratio)`);
      if (phone.problems.length) console.log(`problems: ${phone.problems.join(' | ')}`);
    } finally {
      await phone.close();
    }
  }
} finally {
  server.close();
}
