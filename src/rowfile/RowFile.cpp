#include "rowfile/RowFile.h"

namespace kavelorn::rowfile {

RowFileWriter::RowFileWriter(runtime::Files& files, char drive) : files_(files) {
  files_.Open(kRowFileNumber, std::string(1, drive) + ":\\" + std::string(kRowFileName),
              runtime::FileMode::kReplace);
}

void RowFileWriter::WriteCount(std::int16_t count) {
  files_.WriteIntegerLine(kRowFileNumber, count);
}

void RowFileWriter::WriteRow(std::string_view row) {
  files_.WriteTextLine(kRowFileNumber, row);
}

void RowFileWriter::WriteJokerNumber(std::string_view joker) {
  files_.WriteTextLine(kRowFileNumber, joker);
}

void RowFileWriter::Close() {
  files_.Close(kRowFileNumber);
}

}  // namespace kavelorn::rowfile
