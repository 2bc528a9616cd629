#include <gtest/gtest.h>

#include "runtime/Text.h"
#include "support/RuntimeErrors.h"

namespace kavelorn::runtime {
namespace {

TEST(Text, FindText) {
  const struct {
    const char* text;
    const char* sought;
    int position;
  } cases[] = {{"12345", "3", 3}, {"12345", "6", 0}, {"12345", "", 1},   {"", "", 0},
               {"", "1", 0},      {"Nn", "n", 2},    {"abcabc", "bc", 2}};
  for (const auto& c : cases) EXPECT_EQ(FindText(c.text, c.sought), c.position) << c.text;
}

TEST(Text, PartsOfTexts) {
  EXPECT_EQ(Mid("DISPLAY KV0", 8, 100), " KV0");
  EXPECT_EQ(Mid("abc", 4, 1), "");
  EXPECT_EQ(Mid("abc", 2, 0), "");
  EXPECT_EQ(Left("LOAD KAVELORN.QSL", 4), "LOAD");
  EXPECT_EQ(Left("LO", 4), "LO");
  EXPECT_EQ(Space(3), "   ");
  EXPECT_EQ(StringOf(3, '0'), "000");
  EXPECT_EQ(Chr(196), "\xC4");
  EXPECT_EQ(Asc("\xC4x"), 196);
}

TEST(Text, OverwriteKeepsTheLength) {
  std::string used(5, '0');
  Overwrite(used, 3, "1");
  EXPECT_EQ(used, "00100");
  Overwrite(used, 4, "xyz");
  EXPECT_EQ(used, "001xy");
}

TEST(Text, TrimmingRemovesBlanksOnly) {
  EXPECT_EQ(TrimLeft("  KV0 "), "KV0 ");
  EXPECT_EQ(TrimRight("3811 52   "), "3811 52");
  EXPECT_EQ(TrimRight("\t5\t"), "\t5\t");
  EXPECT_EQ(TrimRight("    "), "");
}

TEST(Text, Justification) {
  std::string field(5, ' ');
  JustifyRight(field, " 37");
  EXPECT_EQ(field, "   37");
  JustifyRight(field, " 12345");
  EXPECT_EQ(field, " 1234") << "a longer text keeps its first characters";
  std::string line(8, '*');
  JustifyLeft(line, "Hur");
  EXPECT_EQ(line, "Hur     ");
}

TEST(Text, BadArgumentsAreIllegalFunctionCall) {
  std::string text = "abc";
  const auto illegal = [](const std::function<void()>& call) {
    return testing::RuntimeErrorOf(call) == ErrorCode::kIllegalFunctionCall;
  };
  EXPECT_TRUE(illegal([] { Chr(256); }));
  EXPECT_TRUE(illegal([] { Chr(-1); }));
  EXPECT_TRUE(illegal([] { Asc(""); }));
  EXPECT_TRUE(illegal([] { Mid("abc", 0, 1); }));
  EXPECT_TRUE(illegal([] { Space(-1); }));
  EXPECT_TRUE(illegal([&] { Overwrite(text, 4, "x"); }));
}

}  // namespace
}  // namespace kavelorn::runtime
