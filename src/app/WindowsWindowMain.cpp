// kavelorn.exe: the program in a window of its own on Windows, the VGA text screen to the pixel.
// It works in the folder it is started in; the Start menu's shortcut starts it in
// Documents\KAVELORN. A window has no console to write to, so what it has to say it shows in a
// message box.
#include <windows.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/RunToTheEnd.h"
#include "platform/SilentSpeaker.h"
#include "platform/windows/GlyphResource.h"
#include "platform/windows/PictureWindow.h"
#include "platform/windows/WaveOutSpeaker.h"

namespace {

using namespace kavelorn;

constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "Användning: kavelorn [--quiet] | --help | --version\n"
    "\n"
    "KAVELORN rättar Lotto- och Jokerkuponger i ett eget fönster. Utan argument visas menyn:\n"
    "1 skapar radfilen LOTTONR.FIL i den aktuella mappen, 2 och 3 rättar den mot en eller två\n"
    "dragningar, 4 visar information och 5 avslutar. Alt+Enter växlar till helskärm.\n"
    "I en kommandotolk kör kavelorn-console.exe programmet i konsolfönstret.\n"
    "\n"
    "  -q, --quiet    inga ljud alls\n"
    "  -h, --help     visar den här texten\n"
    "      --version  visar programmets version\n";

// Converts in two calls: the first, without a buffer, returns the number of UTF-16 units needed,
// and the second fills a string of that size. "är" is 3 bytes in UTF-8 and gives 2 units. The byte
// count is passed explicitly, so the text needs no terminating zero and none is counted; an empty
// text gives an empty string.
std::wstring Wide(std::string_view utf8) {
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

// Waits until the box is dismissed, then returns the status it was given, so that main can show a
// message and end in a single return statement.
int Say(std::string_view text, UINT icon, int status) {
  MessageBoxW(nullptr, Wide(text).c_str(), L"KAVELORN", MB_OK | icon);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const app::CommandLine command = app::ParseCommandLine(arguments);
  switch (command.action) {
    case app::CommandLine::Action::kHelp:
      return Say(kUsage, MB_ICONINFORMATION, 0);
    case app::CommandLine::Action::kVersion:
      return Say("kavelorn " KAVELORN_VERSION, MB_ICONINFORMATION, 0);
    case app::CommandLine::Action::kRefuse:
      // The joined string is a temporary that lives until the whole return expression is done,
      // which is long enough for the view that Say takes.
      return Say("okänt argument " + command.refused + "\n\n" + kUsage, MB_ICONERROR, kUsageError);
    case app::CommandLine::Action::kRun:
      // This program has one way to show itself, so even a request for the window is refused, with
      // a pointer to the console program.
      if (command.shown == app::CommandLine::Shown::kWherever) break;
      return Say("kavelorn.exe visar alltid fönstret; i en kommandotolk finns kavelorn-console.exe",
                 MB_ICONERROR, kUsageError);
  }
  // Loaded before the window is made: without glyphs there is nothing to draw text with, and the
  // message box does not need them.
  const auto glyphs = platform::windows::GlyphsFromResource();
  if (!glyphs) return Say("programmets VGA-typsnitt saknas eller är skadat", MB_ICONERROR, 1);
  std::error_code error;
  const auto here = std::filesystem::current_path(error);
  if (error) return Say("ingen aktuell mapp: " + error.message(), MB_ICONERROR, 1);
  try {
    // The factory lambda captures command by reference, which holds because command lives in main
    // for as long as the window does. With quiet the bell callback is discarded too.
    platform::windows::PictureWindow window(
        platform::Drives::AllIn(here), *glyphs,
        [&](std::function<void()> ring_bell) -> std::unique_ptr<platform::Speaker> {
          if (command.quiet) return std::make_unique<platform::SilentSpeaker>();
          return std::make_unique<platform::windows::WaveOutSpeaker>(std::move(ring_bell));
        });
    // The callback is empty because no console screen was taken over. The window is destroyed on
    // the way out, after the status has been computed.
    return app::RunToExitStatus(window.machine(), [] {});
  } catch (const platform::windows::PictureWindowError& problem) {
    return Say(problem.what(), MB_ICONERROR, 1);
  }
}
