/*
 * Validates the upload completely before any file is opened, so a refused one never reaches the
 * disk. An accepted one is then written line by line through the same Files class as the program's
 * other file work, and a run-time error from it is turned into an answer instead of leaving the
 * function.
 */
#include "app/RowFileUpload.h"

#include <filesystem>

#include "app/RowFileCheck.h"
#include "rowfile/RowFile.h"
#include "runtime/Files.h"
#include "runtime/RuntimeError.h"

namespace kavelorn::app {
namespace {

constexpr std::string_view kUnchanged = " Radfilen är oförändrad.";

}  // namespace

UploadAnswer TakeUploadedRowFile(const platform::Drives& drives, std::string_view bytes) {
  const RowFileLines file = CheckRowFile(bytes);
  if (file.problem) return {*file.problem + std::string(kUnchanged), false};
  std::error_code error;
  // Has to be asked before the new file is written, since afterwards the name exists in either
  // case. If the question itself fails, the answer is false and no backup is mentioned.
  const bool had_one =
      std::filesystem::exists(drives.CurrentDirectory() / rowfile::kRowFileName, error);
  try {
    runtime::Files files(drives);
    files.Open(rowfile::kRowFileNumber, rowfile::kRowFileName, runtime::FileMode::kReplace);
    for (const std::string_view line : file.lines) {
      files.WriteTextLine(rowfile::kRowFileNumber, line);
    }
    files.Close(rowfile::kRowFileNumber);
  } catch (const runtime::RuntimeError& failure) {
    return {std::string("Radfilen kunde inte sparas (") + failure.what() + ")." +
                std::string(kUnchanged),
            false};
  }
  return {
      had_one ? "Radfilen är inläst. Den förra finns kvar som LOTTONR.BAK." : "Radfilen är inläst.",
      true};
}

}  // namespace kavelorn::app
