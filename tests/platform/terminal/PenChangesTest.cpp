/*
 * Checks the exact bytes that take a terminal from one pen to another, using the sequences of
 * XtermAbilities, altered where a test needs it. Change gets both pens, the old one possibly
 * unknown, and the tests cover merged SGRs, direct colour and a bold sequence that cannot be
 * merged.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/terminal/PenChanges.h"
#include "platform/terminal/XtermAbilities.h"

namespace kavelorn::platform::terminal {
namespace {

TEST(PenChanges, OneSgrCarriesWhatChanges) {
  PenChanges pens(XtermAbilities(), ColourMode::k256);
  const Pen cyan_on_blue{87, 19};
  const struct {
    const char* what;
    // With nullopt nothing can be taken as set already, so the reset and both colours are
    // expected.
    std::optional<Pen> from;
    Pen to;
    const char* change;
  } cases[] = {
      {"from a pen not known: the reset first", std::nullopt, cyan_on_blue,
       "\x1b(B\x1b[m\x1b[38;5;87;48;5;19m"},
      {"the same pen", cyan_on_blue, cyan_on_blue, ""},
      {"only the foreground", cyan_on_blue, Pen{227, 19}, "\x1b[38;5;227m"},
      {"only the background", cyan_on_blue, Pen{87, 37}, "\x1b[48;5;37m"},
      {"an attribute on", cyan_on_blue, Pen{87, 19, true, true}, "\x1b[1;5m"},
      {"an attribute off takes a reset and everything again", Pen{87, 19, true}, Pen{87, 19},
       "\x1b[0;38;5;87;48;5;19m"},
      {"eight colours", Pen{3, 4}, Pen{1, 4}, "\x1b[31m"},
      {"to the terminal's own colours", cyan_on_blue, Pen{}, "\x1b[0m"},
  };
  for (const auto& c : cases) EXPECT_EQ(pens.Change(c.from, c.to), c.change) << c.what;
}

TEST(PenChanges, DirectColourGivesTheVgaColoursOfTheModesPcColours) {
  TerminalAbilities abilities = XtermAbilities();
  abilities.direct_colour = true;
  PenChanges pens256(abilities, ColourMode::k256);
  // The pens hold palette numbers, yet the expected sequence carries red, green and blue: PC
  // colour 14 gives 255;255;85.
  EXPECT_EQ(pens256.Change(Pen{1, 4}, Pen{kNearest256[14], kNearest256[1]}),
            "\x1b[38;2;255;255;85;48;2;0;0;170m")
      << "yellow on blue";
  PenChanges pens16(abilities, ColourMode::k16);
  EXPECT_EQ(pens16.Change(Pen{1, 4}, Pen{AnsiColour(6), 4}), "\x1b[38;2;170;85;0m") << "brown";
  PenChanges pens8(abilities, ColourMode::k8);
  EXPECT_EQ(pens8.Change(Pen{1, 4}, Pen{2, 4}), "\x1b[32m") << "eight colours: as without";
}

TEST(PenChanges, OtherSequencesFollowEachOther) {
  TerminalAbilities abilities = XtermAbilities();
  abilities.bold = "\x1b[=1B";  // not an SGR
  PenChanges pens(abilities, ColourMode::k256);
  EXPECT_EQ(pens.Change(Pen{1, 4}, Pen{2, 4, true}), "\x1b[=1B\x1b[32m");
  // Dropping bold takes a reset, which clears the colours too, so background 4 is sent again
  // although both pens have it.
  EXPECT_EQ(pens.Change(Pen{2, 4, true}, Pen{2, 4}), "\x1b(B\x1b[m\x1b[32m\x1b[44m");
}

}  // namespace
}  // namespace kavelorn::platform::terminal
