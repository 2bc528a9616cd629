// kavelorn in a web page: the program on the page's canvas, with the row file in the browser's
// storage. The page has put the drives folder, the glyph table and any upload in place before
// this starts.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/Kavelorn.h"
#include "app/RowFileUpload.h"
#include "app/RunToTheEnd.h"
#include "platform/browser/BrowserMachine.h"
#include "platform/browser/PageCalls.h"
#include "platform/vga/GlyphFile.h"

namespace {

using namespace kavelorn;

// Where the page keeps things: the drives folder in the browser's storage, the program's own
// files, and the file the player uploads until it is taken.
constexpr const char* kDrivesFolder = "/kavelorn";
constexpr const char* kProgramFolder = "/program";
constexpr const char* kGlyphFile = "/program/vga-glyphs.bin";
constexpr const char* kUploadFile = "/upload/LOTTONR.FIL";

// In one read: the program runs slowly until its first wait, one character at a time slower still.
std::optional<platform::vga::GlyphTable> ReadGlyphs() {
  std::string bytes(platform::vga::kGlyphFileBytes + 1, '\0');
  std::FILE* file = std::fopen(kGlyphFile, "rb");
  if (file == nullptr) return std::nullopt;
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  std::fclose(file);
  return platform::vga::GlyphsFromFileBytes(bytes);
}

}  // namespace

int main() {
  // The file system's own starts at 0777, which would leave new files unreadable.
  ::umask(022);
  std::error_code error;
  std::filesystem::current_path(kDrivesFolder, error);
  const auto glyphs = ReadGlyphs();
  if (!glyphs) {
    std::cerr << "kavelorn: the glyph table " << kGlyphFile << " is missing or damaged\n";
    kavelorn_page_ended("fatal error");
    return 1;
  }
  const platform::Drives drives = platform::Drives::AllIn(kDrivesFolder);
  platform::browser::BrowserMachine page(drives, *glyphs, kUploadFile, [&](std::string_view bytes) {
    const app::UploadAnswer answer = app::TakeUploadedRowFile(drives, bytes);
    return std::pair{answer.message, answer.taken};
  });
  app::RunEnd end;
  {
    app::Kavelorn program(page.machine(), {kProgramFolder});
    end = app::RunToTheEnd(program);
  }
  kavelorn_page_ended(std::string(app::HowItEnded(end)).c_str());
  return end.failure ? 1 : 0;
}
