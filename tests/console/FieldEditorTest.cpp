/*
 * Types scripted keys into a field on a virtual screen and checks both what the editor returns and
 * what the screen shows. Edit runs one field on a fresh screen, keyboard and editor, and Check
 * compares such a run with a table row. The keyboard looks at the screen each time it is asked for
 * a key, so step n shows the field after the first n keys. ResumeTest instead keeps one editor
 * over several calls, since resuming needs the field stored by the call before.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "console/FieldEditor.h"
#include "platform/headless/HeadlessMachine.h"
#include "platform/headless/KeyScript.h"

namespace kavelorn::console {
namespace {

using platform::CursorShape;
using platform::Key;
using platform::Screen;

constexpr int kRow = 11;
constexpr int kColumn = 5;
// The two attributes differ only in the background digit, 0 at rest and 1 while editing.
constexpr int kNormal = 0x0E;
constexpr int kEdit = 0x1E;
// The shape shown while editing in insert mode, even when the field was entered with another tall
// cursor such as {0, 7}.
constexpr CursorShape kInsertShape{3, 7};
constexpr CursorShape kOverwriteShape{6, 7};

// What the display showed of the field each time the editor asked for a key.
struct Seen {
  std::string text;
  std::vector<int> attributes;
  int cursor;  // field column, from 0
  CursorShape shape;
  bool visible;
};

// Types the keys of a script and keeps what the field showed at every key.
class WatchingKeyboard : public platform::Keyboard {
 public:
  WatchingKeyboard(Screen& screen, std::string_view script, int width)
      : screen_(screen), width_(width) {
    // Steps that are not keys are dropped, so a <snap> types nothing and adds no entry to seen.
    for (const auto& step : platform::headless::ParseKeyScript(script).steps) {
      if (const Key* key = std::get_if<Key>(&step)) keys_.push_back(*key);
    }
  }
  Key WaitKey() override {
    // Looks before the key is taken, so the first entry is the field as editing opens.
    seen.push_back(Look());
    // A script that runs out ends the editor with an exception instead of leaving it waiting.
    if (keys_.empty()) throw platform::MachineHalt(platform::MachineHalt::kInputEnded);
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
  }
  // Takes a key and records a look just as WaitKey does, so a poll would count as a step too.
  std::optional<Key> PollKey() override { return WaitKey(); }
  Seen Look() const {
    // Screen columns count from 1 and the field starts at kColumn: screen column 5 becomes 0, and
    // 9 becomes 4.
    Seen now{"",
             {},
             screen_.cursor.column - (kColumn - 1),
             screen_.cursor.shape,
             screen_.cursor.visible};
    for (int i = 0; i < width_; ++i) {
      // Cells lie row by row, so row 11, column 5 is found at 10 * kColumns + 4. The low byte is
      // the character and the high byte its attribute.
      const std::uint16_t cell = screen_.cells[(kRow - 1) * Screen::kColumns + kColumn - 1 + i];
      now.text.push_back(static_cast<char>(cell & 0xFF));
      now.attributes.push_back(cell >> 8);
    }
    return now;
  }
  std::vector<Seen> seen;

 private:
  Screen& screen_;
  std::deque<Key> keys_;
  int width_;
};

struct Options {
  // Not an argument of EditField: Edit sets the screen's cursor shape, and the editor takes its
  // typing mode from that.
  bool insert = false;
  int numeric_only = 0;
  int upper_case = 0;
};

struct Edited {
  std::string text;
  // Starts at a value no field can have, so a length that the editor leaves unwritten fails the
  // comparison.
  int length = -1;
  int exit_code = 0;
  int cursor = -1;  // field column where editing ended
  Seen shown;       // the field after editing
  std::vector<Seen> steps;
};

// One fresh field of the text's width at row 11, column 5, typed by the script.
Edited Edit(std::string text, std::string_view script, Options options = {}) {
  platform::headless::VirtualScreen screen;
  screen.cursor.shape = options.insert ? CursorShape{0, 7} : kOverwriteShape;
  // Hidden at first, so the tests can see the editor show the cursor and hide it again.
  screen.cursor.visible = false;
  TextScreen text_screen(screen);
  // The field is as wide as the text passed in, so trailing blanks in a case's start text are part
  // of its width.
  WatchingKeyboard keyboard(screen, script, static_cast<int>(text.size()));
  FieldEditor editor(text_screen, keyboard);
  Edited edited;
  // EditField reads this as well as writing it, since its low byte can ask for a resume; 0 starts
  // a fresh field.
  edited.exit_code = 0;
  editor.EditField(text, edited.length, edited.exit_code, options.numeric_only, options.upper_case,
                   kNormal, kEdit, kRow, kColumn);
  edited.text = text;
  edited.cursor = editor.State().cursor_column - (kColumn - 1);
  edited.shown = keyboard.Look();
  edited.steps = keyboard.seen;
  return edited;
}

struct Case {
  const char* what;
  const char* start;
  const char* keys;
  bool insert;
  const char* text;
  // Counts up to the last non-blank character: "ab d " has length 4 and a blank field 0.
  int length;
  // The character's code, or for a key without one the negative of its scan code: Enter gives 13
  // and F1 gives -59.
  int exit_code;
  int cursor;
};

void Check(const Case& c, const Options& options = {}) {
  Options with = options;
  // The row's own mode replaces the one in options.
  with.insert = c.insert;
  const Edited edited = Edit(c.start, c.keys, with);
  EXPECT_EQ(edited.text, c.text) << c.what;
  EXPECT_EQ(edited.length, c.length) << c.what;
  EXPECT_EQ(edited.exit_code, c.exit_code) << c.what;
  EXPECT_EQ(edited.cursor, c.cursor) << c.what;
  EXPECT_EQ(edited.shown.text, c.text) << c.what << ": the display shows what is returned";
  for (const int attribute : edited.shown.attributes) EXPECT_EQ(attribute, kNormal) << c.what;
}

constexpr bool kIns = true;
constexpr bool kOvr = false;

// Insert typing pushes the rest to the right and loses what leaves the field: x at column 2 of
// abcde gives abxcd, without the e. A character typed in the last column is stored and is also the
// exit code, so those scripts need no Enter.
TEST(FieldEditorTest, TypingInTheFirstAMiddleAndTheLastColumn) {
  const Case cases[] = {
      {"first, overwrite", "abcde", "x<Enter>", kOvr, "xbcde", 5, 13, 1},
      {"first, insert", "abcde", "x<Enter>", kIns, "xabcd", 5, 13, 1},
      {"middle, overwrite", "abcde", "<Right><Right>x<Enter>", kOvr, "abxde", 5, 13, 3},
      {"middle, insert", "abcde", "<Right><Right>x<Enter>", kIns, "abxcd", 5, 13, 3},
      {"last, overwrite: the character ends editing", "abcde", "<End>x", kOvr, "abcdx", 5, 'x', 4},
      {"last, insert: nothing shifts and it ends editing", "abcde", "<End>x", kIns, "abcdx", 5, 'x',
       4},
      {"a field of width 1 ends on its first character", " ", "x", kIns, "x", 1, 'x', 0},
      {"the blank counts only before the last character", "     ", "<Right>a b<Enter>", kOvr,
       " a b ", 4, 13, 4},
  };
  for (const Case& c : cases) Check(c);
}

// Each editing key in the first, a middle and the last column of "abcde", in overwrite and
// in insert mode alike; Enter ends the field when the key did not.
TEST(FieldEditorTest, EachKeyInTheFirstAMiddleAndTheLastColumn) {
  struct Outcome {
    const char* text;
    int length;
    int exit_code;
    int cursor;
  };
  struct KeyRow {
    const char* key;
    Outcome first, middle, last;
  };
  // Left and Backspace in the first column and Right in the last have nowhere to go and end
  // editing with their own codes, -75, 8 and -77. Elsewhere they work within the field, and the
  // Enter that follows gives 13.
  const KeyRow rows[] = {
      {"<Left>", {"abcde", 5, -75, 0}, {"abcde", 5, 13, 1}, {"abcde", 5, 13, 3}},
      {"<Right>", {"abcde", 5, 13, 1}, {"abcde", 5, 13, 3}, {"abcde", 5, -77, 4}},
      {"<Home>", {"abcde", 5, 13, 0}, {"abcde", 5, 13, 0}, {"abcde", 5, 13, 0}},
      {"<End>", {"abcde", 5, 13, 4}, {"abcde", 5, 13, 4}, {"abcde", 5, 13, 4}},
      {"<Del>", {"bcde ", 4, 13, 0}, {"abde ", 4, 13, 2}, {"abcd ", 4, 13, 4}},
      {"<BS>", {"abcde", 5, 8, 0}, {"acde ", 4, 13, 1}, {"abce ", 4, 13, 3}},
      {"<Ins>", {"abcde", 5, 13, 0}, {"abcde", 5, 13, 2}, {"abcde", 5, 13, 4}},
      {"<A-c>", {"     ", 0, 13, 0}, {"     ", 0, 13, 0}, {"     ", 0, 13, 0}},
      {"<A-r>", {"abcde", 5, 13, 0}, {"abcde", 5, 13, 2}, {"abcde", 5, 13, 4}},
      {"<Tab>", {"abcde", 5, 9, 0}, {"abcde", 5, 9, 2}, {"abcde", 5, 9, 4}},
      {"<F1>", {"abcde", 5, -59, 0}, {"abcde", 5, -59, 2}, {"abcde", 5, -59, 4}},
  };
  const struct {
    const char* name;
    const char* keys;
  } columns[] = {{"first", ""}, {"middle", "<Right><Right>"}, {"last", "<End>"}};
  for (const KeyRow& row : rows) {
    // In the same order as columns, since one index is used for both.
    const Outcome* outcomes[] = {&row.first, &row.middle, &row.last};
    for (int column = 0; column < 3; ++column) {
      // Both modes share one expected outcome, so none of these keys may act differently in insert
      // mode.
      for (const bool insert : {kOvr, kIns}) {
        // Case holds bare pointers into this string and the next, so both must live until Check
        // returns.
        const std::string what = std::string(row.key) + " in the " + columns[column].name +
                                 " column" + (insert ? ", insert" : ", overwrite");
        // When the key itself ends editing, the added Enter is simply left unread.
        const std::string keys = std::string(columns[column].keys) + row.key + "<Enter>";
        const Outcome& o = *outcomes[column];
        Check(
            {what.c_str(), "abcde", keys.c_str(), insert, o.text, o.length, o.exit_code, o.cursor});
      }
    }
  }
}

TEST(FieldEditorTest, DeleteAndEndAtTheirEdgeCases) {
  // End goes to the column after the last non-blank but stays inside the field: "ab d " gives 4,
  // and so does a full abcde.
  const Case cases[] = {
      {"End after the last non-blank", "ab d ", "<End><Enter>", kOvr, "ab d ", 4, 13, 4},
      {"End after a short text", "ab   ", "<End><Enter>", kOvr, "ab   ", 2, 13, 2},
      {"End in a blank field", "     ", "<Right><End><Enter>", kOvr, "     ", 0, 13, 0},
      {"Home and End never end editing", "abcde", "<Home><Home><End><End><Tab>", kOvr, "abcde", 5,
       9, 4},
  };
  for (const Case& c : cases) Check(c);
  const Edited moved = Edit("abc", "<Del><Enter>");
  // One look before Del and one before Enter; the second shows the deletion already on the screen.
  ASSERT_EQ(moved.steps.size(), 2u);
  EXPECT_EQ(moved.steps[1].text, "bc ") << "shown at once";
  EXPECT_EQ(moved.steps[1].attributes, (std::vector<int>{kEdit, kEdit, kEdit}));
}

TEST(FieldEditorTest, InsertClearAndRestore) {
  // In the last case x and y turn abcde into xyabc and Del takes the a, all of which Alt+R undoes
  // while the cursor stays at 2.
  const Case cases[] = {
      {"Insert toggles to insert typing", "abcde", "<Ins>x<Enter>", kOvr, "xabcd", 5, 13, 1},
      {"and back to overwrite", "abcde", "<Ins>x<Enter>", kIns, "xbcde", 5, 13, 1},
      {"Alt+C blanks the field, cursor first", "abcde", "<Right><Right><A-c><Enter>", kOvr, "     ",
       0, 13, 0},
      {"Alt+C then typing", "abcde", "<End><A-c>x<Enter>", kOvr, "x    ", 1, 13, 1},
      {"Alt+R brings back the text passed in, cursor stays", "abcde", "xy<Del><A-r><Enter>", kIns,
       "abcde", 5, 13, 2},
  };
  for (const Case& c : cases) Check(c);

  // The looks come before Alt+C, Alt+R and Enter, so entry 2 is the restored field while it is
  // still being edited.
  const Edited restored = Edit("ab", "<A-c><A-r><snap><Enter>");
  EXPECT_EQ(restored.steps[2].attributes, (std::vector<int>{kEdit, kEdit}))
      << "restored in the edit colour";
}

TEST(FieldEditorTest, KeysThatEndEditingGiveTheirCodes) {
  struct KeyCase {
    const char* key;
    int exit_code;
  };
  const KeyCase cases[] = {
      {"<Enter>", 13},  {"<Tab>", 9},    {"<Esc>", 27},   {"<C-a>", 1},  {"<Up>", -72},
      {"<Down>", -80},  {"<PgUp>", -73}, {"<PgDn>", -81}, {"<F1>", -59}, {"<F10>", -68},
      {"<S-Tab>", -15}, {"<Break>", 0},  {"<A-x>", -45},
  };
  for (const KeyCase& c : cases) {
    // No Enter is added: a key that did not end editing would run the script out, and the halt
    // would fail the test.
    const Edited edited = Edit("abc", c.key);
    EXPECT_EQ(edited.exit_code, c.exit_code) << c.key;
    EXPECT_EQ(edited.text, "abc") << c.key;
  }
}

TEST(FieldEditorTest, NumericOnlyAndUpperCase) {
  const Options numeric{false, 1, 0};
  // End puts the cursor at column 2. The a, the blank and the x are ignored without moving it, so
  // 3, - and E fill columns 2 to 4; E ends editing there, and the rest of the script is not read.
  Check({"only digits, signs, point and exponent", "12   ", "<End>a 3x-E.e<Enter>", kOvr, "123-E",
         5, 'E', 4},
        numeric);
  // Del at column 1 leaves 1345 and Backspace takes the 1. The blanks that move in at the end are
  // not subject to the filter that stops a typed blank.
  Check({"Delete and Backspace still put blanks", "12345", "<Right><Del><BS><Enter>", kOvr, "345  ",
         3, 13, 0},
        numeric);
  const Options upper{false, 0, 1};
  // å is byte 0x86 in code page 437 and comes back unchanged, not as 0x8F, its capital.
  Check({"a to z become A to Z, å stays", "   ", "aå<Enter>", kOvr, "A\x86 ", 2, 13, 2}, upper);
  Check({"the text passed in is shown upper-cased", "ab", "<Enter>", kOvr, "AB", 2, 13, 0}, upper);
}

TEST(FieldEditorTest, ColoursAndCursorWhileEditingAndAfter) {
  const Edited overwrite = Edit("abc", "<Ins><Enter>");
  ASSERT_EQ(overwrite.steps.size(), 2u);
  const Seen& first = overwrite.steps[0];
  EXPECT_EQ(first.attributes, (std::vector<int>{kEdit, kEdit, kEdit}));
  EXPECT_EQ(first.cursor, 0);
  EXPECT_TRUE(first.visible);
  EXPECT_EQ(first.shape, kOverwriteShape) << "an underline cursor for overwrite";
  EXPECT_EQ(overwrite.steps[1].shape, kInsertShape) << "a block cursor after Insert";
  EXPECT_EQ(overwrite.shown.shape, kOverwriteShape) << "the shape found at the start, back";
  EXPECT_FALSE(overwrite.shown.visible) << "and the cursor hidden again, as it was";

  const Edited insert = Edit("abc", "<Enter>", {true});
  EXPECT_EQ(insert.steps[0].shape, kInsertShape) << "a tall cursor found means insert mode";
  // The shape that was found, not the one used for insert typing while editing.
  EXPECT_EQ(insert.shown.shape, (CursorShape{0, 7}));
}

TEST(FieldEditorTest, AnEmptyTextReturnsAtOnceReadingNoKey) {
  platform::headless::VirtualScreen screen;
  TextScreen text_screen(screen);
  // With no keys in the script any read would throw, so returning at all shows that none was made.
  WatchingKeyboard keyboard(screen, "", 0);
  FieldEditor editor(text_screen, keyboard);
  std::string text;
  // 77 is a marker that must survive the call, because an empty text leaves length unwritten.
  int length = 77, exit_code = 0;
  editor.EditField(text, length, exit_code, 0, 0, kNormal, kEdit, kRow, kColumn);
  EXPECT_TRUE(keyboard.seen.empty());
  EXPECT_EQ(length, 77);
  EXPECT_EQ(exit_code, 0);
}

// Resuming the last field: where its cursor was, or at a column, in this call's edit colour.
class ResumeTest : public ::testing::Test {
 protected:
  // One script feeds every call of the fixture and its test, so the calls must keep this order.
  // The constructor's call uses up ab<Tab> and leaves the stored field with its cursor at column
  // 2.
  ResumeTest() : keyboard(screen, "ab<Tab><Right>x<Enter><C-b><Home>y<Enter>z<Enter>", 7) {
    std::string text = "       ";
    editor.EditField(text, length, exit_code, 0, 0, kNormal, kEdit, kRow, kColumn);
  }
  // The members are declared in the order they need each other: the editor is built last, from the
  // text screen and the keyboard.
  platform::headless::VirtualScreen screen;
  TextScreen text_screen{screen};
  WatchingKeyboard keyboard;
  FieldEditor editor{text_screen, keyboard};
  int length = 0, exit_code = 0;
};

TEST_F(ResumeTest, AtTheSavedCursorAtAColumnAndWithANarrowerText) {
  ASSERT_EQ(exit_code, 9);
  std::string text = "??";  // the stored field is wider: only two characters come back
  exit_code = kResumeAtCursor;
  // The row and column given here do not move the field: Look still finds it at kRow and kColumn.
  editor.EditField(text, length, exit_code, 0, 0, 0x70, 0x4F, 1, 1);
  // The record runs on over all calls. Entries 0 to 2 belong to a, b and Tab in the constructor,
  // so entry 3 is the first look of this call.
  ASSERT_GE(keyboard.seen.size(), 4u);
  EXPECT_EQ(keyboard.seen[3].cursor, 2) << "where the cursor stood";
  EXPECT_EQ(text, "ab");
  EXPECT_EQ(exit_code, 13);
  EXPECT_EQ(length, 4) << "the field's own width counts: ab and the x after a blank";
  EXPECT_EQ(keyboard.Look().text, "ab x   ");
  EXPECT_EQ(keyboard.Look().attributes[6], 0x70) << "this call's normal colour";
  EXPECT_EQ(keyboard.seen[3].attributes[0], 0x4F) << "this call's edit colour while editing";

  exit_code = 0x100 | kResumeAtColumn;  // only the low byte counts
  text = "       ";
  // Column 40 is a screen column; the field covers 5 to 11, so the cursor is held at 11, which is
  // field column 6.
  editor.EditField(text, length, exit_code, 0, 0, kNormal, kEdit, 1, 40);
  EXPECT_EQ(exit_code, 2) << "Ctrl+B ends at once";
  EXPECT_EQ(keyboard.seen.back().cursor, 6) << "a column past the field: its last column";
  exit_code = kResumeAtColumn;
  editor.EditField(text, length, exit_code, 0, 0, kNormal, kEdit, 1, 1);
  EXPECT_EQ(text, "yb x   ") << "Home, then y";
  exit_code = 3;  // a fresh start
  text = "q";
  // The stored field is given up for a new one of width 1, where z fills the last column and ends
  // editing; the script's final Enter stays unread.
  editor.EditField(text, length, exit_code, 0, 0, kNormal, kEdit, 1, 1);
  EXPECT_EQ(text, "z");
}

}  // namespace
}  // namespace kavelorn::console
