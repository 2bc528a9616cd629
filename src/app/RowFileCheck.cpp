#include "app/RowFileCheck.h"

#include "rowfile/RowFileReader.h"
#include "runtime/Files.h"
#include "runtime/RuntimeError.h"

namespace kavelorn::app {

std::optional<std::string> RowFileProblem(const std::filesystem::path& folder) {
  const platform::Drives drives = platform::Drives::AllIn(folder);
  runtime::Files files(drives);
  rowfile::RowFileReader reader(files);
  try {
    if (reader.Open() == 0) return "Filen är tom.";
    const std::int16_t rows = reader.ReadRowCount();
    for (int row = 1; row <= rows; ++row) static_cast<void>(reader.ReadLottoRow());
    if (reader.ReadJokerCount() != 0) {
      while (!reader.AtEnd()) static_cast<void>(reader.ReadJokerNumber());
    }
    reader.Close();
  } catch (const runtime::RuntimeError& error) {
    return std::string("Filen går inte att läsa som radfil (") + error.what() + ").";
  }
  return std::nullopt;
}

}  // namespace kavelorn::app
