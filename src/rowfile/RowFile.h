// The row file LOTTONR.FIL: CR LF lines of CP437 text. A count of lotto rows, the rows (21
// characters: seven two-character numbers and six commas, then the field's last column), a
// count of Joker numbers, and the Joker numbers (seven characters). Counts are integer lines:
// a blank or a minus sign, the digits, a blank.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Files.h"

namespace kavelorn::rowfile {

inline constexpr std::string_view kRowFileName = "LOTTONR.FIL";
inline constexpr std::size_t kRowLineLength = 21;
inline constexpr std::size_t kJokerLength = 7;
// The file number the row file is open under, for writing and for checking.
inline constexpr int kRowFileNumber = 1;
inline constexpr std::size_t kRowNumbers = 7;

// A stored row: its seven numbers as read from the file.
using LottoRow = std::array<std::int16_t, kRowNumbers>;

// Refuses, as the run-time error of its cause, a row file on the drive given that could not be
// put in place once written, before anything is written.
void CheckRowFilePlace(const runtime::Files& files, char drive);

// The row file as the creation dialogue writes it, line by line as each entry is confirmed. The
// new file takes the place of an old one only when it is closed: a dialogue that ends early
// leaves the old file as it was.
class RowFileWriter {
 public:
  // The file in the root of the drive with the letter given.
  RowFileWriter(runtime::Files& files, char drive);

  void WriteCount(std::int16_t count);
  void WriteRow(std::string_view row);
  void WriteJokerNumber(std::string_view joker);
  void Close();

 private:
  runtime::Files& files_;
};

}  // namespace kavelorn::rowfile
