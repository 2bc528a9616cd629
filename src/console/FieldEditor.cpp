/*
 * Edits a field directly in the display's cells, which hold the text while editing lasts; the
 * caller's string is read at a fresh start or a restore and written at the end. EditField starts
 * afresh, saving the cursor and filling the cells, or resumes from the kept state. Edit then
 * passes keys to the actions until one returns an exit code, an empty result meaning that editing
 * goes on. Finish copies the cells back, recolours them and restores the cursor's look. Cells
 * outside the display read as blanks and ignore writes.
 */
#include "console/FieldEditor.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "platform/PcKeys.h"

namespace kavelorn::console {
namespace {

namespace keys = platform::keys;

using platform::CursorShape;
using platform::Screen;

constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kBlank = ' ';
constexpr std::string_view kNumericCharacters = "0123456789+-.Ee";
// The insert mode a cursor this many scan lines tall or taller stands for.
constexpr int kInsertCursorLines = 4;

// Cursor shapes of the two modes on the colour display, whose cells are 8 scan lines tall.
constexpr CursorShape kInsertShape{3, 7};
constexpr CursorShape kOverwriteShape{6, 7};

std::uint8_t UpperCase(std::uint8_t character) {
  return character >= 'a' && character <= 'z' ? static_cast<std::uint8_t>(character - 32)
                                              : character;
}

// A cell has its attribute in the high byte and its character in the low one: 'A' with attribute
// 116 is 0x7441.
std::uint16_t WithCharacter(std::uint16_t cell, std::uint8_t character) {
  return static_cast<std::uint16_t>((cell & 0xFF00) | character);
}
std::uint16_t WithAttribute(std::uint16_t cell, std::uint8_t attribute) {
  return static_cast<std::uint16_t>((cell & 0x00FF) | attribute << 8);
}

}  // namespace

// Keys without a character that edit or move; every other one ends editing.
struct FieldEditor::ScanKey {
  std::uint8_t scan;
  std::optional<int> (FieldEditor::*action)(const std::string& passed);
};

// The actions share one signature so that Edit can call whichever it finds; only Restore uses the
// text passed.
const FieldEditor::ScanKey FieldEditor::kScanKeys[] = {
    {keys::kLeft.scan, &FieldEditor::Left},     {keys::kRight.scan, &FieldEditor::Right},
    {keys::kHome.scan, &FieldEditor::Home},     {keys::kEnd.scan, &FieldEditor::End},
    {keys::kDelete.scan, &FieldEditor::Delete}, {keys::kInsert.scan, &FieldEditor::Insert},
    {keys::kAltC.scan, &FieldEditor::Clear},    {keys::kAltR.scan, &FieldEditor::Restore},
};

void FieldEditor::EditField(std::string& text, int& length, int& exit_code, int numeric_only,
                            int upper_case, int normal_colour, int edit_colour, int row,
                            int column) {
  const int start_mode = exit_code & 0xFF;
  // Resuming needs a field started earlier; while the width is still 0, modes 1 and 2 start afresh
  // too.
  if ((start_mode == kResumeAtCursor || start_mode == kResumeAtColumn) && state_.width != 0) {
    Resume(start_mode, edit_colour, column);
  } else if (!StartFresh(text, upper_case, edit_colour, row, column)) {
    // An empty text gives no field to edit: no key is read, and length and exit_code stay as
    // passed.
    return;
  }
  const int code = Edit(text, numeric_only == 1);
  Finish(text, length, exit_code, code, normal_colour);
}

bool FieldEditor::StartFresh(const std::string& text, int upper_case, int edit_colour, int row,
                             int column) {
  text_screen_.InitVideo();
  const platform::Cursor& cursor = text_screen_.screen().cursor;
  state_.saved_shape = cursor.shape;
  state_.saved_visible = cursor.visible;
  state_.insert_mode = cursor.shape.end - cursor.shape.start >= kInsertCursorLines;
  state_.row = row - 1;
  state_.first_column = state_.last_column = column - 1;
  state_.origin = state_.row * Screen::kColumns + state_.first_column;
  state_.upper_case = upper_case == 1;
  state_.edit_attribute = static_cast<std::uint8_t>(edit_colour);
  if (text.empty()) return false;
  state_.width = static_cast<int>(text.size());
  state_.last_column = state_.first_column + state_.width - 1;
  for (int i = 0; i < state_.width; ++i) {
    if (std::uint16_t* cell = FieldCell(i)) {
      const auto character = static_cast<std::uint8_t>(text[i]);
      *cell = static_cast<std::uint16_t>((state_.upper_case ? UpperCase(character) : character) |
                                         state_.edit_attribute << 8);
    }
  }
  cursor_ = state_.first_column;
  return true;
}

// Takes the characters as they stand on the display and repaints only their attribute, so the text
// passed is not loaded. The insert mode and the saved cursor look also carry over from the last
// field.
void FieldEditor::Resume(int start_mode, int edit_colour, int column) {
  for (int i = 0; i < state_.width; ++i) {
    if (std::uint16_t* cell = FieldCell(i)) {
      *cell = WithAttribute(*cell, static_cast<std::uint8_t>(edit_colour));
    }
  }
  // A column outside the field goes to the nearer end: in a two-cell field at column 48, column 60
  // puts the cursor on the second cell.
  cursor_ = start_mode == kResumeAtCursor
                ? state_.cursor_column
                : std::clamp(column - 1, state_.first_column, state_.last_column);
}

int FieldEditor::Edit(const std::string& passed, bool numeric_only) {
  platform::Cursor& cursor = text_screen_.screen().cursor;
  for (;;) {
    // Set on every pass, because the actions change only cursor_ and insert_mode and leave the
    // display's cursor alone.
    cursor.shape = state_.insert_mode ? kInsertShape : kOverwriteShape;
    cursor.visible = true;
    cursor.row = state_.row;
    cursor.column = cursor_;
    const platform::Key key = keyboard_.WaitKey();
    std::optional<int> ends;
    // Tested before the other control characters, since code 8 would otherwise end editing as they
    // do.
    if (key.character == kBackspace) {
      ends = Backspace();
    } else if (key.character >= 1 && key.character < kBlank) {
      ends = key.character;
    } else if (key.character >= kBlank) {
      ends = Type(key.character, numeric_only);
    } else {
      const auto* found = std::find_if(std::begin(kScanKeys), std::end(kScanKeys),
                                       [&](const ScanKey& k) { return k.scan == key.scan; });
      // A key with no action ends editing with its negated scan code, so scan code 72 gives -72.
      ends = found == std::end(kScanKeys) ? std::optional<int>(-key.scan)
                                          : (this->*found->action)(passed);
    }
    if (ends) return *ends;
  }
}

std::optional<int> FieldEditor::Type(std::uint8_t character, bool numeric_only) {
  if (numeric_only &&
      kNumericCharacters.find(static_cast<char>(character)) == std::string_view::npos) {
    // A refused character is dropped without moving the cursor or ending the editing.
    return std::nullopt;
  }
  const int at = cursor_ - state_.first_column;
  if (state_.insert_mode) {
    // Runs from the right end so that no cell is overwritten before it is copied; the last
    // character drops out. Typing X on the B of ABCD gives AXBC.
    for (int i = state_.width - 1; i > at; --i) MoveCell(i - 1, i);
  }
  if (state_.upper_case) character = UpperCase(character);
  if (std::uint16_t* cell = FieldCell(at)) *cell = WithCharacter(*cell, character);
  // Filling the last column ends editing without a further key: typing 17 into a two-cell field
  // returns 55, the code of '7'.
  if (cursor_ == state_.last_column) return character;
  ++cursor_;
  return std::nullopt;
}

std::optional<int> FieldEditor::Backspace() {
  if (cursor_ == state_.first_column) return kBackspace;
  --cursor_;
  return Delete({});
}

std::optional<int> FieldEditor::Left(const std::string&) {
  constexpr int kLeftExit = -75;
  if (cursor_ == state_.first_column) return kLeftExit;
  --cursor_;
  return std::nullopt;
}

std::optional<int> FieldEditor::Right(const std::string&) {
  constexpr int kRightExit = -77;
  if (cursor_ == state_.last_column) return kRightExit;
  ++cursor_;
  return std::nullopt;
}

std::optional<int> FieldEditor::Home(const std::string&) {
  cursor_ = state_.first_column;
  return std::nullopt;
}

std::optional<int> FieldEditor::End(const std::string&) {
  int last = state_.width - 1;
  while (last >= 0 && CharacterAt(last) == kBlank) --last;
  // The cursor goes just after the last non-blank character, but stays inside the field: with
  // width 4, "AB" gives offset 2, a full field 3 and a blank one 0.
  cursor_ = state_.first_column + std::min(last + 1, state_.width - 1);
  return std::nullopt;
}

std::optional<int> FieldEditor::Delete(const std::string&) {
  // Runs left to right, each cell taking its right neighbour, and then blanks the last: deleting
  // the B of ABCD leaves ACD and a blank.
  for (int i = cursor_ - state_.first_column; i < state_.width - 1; ++i) MoveCell(i + 1, i);
  if (std::uint16_t* last = FieldCell(state_.width - 1)) *last = WithCharacter(*last, kBlank);
  return std::nullopt;
}

std::optional<int> FieldEditor::Insert(const std::string&) {
  state_.insert_mode = !state_.insert_mode;
  return std::nullopt;
}

std::optional<int> FieldEditor::Clear(const std::string&) {
  for (int i = 0; i < state_.width; ++i) {
    if (std::uint16_t* cell = FieldCell(i)) {
      *cell = static_cast<std::uint16_t>(kBlank | state_.edit_attribute << 8);
    }
  }
  cursor_ = state_.first_column;
  return std::nullopt;
}

// The text passed is still unedited here, because only Finish writes to it. The cursor stays where
// it is.
std::optional<int> FieldEditor::Restore(const std::string& passed) {
  for (int i = 0; i < state_.width; ++i) {
    // A field wider than the text passed gets blanks past its end.
    const auto character =
        i < static_cast<int>(passed.size()) ? static_cast<std::uint8_t>(passed[i]) : kBlank;
    if (std::uint16_t* cell = FieldCell(i)) {
      *cell = static_cast<std::uint16_t>((state_.upper_case ? UpperCase(character) : character) |
                                         state_.edit_attribute << 8);
    }
  }
  return std::nullopt;
}

void FieldEditor::Finish(std::string& text, int& length, int& exit_code, int code,
                         int normal_colour) {
  // Kept for a later call with kResumeAtCursor.
  state_.cursor_column = cursor_;
  exit_code = code;
  length = state_.width;
  while (length > 0 && CharacterAt(length - 1) == kBlank) --length;
  // A resumed field may differ in width from the text passed, so the copy stops at the shorter of
  // the two and the text keeps its size.
  for (int i = 0; i < std::min(state_.width, static_cast<int>(text.size())); ++i) {
    text[i] = static_cast<char>(CharacterAt(i));
  }
  for (int i = 0; i < state_.width; ++i) {
    if (std::uint16_t* cell = FieldCell(i)) {
      *cell = WithAttribute(*cell, static_cast<std::uint8_t>(normal_colour));
    }
  }
  platform::Cursor& cursor = text_screen_.screen().cursor;
  // Shape and visibility go back to those of the fresh start; the position stays in the field.
  cursor.shape = state_.saved_shape;
  cursor.visible = state_.saved_visible;
}

std::uint16_t* FieldEditor::FieldCell(int i) {
  const int index = state_.origin + i;
  if (index < 0 || index >= Screen::kCells) return nullptr;
  return &text_screen_.Cells()[index];
}

std::uint8_t FieldEditor::CharacterAt(int i) {
  const std::uint16_t* cell = FieldCell(i);
  return cell == nullptr ? kBlank : static_cast<std::uint8_t>(*cell & 0xFF);
}

void FieldEditor::MoveCell(int from, int to) {
  std::uint16_t* source = FieldCell(from);
  std::uint16_t* destination = FieldCell(to);
  if (destination != nullptr) *destination = source != nullptr ? *source : kBlank;
}

}  // namespace kavelorn::console
