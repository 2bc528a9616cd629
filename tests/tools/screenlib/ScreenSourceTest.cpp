/*
 * Checks screen sources in three ways: a small source against cells worked out by hand, pictures
 * written and parsed back for equality, and faulty sources against the start of their messages.
 * The tests share no state, so they run in any order. The fault cases depend on line numbers, so a
 * change to their common opening moves the numbers their messages must give.
 */
#include <gtest/gtest.h>

#include "ScreenSource.h"

namespace kavelorn::screenlib {
namespace {

// A screen of three cells: one line.
constexpr std::string_view kSmall =
    "# a comment\n"
    "name \"KV9 \"\n"
    "cells 3\n"
    "legend\n"
    "  . 07  grey on black\n"
    "  B 9E  yellow on blue, blinking\n"
    "text\n"
    "é␀\n"
    "colours\n"
    "B\n";

TEST(ScreenSourceTest, ASourceGivesItsNameCellsAndColours) {
  const ScreenPicture screen = ParseScreenSource(kSmall, "small.screen");
  EXPECT_EQ(screen.name, "KV9 ") << "trailing blanks belong to the name";
  EXPECT_EQ(screen.cells, (std::vector<std::uint16_t>{0x9E82, 0x0700, 0x0720}))
      << "é is 0x82, ␀ byte 0, the short line ends in blanks of the first colour";
}

TEST(ScreenSourceTest, EveryByteAndEveryAttributeComesBackFromItsSource) {
  ScreenPicture screen{"ABCDEFGH", {}};
  // With 256 different attributes the legend outgrows the 63 plain keys, so the keys from U+00C0
  // on are tried too. Cell 0 is 0xFF00 and cell 255 is 0x00FF.
  for (int i = 0; i < 256; ++i)
    screen.cells.push_back(static_cast<std::uint16_t>(i | (255 - i) << 8));
  const std::string source = WriteScreenSource(screen);
  EXPECT_EQ(ParseScreenSource(source, "all.screen"), screen) << source;
  EXPECT_NE(source.find("cells 256\n"), std::string::npos);

  // 2000 cells is the default and the cells are alike, so the source has no cells line and its
  // layer lines are empty: the parser must fill in the whole picture.
  ScreenPicture blank{"KV0", std::vector<std::uint16_t>(2000, 0x1F20)};
  EXPECT_EQ(ParseScreenSource(WriteScreenSource(blank), "blank.screen"), blank);
}

TEST(ScreenSourceTest, FaultsNameTheFileLineAndColumn) {
  const std::string head = "name \"KV0\"\ncells 80\nlegend\n  . 07\ntext\n";
  struct Case {
    std::string source;
    std::string message;
  };
  const Case cases[] = {
      {"cells 80\nlegend\n . 07\ntext\nA\ncolours\n\n", "x.screen:4: the screen has no name line"},
      {"name KV0\n", "x.screen:1: the name goes in double quotes"},
      {"name \"NINECHARS\"\n", "x.screen:1: a name has at most 8 characters"},
      {"name \"KV0\"\ncells 99999\n", "x.screen:2: cells takes a count"},
      {"name \"KV0\"\nlegend\n  . 7\n", "x.screen:3: a legend line is a key"},
      {"name \"KV0\"\nlegend\n  . 07\n  . 1F\n", "x.screen:4: the key is in the legend twice"},
      {"name \"KV0\"\nwidth 80\n", "x.screen:2: expected name"},
      {"name \"KV0\"\nlegend\n", "x.screen:2: no text layer"},
      {head + "ab€d\ncolours\n\n", "x.screen:6:3: code page 437 has no €"},
      {head + std::string(81, 'x') + "\ncolours\n\n", "x.screen:6:81: the line is longer"},
      {head + "\n\n", "x.screen:7: after the text layer's 1 lines comes the line \"colours\""},
      {head + "\ncolours\n", "x.screen:7: the colours layer has 0 lines, the screen 1"},
      {head + "\ncolours\n..x\n", "x.screen:8:3: the key x is not in the legend"},
      {head + "\ncolours\n\nmore\n", "x.screen:9:1: nothing may follow the colours layer"},
      {head + "\xC3\n", "x.screen:6:1: not UTF-8"},
  };
  for (const Case& c : cases) {
    try {
      ParseScreenSource(c.source, "x.screen");
      ADD_FAILURE() << "no fault found: " << c.message;
    } catch (const SourceError& error) {
      // rfind from position 0 can match at the start alone, so a case may give just the beginning
      // of a message.
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
  }
}

}  // namespace
}  // namespace kavelorn::screenlib
