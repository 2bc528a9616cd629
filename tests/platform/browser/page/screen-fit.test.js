'use strict';
// The screen's size on the page, for the viewports of a phone, a tablet and a desktop.
const test = require('node:test');
const assert = require('node:assert');
const { fitScreen } = require('../../../../src/platform/browser/page/screen-fit.js');

const KEY_ROWS = 88;

test('the screen fits the room the viewport leaves', () => {
  const cases = [
    // Phone upright: smooth, the picture and its border as wide as the phone.
    { name: 'phone upright', width: 390, height: 844, ratio: 3, keyRows: KEY_ROWS,
      small: true, scale: (390 / 736) * 3, frameWidth: 390 },
    // Phone on its side: the height left over the key rows, at two device pixels.
    { name: 'phone on its side', width: 844, height: 390, ratio: 3, keyRows: KEY_ROWS,
      small: true, scale: 2 },
    // Desktop: twice the VGA picture, as before.
    { name: 'desktop', width: 1600, height: 1100, ratio: 1, keyRows: 0, small: false, scale: 2 },
    // A desktop window too small even for the picture itself stays sharp at one.
    { name: 'small desktop window', width: 800, height: 600, ratio: 1, keyRows: 0,
      small: false, scale: 1 },
    // A large window on a sharp screen: whole multiples of its device pixels.
    { name: 'tablet', width: 1024, height: 768, ratio: 2, keyRows: KEY_ROWS, small: false,
      scale: 2 },
    { name: 'sharp desktop', width: 1600, height: 1100, ratio: 2, keyRows: 0, small: false,
      scale: 4 },
    // A phone's keyboard open: what is left above it, smoothly.
    { name: 'keyboard open', width: 390, height: 300, ratio: 3, keyRows: KEY_ROWS,
      small: true, scale: ((300 - KEY_ROWS) / 416) * 3 },
  ];
  for (const c of cases) {
    const fit = fitScreen(c);
    assert.strictEqual(fit.small, c.small, c.name);
    assert.ok(Math.abs(fit.scale - c.scale) < 1e-9, `${c.name}: scale ${fit.scale}`);
    assert.ok(Math.abs(fit.width - (720 * c.scale) / c.ratio) < 1e-9, c.name);
    assert.ok(Math.abs(fit.height - (400 * c.scale) / c.ratio) < 1e-9, c.name);
    const frame = { width: fit.width + 2 * fit.border, height: fit.height + 2 * fit.border };
    if (c.frameWidth) assert.ok(Math.abs(frame.width - c.frameWidth) < 1e-9, c.name);
    // Whatever the scale, the screen and its border never leave the room there is.
    if (c.small) {
      assert.ok(frame.width <= c.width + 1e-9, `${c.name}: ${frame.width} wide`);
      assert.ok(frame.height <= c.height - c.keyRows + 1e-9, `${c.name}: ${frame.height} high`);
    }
  }
});
