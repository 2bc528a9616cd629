/*
 * Table tests of two choices made at the start: how the program is shown, and where its data
 * folder lies. Both functions get their surroundings as arguments, with the display test as a
 * callable, so no real terminal, display or environment is needed.
 */
#include <gtest/gtest.h>

#include "app/Presentation.h"

namespace kavelorn::app {
namespace {

TEST(PresentationTest, AsAskedElseWhereTheProgramWasStarted) {
  using Shown = CommandLine::Shown;
  const struct {
    Shown asked;
    bool input_is_terminal;
    bool display;
    Presentation chosen;
    bool display_asked;  // whether the display had to be looked at
  } cases[] = {
      {Shown::kTerminal, false, true, Presentation::kTerminal, false},
      {Shown::kWindow, true, false, Presentation::kWindow, false},
      {Shown::kWherever, true, true, Presentation::kTerminal, false},
      {Shown::kWherever, false, true, Presentation::kWindow, true},
      {Shown::kWherever, false, false, Presentation::kTerminal, true},
  };
  for (const auto& c : cases) {
    bool asked = false;
    // The callable notes that it ran, so a row also fails when the display is looked at although
    // the earlier arguments settle the choice.
    const Presentation chosen = ChoosePresentation(c.asked, c.input_is_terminal, [&] {
      asked = true;
      return c.display;
    });
    EXPECT_EQ(chosen, c.chosen) << static_cast<int>(c.asked) << c.input_is_terminal << c.display;
    EXPECT_EQ(asked, c.display_asked);
  }
}

TEST(PresentationTest, TheDataFolder) {
  const struct {
    const char* xdg_data_home;
    const char* home;
    const char* folder;  // empty: none
  } cases[] = {
      {"/data", "/home/a", "/data/kavelorn"},
      {nullptr, "/home/a", "/home/a/.local/share/kavelorn"},
      {"", "/home/a", "/home/a/.local/share/kavelorn"},
      {"relative", "/home/a", "/home/a/.local/share/kavelorn"},
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
  };
  for (const auto& c : cases) {
    // A relative first value counts as little as an empty or null one; with no home either, no
    // folder comes back.
    const auto folder = DataFolder(c.xdg_data_home, c.home);
    EXPECT_EQ(folder ? folder->string() : "", c.folder) << (c.home ? c.home : "no home");
  }
}

}  // namespace
}  // namespace kavelorn::app
