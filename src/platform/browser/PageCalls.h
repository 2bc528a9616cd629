// The calls between the program and its web page (kavelorn-library.js): the page draws, sounds,
// stores and answers; the program pulls what the page queued while it waited.
#pragma once

#include <cstdint>

extern "C" {
// Shows a 720x400 frame of RGBA bytes and the border colour (0xRRGGBB).
void kavelorn_page_show(const std::uint8_t* rgba, std::uint32_t border);
// The screen's rows as text (ScreenText) and the cursor, with each frame shown.
void kavelorn_page_rows(const char* text, int cursor_row, int cursor_column, int cursor_visible);
// The program pauses for the milliseconds, showing what it shows now.
void kavelorn_page_pause(double milliseconds);
// Suspends the program until the page queues an event, or for the milliseconds (-1: without
// end); for_key tells whether it waits for a key, or sleeps.
void kavelorn_page_wait(double milliseconds, int for_key);
// The oldest event the page queued, as a message to free; null when there is none.
char* kavelorn_page_take_event();
// A square-wave tone at the program's clock time (milliseconds since it started).
void kavelorn_page_tone(double at_milliseconds, double frequency_hz, double milliseconds);
// What became of an uploaded row file, in words for the player.
void kavelorn_page_upload_answer(const char* message, int taken);
// The program ended; how, in the headless words.
void kavelorn_page_ended(const char* how);
}
