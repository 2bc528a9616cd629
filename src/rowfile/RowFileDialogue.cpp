/*
 * Leads the player through making a row file, with questions on row 25 and entries typed on row
 * 11. Control runs straight down CreateRowFile: drive, check of the place, row count, rows, Joker
 * count, Joker numbers, close. A row or Joker number goes through Edit, a check and Confirmed
 * before the writer gets it, and a refusal at either step asks for the same entry again. The order
 * of the writes matters, since each count stands ahead of the items it counts.
 */
#include "rowfile/RowFileDialogue.h"

#include <array>
#include <limits>

#include "rowfile/LottoRowValidation.h"
#include "rowfile/RowFile.h"
#include "runtime/Cp437Text.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "screens/Transitions.h"

namespace kavelorn::rowfile {
namespace {

using namespace runtime::literals;

constexpr int kText = 14;        // yellow on black
constexpr int kEntry = 30;       // yellow on blue, while a row is typed
constexpr int kQuestion = 48;    // black on cyan
constexpr int kCountEntry = 49;  // blue on cyan, while a count is typed
constexpr int kQuestionRow = 25;
constexpr int kEntryRow = 11;
constexpr int kRowCountColumn = 37;
constexpr int kJokerCountColumn = 44;
constexpr int kCountWidth = 4;
constexpr int kRuleLength = 30;  // the line under the heading

constexpr std::string_view kOpeningTune = "O3T120L12CCCL4EL4GL4O4C";
constexpr std::string_view kDrives = "AaBbCcDdEeFf";

// The three rising tones that refuse an entry: frequency and clock ticks.
struct RefusalTone {
  double frequency_hz;
  double ticks;
};
constexpr std::array<RefusalTone, 3> kRefusalTones = {{{524, 4}, {640, 6}, {756, 8}}};

}  // namespace

void RowFileDialogue::CreateRowFile() {
  sound_.Play(kOpeningTune);
  const char drive = AskDrive();
  // A file that could not take the old one's place is refused now, not after every row is typed.
  CheckRowFilePlace(files_, drive);
  AskOnQuestionLine("Hur många rader skall ingå i filen :"_cp437);
  const std::int16_t rows = AskCount(kRowCountColumn);
  RowFileWriter writer(files_, drive);
  writer.WriteCount(rows);
  screen_io_.SetColours(0, 0, 0);
  screen_io_.Clear();
  ShowHeading(rows, " rader skall inmatas "_cp437, "Varje rad skall ha den här formen:"_cp437,
              "03 08 11 15 23 34 35   [ Sju värden separerade  med blanktecken ]"_cp437);
  text_screen_.PrintAt("                       [ Ental skall föregås av en nolla (0)    ]"_cp437, 6,
                       1, kText);
  EnterLottoRows(writer, rows);

  screen_commands_.RunScreenCommand("DISPLAY KV0");
  screens::SlideInFromBottom(screen_blocks_, screen_commands_.Buffer(), 0);
  AskOnQuestionLine("Hur många JOKER-nummer skall ingå i filen :"_cp437);
  const std::int16_t jokers = AskCount(kJokerCountColumn);
  writer.WriteCount(jokers);
  screen_io_.SetColours(0, 0, 0);
  screen_io_.Clear();
  // With a count of 0 or less there is nothing to type, yet its line has been written above, so
  // the file still has its Joker count.
  if (jokers >= 1) {
    ShowHeading(jokers, " JOKER-rader skall inmatas "_cp437,
                "Varje JOKER-nummer-rad skall ha den här formen:"_cp437,
                "3811152     '[ Sju siffror ]"_cp437);
    EnterJokerNumbers(writer, jokers);
  }
  writer.Close();
}

char RowFileDialogue::AskDrive() {
  AskOnQuestionLine("Till vilken  drive [A B C D E F ] skall filen LOTTONR.FIL läggas"_cp437);
  return screen_io_.ReadKeyAmong(kDrives);
}

std::int16_t RowFileDialogue::AskCount(int column) {
  for (;;) {
    const std::string field = Edit(kCountWidth, true, kQuestion, kCountEntry, kQuestionRow, column);
    const double count = runtime::RoundToNearest(runtime::TextToNumber(field));
    // Tested on the double, before the cast, because casting a value outside the 16-bit range is
    // undefined. Zero and negative counts pass, and the entry loops then run no times.
    if (count >= std::numeric_limits<std::int16_t>::min() &&
        count <= std::numeric_limits<std::int16_t>::max()) {
      return static_cast<std::int16_t>(count);
    }
    ThreeTones();
  }
}

void RowFileDialogue::EnterLottoRows(RowFileWriter& writer, int count) {
  // row moves on only after the write, so either continue asks for the same row number again.
  for (int row = 1; row <= count;) {
    text_screen_.PrintAt("Radinmatning " + runtime::NumberToText(row), 10, 1, kText);
    text_screen_.PrintAt(runtime::Space(80), kEntryRow, 1, kText);
    // What Edit returns is only a placeholder: an accepted row is replaced by the characters on
    // the screen, commas included.
    std::string row_text =
        Edit(static_cast<int>(kRowLineLength), false, kText, kEntry, kEntryRow, 1);
    if (!ValidateLottoRow(row_text, text_screen_, screen_io_, sound_)) continue;
    if (!Confirmed(14)) continue;
    writer.WriteRow(row_text);
    text_screen_.ClearBlock(14, 1, 14, 80, kText);
    ++row;
  }
}

void RowFileDialogue::EnterJokerNumbers(RowFileWriter& writer, int count) {
  for (int number = 1; number <= count;) {
    text_screen_.PrintAt("Jokernr " + runtime::NumberToText(number), 10, 1, kText);
    text_screen_.ClearBlock(kEntryRow, 1, kEntryRow, 80, kText);
    // Trailing blanks are cut so that the size shows how much was typed: 381115 leaves 6
    // characters and is refused, 3811152 leaves 7.
    const std::string joker = runtime::TrimRight(
        Edit(static_cast<int>(kJokerLength), false, kText, kEntry, kEntryRow, 1));
    if (joker.size() != kJokerLength) {
      ThreeTones();
      continue;
    }
    if (!Confirmed(12)) continue;
    writer.WriteJokerNumber(joker);
    text_screen_.ClearBlock(12, 1, 12, 80, kText);
    ++number;
  }
}

void RowFileDialogue::AskOnQuestionLine(std::string_view question) {
  // Filled out to 80 columns so that a short question wipes out a longer one before it.
  std::string line = runtime::Space(80);
  runtime::JustifyLeft(line, question);
  text_screen_.PrintAt(line, kQuestionRow, 1, kQuestion);
}

void RowFileDialogue::ShowHeading(int count, std::string_view what, std::string_view form,
                                  std::string_view example) {
  text_screen_.PrintAt(runtime::NumberDigits(count) + std::string(what), 1, 1, kText);
  // In CP437 the line character is a single byte, so front() is the whole of it; in UTF-8 it would
  // be the first of three.
  text_screen_.PrintAt(runtime::StringOf(kRuleLength, "─"_cp437.front()), 2, 1, kText);
  text_screen_.PrintAt(form, 4, 1, kText);
  text_screen_.PrintAt(example, 5, 1, kText);
}

bool RowFileDialogue::Confirmed(int row) {
  text_screen_.PrintAt("Är detta korrekt ?"_cp437, row, 1, kText);
  const char key = static_cast<char>(screen_io_.ReadKey().character);
  return key != 'N' && key != 'n';
}

void RowFileDialogue::ThreeTones() {
  sound_.AnswerMistake();
  for (const RefusalTone& tone : kRefusalTones) sound_.Tone(tone.frequency_hz, tone.ticks);
}

std::string RowFileDialogue::Edit(int width, bool numeric_only, int normal_colour, int edit_colour,
                                  int row, int column) {
  // The blanks give the editor a text of the field's width to start from. length and exit_code are
  // needed for the call but not looked at afterwards.
  std::string text = runtime::Space(width);
  int length = 0;
  int exit_code = 0;  // a fresh field
  field_editor_.EditField(text, length, exit_code, numeric_only ? 1 : 0, 0, normal_colour,
                          edit_colour, row, column);
  return text;
}

}  // namespace kavelorn::rowfile
