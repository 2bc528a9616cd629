/*
 * Carries a full column of rows into the next column; with rows 4 to 14 and three columns, every
 * 33rd call returns true.
 */
#include "check/ListCursor.h"

namespace kavelorn::check {

bool ListCursor::Advance() {
  if (++row_ <= layout_.last_row) return false;
  row_ = layout_.first_row;
  column_ += layout_.column_width;
  if (++full_columns_ < layout_.columns) return false;
  column_ = layout_.first_column;
  full_columns_ = 0;
  return true;
}

}  // namespace kavelorn::check
