/*
 * Turns 16-bit cells into ncurses cells and writes runs of them to a window. Put looks up each
 * cell through Of, which fills one table per attribute as attributes turn up; the mode is set at
 * construction, so a stored cell never goes stale.
 */
#include "platform/terminal/StyledCells.h"

#include <algorithm>

#include "platform/Cp437.h"

namespace kavelorn::platform::terminal {
namespace {

cchar_t StyledCell(ColourMode mode, char32_t glyph, std::uint8_t attribute) {
  const CellStyle style = StyleOf(mode, attribute);
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.blink) attributes |= A_BLINK;
  if (style.reverse) attributes |= A_REVERSE;
  // A hidden glyph becomes a space, so the cell still shows the style's colours.
  const wchar_t text[2] = {style.hide_glyph ? L' ' : static_cast<wchar_t>(glyph), L'\0'};
  cchar_t cell{};
  setcchar(&cell, text, attributes, style.pair, nullptr);
  return cell;
}

}  // namespace

const cchar_t& StyledCells::Of(std::uint16_t cell) {
  // Cell 0x1F41 splits into glyph 0x41 and attribute 0x1F.
  const auto glyph = static_cast<std::uint8_t>(cell & 0xFF);
  const auto attribute = static_cast<std::uint8_t>(cell >> 8);
  auto& cells = by_attribute_[attribute];
  if (!cells) cells = std::make_unique<OfAttribute>();
  if (!cells->made[glyph]) {
    cells->by_glyph[glyph] = StyledCell(mode_, kCp437Glyphs[glyph], attribute);
    cells->made[glyph] = true;
  }
  return cells->by_glyph[glyph];
}

void StyledCells::Put(WINDOW* window, int row, int column, std::span<const std::uint16_t> cells) {
  line_.resize(cells.size());
  std::transform(cells.begin(), cells.end(), line_.begin(),
                 [this](std::uint16_t cell) { return Of(cell); });
  // The array has no end mark, so its length is passed.
  mvwadd_wchnstr(window, row, column, line_.data(), static_cast<int>(line_.size()));
}

}  // namespace kavelorn::platform::terminal
