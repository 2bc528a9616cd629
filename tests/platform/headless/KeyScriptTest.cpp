/*
 * Parses key scripts into steps, each a key or a snapshot, and checks the error text for scripts
 * that do not parse. Plain characters stand for themselves and names in angle brackets for the
 * other keys.
 */
#include <gtest/gtest.h>

#include "platform/PcKeys.h"
#include "platform/headless/KeyScript.h"
#include "support/TestMachine.h"

namespace kavelorn::platform::headless {
namespace {

using namespace keys;

// Gives the braces in the table a type, so that keys, named constants and Snap can each turn into
// a ScriptStep.
std::vector<ScriptStep> Steps(std::initializer_list<ScriptStep> steps) {
  return steps;
}

TEST(KeyScript, KeysNamesAndSnaps) {
  // Line breaks in a script are layout and give no step: "a\nb\r\n" is two keys. A literal < must
  // be written <lt>, while > outside a name needs nothing.
  const struct {
    const char* script;
    std::vector<ScriptStep> steps;
  } cases[] = {
      {"a1", Steps({Key{'a', 30}, Key{'1', 2}})},
      {"a\nb\r\n", Steps({Key{'a', 30}, Key{'b', 48}})},
      {"<Enter><Esc><Tab><S-Tab><BS>", Steps({kEnter, kEscape, kTab, kShiftTab, kBackspace})},
      {"<Left><Right><Up><Down>", Steps({kLeft, kRight, kUp, kDown})},
      {"<Home><End><Ins><Del><PgUp><PgDn>",
       Steps({kHome, kEnd, kInsert, kDelete, kPageUp, kPageDown})},
      {"<F1><F10>", Steps({Key{0, 59}, Key{0, 68}})},
      {"<A-c><A-R><C-c><Break>", Steps({Key{0, 46}, Key{0, 19}, Key{3, 46}, Key{0, 0}})},
      {"<A-1><A-0>", Steps({Key{0, 120}, Key{0, 129}})},
      {"<lt>x>", Steps({Key{'<', 51}, Key{'x', 45}, Key{'>', 52}})},
      {"<snap>x<snap>", Steps({Snap{}, Key{'x', 45}, Snap{}})},
      {"åÖ", Steps({Key{0x86, 0}, Key{0x99, 0}})},
  };
  for (const auto& c : cases) {
    const KeyScript script = ParseKeyScript(c.script);
    EXPECT_EQ(script.error, "") << c.script;
    EXPECT_EQ(script.steps, c.steps) << c.script;
    EXPECT_EQ(script.steps.capacity(), script.steps.size()) << "no room to spare: " << c.script;
  }
}

TEST(KeyScript, ErrorsNameTheLineAndShowNoControlBytes) {
  // Lines and columns count from 1, so in "12<snap" the < is at column 3. A name must close on its
  // own line. Control characters and bytes that are not UTF-8 are shown as hex, byte by byte, so
  // printing an error cannot send a command to the terminal; a valid å stays readable.
  const struct {
    std::string script;
    const char* error;
  } cases[] = {
      {"ab\n<Bogus>", "line 2: unknown key name <Bogus>"},
      {"<A-!>", "line 1: unknown key name <A-!>"},
      {"<\x1b]0;owned\x07>", "line 1: unknown key name <\\x1B]0;owned\\x07>"},
      {"<\xC2\x9B"
       "2J>",
       "line 1: unknown key name <\\xC2\\x9B2J>"},
      {"<\xFF\xC3\xA5>", "line 1: unknown key name <\\xFFå>"},
      {"<Enter", "unclosed < at line 1, column 1: <Enter"},
      {"xå\n12<snap\n>", "unclosed < at line 2, column 3: <snap"},
      {"<Up>a<Esc\x1b[2J", "unclosed < at line 1, column 6: <Esc\\x1B[2J"},
      {"€", "line 1: a character code page 437 lacks: €"},
      {"\x01", "line 1: a character code page 437 lacks: \\x01"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseKeyScript(c.script).error, c.error) << c.script;
}

}  // namespace
}  // namespace kavelorn::platform::headless
