// The settings card in a phone browser: opened from the gear, its switches stored in the page's
// lasting store, and a reload playing on with what the player chose.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { decodePng, game, layoutPoint, phoneForSuite, picture, waitForFirstFrame } from './support.mjs';

// Where the card's pieces sit in layout units (game/builders/SettingsPanel.cpp, TopPanel.cpp): on a
// card raised 40 units, rows 156 apart under a 150-unit title, sound, vibration, symbols, reduced
// motion and language.
const kGear = { anchor: { x: 1, y: 1 }, offset: { x: -90, y: -90 } };
const kSoundSwitch = { anchor: { x: 0.5, y: 0.5 }, offset: { x: 220, y: 277 } };
const kVibrationSwitch = { anchor: { x: 0.5, y: 0.5 }, offset: { x: 220, y: 121 } };
const kMotionSwitch = { anchor: { x: 0.5, y: 0.5 }, offset: { x: 220, y: -191 } };
const kSoundButton = { anchor: { x: 0, y: 1 }, offset: { x: 110, y: -90 } };

async function tapAt(page, { anchor, offset }) {
  const at = await layoutPoint(page, anchor, offset);
  await page.touchscreen.tap(at.x, at.y);
}

// The colour of the sound button's disc below its speaker: green while sound is on, grey while off.
async function soundButtonIsGreen(page) {
  const at = await layoutPoint(page, kSoundButton.anchor, { x: kSoundButton.offset.x, y: kSoundButton.offset.y - 55 });
  const image = decodePng(await page.screenshot({ clip: { x: at.x, y: at.y, width: 1, height: 1 } }));
  const [red, green, blue] = image.pixels;
  return green > red + 40 && green > blue + 40;
}

const stored = (page) => page.evaluate(() => ({
  sound: localStorage.getItem('beadshop.SOUND'),
  vibration: localStorage.getItem('beadshop.VIBRATION'),
}));

describe('the settings card', () => {
  const suite = phoneForSuite();

  test('switches sound and vibration off, and a reload keeps them off', async () => {
    const { page } = suite.phone;
    await page.goto(suite.server.url);
    await waitForFirstFrame(page);
    await page.waitForTimeout(1000);
    assert.ok(await soundButtonIsGreen(page), 'sound starts on');
    await tapAt(page, kGear);
    await page.waitForTimeout(800);
    await tapAt(page, kSoundSwitch);
    await tapAt(page, kVibrationSwitch);
    await page.waitForTimeout(300);
    await picture(page, 'settings-switched-off');
    assert.deepEqual(await stored(page), { sound: 'int:0', vibration: 'int:0' });

    await page.reload();
    await waitForFirstFrame(page);
    await page.waitForTimeout(1000);
    assert.deepEqual(await stored(page), { sound: 'int:0', vibration: 'int:0' });
    assert.ok(!(await soundButtonIsGreen(page)), 'the reloaded game plays without sound');
    await tapAt(page, kGear);
    await page.waitForTimeout(800);
    await picture(page, 'settings-after-reload');
    assert.deepEqual(suite.phone.problems, []);
  });

  test("reduced motion follows the browser's wish until the card switches it", async () => {
    const { page } = suite.phone;
    await page.emulateMedia({ reducedMotion: 'reduce' });
    await page.reload();
    await waitForFirstFrame(page);
    assert.equal(await game.reducedMotion(page), 1);
    await page.emulateMedia({ reducedMotion: 'no-preference' });
    await page.reload();
    await waitForFirstFrame(page);
    assert.equal(await game.reducedMotion(page), 0);
    await page.waitForTimeout(1000);
    await tapAt(page, kGear);
    await page.waitForTimeout(800);
    await tapAt(page, kMotionSwitch);
    await page.waitForTimeout(300);
    assert.equal(await game.reducedMotion(page), 1);
    assert.equal(await page.evaluate(() => localStorage.getItem('beadshop.REDUCEDMOTION')), 'int:1');
    assert.deepEqual(suite.phone.problems, []);
  });
});
