/*
 * Reads string and flag capabilities through curses' terminfo calls and gathers them in one
 * struct. Curses must have set up the terminal first, since the lookups ask about its current one.
 * Strings come back with their delays removed but their parameters open; Expand fills those in for
 * each use. A capability the terminal lacks becomes an empty string or false, so callers test for
 * that alone.
 */
#include "platform/terminal/TerminalAbilities.h"

#include <cstdlib>
#include <string_view>

#include "platform/terminal/Curses.h"

namespace kavelorn::platform::terminal {
namespace {

// The sequence without the delays ($<5>, $<2*/>) that a description asks the writer to wait:
// they are no bytes for the terminal, and terminals of today need none.
std::string WithoutPadding(std::string_view sequence) {
  std::string bytes;
  for (;;) {
    const auto delay = sequence.find("$<");
    // Without a "$<", delay is npos and this search finds nothing either, so the rest is appended
    // whole.
    const auto end = sequence.find('>', delay);
    if (delay == std::string_view::npos || end == std::string_view::npos) {
      return bytes += sequence;
    }
    const auto inside = sequence.substr(delay + 2, end - delay - 2);
    // In "a$<5>b" the inside is "5", so only "a" is kept and the loop goes on with "b". Other
    // characters inside mean it is no delay, and the text stays up to and including the ">".
    const bool padding = inside.find_first_not_of("0123456789.*/") == std::string_view::npos;
    bytes += sequence.substr(0, padding ? delay : end + 1);
    sequence.remove_prefix(end + 1);
  }
}

bool Flag(const char* name) {
  // tigetflag gives -1 for a name that is no flag and 0 for an absent one; both count as false.
  return tigetflag(const_cast<char*>(name)) > 0;
}

}  // namespace

std::string TerminalSequence(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  // tigetstr gives null for an absent capability and -1, cast to a pointer, for a name that is no
  // string capability; neither may be read as text.
  return value == nullptr || value == reinterpret_cast<char*>(-1) ? "" : WithoutPadding(value);
}

std::string ClearingWithoutAlternateScreen() {
  return TerminalSequence("rmcup").empty() ? TerminalSequence("clear") : "";
}

TerminalAbilities ReadTerminalAbilities() {
  TerminalAbilities abilities;
  abilities.clear_all = TerminalSequence("clear");
  abilities.go_to = TerminalSequence("cup");
  abilities.go_to_column = TerminalSequence("hpa");
  abilities.go_to_row = TerminalSequence("vpa");
  abilities.right = TerminalSequence("cuf");
  abilities.left = TerminalSequence("cub");
  abilities.left_one = TerminalSequence("cub1");
  abilities.line_start = TerminalSequence("cr");
  abilities.erase = TerminalSequence("ech");
  abilities.erase_to_line_end = TerminalSequence("el");
  abilities.insert_cells = TerminalSequence("ich");
  abilities.delete_cells = TerminalSequence("dch");
  abilities.band = TerminalSequence("csr");
  abilities.scroll_up = TerminalSequence("ind");
  abilities.scroll_down = TerminalSequence("ri");
  abilities.foreground = TerminalSequence("setaf");
  abilities.background = TerminalSequence("setab");
  abilities.bold = TerminalSequence("bold");
  abilities.blink = TerminalSequence("blink");
  abilities.reverse = TerminalSequence("rev");
  abilities.normal = TerminalSequence("sgr0");
  abilities.repeat = TerminalSequence("rep");
  abilities.wrap_off = TerminalSequence("rmam");
  abilities.wrap_on = TerminalSequence("smam");
  abilities.erases_in_background = Flag("bce");
  abilities.wraps = Flag("am");
  abilities.wraps_late = Flag("xenl");
  const char* colour_term = std::getenv("COLORTERM");
  const std::string_view said = colour_term != nullptr ? colour_term : "";
  abilities.direct_colour = Flag("RGB") || Flag("Tc") || said == "truecolor" || said == "24bit";
  return abilities;
}

std::string Expand(const std::string& sequence, int first, int second) {
  if (sequence.empty()) return "";
  // tiparm's result lies in a buffer of its own that a later call may overwrite, so it is copied
  // at once.
  const char* expanded = tiparm(sequence.c_str(), first, second);
  return expanded != nullptr ? WithoutPadding(expanded) : "";
}

}  // namespace kavelorn::platform::terminal
