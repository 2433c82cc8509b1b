// What the browser tests share: the static server for build-web/site, Debian's Chromium in a fresh
// profile, and the game's layout on the page.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, existsSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { inflateSync } from 'node:zlib';
import { delimiter, join, resolve } from 'node:path';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

export const buildDir = resolve(process.env.BEADSHOP_WEB_BUILD ?? new URL('../../build-web', import.meta.url).pathname);
export const picturesDir = join(buildDir, 'pictures');

export const siteDir = join(buildDir, 'site');
const kServer = new URL('../serve.py', import.meta.url).pathname;

// Serves build-web/site (or `folder`) on 127.0.0.1 at a free port through web/serve.py, as
// web/serve does; resolves to { url, close }.
export function serveBuild(folder = siteDir) {
  const server = spawn('python3', [kServer, folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.once('exit', (code) => fail(new Error(`web/serve.py stopped (${code})`)));
    server.stdout.setEncoding('utf8');
    server.stdout.once('data', (line) => {
      server.removeAllListeners('exit');
      done({ url: line.trim(), close: () => server.kill() });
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

// A phone-sized touch screen in a fresh profile, reading `locale` when given (the browser's own
// otherwise); `close()` ends it and removes the profile.
export async function openPhone({ width = 540, height = 960, pixelRatio = 1, locale } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'beadshop-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumOnPath(),
    headless: true,
    viewport: { width, height },
    deviceScaleFactor: pixelRatio,
    hasTouch: true,
    ...(locale ? { locale } : {}),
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

// One server and one phone shared by the tests of the calling suite, opened before the first and
// closed after the last: { server, phone } once the suite runs.
export function phoneForSuite() {
  const suite = {};
  before(async () => {
    suite.server = await serveBuild();
    suite.phone = await openPhone();
  });
  after(async () => {
    await suite.phone?.close();
    suite.server?.close();
  });
  return suite;
}

// Runs `check` in the page (it may be async) until it gives a truthy value, which it returns; the
// last value after `timeoutMs`. page.waitForFunction takes only checks that answer at once: a
// promise counts as truthy there.
export async function pollPage(page, check, arg, timeoutMs = 10000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await page.evaluate(check, arg);
    if (value || Date.now() >= deadline) return value;
    await page.waitForTimeout(200);
  }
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
  pushTowardTile: (page) =>
    page.evaluate(() => ({ x: Module._beadshop_push_toward_tile_x(), y: Module._beadshop_push_toward_tile_y() })),
  pushTowardPatternPad: (page) =>
    page.evaluate(() => ({ x: Module._beadshop_push_toward_pattern_pad_x(), y: Module._beadshop_push_toward_pattern_pad_y() })),
  paintedTiles: (page) => page.evaluate(() => Module._beadshop_painted_tiles()),
  reducedMotion: (page) => page.evaluate(() => Module._beadshop_reduced_motion()),
  drawingScale: (page) => page.evaluate(() => Module._beadshop_drawing_scale()),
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

// Holds a finger down low in the middle and keeps pushing it the way `push()` says (a stick
// direction) until `done()` or the time is up; true when done.
const kStickReach = 90;
export async function steerUntil(page, push, done, timeoutMs) {
  const touch = await finger(page);
  const box = await page.locator('#canvas').boundingBox();
  const start = { x: box.x + box.width / 2, y: box.y + box.height * 0.7 };
  await touch.down(start.x, start.y);
  const deadline = Date.now() + timeoutMs;
  try {
    while (Date.now() < deadline) {
      if (await done()) return true;
      const direction = await push();
      await touch.move(start.x + direction.x * kStickReach, start.y - direction.y * kStickReach);
      await page.waitForTimeout(100);
    }
    return done();
  } finally {
    await touch.up();
  }
}

// The OK button under the customer's request, which shows about three seconds after a level loads.
// Slow first frames hold the game's clock back, so the button may come later, or still be popping
// in: the tap is made again until the request is accepted (the game then clears its text), as a
// player taps again.
export const kRequestShowsMs = 4000;
const kOkTaps = 5;
const requestIs = (page, shown, timeoutMs) =>
  pollPage(page, (want) => (Module.HEAPU8[Module._beadshop_request_text()] !== 0) === want, shown, timeoutMs);
export async function tapOk(page) {
  const ok = await layoutPoint(page, { x: 0.5, y: 0 }, { x: 0, y: 260 });
  if (!(await requestIs(page, true, 10000))) return;
  for (let tap = 0; tap < kOkTaps; ++tap) {
    await page.touchscreen.tap(ok.x, ok.y);
    if (await requestIs(page, false, 1500)) return;
  }
}

// The pixels of a PNG as Chromium writes its screenshots (8-bit RGB or RGBA, not interlaced):
// { width, height, channels, pixels }.
export function decodePng(file) {
  const width = file.readUInt32BE(16);
  const height = file.readUInt32BE(20);
  const colourType = file[25];
  if (file[24] !== 8 || file[28] !== 0 || (colourType !== 2 && colourType !== 6)) throw new Error('not a plain 8-bit PNG');
  const channels = colourType === 6 ? 4 : 3;
  const chunks = [];
  for (let at = 8; at < file.length; at += 12 + file.readUInt32BE(at)) {
    if (file.toString('latin1', at + 4, at + 8) === 'IDAT') chunks.push(file.subarray(at + 8, at + 8 + file.readUInt32BE(at)));
  }
  const raw = inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const upLeft = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      const paeth = () => {
        const p = left + up - upLeft;
        const [a, b, c] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
        return a <= b && a <= c ? left : b <= c ? up : upLeft;
      };
      const predicted = [0, left, up, (left + up) >> 1, filter === 4 ? paeth() : 0][filter];
      pixels[y * stride + x] = (value + predicted) & 0xff;
    }
  }
  return { width, height, channels, pixels };
}

// How many different colours the canvas shows on screen: a dead canvas shows one.
export async function coloursOnCanvas(page) {
  const image = decodePng(await page.locator('#canvas').screenshot());
  const seen = new Set();
  for (let i = 0; i < image.pixels.length; i += image.channels) {
    seen.add((image.pixels[i] << 16) | (image.pixels[i + 1] << 8) | image.pixels[i + 2]);
  }
  return seen.size;
}
