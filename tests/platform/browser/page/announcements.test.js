'use strict';
// What the live region says, for screens of a few rows at the moments the program gives.
const test = require('node:test');
const assert = require('node:assert');
const { announce } = require('../../../../src/platform/browser/page/announcements.js');

// A screen of 25 rows: the given rows' texts, the rest blank, each padded to 80 columns.
function screen(texts) {
  return Array.from({ length: 25 }, (_, row) => (texts[row] || '').padEnd(80));
}
const MENU = screen({ 2: '  MENY', 4: '  1  Skapa radfil', 5: '  4  Information' });
const HIDDEN = { row: 0, column: 0, visible: false };

test('what is said, and when', () => {
  const many = {};
  for (let row = 0; row < 12; ++row) many[row] = `rad ${row}`;
  const cases = [
    ['the first screen: all of it, spoken, no blank rows', null, MENU, HIDDEN, { forKey: true },
      'MENY\n1 Skapa radfil\n4 Information'],
    ['the rows that changed', MENU, screen({ ...{ 2: '  MENY', 4: '  1  Skapa radfil' },
      5: '  4  Fel tangent' }), HIDDEN, { forKey: true }, '4 Fel tangent'],
    ['nothing changed: nothing to say', MENU, MENU, HIDDEN, { forKey: true }, ''],
    ['a row that turned blank says nothing of it', MENU,
      screen({ 2: '  MENY', 4: '  1  Skapa radfil' }), HIDDEN, { forKey: true }, ''],
    ['twelve rows changed: the whole screen', screen({ 20: 'kvar' }),
      screen({ ...many, 20: 'kvar' }), HIDDEN, { forKey: true },
      [...Object.values(many), 'kvar'].join('\n')],
    ['eleven changed: those only', screen({ 20: 'kvar' }),
      screen({ ...Object.fromEntries(Object.entries(many).slice(1)), 20: 'kvar' }), HIDDEN,
      { forKey: true }, Object.values(many).slice(1).join('\n')],
    ['a field waits: its row named', MENU, screen({ ...{ 2: '  MENY', 4: '  1  Skapa radfil',
      5: '  4  Information' }, 10: '  Antal rader: ' }), { row: 10, column: 16, visible: true },
      { forKey: true }, 'Markören på rad 11: Antal rader:'],
    ['a key typed in a field: its row once, with the cursor', MENU, screen({ ...{ 2: '  MENY',
      4: '  1  Skapa radfil', 5: '  4  Information', 12: '  Fel!' }, 10: '  Antal rader: 4' }),
      { row: 10, column: 17, visible: true }, { forKey: true },
      'Fel!\nMarkören på rad 11: Antal rader: 4'],
    ['the cursor on a blank row', MENU, MENU, { row: 20, column: 0, visible: true },
      { forKey: true }, 'Markören på rad 21: tom rad'],
    ['a pause of a second', MENU, screen({ 12: 'Hej då!' }), HIDDEN, { pause: 1000 }, 'Hej då!'],
    ['a pause of a second is no field waiting', MENU, MENU, { row: 3, column: 0, visible: true },
      { pause: 3000 }, ''],
  ];
  for (const [name, said, rows, cursor, moment, text] of cases) {
    const answer = announce(said, rows, cursor, moment);
    assert.strictEqual(answer.text, text, name);
    assert.deepStrictEqual(answer.said, rows, `${name}: what was said is the screen`);
  }
});

test('a slide\'s frames and short pauses say nothing', () => {
  for (const pause of [0, 6.5, 999]) {
    const halfway = screen({ 3: 'halvvägs' });
    assert.strictEqual(announce(MENU, halfway, HIDDEN, { pause }), null, `${pause} ms`);
  }
});
