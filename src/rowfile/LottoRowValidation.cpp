/*
 * Reads the 21 typed characters back from screen row 11, has JudgeLottoRow judge them, and shows
 * the verdict on the same screen. Separators that passed are overprinted with commas whatever the
 * outcome. A good row is then read a second time, so that the caller gets the commas too; a bad
 * one gets a tune, a message and a wait for a key, and the caller's string is left alone.
 */
#include "rowfile/LottoRowValidation.h"

#include <array>

#include "rowfile/LottoRowJudgement.h"
#include "rowfile/RowFile.h"
#include "runtime/Cp437Text.h"
#include "runtime/Numbers.h"

namespace kavelorn::rowfile {
namespace {

using namespace runtime::literals;

constexpr int kRowLine = 11;
constexpr int kColour = 14;
constexpr int kFirstSeparatorColumn = 3;
constexpr int kSeparatorStep = 3;

constexpr std::string_view kErrorTune = "MLT200O2L64CEGB-ACEGB-ACEGB-ACEGB-AL4E";

// The message of each fault; the value faults name the column of the pair.
struct FaultMessage {
  RowFault fault;
  std::string_view text;
  bool names_position;
};
constexpr std::array<FaultMessage, 3> kMessages = {{
    {RowFault::kFormat, "Felaktigt format !"_cp437, false},
    {RowFault::kBelowOne, "Felaktigt värde (<1) i radposition "_cp437, true},
    {RowFault::kAboveHighest, "Felaktigt värde (>35) i radposition "_cp437, true},
}};

// A judgement of kNone matches no entry and gives an empty text; ValidateLottoRow has returned
// before that can happen.
std::string Message(const RowJudgement& judgement) {
  for (const FaultMessage& message : kMessages) {
    if (message.fault != judgement.fault) continue;
    std::string text(message.text);
    if (message.names_position) {
      text += runtime::NumberToText(judgement.position) + std::string(", rätta  till !"_cp437);
    }
    return text;
  }
  return {};
}

}  // namespace

bool ValidateLottoRow(std::string& row_text, console::TextScreen& text_screen,
                      runtime::ScreenIo& screen_io, runtime::Sound& sound) {
  std::string typed(kRowLineLength, ' ');
  text_screen.ReadScreenText(kRowLine, 1, typed);
  const RowJudgement judgement = JudgeLottoRow(typed);
  for (int comma = 0; comma < judgement.commas; ++comma) {
    // The separators stand three columns apart: comma 0 goes to column 3 and comma 5, the last, to
    // 3 + 5 * 3 = 18.
    text_screen.PrintAt(",", kRowLine, kFirstSeparatorColumn + comma * kSeparatorStep, kColour);
  }
  if (judgement.fault == RowFault::kNone) {
    text_screen.ReadScreenText(kRowLine, 1, typed);
    row_text = typed;
    return true;
  }
  sound.AnswerMistake();
  sound.Play(kErrorTune);
  text_screen.PrintAt("Ett fel i raden har påträffats:"_cp437, 18, 1, kColour);
  text_screen.PrintAt(Message(judgement), 19, 1, kColour);
  text_screen.PrintAt("Tryck på en tangent för återgång till bot bot och bättring "_cp437, 25, 1,
                      kColour);
  screen_io.ReadKey();
  text_screen.ClearBlock(18, 1, 25, 80, kColour);
  return false;
}

}  // namespace kavelorn::rowfile
