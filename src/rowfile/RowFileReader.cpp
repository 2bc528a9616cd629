/*
 * Reads the row file item by item through Files under one file number. The place reached in the
 * file is the state the calls share, so they must follow the file's order.
 */
#include "rowfile/RowFileReader.h"

namespace kavelorn::rowfile {

std::int64_t RowFileReader::Open() {
  files_.Open(kRowFileNumber, kRowFileName, runtime::FileMode::kInput);
  return files_.Length(kRowFileNumber);
}

std::int16_t RowFileReader::ReadRowCount() {
  // Closing and opening again is what takes the reading back to the start.
  files_.Close(kRowFileNumber);
  files_.Open(kRowFileNumber, kRowFileName, runtime::FileMode::kInput);
  return files_.ReadInteger16(kRowFileNumber);
}

std::int32_t RowFileReader::ReadJokerCount() {
  return files_.ReadInteger32(kRowFileNumber);
}

bool RowFileReader::AtEnd() {
  return files_.AtEnd(kRowFileNumber);
}

std::string RowFileReader::ReadJokerNumber() {
  return files_.ReadText(kRowFileNumber);
}

void RowFileReader::Close() {
  files_.Close(kRowFileNumber);
}

}  // namespace kavelorn::rowfile
