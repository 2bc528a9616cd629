'use strict';
// What the page sends for the events of its text field and its key rows: each case a run of
// events from a fresh field, and every message the run sends.
const test = require('node:test');
const assert = require('node:assert');
const { started, readTyping } = require('../../../../src/platform/browser/page/phone-typing.js');

const key = (code, name, more = {}) => ({ type: 'keydown', code, key: name, ...more });
const input = (inputType, data, more = {}) => ({ type: 'input', inputType, data, ...more });
const composing = (data) => input('insertCompositionText', data, { isComposing: true });

function run(events) {
  let state = started();
  const sends = [];
  const cancelled = [];
  const cleared = [];
  for (const event of events) {
    const answer = readTyping(state, event);
    state = answer.state;
    sends.push(...answer.sends.map((fields) => fields.join('|')));
    cancelled.push(answer.cancel);
    cleared.push(answer.clear);
  }
  return { sends, cancelled, cleared };
}

test('events become the keys and the pastes the program is sent', () => {
  const cases = [
    ['a hardware key goes by its keydown', [key('Digit4', '4')], ['key|Digit4|4|']],
    ['its modifiers with it', [key('KeyX', 'x', { ctrl: true, shift: true, numLock: true })],
      ['key|KeyX|x|csn']],
    ['a phone key is read from the input it gives',
      [key('', 'Unidentified'), input('insertText', '4')], ['key||4|']],
    ['text inserted without a keydown', [input('insertText', 'j1')], ['key||j|', 'key||1|']],
    ['a phone\'s Enter by its keydown, and no line break after it',
      [key('Enter', 'Enter')], ['key|Enter|Enter|']],
    ['a line break inserted is Enter', [input('insertLineBreak', null)], ['key|Enter|Enter|']],
    ['deleting backwards is Backspace', [input('deleteContentBackward', null)],
      ['key|Backspace|Backspace|']],
    ['a composition sends only what it committed',
      [{ type: 'compositionstart' }, composing('h'), composing('he'), composing('hej'),
        { type: 'compositionend', data: 'hej' }], ['key||h|', 'key||e|', 'key||j|']],
    ['a composition replaced before its commit sends the replacement only',
      [{ type: 'compositionstart' }, composing('12'), composing('13'),
        { type: 'compositionend', data: '13' }], ['key||1|', 'key||3|']],
    ['keys in a composition are left to it',
      [{ type: 'compositionstart' }, key('KeyA', 'a', { isComposing: true }),
        { type: 'compositionend', data: 'å' }], ['key||å|']],
    ['a composition\'s own input after its end sends nothing more',
      [{ type: 'compositionstart' }, { type: 'compositionend', data: '7' },
        input('insertFromComposition', '7')], ['key||7|']],
    ['the clipboard\'s text is a paste, line ends and all',
      [{ type: 'paste', data: '1\r\n2' }], ['paste|1\r\n2']],
    ['a paste the field took in is a paste', [input('insertFromPaste', '03 08')],
      ['paste|03 08']],
    ['an empty paste sends nothing', [{ type: 'paste', data: '' }], []],
    ['typed line ends are one Enter each', [input('insertText', 'a\r\nb\nc')],
      ['key||a|', 'key|Enter|Enter|', 'key||b|', 'key|Enter|Enter|', 'key||c|']],
    ['a key row\'s key', [{ type: 'row', code: 'F1', key: 'F1' }], ['key|F1|F1|']],
    ['Ctrl held by the key rows goes with the next key only',
      [{ type: 'hold', modifier: 'c' }, { type: 'row', code: 'Home', key: 'Home' },
        { type: 'row', code: 'End', key: 'End' }], ['key|Home|Home|c', 'key|End|End|']],
    ['Alt held, then a letter from the phone: the letter by its place',
      [{ type: 'hold', modifier: 'a' }, input('insertText', 'sx')], ['key|KeyS|s|a', 'key||x|']],
    ['Ctrl held, then a hardware key, with Shift pressed before it',
      [{ type: 'hold', modifier: 'c' }, key('ShiftLeft', 'Shift', { shift: true }),
        key('KeyV', 'V', { shift: true })], ['key|ShiftLeft|Shift|cs', 'key|KeyV|V|cs']],
    ['Alt held twice is let go', [{ type: 'hold', modifier: 'a' }, { type: 'hold', modifier: 'a' },
      { type: 'row', code: 'Tab', key: 'Tab' }], ['key|Tab|Tab|']],
    ['Ctrl and Alt held together', [{ type: 'hold', modifier: 'c' },
      { type: 'hold', modifier: 'a' }, { type: 'row', code: 'Delete', key: 'Delete' }],
      ['key|Delete|Delete|ca']],
  ];
  for (const [name, events, sends] of cases) {
    assert.deepStrictEqual(run(events).sends, sends, name);
  }
});

test('known keys are cancelled so they never arrive as text; the paste keys are not', () => {
  const cases = [
    [key('Digit4', '4'), true],
    [key('Enter', 'Enter'), true],
    [key('Tab', 'Tab'), true],
    [key('', 'Unidentified'), false],
    [key('KeyA', 'a', { isComposing: true }), false],
    [key('Insert', 'Insert', { shift: true }), false],
    [key('KeyV', 'V', { ctrl: true, shift: true }), false],
    [key('KeyV', 'v', { ctrl: true }), true],
  ];
  for (const [event, cancelled] of cases) {
    assert.strictEqual(run([event]).cancelled[0], cancelled, `${event.code} ${event.key}`);
  }
});

test('the field is emptied after each commit, never inside a composition', () => {
  const { cleared } = run([input('insertText', '1'), { type: 'compositionstart' }, composing('x'),
    { type: 'compositionend', data: 'x' }]);
  assert.deepStrictEqual(cleared, [true, false, false, true]);
});
