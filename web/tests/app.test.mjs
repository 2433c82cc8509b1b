// The page as an app on a phone: installable from its manifest, served small and cacheable, still
// playing offline after the first visit, and surviving the loss of its WebGL context.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readdirSync, readFileSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import {
  coloursOnCanvas, decodePng, game, kRequestShowsMs, openPhone, phoneForSuite, picture, pollPage, serveBuild,
  siteDir, steerUntil, tapOk, waitForFirstFrame,
} from './support.mjs';

// A drawn scene has hundreds of colours; a dead canvas one.
const kDrawnColours = 50;

describe('the page as an installed app', () => {
  const suite = phoneForSuite();

  test('the manifest parses and names icons that exist at their sizes; the tab and touch icons load', async () => {
    const { page } = suite.phone;
    await page.goto(suite.server.url);
    const links = await page.evaluate(() => ({
      manifest: document.querySelector('link[rel=manifest]').href,
      icon: document.querySelector('link[rel=icon]').href,
      touch: document.querySelector('link[rel=apple-touch-icon]').href,
    }));
    const manifest = await (await fetch(links.manifest)).json();
    assert.equal(manifest.name, 'beadshop');
    assert.equal(manifest.orientation, 'portrait');
    assert.ok(['fullscreen', 'standalone'].includes(manifest.display), manifest.display);
    assert.deepEqual(manifest.icons.map((icon) => icon.sizes).sort(), ['192x192', '512x512']);
    for (const icon of [...manifest.icons, { src: links.icon, sizes: '32x32' }, { src: links.touch, sizes: '180x180' }]) {
      const response = await fetch(new URL(icon.src, links.manifest));
      assert.equal(response.status, 200, icon.src);
      const image = decodePng(Buffer.from(await response.arrayBuffer()));
      assert.equal(`${image.width}x${image.height}`, icon.sizes, icon.src);
    }
    // The next test loads the page again: this one first fetches what the browser asks for after
    // the page (the tab's icon, the manifest's), which a new load would cut off.
    await waitForFirstFrame(page);
  });

  test('the server sends the compressed copies, hashed names cached for good and the page revalidated', async () => {
    const page = await (await fetch(suite.server.url)).text();
    const module = page.match(/beadshop\.[0-9a-f]{12}\.wasm/)[0];
    for (const [encoding, expected] of [['br', 'br'], ['gzip', 'gzip'], ['identity', null]]) {
      const response = await fetch(new URL(module, suite.server.url), { headers: { 'Accept-Encoding': encoding } });
      assert.equal(response.headers.get('content-encoding'), expected, encoding);
      assert.equal(response.headers.get('content-type'), 'application/wasm');
      assert.match(response.headers.get('cache-control'), /immutable/);
      assert.ok(WebAssembly.validate(await response.arrayBuffer()), `${encoding}: a whole module`);
    }
    const index = await fetch(suite.server.url, { headers: { 'Accept-Encoding': 'br' } });
    assert.equal(index.headers.get('content-encoding'), 'br');
    assert.equal(index.headers.get('cache-control'), 'no-cache');
    assert.equal((await fetch(new URL('../CMakeCache.txt', suite.server.url))).status, 404);
  });

  test('the service worker is active after the first load, and an offline reload plays', async () => {
    const { page, context } = suite.phone;
    await page.goto(suite.server.url);
    await waitForFirstFrame(page);
    // Registered once the game plays, and active once it has cached the build. A page that loaded
    // while it was still installing may stay uncontrolled; the reload below is what it serves.
    const active = await pollPage(page, async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration?.active?.state === 'activated';
    }, undefined, 20000);
    assert.ok(active, 'the service worker is active');

    await context.setOffline(true);
    try {
      await page.reload();
      await waitForFirstFrame(page);
      await page.waitForTimeout(kRequestShowsMs);
      await picture(page, 'offline');
      assert.ok((await coloursOnCanvas(page)) > kDrawnColours, 'the offline page draws the game');
      assert.equal(await game.level(page), 0);
    } finally {
      await context.setOffline(false);
    }
    assert.deepEqual(suite.phone.problems, []);
  });

  test('a lost WebGL context pauses and saves; restored, the game draws and plays on with its progress', async () => {
    const { page } = suite.phone;
    const lines = [];
    page.on('console', (message) => lines.push(message.text()));
    // Level 2: the tutorial level keeps no save.
    await page.goto(`${suite.server.url}?level=2`);
    await waitForFirstFrame(page);
    await page.waitForTimeout(kRequestShowsMs);
    await tapOk(page);
    await page.waitForTimeout(1500);
    const progress = { level: await game.level(page), coins: await game.coins(page) };

    await page.evaluate(() => {
      window.beadshop.contextTools = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
      window.beadshop.contextTools.loseContext();
    });
    await page.waitForFunction(() => document.getElementById('canvas').getContext('webgl2').isContextLost());
    assert.ok(lines.some((line) => line.startsWith('saving...')), 'the game saved when the context went');
    await picture(page, 'context-lost');

    await page.evaluate(() => window.beadshop.contextTools.restoreContext());
    await page.waitForFunction(() => !document.getElementById('canvas').getContext('webgl2').isContextLost());
    await page.waitForTimeout(500);
    assert.ok(lines.includes('WebGL context restored'), lines.join(' | '));
    await picture(page, 'context-restored');
    assert.ok((await coloursOnCanvas(page)) > kDrawnColours, 'the restored context draws the game');
    // The level's own coins may still be flying in: none is lost.
    assert.equal(await game.level(page), progress.level);
    assert.ok((await game.coins(page)) >= progress.coins, 'the coins are kept');
    // Back after a moment: too short a time away for an app-open advert, so play goes on at once.
    await page.waitForTimeout(500);
    await picture(page, 'context-restored-playing');
    assert.ok(await steerUntil(page, () => game.pushTowardMachine(page, 0), async () => (await game.carried(page)) > 0, 30000),
      'play goes on: a machine hands out beads');
    assert.deepEqual(suite.phone.problems, []);
  });

  test('on a slow connection the page calls the game only once it is ready', async () => {
    const { page, problems } = suite.phone;
    const before = problems.length;
    // The script arrives at once and the module seconds later, as on a slow line.
    await page.route('**/*.wasm', async (route) => {
      await new Promise((done) => setTimeout(done, 2500));
      await route.continue();
    });
    try {
      await page.goto(suite.server.url);
      await waitForFirstFrame(page);
      await page.waitForTimeout(1500);
    } finally {
      await page.unroute('**/*.wasm');
    }
    assert.deepEqual(problems.slice(before), []);
  });

  test('tablet and desktop pages use the width, as the window does, up to a wide landscape', async () => {
    const { page } = suite.phone;
    // The viewport, and the canvas's CSS size there: the whole page, but for a screen wider than
    // 16 : 9, which keeps that shape in the middle.
    const cases = [
      { name: 'tablet', width: 768, height: 1024, canvas: [768, 1024] },
      { name: 'desktop', width: 1280, height: 800, canvas: [1280, 800] },
      { name: 'wide desktop', width: 1920, height: 720, canvas: [1280, 720] },
    ];
    try {
      for (const c of cases) {
        await page.setViewportSize({ width: c.width, height: c.height });
        await page.goto(suite.server.url);
        await waitForFirstFrame(page);
        await page.waitForTimeout(1000);
        const box = await page.locator('#canvas').boundingBox();
        assert.deepEqual([Math.round(box.width), Math.round(box.height)], c.canvas, c.name);
        assert.ok((await coloursOnCanvas(page)) > kDrawnColours, `${c.name}: the game draws`);
        await picture(page, `page-${c.name.replaceAll(' ', '-')}`);
      }
    } finally {
      await page.setViewportSize({ width: 540, height: 960 });
    }
  });

  test('a browser that cannot run the game is told why in words', async () => {
    const cases = [
      { name: 'no WebGL 2 in the browser', takeAway: () => { delete window.WebGL2RenderingContext; }, words: /no WebGL 2/ },
      {
        name: 'no WebGL 2 context',
        takeAway: () => {
          const getContext = HTMLCanvasElement.prototype.getContext;
          HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
            return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
          };
        },
        words: /no WebGL 2/,
      },
    ];
    // A browser of its own: the suite's page holds the one-copy lock of its profile.
    const other = await openPhone();
    try {
      for (const c of cases) await tellsWhy(other, c);
    } finally {
      await other.close();
    }
  });

  // Browsers without WebAssembly's tail calls run the module: an engine with them turned off takes it,
  // and refuses a module that makes one.
  test('the module needs no tail calls', () => {
    const validates = (bytes) => execFileSync(process.execPath, ['--no-experimental-wasm-return-call', '-e',
      'process.stdout.write(String(WebAssembly.validate(require("fs").readFileSync(0))))'], { input: bytes }).toString();
    const tailCall = Buffer.from([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 6, 1, 4, 0, 18, 0, 11]);
    assert.equal(validates(tailCall), 'false', 'the engine without tail calls refuses one');
    const module = readdirSync(siteDir).find((name) => /^beadshop\..*\.wasm$/.test(name));
    assert.equal(validates(readFileSync(join(siteDir, module))), 'true');
  });

  // Opens the game in a new page of `browser` with `c.takeAway` run first, and reads its message.
  async function tellsWhy(browser, c) {
    const page = await browser.context.newPage();
    try {
      await page.addInitScript(c.takeAway);
      // The console marks errors as such; a line that says "error:" again reads "error: error:".
      const marked = [];
      page.on('console', (line) => {
        if (line.type() === 'error' && line.text().startsWith('error:')) marked.push(line.text());
      });
      await page.goto(suite.server.url);
      const message = page.locator('#message');
      await message.waitFor({ state: 'visible', timeout: 10000 });
      assert.deepEqual(marked, [], c.name);
      assert.match(await message.textContent(), c.words, c.name);
      assert.match(await message.textContent(), /up-to-date browser/, c.name);
      await picture(page, `cannot-run-${c.name.replaceAll(' ', '-')}`);
    } finally {
      await page.close();
    }
  }

  test('a new build replaces the offline copy whole: its own cache, then its own script', async () => {
    // The build as served, and a next build of it: the script under a new hashed name, a new cache.
    const folder = mkdtempSync(join(tmpdir(), 'beadshop-site-'));
    cpSync(siteDir, folder, { recursive: true });
    const server = await serveBuild(folder);
    const page = await suite.phone.context.newPage();
    // The offline copies held and whether the worker in charge has settled; with `only`, nothing
    // until the settled worker keeps that one cache alone.
    const offline = async (only) => {
      const registration = await navigator.serviceWorker.getRegistration();
      const names = await caches.keys();
      const files = await Promise.all(names.map(async (name) => (await (await caches.open(name)).keys()).length));
      const settled = registration?.active?.state === 'activated' && !registration.installing;
      return only === undefined || (settled && names.join() === only) ? { names, files, settled } : null;
    };
    try {
      await page.goto(server.url);
      await waitForFirstFrame(page);
      await page.waitForFunction(() => navigator.serviceWorker.controller?.state === 'activated', null, { timeout: 20000 });
      const script = await page.evaluate(() => kFiles.script.name);
      const first = await page.evaluate(offline);
      const nextScript = script.replace(/\.[0-9a-f]{12}\./, '.0123456789ab.');
      renameSync(join(folder, script), join(folder, nextScript));
      for (const name of ['index.html', 'sw.js']) {
        const text = readFileSync(join(folder, name), 'utf8').replaceAll(script, nextScript)
          .replace(/beadshop-[0-9a-f]{12}/, 'beadshop-0123456789ab');
        writeFileSync(join(folder, name), text);
        for (const copy of ['.br', '.gz']) rmSync(join(folder, name + copy));
      }
      // This visit still plays the build it has, while the new one installs beside it.
      await page.reload();
      await waitForFirstFrame(page);
      assert.equal(await page.evaluate(() => kFiles.script.name), script, 'this visit plays the build it has');
      // The browser looks for a new worker a little after the visit has loaded.
      const now = await pollPage(page, offline, 'beadshop-0123456789ab', 20000);
      assert.deepEqual(now, { names: ['beadshop-0123456789ab'], files: first.files, settled: true });
      await page.reload();
      await waitForFirstFrame(page);
      assert.equal(await page.evaluate(() => kFiles.script.name), nextScript, 'the next visit plays the new build');
    } finally {
      await page.close();
      server.close();
      rmSync(folder, { recursive: true, force: true });
    }
  });
});
