/*
 * Feeds byte strings to the three item readers and checks the values, the bytes left behind and
 * the errors. An item takes its own terminator with it, be it a comma, a line end or blanks, so
 * the next read starts on the next item. The main table is replayed with the source handing out
 * its bytes in stretches of several lengths, which must make no difference to the result.
 */
#include <gtest/gtest.h>

#include <variant>

#include "runtime/ItemReader.h"
#include "support/RuntimeErrors.h"
#include "support/StringSource.h"

namespace kavelorn::runtime {
namespace {

// One read: a 16-bit or 32-bit integer item, or a text item.
enum class Read { kInteger16, kInteger32, kText };
using testing::StringSource;
using Value = std::variant<long, std::string>;

// Both integer widths are widened to long, so a single variant type can hold each result and be
// compared with the table. The return after the switch is reached for a value outside the
// enumeration.
Value ReadOne(ByteSource& source, Read read) {
  switch (read) {
    case Read::kInteger16:
      return long{ReadInteger16Item(source)};
    case Read::kInteger32:
      return long{ReadInteger32Item(source)};
    case Read::kText:
      return ReadTextItem(source);
  }
  return {};
}

TEST(ItemReader, ItemsAsTheRowFileIsRead) {
  const auto I = Read::kInteger16;
  const auto L = Read::kInteger32;
  const auto T = Read::kText;
  // The entries of reads and values belong together by position. Where a line ends in a comma, as
  // in "07,\r\n09", the line end closes an empty item, which reads as 0 and pushes 09 to the ninth
  // place. In "4\r5\r\r6" the second of the two CRs does the same. Halves go to the even
  // neighbour: 2.5 gives 2, 3.5 gives 4 and .5 gives 0.
  const struct {
    const char* what;
    std::string bytes;
    std::vector<Read> reads;
    std::vector<Value> values;
    std::string left;  // what the next item starts with
  } cases[] = {
      {"an integer line", " 5 \r\n", {I}, {5L}, ""},
      {"a row line",
       "03,08,11,15,23,34,35 \r\n 1 \r\n",
       {I, I, I, I, I, I, I, L},
       {3L, 8L, 11L, 15L, 23L, 34L, 35L, 1L},
       ""},
      {"a digit in the 21st column joins the seventh number",
       "03,08,11,15,23,34,357\r\n",
       {I, I, I, I, I, I, I},
       {3L, 8L, 11L, 15L, 23L, 34L, 357L},
       ""},
      {"a letter there is ignored",
       "01,02,03,04,05,06,35x\r\n 1 \r\n",
       {I, I, I, I, I, I, I, L},
       {1L, 2L, 3L, 4L, 5L, 6L, 35L, 1L},
       ""},
      {"a comma there adds an empty item before the next row",
       "01,02,03,04,05,06,07,\r\n09",
       {I, I, I, I, I, I, I, I, I},
       {1L, 2L, 3L, 4L, 5L, 6L, 7L, 0L, 9L},
       ""},
      {"more digits than a double holds exactly", "00000000000000000007,8", {I, I}, {7L, 8L}, ""},
      {"blanks inside a number end it", "1 2,", {I, I}, {1L, 2L}, ""},
      {"a CR LF after digits", "12\r\n3", {I, I}, {12L, 3L}, ""},
      {"a CR without an LF ends a line", "4\r5\r\r6", {I, I, I, I}, {4L, 5L, 0L, 6L}, ""},
      {"blanks before a number", "  12,  3\r\n", {I, I}, {12L, 3L}, ""},
      {"blanks after a number, then a comma", "7   ,8", {I, I}, {7L, 8L}, ""},
      {"signs, points and exponents",
       "-3,+4,2.5,3.5,1E2,.5",
       {I, I, I, I, I, I},
       {-3L, 4L, 2L, 4L, 100L, 0L},
       ""},
      {"an empty line is an empty item", "\r\n5", {I, I}, {0L, 5L}, ""},
      {"a lone LF ends a line too", "5\n6", {I, I}, {5L, 6L}, ""},
      {"a Joker line", "3811152\r\n", {T}, {std::string("3811152")}, ""},
      {"leading blanks skipped, trailing dropped",
       "   38 11  \r\n",
       {T},
       {std::string("38 11")},
       ""},
      {"a comma splits a Joker line",
       "381,1152\r\n",
       {T, T},
       {std::string("381"), std::string("1152")},
       ""},
      {"a quoted text keeps commas and line ends",
       "\"a,b\r\nc\"  ,x",
       {T, T},
       {std::string("a,b\r\nc"), std::string("x")},
       ""},
      {"a quote never closed runs to the end", "\"abc", {T}, {std::string("abc")}, ""},
      {"after a quoted text, other characters start the next item",
       "\"ab\"cd",
       {T, T},
       {std::string("ab"), std::string("cd")},
       ""},
      {"an item at the very end", "12", {I}, {12L}, ""},
      {"the next item is left alone", "5 6", {I}, {5L}, "6"},
  };
  // Read with everything on offer, and from stretches so short that items and what ends them
  // fall across the stretches' ends.
  for (const std::size_t stretch :
       {std::string::npos, std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
    for (const auto& c : cases) {
      // A new source for each case and stretch starts again at the first byte; npos offers the
      // whole string at once.
      StringSource source(c.bytes, stretch);
      std::vector<Value> values;
      for (const Read read : c.reads) values.push_back(ReadOne(source, read));
      EXPECT_EQ(values, c.values) << c.what << ", stretches of " << stretch;
      // Draining the source shows exactly where the last read stopped. For "5 6" the blank after
      // the 5 is already consumed and the 6 is untouched.
      std::string left;
      for (; !source.AtEnd(); source.Next()) left.push_back(static_cast<char>(source.Peek()));
      EXPECT_EQ(left, c.left) << c.what << ", stretches of " << stretch;
    }
  }
}

TEST(ItemReader, Errors) {
  // The limits are tested one step outside: 32767.5 rounds to the even 32768, which no longer fits
  // 16 bits, and 32768 characters are one more than an item may have. The length limit holds for
  // numbers and quoted texts as well.
  const struct {
    const char* what;
    std::string bytes;
    Read read;
    ErrorCode error;
  } cases[] = {
      {"16-bit overflow at 32768", "32768\r\n", Read::kInteger16, ErrorCode::kOverflow},
      {"16-bit overflow by rounding", "32767.5", Read::kInteger16, ErrorCode::kOverflow},
      {"32-bit overflow at 2^31", "2147483648", Read::kInteger32, ErrorCode::kOverflow},
      {"an exponent too large", "1E5", Read::kInteger16, ErrorCode::kOverflow},
      {"an empty file", "", Read::kInteger16, ErrorCode::kInputPastEndOfFile},
      {"an empty file, text", "", Read::kText, ErrorCode::kInputPastEndOfFile},
      {"a number longer than a text", std::string(32768, '1'), Read::kInteger32,
       ErrorCode::kOutOfMemory},
      {"a text longer than a text", std::string(32768, 'x') + "\r\n", Read::kText,
       ErrorCode::kOutOfMemory},
      {"a quoted one", "\"" + std::string(40000, ',') + "\"", Read::kText, ErrorCode::kOutOfMemory},
  };
  // One read per case is enough, since the very first item is the faulty one.
  for (const auto& c : cases) {
    StringSource source(c.bytes);
    EXPECT_EQ(testing::RuntimeErrorOf([&] { ReadOne(source, c.read); }), c.error) << c.what;
  }
}

TEST(ItemReader, ReadingPastTheLastItemIsAnError) {
  StringSource source(" 2 \r\n");
  EXPECT_EQ(ReadInteger16Item(source), 2);
  // Reading the 2 also consumed the blank and the CR LF, so the end is reported at once. Otherwise
  // a loop that tests for the end would go round once more and fail.
  EXPECT_TRUE(source.AtEnd());
  EXPECT_EQ(testing::RuntimeErrorOf([&] { ReadInteger16Item(source); }),
            ErrorCode::kInputPastEndOfFile);
}

TEST(ItemReader, Limits) {
  const std::string longest(32767, 'x');
  // 32766 zeros and a 7 make 32767 characters, the longest item allowed. Its value is just 7, so
  // the length limit is separate from the range check.
  const std::string items = longest + "," + std::string(32766, '0') + "7";
  StringSource texts(items);
  EXPECT_EQ(ReadTextItem(texts), longest) << "the longest items are still items";
  EXPECT_EQ(ReadInteger16Item(texts), 7);
  // Both ends of each range must be accepted, so the checks for overflow may not be off by one.
  StringSource source("32767,-32768,2147483647,-2147483648");
  EXPECT_EQ(ReadInteger16Item(source), 32767);
  EXPECT_EQ(ReadInteger16Item(source), -32768);
  EXPECT_EQ(ReadInteger32Item(source), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, and the minus sign is applied
  // after the literal.
  EXPECT_EQ(ReadInteger32Item(source), -2147483647 - 1);
}

}  // namespace
}  // namespace kavelorn::runtime
