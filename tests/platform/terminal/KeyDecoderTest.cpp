#include <gtest/gtest.h>

#include "platform/PcKeys.h"
#include "platform/terminal/Curses.h"
#include "platform/terminal/KeyDecoder.h"
#include "support/TestMachine.h"

namespace kavelorn::platform::terminal {
namespace {

using namespace keys;

// What the terminal sent, as ncurses hands it over: characters and key codes.
struct Sent {
  std::vector<TerminalInput> inputs;
};

Sent Chars(std::u32string_view text) {
  Sent sent;
  for (const char32_t c : text) sent.inputs.push_back({false, static_cast<int>(c)});
  return sent;
}

Sent Code(int key_code) {
  return Sent{{{true, key_code}}};
}

// Each of sent as one read of the terminal, in order.
std::vector<Keystroke> Keystrokes(std::initializer_list<Sent> reads,
                                  std::vector<CodedKey> extra = {}) {
  KeyDecoder decoder(std::move(extra));
  std::vector<Keystroke> keystrokes;
  for (const Sent& read : reads) decoder.FeedBatch(read.inputs, keystrokes);
  return keystrokes;
}

// The keys alone, typed or pasted.
std::vector<Key> Decode(const Sent& sent, std::vector<CodedKey> extra = {}) {
  std::vector<Key> keys;
  for (const Keystroke& keystroke : Keystrokes({sent}, std::move(extra))) {
    keys.push_back(keystroke.key);
  }
  return keys;
}

TEST(KeyDecoder, EveryKeyTheProgramKnows) {
  const struct {
    const char* what;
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
    std::initializer_list<Sent> reads;
    std::vector<Keystroke> keys;
  } cases[] = {
      {"a sequence and a key, one read each", {Chars(U"\x1b[2~"), Chars(U"x")}, {{kInsert}, {x}}},
      {"Escape alone, then a letter", {Chars(U"\x1b"), Chars(U"x")}, {{kEscape}, {x}}},
      {"Escape alone, then what looked like a sequence",
       {Chars(U"\x1b"), Chars(U"[A")},
       {{kEscape}, {{'[', 26}}, {{'A', 30}}}},
      {"two sequences in one read", {Chars(U"\x1b[A\x1b[B")}, {{kUp}, {kDown}}},
      {"a paste over two reads",
       {Chars(U"\x1b[200~x"), Chars(U"x\x1b[201~x")},
       {{x, true}, {x, true}, {x}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Keystrokes(c.reads), c.keys) << c.what;
}

TEST(KeyDecoder, PastedTextIsMarkedAndItsLineEndsAreEnter) {
  const Key a{'a', 30};
  const Key j{'j', 36};
  const struct {
    const char* what;
    Sent sent;
    std::vector<Keystroke> keys;
  } cases[] = {
      {"between the marks",
       Chars(U"a\x1b[200~a\rj\x1b[201~a"),
       {{a}, {a, true}, {kEnter, true}, {j, true}, {a}}},
      {"LF and CR LF are one Enter each",
       Chars(U"\x1b[200~\na\r\nj\r\r\x1b[201~"),
       {{kEnter, true}, {a, true}, {kEnter, true}, {j, true}, {kEnter, true}, {kEnter, true}}},
      {"typed LF is Ctrl+J", Chars(U"\n"), {{{10, 36}}}},
      {"a paste that never ends goes on", Chars(U"\x1b[200~a"), {{a, true}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Keystrokes({c.sent}), c.keys) << c.what;
}

}  // namespace
}  // namespace kavelorn::platform::terminal
