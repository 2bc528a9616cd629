#include "rowfile/LottoRowValidation.h"

#include <array>

#include "rowfile/RowFile.h"
#include "runtime/Cp437Text.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace kavelorn::rowfile {
namespace {

using namespace runtime::literals;

constexpr int kRowLine = 11;
constexpr int kColour = 14;
constexpr std::array<int, 6> kSeparatorColumns = {3, 6, 9, 12, 15, 18};
constexpr std::array<int, 7> kNumberColumns = {1, 4, 7, 10, 13, 16, 19};
// Anything typed into the field's last column would join the seventh number when the file is
// read back, so that column must stay blank.
constexpr int kLastColumn = 21;
constexpr int kLowest = 1;
constexpr int kHighest = 35;

enum class RowError { kNone, kFormat, kBelowOne, kAboveHighest };

constexpr std::string_view kErrorTune = "MLT200O2L64CEGB-ACEGB-ACEGB-ACEGB-AL4E";

// The message of each error; the value errors name the column of the pair.
struct ErrorMessage {
  RowError error;
  std::string_view text;
  bool names_position;
};
constexpr std::array<ErrorMessage, 3> kMessages = {{
    {RowError::kFormat, "Felaktigt format !"_cp437, false},
    {RowError::kBelowOne, "Felaktigt värde (<1) i radposition "_cp437, true},
    {RowError::kAboveHighest, "Felaktigt värde (>35) i radposition "_cp437, true},
}};

std::string Message(RowError error, int position) {
  for (const ErrorMessage& message : kMessages) {
    if (message.error != error) continue;
    std::string text(message.text);
    if (message.names_position) {
      text += runtime::NumberToText(position) + std::string(", rätta  till !"_cp437);
    }
    return text;
  }
  return {};
}

}  // namespace

int ValidateLottoRow(std::string& row_text, console::TextScreen& text_screen,
                     runtime::ScreenIo& screen_io, runtime::Sound& sound) {
  RowError error = RowError::kNone;
  int position = 0;
  for (const int column : kSeparatorColumns) {
    if (screen_io.CharacterAt(kRowLine, column) != ' ') {
      error = RowError::kFormat;
      position = column;
      break;
    }
    text_screen.PrintAt(",", kRowLine, column, kColour);
  }
  if (error == RowError::kNone && screen_io.CharacterAt(kRowLine, kLastColumn) != ' ') {
    error = RowError::kFormat;
    position = kLastColumn;
  }
  if (error == RowError::kNone) {
    for (const int column : kNumberColumns) {
      std::string pair(2, ' ');
      text_screen.ReadScreenText(kRowLine, column, pair);
      const double value = runtime::RoundToNearest(runtime::TextToNumber(pair));
      if (value < kLowest) {
        error = RowError::kBelowOne;
        position = column;
        break;
      }
      if (value > kHighest) {
        error = RowError::kAboveHighest;
        position = column;
      }
    }
  }
  if (error == RowError::kNone) {
    row_text.assign(kRowLineLength, ' ');
    text_screen.ReadScreenText(kRowLine, 1, row_text);
    return kRowAccepted;
  }
  sound.AnswerMistake();
  sound.Play(kErrorTune);
  text_screen.PrintAt("Ett fel i raden har påträffats:"_cp437, 18, 1, kColour);
  text_screen.PrintAt(Message(error, position), 19, 1, kColour);
  text_screen.PrintAt("Tryck på en tangent för återgång till bot bot och bättring "_cp437, 25, 1,
                      kColour);
  screen_io.ReadKey();
  text_screen.ClearBlock(18, 1, 25, 80, kColour);
  return kRowRejected;
}

}  // namespace kavelorn::rowfile
