// The program's calls to its web page (PageCalls.h). Each hands its work to the page object the
// page script set up as Module.kavelornPage; the wait suspends the program until the page wakes
// it.
mergeInto(LibraryManager.library, {
  // A file's data reaches the browser's storage through the page's saves, one at a time after
  // every file closed, moved or removed; the file system's own fsync would start another save
  // of the whole folder in the middle of the program's writing, and suspend the program there.
  fd_sync: function (fd) {
    return 0;
  },
  kavelorn_page_show: function (rgba, border) {
    Module.kavelornPage.show(HEAPU8.subarray(rgba, rgba + 720 * 400 * 4), border);
  },
  kavelorn_page_rows: function (text, cursorRow, cursorColumn, cursorVisible) {
    Module.kavelornPage.rows(UTF8ToString(text), { row: cursorRow, column: cursorColumn,
      visible: cursorVisible !== 0 });
  },
  kavelorn_page_pause: function (milliseconds) {
    Module.kavelornPage.pause(milliseconds);
  },
  kavelorn_page_wait: function (milliseconds, forKey) {
    Asyncify.handleSleep(function (wakeUp) {
      Module.kavelornPage.wait(milliseconds, forKey !== 0, wakeUp);
    });
  },
  kavelorn_page_take_event: function () {
    const message = Module.kavelornPage.takeEvent();
    return message === undefined ? 0 : allocateUTF8(message);
  },
  kavelorn_page_tone: function (at, frequency, milliseconds) {
    Module.kavelornPage.tone(at, frequency, milliseconds);
  },
  kavelorn_page_upload_answer: function (message, taken) {
    Module.kavelornPage.uploadAnswer(UTF8ToString(message), taken !== 0);
  },
  kavelorn_page_ended: function (how) {
    Module.kavelornPage.ended(UTF8ToString(how));
  },
});
