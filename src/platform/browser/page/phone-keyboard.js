'use strict';
// The page's text field and key rows: the field takes the focus on a tap or a click, which
// brings up a phone's keyboard, and its events become the program's keys and pastes
// (phone-typing.js); the key rows under the screen give a phone the PC keys it lacks.
(function (root) {
  const { started, readTyping } = root.KavelornPhoneTyping;

  // The key rows: a key sends its PC key, Ctrl and Alt are held for the next key, and the
  // function key opens F1-F10 in place of the first row.
  const FIRST_ROW = [
    { label: 'Esc', code: 'Escape', name: 'Escape' },
    { label: 'Tab', code: 'Tab', name: 'Tabb' },
    { label: 'Ctrl', hold: 'c', name: 'Ctrl, hålls för nästa tangent' },
    { label: 'Alt', hold: 'a', name: 'Alt, hålls för nästa tangent' },
    { label: 'Home', code: 'Home', name: 'Home' },
    { label: 'End', code: 'End', name: 'End' },
    { label: 'Ins', code: 'Insert', name: 'Insert' },
    { label: 'Del', code: 'Delete', name: 'Delete' },
  ];
  const SECOND_ROW = [
    { label: '←', code: 'ArrowLeft', name: 'Vänsterpil' },
    { label: '↑', code: 'ArrowUp', name: 'Uppåtpil' },
    { label: '↓', code: 'ArrowDown', name: 'Nedåtpil' },
    { label: '→', code: 'ArrowRight', name: 'Högerpil' },
    { label: 'F1–F10', functions: true, name: 'Funktionstangenterna F1 till F10' },
  ];
  const FUNCTION_ROW = Array.from({ length: 10 }, (_, index) => (
    { label: `F${index + 1}`, code: `F${index + 1}`, name: `F${index + 1}`, closes: true }));

  // A plain copy of what the page reads of an event.
  function eventOf(event, field) {
    return {
      type: event.type,
      key: event.key,
      code: event.code,
      ctrl: event.ctrlKey,
      alt: event.altKey,
      shift: event.shiftKey,
      altGraph: event.getModifierState ? event.getModifierState('AltGraph') : false,
      numLock: event.getModifierState ? event.getModifierState('NumLock') : false,
      isComposing: event.isComposing,
      inputType: event.inputType,
      data: event.type === 'paste'
        ? (event.clipboardData ? event.clipboardData.getData('text/plain') : '')
        : (event.data != null ? event.data : field.value),
    };
  }

  function button(entry) {
    const made = document.createElement('button');
    made.type = 'button';
    made.textContent = entry.label;
    made.setAttribute('aria-label', entry.name);
    if (entry.hold) made.setAttribute('aria-pressed', 'false');
    if (entry.functions) made.setAttribute('aria-expanded', 'false');
    made.kavelornKey = entry;
    return made;
  }

  // send(fields) queues a page event for the program.
  function attachTyping({ frame, field, keyRows, send }) {
    let state = started();
    const [first, second] = keyRows.querySelectorAll('.tangentrad');
    let functionsOpen = false;
    const functionsButton = button(SECOND_ROW[4]);

    function showFirstRow() {
      first.replaceChildren(...(functionsOpen ? FUNCTION_ROW : FIRST_ROW).map(button));
      functionsButton.setAttribute('aria-expanded', String(functionsOpen));
    }
    second.replaceChildren(...SECOND_ROW.slice(0, 4).map(button), functionsButton);
    showFirstRow();

    function take(event, answer) {
      state = answer.state;
      if (answer.cancel) event.preventDefault();
      if (answer.clear) field.value = '';
      answer.sends.forEach(send);
      for (const held of keyRows.querySelectorAll('[aria-pressed]')) {
        held.setAttribute('aria-pressed', String(state.held.includes(held.kavelornKey.hold)));
      }
    }
    for (const type of ['keydown', 'input', 'compositionstart', 'compositionend', 'paste']) {
      frame.addEventListener(type,
        (event) => take(event, readTyping(state, eventOf(event, field))));
    }

    // A tap or a click on the screen gives the field the focus, unless it ended a selection of
    // the screen's text, which the focus would undo.
    frame.addEventListener('click', () => {
      const selection = window.getSelection();
      if (!selection || selection.isCollapsed) field.focus({ preventScroll: true });
    });

    // The key rows never take the focus, so the phone's keyboard stays as it was.
    keyRows.addEventListener('pointerdown', (event) => event.preventDefault());
    keyRows.addEventListener('mousedown', (event) => event.preventDefault());
    keyRows.addEventListener('click', (event) => {
      const pressed = event.target.closest('button');
      const entry = pressed && pressed.kavelornKey;
      if (!entry) return;
      if (entry.functions) {
        functionsOpen = !functionsOpen;
        showFirstRow();
        return;
      }
      const row = entry.hold ? { type: 'hold', modifier: entry.hold }
        : { type: 'row', code: entry.code, key: entry.code };
      take(event, readTyping(state, row));
      if (entry.closes) {
        functionsOpen = false;
        showFirstRow();
      }
    });
  }

  root.KavelornPhoneKeyboard = { attachTyping };
}(this));
