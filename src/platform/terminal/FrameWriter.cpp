#include "platform/terminal/FrameWriter.h"

#include <algorithm>
#include <unordered_map>

#include "platform/Cp437.h"
#include "platform/terminal/LineScroll.h"
#include "platform/terminal/LineShifts.h"

namespace kavelorn::platform::terminal {
namespace {

// What a scroll and a character shift cost, counted in cells written instead: a scroll moves the
// cursor and may set and reset a band, a shift moves it and inserts or deletes.
constexpr int kScrollCostInCells = 16;
constexpr int kShiftCostInCells = 6;
// Erasing a run of blanks pays from this many; a run to the line's end pays sooner.
constexpr int kLeastErased = 10;
constexpr int kLeastErasedToLineEnd = 4;
// A frame's bytes go to the terminal at the end of the line that makes them this many.
constexpr std::size_t kStretchToSend = 512;

}  // namespace

FrameWriter::FrameWriter(TerminalAbilities abilities, ColourMode mode,
                         std::function<void(std::string_view)> send)
    : abilities_(std::move(abilities)),
      mode_(mode),
      send_(std::move(send)),
      pens_(abilities_, mode) {
  for (int attribute = 0; attribute < 256; ++attribute) {
    pen_of_attribute_[attribute] = PenOf(mode, static_cast<std::uint8_t>(attribute));
    hides_glyph_[attribute] = StyleOf(mode, static_cast<std::uint8_t>(attribute)).hide_glyph;
    AppendUtf8(glyph_text_[attribute], kCp437Glyphs[attribute]);
  }
}

Look FrameWriter::LookOf(std::uint16_t cell) const {
  const auto glyph = static_cast<std::uint8_t>(cell);
  const auto attribute = static_cast<std::uint8_t>(cell >> 8);
  // Without colours a blank's attributes show (reverse), so it keeps them all.
  if (mode_ != ColourMode::kMonochrome && (IsBlankGlyph(glyph) || hides_glyph_[attribute]))
    return kBlankLook | (attribute >> 4 & 7);
  return cell;
}

Pen FrameWriter::PenFor(Look look, const std::optional<Pen>& from) const {
  if (!IsBlankLook(look)) return pen_of_attribute_[look >> 8 & 0xFF];
  // A blank shows only its background: the pen keeps all else.
  Pen pen = from.value_or(Pen{});
  pen.background = pen_of_attribute_[(look & 7) << 4].background;
  return pen;
}

const std::string& FrameWriter::TextOf(Look look) const {
  static const std::string kBlank = " ";
  if (IsBlankLook(look) || hides_glyph_[look >> 8 & 0xFF]) return kBlank;
  return glyph_text_[look & 0xFF];
}

void FrameWriter::Cleared(int width, int height) {
  width_ = width;
  height_ = height;
  shown_.assign(static_cast<std::size_t>(width) * height, kUnknownLook);
  pen_ = Pen{};
  cursor_.reset();
  wrap_lands_.reset();
  cleared_ = true;
}

void FrameWriter::Write(std::span<const std::uint16_t> cells, std::optional<Place> cursor) {
  wanted_.resize(cells.size());
  std::transform(cells.begin(), cells.end(), wanted_.begin(),
                 [this](std::uint16_t cell) { return LookOf(cell); });
  if (cleared_) ClearInBackground();
  cleared_ = false;
  Scroll();
  for (int row = 0; row < height_; ++row) {
    Shift(row);
    WriteRow(row);
    if (out_.size() >= kStretchToSend) Flush();
  }
  if (cursor) MoveTo(*cursor);
  Flush();
}

void FrameWriter::Release(Place place) {
  if (pen_ != Pen{}) out_ += abilities_.normal;
  pen_ = Pen{};
  MoveTo(place);
  Flush();
}

void FrameWriter::Flush() {
  if (out_.empty()) return;
  send_(out_);
  out_.clear();
}

void FrameWriter::ClearInBackground() {
  // Where erasing takes the pen's background, the screen is cleared once more in the
  // commonest blank's, and those blanks are then written already.
  if (!abilities_.erases_in_background || abilities_.clear_all.empty()) return;
  std::unordered_map<Look, int> blanks;
  Look commonest = kUnknownLook;
  for (const Look look : wanted_) {
    if (IsBlankLook(look) && ++blanks[look] > blanks[commonest]) commonest = look;
  }
  if (blanks[commonest] < width_) return;
  ChangePen(PenFor(commonest, pen_));
  out_ += abilities_.clear_all;
  std::fill(shown_.begin(), shown_.end(), commonest);
  cursor_ = Place{0, 0};
  wrap_lands_.reset();
}

void FrameWriter::Scroll() {
  const bool bands = !abilities_.band.empty();
  const auto scroll = ChooseScroll(shown_, wanted_, width_, bands, kScrollCostInCells);
  if (!scroll) return;
  const bool band = scroll->top != 0 || scroll->bottom != height_ - 1;
  const std::string& step = scroll->up ? abilities_.scroll_up : abilities_.scroll_down;
  if (step.empty()) return;
  if (band) {
    out_ += Expand(abilities_.band, scroll->top, scroll->bottom);
    cursor_.reset();  // setting a band homes the cursor
    wrap_lands_.reset();
  }
  MoveTo({scroll->up ? scroll->bottom : scroll->top, 0});
  out_ += step;
  if (band) {
    out_ += Expand(abilities_.band, 0, height_ - 1);
    cursor_.reset();
  }
  ApplyScroll(shown_, width_, *scroll, ErasedLook());
}

void FrameWriter::Shift(int row) {
  if (abilities_.insert_cells.empty() || abilities_.delete_cells.empty()) return;
  const std::span<Look> shown(shown_.data() + row * width_, width_);
  const std::span<const Look> wanted(wanted_.data() + row * width_, width_);
  if (std::equal(shown.begin(), shown.end(), wanted.begin())) return;
  for (const CharacterShift shift : ChooseShifts(shown, wanted, kShiftCostInCells)) {
    MoveTo({row, shift.column});
    out_ += Expand(
        shift.kind == CharacterShift::kInsert ? abilities_.insert_cells : abilities_.delete_cells,
        1);
    ApplyShift(shown, shift, ErasedLook());
  }
}

int FrameWriter::NextDiffering(int row, int column) const {
  while (column < width_ && Shown(row, column) == Wanted(row, column)) ++column;
  return column;
}

void FrameWriter::WriteRow(int row) {
  for (int column = NextDiffering(row, 0); column < width_; column = NextDiffering(row, column))
    column = WriteStretch(row, column);
}

int FrameWriter::WriteStretch(int row, int column) {
  while (column < width_) {
    if (Shown(row, column) != Wanted(row, column)) {
      if (const int erased = Erase(row, column)) return column + erased;
      if (const int repeated = Repeat(row, column)) {
        column += repeated;
        continue;
      }
      Put(row, column++);
      continue;
    }
    // Cells already right are written over where that costs less than moving past them.
    const int next = NextDiffering(row, column);
    if (next == width_) return next;
    if (WritingCost(row, column, next) > CursorMove(abilities_, cursor_, {row, next}).size())
      return next;
    while (column < next) Put(row, column++);
  }
  return column;
}

std::size_t FrameWriter::WritingCost(int row, int from, int to) {
  std::size_t cost = 0;
  std::optional<Pen> pen = pen_;
  for (int column = from; column < to; ++column) {
    const Look look = Wanted(row, column);
    const Pen wanted = PenFor(look, pen);
    cost += pens_.Change(pen, wanted).size() + TextOf(look).size();
    pen = wanted;
  }
  return cost;
}

int FrameWriter::Erase(int row, int column) {
  const Look look = Wanted(row, column);
  if (!IsBlankLook(look) || !abilities_.erases_in_background) return 0;
  int run = 1;
  while (column + run < width_ && Wanted(row, column + run) == look) ++run;
  const bool to_line_end = column + run == width_ && !abilities_.erase_to_line_end.empty();
  std::string erase;
  if (to_line_end && run >= kLeastErasedToLineEnd) {
    erase = abilities_.erase_to_line_end;
  } else if (run >= kLeastErased && !abilities_.erase.empty() && !Repeats(look)) {
    erase = Expand(abilities_.erase, run);
  } else {
    return 0;
  }
  MoveTo({row, column});
  ChangePen(PenFor(look, pen_));
  out_ += erase;
  std::fill_n(shown_.begin() + row * width_ + column, run, look);
  return run;
}

void FrameWriter::Put(int row, int column) {
  const bool last_cell = row == height_ - 1 && column == width_ - 1;
  // Where writing the last cell would scroll the screen, automatic margins are off for it;
  // a terminal without a way to turn them off keeps its last cell.
  const bool guarded = last_cell && LastCellScrolls();
  if (guarded && abilities_.wrap_off.empty()) return;
  const Look look = Wanted(row, column);
  MoveToWrite({row, column});
  ChangePen(PenFor(look, pen_));
  if (guarded) out_ += abilities_.wrap_off;
  out_ += TextOf(look);
  if (guarded) out_ += abilities_.wrap_on;
  Shown(row, column) = look;
  Advance(row, column);
}

int FrameWriter::Repeat(int row, int column) {
  const Look look = Wanted(row, column);
  if (!Repeats(look)) return 0;
  // The last cell of a screen whose last cell scrolls is left to Put.
  const int end = row == height_ - 1 && LastCellScrolls() ? width_ - 1 : width_;
  int run = 1;
  while (column + run < end && Wanted(row, column + run) == look) ++run;
  // libvterm (vim's and neovim's terminals) leaves the cursor a column too far after a repeat
  // that ends next to the last column.
  if (column + run == width_ - 1) --run;
  const std::string repeat = Expand(abilities_.repeat, TextOf(look).front(), run);
  if (repeat.size() >= static_cast<std::size_t>(run)) return 0;
  MoveToWrite({row, column});
  ChangePen(PenFor(look, pen_));
  out_ += repeat;
  std::fill_n(shown_.begin() + row * width_ + column, run, look);
  Advance(row, column + run - 1);
  return run;
}

Look FrameWriter::ErasedLook() const {
  // Without colours no cell's look is an erased one.
  if (mode_ == ColourMode::kMonochrome || !abilities_.erases_in_background || !pen_)
    return kUnknownLook;
  for (int background = 0; background < 8; ++background) {
    if (pen_of_attribute_[background << 4].background == pen_->background)
      return kBlankLook | background;
  }
  return kUnknownLook;
}

bool FrameWriter::Repeats(Look look) const {
  return !abilities_.repeat.empty() && TextOf(look).size() == 1;
}

void FrameWriter::Advance(int row, int column) {
  cursor_ = Place{row, column + 1};
  wrap_lands_.reset();
  if (column + 1 < width_) return;
  // After the last column the cursor waits to wrap: the next character lands on the next line
  // where the terminal wraps late, and anywhere else a move goes by address.
  cursor_.reset();
  if (abilities_.wraps && abilities_.wraps_late && row + 1 < height_)
    wrap_lands_ = Place{row + 1, 0};
}

void FrameWriter::MoveTo(Place place) {
  out_ += CursorMove(abilities_, cursor_, place);
  cursor_ = place;
  wrap_lands_.reset();
}

void FrameWriter::MoveToWrite(Place place) {
  if (!cursor_ && wrap_lands_ == place) return;
  MoveTo(place);
}

void FrameWriter::ChangePen(const Pen& pen) {
  out_ += pens_.Change(pen_, pen);
  pen_ = pen;
}

}  // namespace kavelorn::platform::terminal
