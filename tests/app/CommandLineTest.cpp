// kavelorn's own command line: what each asks for; help and version print and end; anything
// else is refused.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "support/HeadlessRun.h"

namespace kavelorn {
namespace {

// The program with its standard output to out, or to a file of the test's own; environment
// goes before it.
testing::Outcome RunKavelorn(const std::string& arguments, const std::string& out = "",
                             const std::string& environment = "") {
  // The folder lasts until the return value has been built, so both files are read before it is
  // removed.
  testing::TemporaryFolder folder;
  // The environment stands unquoted in front, where the shell takes NAME='value' as a setting for
  // this one command. The arguments are unquoted too, so one string may hold several. Standard
  // input is empty, so the program cannot wait for someone to type.
  const std::string command = environment + " '" KAVELORN_PROGRAM "' " + arguments + " > '" +
                              (out.empty() ? (folder.path / "out").string() : out) + "' 2> '" +
                              (folder.path / "err").string() + "' < /dev/null";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, from which the exit code must be taken. An end other than
  // by exit becomes -1, which equals none of the statuses expected here.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, testing::ReadWholeFile(folder.path / "out"),
          testing::ReadWholeFile(folder.path / "err")};
}

TEST(CommandLineTest, WhatEachCommandLineAsksFor) {
  using Action = app::CommandLine::Action;
  using Shown = app::CommandLine::Shown;
  // The last two members have defaults, so the shorter entries mean no choice of display and no
  // desktop. Help and version are accepted only alone: beside another argument --help is the one
  // refused. Of --window and --terminal the second is refused.
  const struct {
    std::vector<std::string_view> arguments;
    Action action;
    bool quiet;
    const char* refused;
    Shown shown = Shown::kWherever;
    bool desktop = false;
  } cases[] = {
      {{}, Action::kRun, false, ""},
      {{"--quiet"}, Action::kRun, true, ""},
      {{"-q"}, Action::kRun, true, ""},
      {{"--help"}, Action::kHelp, false, ""},
      {{"-h"}, Action::kHelp, false, ""},
      {{"--version"}, Action::kVersion, false, ""},
      {{"--help", "--version"}, Action::kRefuse, false, "--help"},
      {{"-q", "--help"}, Action::kRefuse, false, "--help"},
      {{"--colour"}, Action::kRefuse, false, "--colour"},
      {{"-q", "x"}, Action::kRefuse, false, "x"},
      {{"--window"}, Action::kRun, false, "", Shown::kWindow},
      {{"--terminal", "-q"}, Action::kRun, true, "", Shown::kTerminal},
      {{"--desktop"}, Action::kRun, false, "", Shown::kWindow, true},
      {{"--window", "--terminal"}, Action::kRefuse, false, "--terminal"},
      {{"--window", "--help"}, Action::kRefuse, false, "--help"},
  };
  for (const auto& c : cases) {
    const app::CommandLine command = app::ParseCommandLine(c.arguments);
    const std::string shown = ::testing::PrintToString(c.arguments);
    EXPECT_EQ(command.action, c.action) << shown;
    EXPECT_EQ(command.quiet, c.quiet) << shown;
    EXPECT_EQ(command.refused, c.refused) << shown;
    // The display choice matters only for a run. For --window --help the entry keeps the defaults
    // without saying that the parser does.
    if (c.action == Action::kRun) {
      EXPECT_EQ(command.shown, c.shown) << shown;
      EXPECT_EQ(command.desktop, c.desktop) << shown;
    }
  }
}

TEST(CommandLineTest, HelpAndVersionPrintAndEndOtherArgumentsAreRefused) {
  for (const char* asked : {"--help", "-h"}) {
    const testing::Outcome help = RunKavelorn(asked);
    EXPECT_EQ(help.status, 0);
    // rfind from position 0 can match only at the start, so 0 means that the output begins with
    // this text.
    EXPECT_EQ(
        help.out.rfind("Användning: kavelorn [--quiet] [--terminal | --window | --desktop]", 0), 0u)
        << help.out;
  }
  const testing::Outcome version = RunKavelorn("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("kavelorn ", 0), 0u);
  // The shell splits the last string into two arguments. A refusal exits with 2 and writes to
  // standard error only; a failure while doing what was asked exits with 1.
  for (const char* wrong : {"--colour", "x", "--help --version"}) {
    const testing::Outcome refused = RunKavelorn(wrong);
    EXPECT_EQ(refused.status, 2) << wrong;
    EXPECT_EQ(refused.out, "") << wrong;
    EXPECT_NE(refused.err.find("Användning:"), std::string::npos) << wrong;
  }
}

TEST(CommandLineTest, TheWindowWithoutItsFontNamesThePackage) {
  testing::TemporaryFolder fonts;
  // A fontconfig file that names no font folders hides the fonts of the machine, so the test gives
  // the same result whether or not the font is installed.
  testing::WriteFile(fonts.path / "fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig/>\n");
  const testing::Outcome run =
      RunKavelorn("--window", "", "FONTCONFIG_FILE='" + (fonts.path / "fonts.conf").string() + "'");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("installera paketet fonts-pc"), std::string::npos) << run.err;
}

TEST(CommandLineTest, AnAnswerThatCannotBeWrittenFails) {
  for (const char* asked : {"--help", "--version"}) {
    // /dev/full opens normally but fails each write for lack of space, so status 1 shows that the
    // program noticed the lost output. The answer goes there and not to the test's folder, which
    // leaves status and err to check.
    const testing::Outcome full = RunKavelorn(asked, "/dev/full");
    EXPECT_EQ(full.status, 1) << asked;
    EXPECT_NE(full.err.find("kunde inte skriva"), std::string::npos) << full.err;
  }
}

}  // namespace
}  // namespace kavelorn
