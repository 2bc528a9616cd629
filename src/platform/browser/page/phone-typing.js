'use strict';
// What the page sends the program for the events of its text field, which brings up a phone's
// keyboard. A key the browser names (a hardware keyboard's, and Enter and Backspace on every
// keyboard) goes as a key and is cancelled, so that it never also arrives as text. A phone's
// keyboard names its keys "Unidentified" and composes words: its text is read from the field's
// input and composition events, committed text only, and the field is emptied after each
// commit, so no text already sent can be taken back. Text from the clipboard goes as a paste.
// The key rows under the screen send keys the same way, and hold Alt or Ctrl for the next key.
(function (root, make) {
  if (typeof module === 'object' && module.exports) module.exports = make();
  else root.KavelornPhoneTyping = make();
}(this, () => {
  // Keys whose text the field's events bring, not the keydown.
  const UNNAMED = new Set(['Unidentified', 'Process', 'Dead']);
  // Keys that only change the next key, and so leave a held Alt or Ctrl for it.
  const MODIFIERS = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'CapsLock', 'NumLock']);
  const ENTER = ['key', 'Enter', 'Enter'];
  const BACKSPACE = ['key', 'Backspace', 'Backspace'];
  // What the field's input events stand for, by their input type.
  const INPUT = {
    insertText: 'typed',
    insertReplacementText: 'typed',
    insertFromPaste: 'pasted',
    insertFromDrop: 'pasted',
    insertLineBreak: 'enter',
    insertParagraph: 'enter',
    deleteContentBackward: 'backspace',
  };

  function started() {
    return { composing: false, held: '' };
  }

  // The modifier letters of a key message: c a s g n for Ctrl, Alt, Shift, AltGr, Num Lock.
  function modifiersOf(event, held) {
    return (event.ctrl || held.includes('c') ? 'c' : '') +
      (event.alt || held.includes('a') ? 'a' : '') + (event.shift ? 's' : '') +
      (event.altGraph ? 'g' : '') + (event.numLock ? 'n' : '');
  }

  // The browser answers these with a paste event, which brings the clipboard's text.
  function pastes(event) {
    return (event.shift && !event.ctrl && event.code === 'Insert') ||
      (event.ctrl && event.shift && event.code === 'KeyV');
  }

  // A typed character's key: by its place when Alt or Ctrl is held, as the PC pairs them.
  function placeOf(character, held) {
    if (!held) return '';
    if (/^[a-z]$/i.test(character)) return `Key${character.toUpperCase()}`;
    if (/^[0-9]$/.test(character)) return `Digit${character}`;
    return '';
  }

  // Each character of the text as a key; a line end (CR LF, CR or LF) as one Enter.
  function typing(text, held) {
    const sends = [];
    let first = true;
    for (const character of text.replace(/\r\n?/g, '\n')) {
      const mine = first ? held : '';
      first = false;
      if (character === '\n') sends.push([...ENTER, modifiersOf({}, mine)]);
      else sends.push(['key', placeOf(character, mine), character, modifiersOf({}, mine)]);
    }
    return sends;
  }

  function keydown(state, event) {
    if (event.isComposing || UNNAMED.has(event.key)) return { state, sends: [], cancel: false };
    const modifier = MODIFIERS.has(event.key);
    return {
      state: { ...state, held: modifier ? state.held : '' },
      sends: [['key', event.code, event.key, modifiersOf(event, state.held)]],
      cancel: !pastes(event),
    };
  }

  function input(state, event) {
    const meaning = INPUT[event.inputType];
    const composing = event.isComposing || state.composing;
    if (composing || !meaning) return { state, sends: [], clear: !composing };
    const held = { ...state, held: '' };
    const text = event.data || '';
    if (meaning === 'typed') return { state: held, sends: typing(text, state.held), clear: true };
    if (meaning === 'pasted') {
      return { state: held, sends: text ? [['paste', text]] : [], clear: true };
    }
    const key = meaning === 'enter' ? ENTER : BACKSPACE;
    return { state: held, sends: [[...key, modifiersOf({}, state.held)]], clear: true };
  }

  // The next state, the messages to send (fields of a page event), whether the event is to be
  // cancelled and whether the field is to be emptied.
  function readTyping(state, event) {
    let answer;
    switch (event.type) {
      case 'keydown':
        answer = keydown(state, event);
        break;
      case 'input':
        answer = input(state, event);
        break;
      case 'compositionstart':
        answer = { state: { ...state, composing: true }, sends: [] };
        break;
      case 'compositionend':
        answer = { state: { ...state, composing: false, held: '' },
          sends: typing(event.data || '', state.held), clear: true };
        break;
      case 'paste':
        answer = { state: { ...state, held: '' }, sends: event.data ? [['paste', event.data]] : [],
          cancel: true };
        break;
      case 'row':  // a key of the key rows
        answer = { state: { ...state, held: '' },
          sends: [['key', event.code, event.key, modifiersOf({}, state.held)]] };
        break;
      case 'hold': {  // Alt or Ctrl of the key rows, for the next key; again lets go
        const held = state.held.includes(event.modifier) ? state.held.replace(event.modifier, '')
          : state.held + event.modifier;
        answer = { state: { ...state, held }, sends: [] };
        break;
      }
      default:
        answer = { state, sends: [] };
    }
    return { cancel: false, clear: false, ...answer };
  }

  return { started, readTyping };
}));
