// The row file as the checks read it: item by item (RowFile.h), the row count and the rows from
// the start of the file for every draw, then the Joker section to the file's end.
#pragma once

#include <cstdint>
#include <string>

#include "rowfile/RowFile.h"
#include "runtime/Files.h"

namespace kavelorn::rowfile {

class RowFileReader {
 public:
  explicit RowFileReader(runtime::Files& files) : files_(files) {}

  // Opens the file in the current directory; its length in bytes (0 counts as no file).
  [[nodiscard]] std::int64_t Open();
  // From the start again, as for a new draw: the file is opened anew (File not found when it has
  // gone meanwhile) and its row count read.
  [[nodiscard]] std::int16_t ReadRowCount();
  [[nodiscard]] LottoRow ReadLottoRow() {
    LottoRow row{};
    files_.ReadIntegers16(kRowFileNumber, row);
    return row;
  }
  // After the rows of the last draw.
  [[nodiscard]] std::int32_t ReadJokerCount();
  [[nodiscard]] bool AtEnd();
  [[nodiscard]] std::string ReadJokerNumber();
  void Close();

 private:
  runtime::Files& files_;
};

}  // namespace kavelorn::rowfile
