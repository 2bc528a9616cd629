/*
 * Builds the text that turns the terminal's pen into another. PenOf makes a pen of a cell's
 * attribute; the constructor settles once whether the description's sequences are plain SGR, and
 * Change then either joins the parameters into one sequence or leaves the work to Separate. Colour
 * parameters are kept in two arrays by colour number, filled beforehand for direct colour and
 * otherwise on first use.
 */
#include "platform/terminal/PenChanges.h"

#include <string_view>

#include "platform/vga/VgaText.h"

namespace kavelorn::platform::terminal {
namespace {

constexpr std::string_view kIntroducer = "\x1b[";

// The parameters of a plain SGR sequence (ESC [ digits and semicolons m), or none.
std::optional<std::string> SgrParameters(std::string_view sequence) {
  if (!sequence.starts_with(kIntroducer) || !sequence.ends_with('m')) return std::nullopt;
  // Takes off the two characters of the introducer and the final m: of the 5 characters of ESC
  // [31m, 5 - 3 = 2 remain, "31". A bare ESC [m leaves nothing and is refused below.
  const std::string_view inner = sequence.substr(2, sequence.size() - 3);
  if (inner.empty() || inner.find_first_not_of("0123456789;") != std::string_view::npos)
    return std::nullopt;
  return std::string(inner);
}

// An ability the terminal lacks does not speak against SGR, because Change leaves out attributes
// whose sequence is empty.
bool IsSgr(const std::string& sequence, std::string_view parameter) {
  return sequence.empty() || SgrParameters(sequence) == parameter;
}

void Add(std::string& parameters, std::string_view parameter) {
  if (!parameters.empty()) parameters += ';';
  parameters += parameter;
}

// Turning an attribute off, or going back to a colour of the terminal's own, takes a reset, as
// does a pen not known.
bool NeedsReset(const std::optional<Pen>& from, const Pen& to) {
  // The test for an unknown pen must come first, as the others read through from.
  return !from || (from->bold && !to.bold) || (from->blink && !to.blink) ||
         (from->reverse && !to.reverse) || (from->foreground >= 0 && to.foreground < 0) ||
         (from->background >= 0 && to.background < 0);
}

}  // namespace

Pen PenOf(ColourMode mode, std::uint8_t attribute) {
  const CellStyle style = StyleOf(mode, attribute);
  Pen pen;
  // Pair 0 leaves both colours at -1, the terminal's own.
  if (style.pair > 0) {
    const PairColours colours = ColoursOfPair(mode, style.pair);
    pen.foreground = colours.foreground;
    pen.background = colours.background;
  }
  pen.bold = style.bold;
  pen.blink = style.blink;
  pen.reverse = style.reverse;
  return pen;
}

PenChanges::PenChanges(const TerminalAbilities& abilities, ColourMode mode)
    : abilities_(abilities),
      select_graphic_rendition_(IsSgr(abilities.bold, "1") && IsSgr(abilities.blink, "5") &&
                                IsSgr(abilities.reverse, "7") &&
                                (abilities.foreground.empty() ||
                                 SgrParameters(Expand(abilities.foreground, 1)).has_value()) &&
                                (abilities.background.empty() ||
                                 SgrParameters(Expand(abilities.background, 1)).has_value())) {
  const bool indexed = mode == ColourMode::k256 || mode == ColourMode::k16;
  // Without direct colour, or in other modes, the arrays stay empty and Parameters fills them from
  // the description.
  if (!abilities.direct_colour || !select_graphic_rendition_ || !indexed) return;
  for (int pc = 0; pc < 16; ++pc) {
    // The entry is found by the colour number that the mode gives the PC colour, since that number
    // is what a Pen holds.
    const short colour = mode == ColourMode::k256 ? kNearest256[pc] : AnsiColour(pc);
    const vga::Pixel rgb = vga::kPalette[pc];
    // Red is in the high byte: 0xAA5500 gives "170;85;0".
    const std::string levels = std::to_string(rgb >> 16 & 0xFF) + ';' +
                               std::to_string(rgb >> 8 & 0xFF) + ';' + std::to_string(rgb & 0xFF);
    foregrounds_[static_cast<std::uint8_t>(colour)] = "38;2;" + levels;
    backgrounds_[static_cast<std::uint8_t>(colour)] = "48;2;" + levels;
  }
}

const std::string& PenChanges::Parameters(const std::string& sequence,
                                          std::array<std::string, 256>& made, short colour) {
  std::string& parameters = made[static_cast<std::uint8_t>(colour)];
  // An empty entry means not made yet, so the direct colours set by the constructor are returned
  // as they are and the description is not asked. The colour must be 0 to 255; callers rule out -1
  // first.
  if (parameters.empty()) parameters = SgrParameters(Expand(sequence, colour)).value_or("");
  return parameters;
}

std::string PenChanges::Change(const std::optional<Pen>& from, const Pen& to) {
  if (from == to) return "";
  if (!select_graphic_rendition_) return Separate(from, to);
  // A reset also loses what should stay, so the comparison then starts from a blank pen and sends
  // it again. From bold with foreground 1 to foreground 1 alone, a description giving "31" for
  // that colour makes ESC [0;31m.
  const bool reset = NeedsReset(from, to);
  const Pen base = reset ? Pen{} : *from;
  std::string parameters;
  // Only a known pen is reset by parameter; for an unknown one the description's reset is put in
  // front further down.
  if (reset && from) parameters = "0";
  if (to.bold && !base.bold && !abilities_.bold.empty()) Add(parameters, "1");
  if (to.blink && !base.blink && !abilities_.blink.empty()) Add(parameters, "5");
  if (to.reverse && !base.reverse && !abilities_.reverse.empty()) Add(parameters, "7");
  if (to.foreground >= 0 && to.foreground != base.foreground)
    Add(parameters, Parameters(abilities_.foreground, foregrounds_, to.foreground));
  if (to.background >= 0 && to.background != base.background)
    Add(parameters, Parameters(abilities_.background, backgrounds_, to.background));
  // From an unknown pen the description's own reset comes first: it may also reset more than
  // the attributes (the character set).
  std::string change = from ? "" : abilities_.normal;
  // With no parameters nothing is added, since ESC [m by itself would be a reset.
  if (!parameters.empty()) change += std::string(kIntroducer) + parameters + "m";
  return change;
}

std::string PenChanges::Separate(const std::optional<Pen>& from, const Pen& to) {
  const bool reset = NeedsReset(from, to);
  const Pen base = reset ? Pen{} : *from;
  // NeedsReset is true for an unknown pen, so from is read only when it holds one. Here the
  // description's own reset serves both cases, and abilities that are empty simply add nothing.
  std::string change = reset ? abilities_.normal : "";
  if (to.bold && !base.bold) change += abilities_.bold;
  if (to.blink && !base.blink) change += abilities_.blink;
  if (to.reverse && !base.reverse) change += abilities_.reverse;
  if (to.foreground >= 0 && to.foreground != base.foreground)
    change += Expand(abilities_.foreground, to.foreground);
  if (to.background >= 0 && to.background != base.background)
    change += Expand(abilities_.background, to.background);
  return change;
}

}  // namespace kavelorn::platform::terminal
