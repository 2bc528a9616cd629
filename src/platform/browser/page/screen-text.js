'use strict';
// The screen as text, for screen readers and for copying: its 25 rows lie over the canvas cell
// for cell, transparent and selectable, and a polite live region says what changed at the
// moments a person needs to hear it (announcements.js), and falls silent at the next key.
(function (root) {
  const { announce } = root.KavelornAnnouncements;
  const ROWS = 25;
  const COLUMNS = 80;

  function attachScreenText({ layer, region }) {
    const lines = Array.from({ length: ROWS }, () => {
      const line = document.createElement('div');
      layer.append(line);
      return line;
    });
    let rows = Array(ROWS).fill('');
    let cursor = { row: 0, column: 0, visible: false };
    let said = null;
    let pause = 0;
    // A row's worth of characters, unseen, to measure the font's advance by: the font size is
    // set to make it nearly a cell, and the spacing between letters makes up the rest.
    const probe = document.createElement('span');
    probe.setAttribute('aria-hidden', 'true');
    probe.className = 'mass';
    probe.textContent = '0'.repeat(COLUMNS);
    layer.append(probe);
    const ADVANCE = 0.6;  // of a monospace font's size, about

    function speak(moment) {
      const answer = announce(said, rows, cursor, moment);
      if (!answer) return;
      said = answer.said;
      if (answer.text) region.textContent = answer.text;
    }

    return {
      // A frame's rows, as the program shows them.
      show(text, where) {
        const now = text.split('\n');
        now.forEach((row, index) => {
          if (rows[index] !== row) lines[index].textContent = row;
        });
        rows = now;
        cursor = where;
      },
      pause(milliseconds) {
        pause = milliseconds;
      },
      // The program waits: for a key, or through the pause it began.
      waits(forKey) {
        speak(forKey ? { forKey } : { pause });
        pause = 0;
      },
      keyGiven() {
        region.textContent = '';
      },
      // The layer over the canvas, in CSS pixels.
      place(left, top, width, height) {
        const cell = width / COLUMNS;
        Object.assign(layer.style, { left: `${left}px`, top: `${top}px`, width: `${width}px`,
          height: `${height}px`, fontSize: `${cell / ADVANCE}px`, letterSpacing: '0px',
          lineHeight: `${height / ROWS}px` });
        const advance = probe.getBoundingClientRect().width / COLUMNS;
        if (advance > 0) layer.style.letterSpacing = `${cell - advance}px`;
      },
    };
  }

  root.KavelornScreenText = { attachScreenText };
}(this));
