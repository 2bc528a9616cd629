// The entry of a draw's numbers on their form: seven main numbers and four bonus numbers, each
// 1 to 35 and none twice, then the question whether they are right.
#pragma once

#include <string>

#include "screens/Services.h"

namespace kavelorn::check {

class WinningNumbersEntry {
 public:
  explicit WinningNumbersEntry(const screens::Services& services) : s_(services) {}

  // The form, the numbers and the question; true when the player answers J.
  bool AskWinningNumbers();
  // One number a field, on the rows from first_row to last_row at column 48.
  void EnterWinningNumbers(int first_row, int last_row);
  // The numbers of the last entry as character codes, the main numbers first, in the order
  // typed.
  const std::string& WinningNumbers() const { return winning_numbers_; }

 private:
  // Marks the number of text in used_numbers; -1 when it was marked already, else 0.
  static int MarkNumberUsed(const std::string& text, std::string& used_numbers);

  screens::Services s_;
  std::string winning_numbers_;
};

}  // namespace kavelorn::check
