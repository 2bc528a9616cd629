'use strict';
// What the page's live region says, for a person listening to a screen reader: the rows that
// changed since it last spoke, at the moments a person needs them, when the program waits for
// a key and before a pause of a second or more (a farewell, the last page of results). The
// frames of a slide pass with short pauses and are never spoken. When most of the screen
// changed it is a new screen, and all of it is spoken; when a field waits, its row is named.
(function (root, make) {
  if (typeof module === 'object' && module.exports) module.exports = make();
  else root.KavelornAnnouncements = make();
}(this, () => {
  const LONG_PAUSE = 1000;  // milliseconds
  const NEW_SCREEN = 12;  // changed rows

  // A row as it is spoken: blanks between words once, none around them.
  function spoken(row) {
    return row.replace(/\s+/g, ' ').trim();
  }

  // moment: { forKey } when the program waits for a key, { pause } (milliseconds) when it
  // pauses. Nothing when nothing is to be said now; else the text to say, possibly empty, and
  // the rows it stands for, which the next announcement is measured against.
  function announce(said, rows, cursor, moment) {
    if (!moment.forKey && !(moment.pause >= LONG_PAUSE)) return null;
    const every = rows.map((row, index) => index);
    const changed = every.filter((index) => !said || said[index] !== rows[index]);
    const field = moment.forKey && cursor.visible;
    // The field's row is said once, with the cursor's.
    const told = (changed.length >= NEW_SCREEN ? every : changed)
      .filter((index) => !field || index !== cursor.row);
    const lines = told.map((index) => spoken(rows[index])).filter((line) => line !== '');
    if (field) {
      lines.push(`Markören på rad ${cursor.row + 1}: ${spoken(rows[cursor.row]) || 'tom rad'}`);
    }
    return { text: lines.join('\n'), said: rows.slice() };
  }

  return { announce };
}));
