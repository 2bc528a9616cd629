/*
 * Feeds characters and curses key codes to KeyDecoder in batches, one batch for each read of the
 * terminal, and compares the keys and pastes that come out. The helpers build the batches and run
 * them through a fresh decoder, so cases cannot affect each other. Outside a paste the end of a
 * read settles what an unfinished sequence means; inside one, the decoder keeps its state until
 * the end mark comes.
 */
#include <gtest/gtest.h>

#include "platform/Cp437.h"
#include "platform/PasteCases.h"
#include "platform/PastedText.h"
#include "platform/PcKeys.h"
#include "platform/terminal/Curses.h"
#include "platform/terminal/KeyDecoder.h"
#include "support/TestMachine.h"

namespace kavelorn::platform::terminal {
namespace {

using namespace keys;

// What the terminal sent, as ncurses hands it over: characters and key codes.
struct Sent {
  // Each input is a flag and a number: false with a character's code point, true with a curses
  // KEY_ code.
  std::vector<TerminalInput> inputs;
};

Sent Chars(std::u32string_view text) {
  Sent sent;
  // One input for each code point, not for each UTF-8 byte, so å is a single input.
  for (const char32_t c : text) sent.inputs.push_back({false, static_cast<int>(c)});
  return sent;
}

Sent Code(int key_code) {
  return Sent{{{true, key_code}}};
}

// Each of sent as one read of the terminal, in order.
std::vector<Input> Inputs(std::initializer_list<Sent> reads, std::vector<CodedKey> extra = {}) {
  // One decoder takes all the reads, which lets a paste begin in one and end in another. FeedBatch
  // appends, so the results stay in order.
  KeyDecoder decoder(std::move(extra));
  std::vector<Input> inputs;
  for (const Sent& read : reads) decoder.FeedBatch(read.inputs, inputs);
  return inputs;
}

// The keys of one read, which holds no paste.
std::vector<Key> Decode(const Sent& sent, std::vector<CodedKey> extra = {}) {
  std::vector<Key> keys;
  for (const Input& input : Inputs({sent}, std::move(extra))) {
    // std::get throws if the input is a Paste, so an unexpected paste fails the test instead of
    // being skipped.
    keys.push_back(std::get<Key>(input));
  }
  return keys;
}

TEST(KeyDecoder, EveryKeyTheProgramKnows) {
  // An Escape is judged by what follows it in the same read. Alone it is the Escape key, before a
  // letter or digit it is Alt, and before a known sequence it is that sequence's key. So ESC O is
  // Alt+O, but ESC O D is Left. An unknown sequence is swallowed to its end, or its last
  // characters would be typed.
  const struct {
    const char* what;
    // In xterm's sequences the modifier number is 1 plus 1 for Shift, 2 for Alt and 4 for Ctrl: 5
    // is Ctrl and 7 is Ctrl+Alt. Curses numbers modified function keys in blocks of twelve: F13 is
    // Shift+F1, F36 is Ctrl+F12 and F49 is Alt+F1. Ctrl+Shift gives the same keys as Ctrl, and
    // Alt+Shift the same as Alt.
    Sent sent;
    std::vector<Key> keys;
  } cases[] = {
      {"printable", Chars(U"a5 "), {{'a', 30}, {'5', 6}, {' ', 57}}},
      {"Swedish letters as CP437",
       Chars(U"åäöÅÄÖéü"),
       {{0x86, 0}, {0x84, 0}, {0x94, 0}, {0x8F, 0}, {0x8E, 0}, {0x99, 0}, {0x82, 0}, {0x81, 0}}},
      {"a character CP437 lacks is dropped", Chars(U"€x"), {{'x', 45}}},
      {"Enter, Tab, Backspace as 8 and as 127",
       Chars(U"\r\t\b\x7f"),
       {kEnter, kTab, kBackspace, kBackspace}},
      {"Ctrl+letters, Ctrl+C a key", Chars(U"\x01\x03\x1a"), {{1, 30}, {3, 46}, {26, 44}}},
      {"lone Escape", Chars(U"\x1b"), {kEscape}},
      {"two Escapes", Chars(U"\x1b\x1b"), {kEscape, kEscape}},
      {"Alt+C and Alt+R, either case",
       Chars(U"\x1b"
             U"c\x1bR"),
       {{0, 46}, {0, 19}}},
      {"Alt+O, which starts like a sequence", Chars(U"\x1bO"), {{0, 24}}},
      {"Alt with a digit",
       Chars(U"\x1b"
             U"5\x1b"
             U"0"),
       {{0, 124}, {0, 129}}},
      {"Escape then a character without an Alt key", Chars(U"\x1b!"), {kEscape, {'!', 2}}},
      {"curses arrows", Code(KEY_LEFT), {kLeft}},
      {"curses Home", Code(KEY_HOME), {kHome}},
      {"curses End", Code(KEY_END), {kEnd}},
      {"curses Insert", Code(KEY_IC), {kInsert}},
      {"curses Delete", Code(KEY_DC), {kDelete}},
      {"curses PgUp", Code(KEY_PPAGE), {kPageUp}},
      {"curses F1", Code(KEY_F(1)), {{0, 59}}},
      {"curses F10", Code(KEY_F(10)), {{0, 68}}},
      {"curses Shift+Tab", Code(KEY_BTAB), {kShiftTab}},
      {"curses Backspace", Code(KEY_BACKSPACE), {kBackspace}},
      {"curses keypad Enter", Code(KEY_ENTER), {kEnter}},
      {"curses Break", Code(KEY_BREAK), {kCtrlBreak}},
      {"an unknown curses key is dropped", Code(KEY_MOUSE), {}},
      {"curses F13 to F60: F1 to F12 with Shift, Ctrl, Ctrl+Shift, Alt",
       Sent{{{true, KEY_F(13)},
             {true, KEY_F(36)},
             {true, KEY_F(37)},
             {true, KEY_F(49)},
             {true, KEY_F(60)}}},
       {{0, 84}, {0, 138}, {0, 94}, {0, 104}, {0, 140}}},
      {"and Alt+Shift up to F63; the code after it is another key's",
       Sent{{{true, KEY_F(61)}, {true, KEY_F(63)}, {true, KEY_F(64)}}},
       {{0, 104}, {0, 106}}},
      {"xterm's modifiers: Shift, Alt, Ctrl, Ctrl+Alt",
       Chars(U"\x1b[1;2D\x1b[1;3D\x1b[1;5D\x1b[3;7~"),
       {kLeft, {0, 155}, kCtrlLeft, {0, 163}}},
      {"modifiers out of range, or a key xterm never sends with them, are swallowed",
       Chars(U"\x1b[1;9A\x1b[2;5A\x1b[9;5~\x1b[1;1Ax"),
       {{'x', 45}}},
      {"raw xterm Home (TERM mismatch)", Chars(U"\x1b[H"), {kHome}},
      {"raw VT220 End", Chars(U"\x1b[4~"), {kEnd}},
      {"raw rxvt Home", Chars(U"\x1b[7~"), {kHome}},
      {"raw SS3 arrow", Chars(U"\x1bOD"), {kLeft}},
      {"raw Delete", Chars(U"\x1b[3~"), {kDelete}},
      {"raw Shift+Tab", Chars(U"\x1b[Z"), {kShiftTab}},
      {"raw F1 SS3", Chars(U"\x1bOP"), {{0, 59}}},
      {"raw F10", Chars(U"\x1b[21~"), {{0, 68}}},
      {"Linux console F1", Chars(U"\x1b[[A"), {{0, 59}}},
      {"raw Ctrl+Right", Chars(U"\x1b[1;5C"), {kCtrlRight}},
      {"an unknown sequence is swallowed whole", Chars(U"\x1b[99~x"), {{'x', 45}}},
      {"Escape and [ typed alone", Chars(U"\x1b["), {kEscape, {'[', 26}}},
      {"a key code cuts a pending Escape", Sent{{{false, 27}, {true, KEY_UP}}}, {kEscape, kUp}},
  };
  for (const auto& c : cases) EXPECT_EQ(Decode(c.sent), c.keys) << c.what;
}

TEST(KeyDecoder, CodesFromTheTerminalDescription) {
  // A code above KEY_MAX matches no KEY_ constant, so its meaning can come only from the list
  // handed to the decoder.
  constexpr int kSomeExtendedCode = KEY_MAX + 7;
  EXPECT_EQ(Decode(Code(kSomeExtendedCode), {{kSomeExtendedCode, kCtrlLeft}}),
            std::vector<Key>{kCtrlLeft});
}

TEST(KeyDecoder, EachReadIsCompleteInItself) {
  // ncurses waits inside a sequence, so a sequence comes in one read; an Escape that ends a read
  // is the Escape key, and what follows in the next read is typed.
  const Key x{'x', 45};
  const struct {
    const char* what;
    // The list does not own its values: the braces in the table keep them alive as long as cases,
    // and a copy of the list would not.
    std::initializer_list<Sent> reads;
    std::vector<Input> inputs;
  } cases[] = {
      {"a sequence and a key, one read each", {Chars(U"\x1b[2~"), Chars(U"x")}, {kInsert, x}},
      {"Escape alone, then a letter", {Chars(U"\x1b"), Chars(U"x")}, {kEscape, x}},
      {"Escape alone, then what looked like a sequence",
       {Chars(U"\x1b"), Chars(U"[A")},
       {kEscape, Key{'[', 26}, Key{'A', 30}}},
      {"two sequences in one read", {Chars(U"\x1b[A\x1b[B")}, {kUp, kDown}},
  };
  // The same characters can mean different keys: ESC [ A in one read is Up, but with a read ending
  // after ESC it is Escape, [ and A.
  for (const auto& c : cases) EXPECT_EQ(Inputs(c.reads), c.inputs) << c.what;
}

TEST(KeyDecoder, WhatStandsBetweenThePasteMarksIsThePastesText) {
  const Key x{'x', 45};
  // ESC [200~ and ESC [201~ are the marks of a bracketed paste. A possible end mark at the end of
  // a read is held back until the next read decides: "\x1b[2" followed by "01~" ends the paste,
  // while "\x1b[20x" joins the text. An Escape just before the real end mark is still text.
  const struct {
    const char* what;
    std::initializer_list<Sent> reads;
    std::vector<Input> inputs;
  } cases[] = {
      {"keys typed around a paste", {Chars(U"x\x1b[200~a\rå\x1b[201~x")}, {x, Paste{"a\rå"}, x}},
      {"escape sequences and controls are the text's, never keys",
       {Chars(U"\x1b[200~03\t08\x1bx\x1b[A\x1b[201~")},
       {Paste{"03\t08\x1bx\x1b[A"}}},
      {"a key code inside a paste is dropped",
       {Sent{{{false, 27},
              {false, '['},
              {false, '2'},
              {false, '0'},
              {false, '0'},
              {false, '~'},
              {true, KEY_UP},
              {false, 'a'}}},
        Chars(U"\x1b[201~")},
       {Paste{"a"}}},
      {"a paste over two reads, its end mark split",
       {Chars(U"\x1b[200~ab\x1b[2"), Chars(U"01~x")},
       {Paste{"ab"}, x}},
      {"what only starts like the end mark is text",
       {Chars(U"\x1b[200~\x1b[20x\x1b\x1b[201~")},
       {Paste{"\x1b[20x\x1b"}}},
      {"a paste that has not ended gives nothing yet", {Chars(U"\x1b[200~a")}, {}},
      {"an end mark without a start is swallowed", {Chars(U"\x1b[201~x")}, {x}},
  };
  for (const auto& c : cases) EXPECT_EQ(Inputs(c.reads), c.inputs) << c.what;
}

TEST(KeyDecoder, ABracketedPasteTypesWhatEveryPresentationsPasteTypes) {
  for (const auto& c : testing::PasteCases()) {
    std::u32string sent = U"\x1b[200~";
    // The cases are UTF-8 but the decoder takes code points, so each character is decoded and cut
    // from the front until nothing is left.
    for (std::string_view text = c.text; !text.empty();) {
      const Utf8Char next = DecodeUtf8(text);
      text.remove_prefix(next.length);
      sent.push_back(next.character);
    }
    sent += U"\x1b[201~";
    const std::vector<Input> inputs = Inputs({Chars(sent)});
    // The decoder hands over a paste as one input, whatever keys its text will type. The check
    // must stop the test, since inputs[0] is read next.
    ASSERT_EQ(inputs.size(), 1u) << c.what;
    // PastedKeys turns the text into keys, and the result must match the shared expectation for
    // the case.
    EXPECT_EQ(PastedKeys(std::get<Paste>(inputs[0]).text), testing::TypedKeys(c)) << c.what;
  }
}

TEST(KeyDecoder, APasteLongerThanTheLongestKeptIsCutJustPastIt) {
  KeyDecoder decoder;
  std::vector<TerminalInput> sent;
  for (const char c : std::string_view("\x1b[200~")) sent.push_back({false, c});
  // A hundred characters over the limit, so the decoder must drop some and still recognise the end
  // mark after them.
  sent.insert(sent.end(), kLongestPaste + 100, {false, 'x'});
  for (const char c : std::string_view("\x1b[201~")) sent.push_back({false, c});
  std::vector<Input> inputs;
  decoder.FeedBatch(sent, inputs);
  ASSERT_EQ(inputs.size(), 1u);
  // The one character beyond the limit tells the receiver that the paste was too long; cut to the
  // limit itself, it would look like one that just fits.
  EXPECT_EQ(std::get<Paste>(inputs[0]).text.size(), kLongestPaste + 1) << "refused, not cut";
}

}  // namespace
}  // namespace kavelorn::platform::terminal
