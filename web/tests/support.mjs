// What the browser tests share: a static server for build-web, Debian's Chromium in a fresh
// profile, and the game's layout on the page.
import { mkdtempSync, readFileSync, rmSync, existsSync, mkdirSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { delimiter, extname, join, normalize, resolve } from 'node:path';
import { chromium } from 'playwright-core';

export const buildDir = resolve(process.env.BEADSHOP_WEB_BUILD ?? new URL('../../build-web', import.meta.url).pathname);
export const picturesDir = join(buildDir, 'pictures');

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

// Serves build-web on 127.0.0.1 at a free port; resolves to { url, close }.
export function serveBuild() {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://host').pathname));
    const file = join(buildDir, path === '/' ? 'index.html' : path);
    if (!file.startsWith(buildDir) || !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': contentTypes[extname(file)] ?? 'application/octet-stream' });
    response.end(readFileSync(file));
  });
  return new Promise((done) => {
    server.listen(0, '127.0.0.1', () => {
      done({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() });
    });
  });
}

function chromiumOnPath() {
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = join(folder, name);
      if (existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no chromium on PATH: install Debian\'s chromium package');
}

// WebGL 2 comes from Chromium's software device: there is no GPU here. BEADSHOP_CHROMIUM_GL
// (space-separated flags) tries other ways of drawing.
const kRenderFlags = (process.env.BEADSHOP_CHROMIUM_GL ?? '--use-angle=swiftshader --enable-unsafe-swiftshader')
  .split(' ')
  .filter(Boolean);

// A phone-sized touch screen in a fresh profile; `close()` ends it and removes the profile.
export async function openPhone({ width = 540, height = 960 } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'beadshop-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumOnPath(),
    headless: true,
    viewport: { width, height },
    deviceScaleFactor: 1,
    hasTouch: true,
    args: ['--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', ...kRenderFlags],
  });
  const page = context.pages()[0] ?? (await context.newPage());
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
  const close = async () => {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { context, page, problems, close };
}

export async function waitForFirstFrame(page) {
  await page.waitForFunction(() => window.beadshop && window.beadshop.firstFrameMs !== null, null, { timeout: 30000 });
  return page.evaluate(() => window.beadshop.firstFrameMs);
}

export async function picture(page, name) {
  mkdirSync(picturesDir, { recursive: true });
  await page.screenshot({ path: join(picturesDir, `${name}.png`) });
}

// The page position of a point of the game's screen layout, anchored at `anchor` (fractions of
// the safe area, y up) with `offset` layout units from it.
export async function layoutPoint(page, anchor, offset) {
  const box = await page.locator('#canvas').boundingBox();
  // The layout shows 1080 units across and at least 1600 high, above the banner's 170-unit strip.
  const fit = (width, height) => Math.min(width / 1080, height / 1600);
  const banner = 170 * fit(box.width, box.height);
  const height = box.height - banner;
  const scale = fit(box.width, height);
  return {
    x: box.x + anchor.x * box.width + offset.x * scale,
    y: box.y + height - (anchor.y * height + offset.y * scale),
  };
}

export const game = {
  carried: (page) => page.evaluate(() => Module._beadshop_carried()),
  coins: (page) => page.evaluate(() => Module._beadshop_coins()),
  level: (page) => page.evaluate(() => Module._beadshop_level()),
  pushTowardMachine: (page, index) =>
    page.evaluate((i) => ({ x: Module._beadshop_push_toward_machine_x(i), y: Module._beadshop_push_toward_machine_y(i) }), index),
  stats: (page) => page.evaluate(() => window.beadshop.stats()),
};

// One finger through the browser's own touch input, as a phone sends it.
export async function finger(page) {
  const session = await page.context().newCDPSession(page);
  const send = (type, points) => session.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  return {
    down: (x, y) => send('touchStart', [{ x, y, id: 1 }]),
    move: (x, y) => send('touchMove', [{ x, y, id: 1 }]),
    up: () => send('touchEnd', []),
  };
}
