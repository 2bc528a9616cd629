// The judgement of a typed lotto row, apart from showing it: the 21 characters of the row field
// in, the fault and where it is out.
#pragma once

#include <string_view>

namespace kavelorn::rowfile {

enum class RowFault {
  kNone,
  kFormat,        // a separator that is not a blank, or anything in the field's last column
  kBelowOne,      // a number below 1
  kAboveHighest,  // a number above 35
};

struct RowJudgement {
  RowFault fault = RowFault::kNone;
  int position = 0;  // the column of the fault: the separator's, or the first of the pair's
  int commas = 0;    // the separators, from the first, that became commas before a fault
  friend bool operator==(const RowJudgement&, const RowJudgement&) = default;
};

// Seven numbers 1 to 35 in columns 1-2, 4-5 ... 19-20, blanks in columns 3, 6 ... 18 and nothing
// in column 21. The separators are judged first, left to right, and the first bad one ends the
// judgement; then the numbers, left to right: one below 1 ends it, while one above 35 is noted
// and the judgement goes on, so a later pair's fault is the one reported. A number is read as
// typed text is read, to its nearest whole number.
[[nodiscard]] RowJudgement JudgeLottoRow(std::string_view row);

}  // namespace kavelorn::rowfile
