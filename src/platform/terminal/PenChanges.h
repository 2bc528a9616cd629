// The terminal's pen (colours and attributes that characters are written in) and the shortest
// sequence from one pen to another. Where the description's sequences are the usual SGR ones,
// a change is one SGR with every parameter; elsewhere the description's own sequences follow
// each other.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/terminal/ColourMap.h"
#include "platform/terminal/TerminalAbilities.h"

namespace kavelorn::platform::terminal {

struct Pen {
  short foreground = -1;  // -1: the terminal's own
  short background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  friend bool operator==(const Pen&, const Pen&) = default;
};

// The pen that writes a cell of the attribute.
Pen PenOf(ColourMode mode, std::uint8_t attribute);

class PenChanges {
 public:
  // Where the terminal takes direct colour, the colours of the mode's PC colours are the VGA's
  // own.
  PenChanges(const TerminalAbilities& abilities, ColourMode mode);

  // What turns the pen from (unknown when empty) into to.
  std::string Change(const std::optional<Pen>& from, const Pen& to);

 private:
  // A colour's SGR parameters, as the description gives them.
  const std::string& Parameters(const std::string& sequence, std::array<std::string, 256>& made,
                                short colour);
  std::string Separate(const std::optional<Pen>& from, const Pen& to);

  TerminalAbilities abilities_;
  bool select_graphic_rendition_;
  std::array<std::string, 256> foregrounds_;
  std::array<std::string, 256> backgrounds_;
};

}  // namespace kavelorn::platform::terminal
