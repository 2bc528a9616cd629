// The field editor: the one way the player types text. A field is one line of cells on the
// display, edited in place with the cursor keys, insert or overwrite typing, delete, clear and
// restore, until a key ends editing. The editor keeps the last field between calls, so that a
// caller can resume editing it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "console/TextScreen.h"
#include "platform/Machine.h"

namespace kavelorn::console {

// The field last started, kept between calls.
struct FieldEditorState {
  int origin = 0;  // cell index of the field's first cell
  int width = 0;   // 0 until a field of some width has been started
  int row = 0;     // from 0
  int first_column = 0;
  int last_column = 0;
  bool insert_mode = false;
  std::uint8_t edit_attribute = 0;
  bool upper_case = false;
  int cursor_column = 0;  // where the cursor stood, in the field's row, when editing last ended
  platform::CursorShape saved_shape;  // the cursor found at the fresh start
  bool saved_visible = true;
};

// Start modes, passed in exitCode.
inline constexpr int kResumeAtCursor = 1;
inline constexpr int kResumeAtColumn = 2;

class FieldEditor {
 public:
  FieldEditor(TextScreen& text_screen, platform::Keyboard& keyboard)
      : text_screen_(text_screen), keyboard_(keyboard) {}

  // Edits the field of text's width at row and column (from 1) until a key ends it. On return
  // text holds the field's characters, length the position of its last non-blank one (0 when
  // blank) and exit_code the ending key: its character, minus its scan code when it has none.
  // On entry exit_code is the start mode: kResumeAtCursor or kResumeAtColumn resume the last
  // field, anything else starts afresh. numeric_only accepts only digits, + - . E e;
  // upper_case turns a-z into A-Z.
  void EditField(std::string& text, int& length, int& exit_code, int numeric_only, int upper_case,
                 int normal_colour, int edit_colour, int row, int column);

  const FieldEditorState& State() const { return state_; }

 private:
  // Keys without a character that edit or move the cursor; each gives the exit code when it
  // ends editing.
  struct ScanKey;
  static const ScanKey kScanKeys[];

  bool StartFresh(const std::string& text, int upper_case, int edit_colour, int row, int column);
  void Resume(int start_mode, int edit_colour, int column);
  // The editing loop, until a key ends it; that key's exit code.
  int Edit(const std::string& passed, bool numeric_only);
  std::optional<int> Type(std::uint8_t character, bool numeric_only);
  std::optional<int> Backspace();
  std::optional<int> Left(const std::string& passed);
  std::optional<int> Right(const std::string& passed);
  std::optional<int> Home(const std::string& passed);
  std::optional<int> End(const std::string& passed);
  std::optional<int> Delete(const std::string& passed);
  std::optional<int> Insert(const std::string& passed);
  std::optional<int> Clear(const std::string& passed);
  std::optional<int> Restore(const std::string& passed);
  void Finish(std::string& text, int& length, int& exit_code, int code, int normal_colour);

  // The cell of field column i (from 0), or null outside the display, which is never touched.
  std::uint16_t* FieldCell(int i);
  std::uint8_t CharacterAt(int i);
  // Character and attribute of one field cell into another.
  void MoveCell(int from, int to);

  TextScreen& text_screen_;
  platform::Keyboard& keyboard_;
  FieldEditorState state_;
  int cursor_ = 0;  // the cursor's column on the display, from 0
};

}  // namespace kavelorn::console
