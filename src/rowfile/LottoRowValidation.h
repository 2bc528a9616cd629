// The check of a typed lotto row, read back from the screen where the field editor left it:
// row 11, columns 1 to 21. The blanks between the numbers become commas as it goes.
#pragma once

#include <string>

#include "console/TextScreen.h"
#include "runtime/ScreenIo.h"
#include "runtime/Sound.h"

namespace kavelorn::rowfile {

// Accepts a row of seven numbers 1 to 35 (LottoRowJudgement.h): row_text becomes the 21
// characters of the row, commas included, and the result is true. Any other row is answered
// with the error tune, a message on rows 18 and 19 and a key; row_text stays as it was.
[[nodiscard]] bool ValidateLottoRow(std::string& row_text, console::TextScreen& text_screen,
                                    runtime::ScreenIo& screen_io, runtime::Sound& sound);

}  // namespace kavelorn::rowfile
