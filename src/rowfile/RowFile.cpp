/*
 * Passes the lines of the row file to Files under the one number kRowFileNumber: the constructor
 * opens it, the writes follow in the file's order, and Close ends it.
 */
#include "rowfile/RowFile.h"

namespace kavelorn::rowfile {
namespace {

// The file in the root of the drive.
std::string RowFilePath(char drive) {
  // Drive 'A' gives A:\LOTTONR.FIL, which ResolveDosPath splits into drive and name.
  return std::string(1, drive) + ":\\" + std::string(kRowFileName);
}

}  // namespace

void CheckRowFilePlace(const runtime::Files& files, char drive) {
  files.CheckReplacement(RowFilePath(drive));
}

RowFileWriter::RowFileWriter(runtime::Files& files, char drive) : files_(files) {
  files_.Open(kRowFileNumber, RowFilePath(drive), runtime::FileMode::kReplace);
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
