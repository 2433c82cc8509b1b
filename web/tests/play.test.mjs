// The browser build played as a person plays it on a phone: load, tap OK on the customer's
// request, steer to the machine with a finger, and come back to the same progress after a reload.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { finger, game, layoutPoint, openPhone, picture, serveBuild, waitForFirstFrame } from './support.mjs';

const kBottomCentre = { x: 0.5, y: 0 };
const kOkButton = { x: 0, y: 260 };
// The request's OK button shows about three seconds after the scene loads.
const kRequestShowsMs = 4000;
// The tutorial sends the player to machine B first.
const kFirstMachine = 1;
const kStickReach = 90;

async function steerUntil(page, machine, done, timeoutMs) {
  const touch = await finger(page);
  const box = await page.locator('#canvas').boundingBox();
  const start = { x: box.x + box.width / 2, y: box.y + box.height * 0.7 };
  await touch.down(start.x, start.y);
  const deadline = Date.now() + timeoutMs;
  try {
    while (Date.now() < deadline) {
      if (await done()) return true;
      const push = await game.pushTowardMachine(page, machine);
      await touch.move(start.x + push.x * kStickReach, start.y - push.y * kStickReach);
      await page.waitForTimeout(100);
    }
    return done();
  } finally {
    await touch.up();
  }
}

describe('the game in a phone browser', () => {
  let server;
  let phone;
  before(async () => {
    server = await serveBuild();
    phone = await openPhone();
  });
  after(async () => {
    await phone?.close();
    server?.close();
  });

  test('loads without a console error and draws its first frame', async () => {
    await phone.page.goto(server.url);
    const firstFrameMs = await waitForFirstFrame(phone.page);
    console.log(`first frame ${firstFrameMs.toFixed(0)} ms after the page began loading`);
    await phone.page.waitForTimeout(kRequestShowsMs);
    await picture(phone.page, '01-request');
    assert.deepEqual(phone.problems, []);
    assert.equal(await game.carried(phone.page), 0);
  });

  test('a tap on OK starts play and a finger drag steers to a machine, which hands out beads', async () => {
    const { page } = phone;
    const ok = await layoutPoint(page, kBottomCentre, kOkButton);
    const before = await game.pushTowardMachine(page, kFirstMachine);
    await page.touchscreen.tap(ok.x, ok.y);
    await page.waitForTimeout(1500);
    await picture(page, '02-after-ok');

    const loaded = await steerUntil(page, kFirstMachine, async () => (await game.carried(page)) > 0, 30000);
    await picture(page, '03-beads');
    assert.ok(loaded, `no beads after steering to machine ${kFirstMachine} (push was ${JSON.stringify(before)})`);
    assert.deepEqual(phone.problems, []);
  });

  test('a reload keeps the coins and the level', async () => {
    const { page } = phone;
    // Coins as an earlier visit left them: a sum no new game starts with.
    const coins = (await game.coins(page)) + 772;
    await page.evaluate((sum) => localStorage.setItem('beadshop.TOTALMONEY', `int:${sum}`), coins);
    // A later level, as --level sets it; it is stored the moment it is set.
    await page.goto(`${server.url}?level=3`);
    await waitForFirstFrame(page);
    assert.equal(await game.level(page), 3);
    const stored = await page.evaluate(() => ({
      level: localStorage.getItem('beadshop.CURRENTLEVEL'),
      coins: localStorage.getItem('beadshop.TOTALMONEY'),
    }));
    assert.deepEqual(stored, { level: 'int:3', coins: `int:${coins}` });

    await page.goto(server.url);
    await waitForFirstFrame(page);
    // Read at once: a level's own coins start paying out about a second after it loads.
    assert.equal(await game.level(page), 3);
    assert.equal(await game.coins(page), coins);
    await page.waitForTimeout(1000);
    await picture(page, '04-reloaded');
    assert.deepEqual(phone.problems, []);
  });

  test('hiding the page saves the design, and the next visit loads it from the lasting store', async () => {
    const { page } = phone;
    const lines = [];
    const listen = (message) => lines.push(message.text());
    page.on('console', listen);
    // Headless Chromium keeps every tab visible, so the page is told it was hidden and shown again,
    // as switching apps does on a phone.
    await page.evaluate(async () => {
      const show = (hidden) => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
        document.dispatchEvent(new Event('visibilitychange'));
      };
      show(true);
      await new Promise((done) => setTimeout(done, 300));
      show(false);
    });
    // The copy to IndexedDB runs after the write; the file shows there once it has finished.
    await page.waitForFunction(() => new Promise((done) => {
      const opened = indexedDB.open('/beadshop');
      opened.onsuccess = () => {
        const request = opened.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
        request.onsuccess = () => done(request.result.includes('/beadshop/Data.dat'));
        request.onerror = () => done(false);
      };
      opened.onerror = () => done(false);
    }), null, { timeout: 10000 });
    assert.ok(lines.some((line) => line.startsWith('saving...')), 'the game saved when the page was hidden');

    lines.length = 0;
    await page.reload();
    await waitForFirstFrame(page);
    await page.waitForTimeout(500);
    page.off('console', listen);
    assert.ok(lines.some((line) => line.startsWith('loading...  ')), `the next visit loaded the design: ${lines.join(' | ')}`);
    assert.deepEqual(phone.problems, []);
  });

  test('a second tab says the game runs elsewhere and loads nothing, until the first one closes', async () => {
    const second = await phone.context.newPage();
    await second.goto(server.url);
    await second.waitForFunction(() => window.beadshop.alreadyRunning === true, null, { timeout: 10000 });
    assert.match(await second.locator('#status').textContent(), /already running/);
    assert.equal(await second.evaluate(() => typeof Module._beadshop_frames), 'undefined', 'the game was loaded');
    await picture(second, '05-second-tab');
    await second.close();

    await phone.page.close();
    const next = await phone.context.newPage();
    await next.goto(server.url);
    await waitForFirstFrame(next);
    assert.ok((await game.stats(next)).frames > 0);
    assert.deepEqual(phone.problems, []);
  });
});
