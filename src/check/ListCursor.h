// Where the next entry of a result listing goes: down a column of rows, on to the next column,
// and after the last column of a page onto a new page, at the first place again.
#pragma once

namespace kavelorn::check {

struct ListLayout {
  int first_row;
  int last_row;
  int first_column;  // the start of the first list column
  int column_width;  // from one list column's start to the next
  int columns;       // list columns a page
};

class ListCursor {
 public:
  explicit ListCursor(const ListLayout& layout)
      : layout_(layout), row_(layout.first_row), column_(layout.first_column) {}

  int row() const { return row_; }
  int column() const { return column_; }
  // Moves past the entry just listed; true when that filled the page, and the cursor stands at
  // the first place of the next one.
  [[nodiscard]] bool Advance();

 private:
  ListLayout layout_;
  int row_;
  int column_;
  int full_columns_ = 0;  // of the page
};

}  // namespace kavelorn::check
