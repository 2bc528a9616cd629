/*
 * Checks the text helpers on short literals: cutting, filling, trimming, justifying, and the
 * runtime error for a negative count.
 */
#include <gtest/gtest.h>

#include "runtime/Text.h"
#include "support/RuntimeErrors.h"

namespace kavelorn::runtime {
namespace {

TEST(Text, PartsOfTexts) {
  EXPECT_EQ(Left("LOAD KAVELORN.QSL", 4), "LOAD");
  EXPECT_EQ(Left("LO", 4), "LO");
  EXPECT_EQ(Space(3), "   ");
  EXPECT_EQ(StringOf(3, '0'), "000");
}

TEST(Text, TrimmingRemovesBlanksOnly) {
  EXPECT_EQ(TrimLeft("  KV0 "), "KV0 ");
  EXPECT_EQ(TrimRight("3811 52   "), "3811 52");
  // A tab is not a blank, so it stays at both ends.
  EXPECT_EQ(TrimRight("\t5\t"), "\t5\t");
  EXPECT_EQ(TrimRight("    "), "");
}

TEST(Text, Justification) {
  // The length the field already has sets the width; justifying never changes it here.
  std::string field(5, ' ');
  JustifyRight(field, " 37");
  EXPECT_EQ(field, "   37");
  // Six characters, counting the leading blank, meet five places, so the final 5 is lost.
  JustifyRight(field, " 12345");
  EXPECT_EQ(field, " 1234") << "a longer text keeps its first characters";
  std::string line(8, '*');
  JustifyLeft(line, "Hur");
  EXPECT_EQ(line, "Hur     ");
}

TEST(Text, BadArgumentsAreIllegalFunctionCall) {
  const auto illegal = [](const std::function<void()>& call) {
    return testing::RuntimeErrorOf(call) == ErrorCode::kIllegalFunctionCall;
  };
  EXPECT_TRUE(illegal([] { Space(-1); }));
  EXPECT_TRUE(illegal([] { Left("abc", -1); }));
}

}  // namespace
}  // namespace kavelorn::runtime
