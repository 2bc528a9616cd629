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
    // The advance of a monospace character per pixel of its font size, to fit a row to 80 cells.
    const measure = document.createElement('canvas').getContext('2d');
    measure.font = '100px monospace';
    const advance = measure.measureText('0').width / 100 || 0.6;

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
          height: `${height}px`, fontSize: `${cell / advance}px`,
          lineHeight: `${height / ROWS}px` });
      },
    };
  }

  root.KavelornScreenText = { attachScreenText };
}(this));
