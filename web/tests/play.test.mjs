// The browser build played as a person plays it on a phone: load, tap OK on the customer's
// request, steer to the machine with a finger, and come back to the same progress after a reload.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
  game, kRequestShowsMs, phoneForSuite, picture, pollPage, steerUntil, tapOk, waitForFirstFrame,
} from './support.mjs';

// The tutorial sends the player to machine B first.
const kFirstMachine = 1;

describe('the game in a phone browser', () => {
  const suite = phoneForSuite();

  test('loads without a console error and draws its first frame', async () => {
    await suite.phone.page.goto(suite.server.url);
    const firstFrameMs = await waitForFirstFrame(suite.phone.page);
    console.log(`first frame ${firstFrameMs.toFixed(0)} ms after the page began loading`);
    await suite.phone.page.waitForTimeout(kRequestShowsMs);
    await picture(suite.phone.page, '01-request');
    assert.deepEqual(suite.phone.problems, []);
    assert.equal(await game.carried(suite.phone.page), 0);
  });

  test('a tap on OK starts play in fullscreen and a finger drag steers to a machine, which hands out beads', async () => {
    const { page } = suite.phone;
    const before = await game.pushTowardMachine(page, kFirstMachine);
    await tapOk(page);
    await page.waitForTimeout(1500);
    await picture(page, '02-after-ok');
    // A phone's first tap also asks for the whole screen, which headless Chromium grants.
    assert.ok(await page.evaluate(() => document.fullscreenElement !== null), 'the first tap went fullscreen');

    const loaded = await steerUntil(page, () => game.pushTowardMachine(page, kFirstMachine),
      async () => (await game.carried(page)) > 0, 30000);
    await picture(page, '03-beads');
    assert.ok(loaded, `no beads after steering to machine ${kFirstMachine} (push was ${JSON.stringify(before)})`);
    assert.deepEqual(suite.phone.problems, []);
  });

  test('a reload keeps the coins and the level', async () => {
    const { page } = suite.phone;
    // Coins as an earlier visit left them: a sum no new game starts with.
    const coins = (await game.coins(page)) + 772;
    await page.evaluate((sum) => localStorage.setItem('beadshop.TOTALMONEY', `int:${sum}`), coins);
    // A later level, as --level sets it; it is stored the moment it is set.
    await page.goto(`${suite.server.url}?level=3`);
    await waitForFirstFrame(page);
    assert.equal(await game.level(page), 3);
    const stored = await page.evaluate(() => ({
      level: localStorage.getItem('beadshop.CURRENTLEVEL'),
      coins: localStorage.getItem('beadshop.TOTALMONEY'),
    }));
    assert.deepEqual(stored, { level: 'int:3', coins: `int:${coins}` });

    await page.goto(suite.server.url);
    await waitForFirstFrame(page);
    // Read at once: a level's own coins start paying out about a second after it loads.
    assert.equal(await game.level(page), 3);
    assert.equal(await game.coins(page), coins);
    await page.waitForTimeout(1000);
    await picture(page, '04-reloaded');
    assert.deepEqual(suite.phone.problems, []);
  });

  test('hiding the page saves the design and silences the sound; the next visit loads the design', async () => {
    const { page } = suite.phone;
    // The sound's audio contexts, to read their state; a tap starts the sound.
    await page.addInitScript(() => {
      window.audioContexts = [];
      window.AudioContext = class extends window.AudioContext {
        constructor(...options) {
          super(...options);
          window.audioContexts.push(this);
        }
      };
    });
    await page.reload();
    await waitForFirstFrame(page);
    await page.touchscreen.tap(10, 400);
    await page.waitForFunction(() => window.audioContexts.some((context) => context.state === 'running'));

    const lines = [];
    const listen = (message) => lines.push(message.text());
    page.on('console', listen);
    // Headless Chromium keeps every tab visible, so the page is told it was hidden and shown again,
    // as switching apps does on a phone.
    const sound = await page.evaluate(async () => {
      const states = () => window.audioContexts.map((context) => context.state).join();
      const show = (hidden) => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
        document.dispatchEvent(new Event('visibilitychange'));
      };
      const settle = () => new Promise((done) => setTimeout(done, 300));
      show(true);
      await settle();
      const hidden = states();
      show(false);
      await settle();
      return { hidden, shown: states() };
    });
    assert.deepEqual(sound, { hidden: 'suspended', shown: 'running' });
    // The copy to IndexedDB runs after the write; the file shows there once it has finished.
    const stored = await pollPage(page, () => new Promise((done) => {
      const opened = indexedDB.open('/beadshop');
      opened.onsuccess = () => {
        const request = opened.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
        request.onsuccess = () => done(request.result.includes('/beadshop/Data.dat'));
        request.onerror = () => done(false);
      };
      opened.onerror = () => done(false);
    }));
    assert.ok(stored, 'the save file reached the lasting store');
    assert.ok(lines.some((line) => line.startsWith('saving...')), 'the game saved when the page was hidden');

    lines.length = 0;
    await page.reload();
    await waitForFirstFrame(page);
    await page.waitForTimeout(500);
    page.off('console', listen);
    assert.ok(lines.some((line) => line.startsWith('loading...  ')), `the next visit loaded the design: ${lines.join(' | ')}`);
    assert.deepEqual(suite.phone.problems, []);
  });

  test('a reload mid-level keeps the painted tiles', async () => {
    const { page } = suite.phone;
    // Level 3 from the tests before: the tutorial level keeps no save.
    await page.waitForTimeout(kRequestShowsMs);
    await tapOk(page);
    await page.waitForTimeout(1500);
    assert.ok(await steerUntil(page, () => game.pushTowardMachine(page, 0), async () => (await game.carried(page)) > 1, 30000),
      'beads from the first machine');
    assert.ok(await steerUntil(page, () => game.pushTowardTile(page), async () => (await game.paintedTiles(page)) >= 2, 30000),
      'beads laid on the design');
    // Once the finger is up the character slows to a stop, perhaps over one more tile.
    let painted = await game.paintedTiles(page);
    for (let settled = false; !settled;) {
      await page.waitForTimeout(500);
      const now = await game.paintedTiles(page);
      settled = now === painted;
      painted = now;
    }
    await picture(page, '05-painted');

    await page.reload();
    await waitForFirstFrame(page);
    assert.equal(await game.level(page), 3);
    assert.equal(await game.paintedTiles(page), painted);
    await picture(page, '06-painted-after-reload');
    assert.deepEqual(suite.phone.problems, []);
  });

  test('a second tab says the game runs elsewhere and loads nothing, until the first one closes', async () => {
    const second = await suite.phone.context.newPage();
    await second.goto(suite.server.url);
    await second.waitForFunction(() => window.beadshop.alreadyRunning === true, null, { timeout: 10000 });
    assert.match(await second.locator('#status').textContent(), /already running/);
    assert.equal(await second.evaluate(() => typeof Module._beadshop_frames), 'undefined', 'the game was loaded');
    await picture(second, '07-second-tab');
    await second.close();

    await suite.phone.page.close();
    const next = await suite.phone.context.newPage();
    await next.goto(suite.server.url);
    await waitForFirstFrame(next);
    assert.ok((await game.stats(next)).frames > 0);
    assert.deepEqual(suite.phone.problems, []);
  });
});
