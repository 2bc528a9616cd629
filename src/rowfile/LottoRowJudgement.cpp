#include "rowfile/LottoRowJudgement.h"

#include <array>
#include <string>

#include "runtime/Numbers.h"

namespace kavelorn::rowfile {
namespace {

constexpr std::array<int, 6> kSeparatorColumns = {3, 6, 9, 12, 15, 18};
constexpr std::array<int, 7> kNumberColumns = {1, 4, 7, 10, 13, 16, 19};
// Anything typed into the field's last column would join the seventh number when the file is
// read back, so that column must stay blank.
constexpr int kLastColumn = 21;
constexpr int kLowest = 1;
constexpr int kHighest = 35;

char At(std::string_view row, int column) {
  return column <= static_cast<int>(row.size()) ? row[column - 1] : ' ';
}

}  // namespace

RowJudgement JudgeLottoRow(std::string_view row) {
  RowJudgement judgement;
  for (const int column : kSeparatorColumns) {
    if (At(row, column) != ' ') return {RowFault::kFormat, column, judgement.commas};
    ++judgement.commas;
  }
  if (At(row, kLastColumn) != ' ') return {RowFault::kFormat, kLastColumn, judgement.commas};
  for (const int column : kNumberColumns) {
    const std::string pair = {At(row, column), At(row, column + 1)};
    const double value = runtime::RoundToNearest(runtime::TextToNumber(pair));
    if (value < kLowest) return {RowFault::kBelowOne, column, judgement.commas};
    // Meant so: a number above 35 does not end the judgement.
    if (value > kHighest) judgement = {RowFault::kAboveHighest, column, judgement.commas};
  }
  return judgement;
}

}  // namespace kavelorn::rowfile
