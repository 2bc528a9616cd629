#include "platform/terminal/TerminalAbilities.h"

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
    const auto end = sequence.find('>', delay);
    if (delay == std::string_view::npos || end == std::string_view::npos) {
      return bytes += sequence;
    }
    const auto inside = sequence.substr(delay + 2, end - delay - 2);
    const bool padding = inside.find_first_not_of("0123456789.*/") == std::string_view::npos;
    bytes += sequence.substr(0, padding ? delay : end + 1);
    sequence.remove_prefix(end + 1);
  }
}

std::string Sequence(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  return value == nullptr || value == reinterpret_cast<char*>(-1) ? "" : WithoutPadding(value);
}

bool Flag(const char* name) {
  return tigetflag(const_cast<char*>(name)) > 0;
}

}  // namespace

TerminalAbilities ReadTerminalAbilities() {
  TerminalAbilities abilities;
  abilities.clear_all = Sequence("clear");
  abilities.go_to = Sequence("cup");
  abilities.go_to_column = Sequence("hpa");
  abilities.go_to_row = Sequence("vpa");
  abilities.right = Sequence("cuf");
  abilities.left = Sequence("cub");
  abilities.left_one = Sequence("cub1");
  abilities.line_start = Sequence("cr");
  abilities.erase = Sequence("ech");
  abilities.erase_to_line_end = Sequence("el");
  abilities.insert_cells = Sequence("ich");
  abilities.delete_cells = Sequence("dch");
  abilities.band = Sequence("csr");
  abilities.scroll_up = Sequence("ind");
  abilities.scroll_down = Sequence("ri");
  abilities.foreground = Sequence("setaf");
  abilities.background = Sequence("setab");
  abilities.bold = Sequence("bold");
  abilities.blink = Sequence("blink");
  abilities.reverse = Sequence("rev");
  abilities.normal = Sequence("sgr0");
  abilities.repeat = Sequence("rep");
  abilities.wrap_off = Sequence("rmam");
  abilities.wrap_on = Sequence("smam");
  abilities.erases_in_background = Flag("bce");
  abilities.wraps = Flag("am");
  abilities.wraps_late = Flag("xenl");
  return abilities;
}

std::string Expand(const std::string& sequence, int first, int second) {
  if (sequence.empty()) return "";
  const char* expanded = tiparm(sequence.c_str(), first, second);
  return expanded != nullptr ? WithoutPadding(expanded) : "";
}

}  // namespace kavelorn::platform::terminal
