#include <gtest/gtest.h>

#include "platform/PcKeys.h"
#include "platform/headless/KeyScript.h"
#include "support/TestMachine.h"

namespace kavelorn::platform::headless {
namespace {

using namespace keys;

std::vector<ScriptStep> Steps(std::initializer_list<ScriptStep> steps) {
  return steps;
}

TEST(KeyScript, KeysNamesAndSnaps) {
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
      {"<lt>x>", Steps({Key{'<', 51}, Key{'x', 45}, Key{'>', 52}})},
      {"<snap>x<snap>", Steps({Snap{}, Key{'x', 45}, Snap{}})},
      {"åÖ", Steps({Key{0x86, 0}, Key{0x99, 0}})},
  };
  for (const auto& c : cases) {
    const KeyScript script = ParseKeyScript(c.script);
    EXPECT_EQ(script.error, "") << c.script;
    EXPECT_EQ(script.steps, c.steps) << c.script;
  }
}

TEST(KeyScript, ErrorsNameTheLine) {
  EXPECT_EQ(ParseKeyScript("ab\n<Bogus>").error, "line 2: unknown key name <Bogus>");
  EXPECT_EQ(ParseKeyScript("<Enter").error, "line 1: unknown key name <Enter>");
  EXPECT_EQ(ParseKeyScript("a<snap").error, "line 1: unknown key name <snap>");
  EXPECT_EQ(ParseKeyScript("<A-1>").error, "line 1: unknown key name <A-1>");
  EXPECT_NE(ParseKeyScript("€").error, "");
}

}  // namespace
}  // namespace kavelorn::platform::headless
