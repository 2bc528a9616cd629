// kavelorn-headless: the whole program on a virtual screen, typed by a key script, printing
// snapshots of the screen. The command line is a contract that outside checks rely on.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "app/Kavelorn.h"
#include "app/LibraryFolders.h"
#include "app/RunToTheEnd.h"
#include "platform/audio/WavFile.h"
#include "platform/headless/FrameDump.h"
#include "platform/headless/HeadlessMachine.h"
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include "platform/windows/ConsoleControl.h"
#elif !defined(__EMSCRIPTEN__)
#include "platform/posix/ProcessSignals.h"
#endif
#ifdef KAVELORN_PICTURES
#include "platform/vga/PngFile.h"
#include "platform/vga/VgaFont.h"
#endif

namespace {

using namespace kavelorn;
using platform::headless::HeadlessOptions;

// The exit status when the command line or the script cannot be used; output that cannot be
// written gives 1 instead.
constexpr int kUsageError = 2;

// What the arguments asked for. An empty optional means the option was not given, and an empty
// script_file means that the script comes from standard input.
struct CommandLine {
  HeadlessOptions options;
  std::optional<std::filesystem::path> library_dir;
  std::optional<std::filesystem::path> wav_file;
  std::optional<std::filesystem::path> png_folder;
  std::optional<std::filesystem::path> frames_file;
  std::optional<std::string> script_file;
};

constexpr const char* kUsage =
    "usage: kavelorn-headless [--attrs] [--sound] [--clock SECONDS] [--library-dir DIR] "
    "[--wav FILE] [--png DIR] [--frames FILE] [SCRIPT]\n";

constexpr const char* kHelp =
    "\n"
    "Runs kavelorn in the current directory on a virtual screen, typing the keys of SCRIPT\n"
    "(a file, or standard input), and prints the screen at every <snap> and at the end.\n"
    "\n"
    "  --attrs            the attributes of every cell after each screen\n"
    "  --sound            every sound as it starts\n"
    "  --clock SECONDS    the virtual clock's start, seconds since midnight (43200)\n"
    "  --library-dir DIR  where KAVELORN.QSL is looked for after the current directory\n"
    "  --wav FILE         everything sounded, as a WAV file\n"
    "  --png DIR          every snapshot as a picture of the VGA screen, DIR/snap-N.png and\n"
    "                     DIR/end.png (720x400)\n"
    "  --frames FILE      every frame presented, with its cursor, and where each snapshot\n"
    "                     was taken\n"
    "  -h, --help         this text\n"
    "\n"
    "Keys in the script: characters, and <Enter> <Esc> <Tab> <S-Tab> <BS> <Left> <Right>\n"
    "<Up> <Down> <Home> <End> <Ins> <Del> <PgUp> <PgDn> <F1>..<F10> <A-x> <C-x> <Break> <lt>\n"
    "and <snap>. See kavelorn-headless(6).\n";

// Returns the exit status as well as printing, so that a caller can leave Run with a single
// return.
int Usage(const std::string& problem) {
  std::cerr << "kavelorn-headless: " << problem << '\n' << kUsage;
  return kUsageError;
}

int Help() {
  // The flush makes a failed write show in the stream's state before it is tested.
  std::cout << kUsage << kHelp << std::flush;
  if (std::cout) return 0;
  std::cerr << "kavelorn-headless: cannot write the help: " << std::strerror(errno) << '\n';
  return 1;
}

// Accepts a time only when strtod uses up the whole text, so "12x" and an empty text give nullopt.
// The caller turns that into a usage error.
std::optional<platform::Clock::Duration> ParseSeconds(const std::string& text) {
  char* end = nullptr;
  errno = 0;
  const double seconds = std::strtod(text.c_str(), &end);
  // The range test is written as a negation so that NaN, which fails every comparison, is refused
  // too. 86400 is already outside the range.
  if (text.empty() || *end != '\0' || errno != 0 || !(seconds >= 0 && seconds < 86400)) {
    return std::nullopt;
  }
  // Adding a half rounds to the nearest microsecond where the cast alone would cut off: 1.5
  // becomes 1500000.
  return std::chrono::microseconds(static_cast<long long>(seconds * 1e6 + 0.5));
}

#ifdef KAVELORN_PICTURES
// The snapshots as pictures of the VGA screen, in the blink phase of their moment.
class Pictures {
 public:
  // Loads the font first, which can throw FontError; Run catches that around the construction.
  explicit Pictures(std::filesystem::path folder)
      : folder_(std::move(folder)), glyphs_(platform::vga::LoadVgaFont()) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // The folder's presence decides, not the error from creating it, so a folder that was already
    // there will do.
    ready_ = std::filesystem::is_directory(folder_, error);
  }
  bool ready() const { return ready_; }
  // The first picture that could not be written, if any.
  const std::filesystem::path& failed() const { return failed_; }

  // Draws into the one frame buffer that all pictures share, then writes it under the snapshot's
  // name. A failed write does not stop the run: the first path that failed is kept, and Run
  // reports it at the end.
  void Take(const std::string& name, const platform::Screen& screen,
            platform::Clock::Duration now) {
    platform::vga::RenderFrame(glyphs_, screen, platform::vga::BlinkPhaseAt(now), frame_);
    const auto path = folder_ / (name + ".png");
    if (!platform::vga::WritePng(path, frame_) && failed_.empty()) failed_ = path;
  }

 private:
  std::filesystem::path folder_;
  platform::vga::GlyphTable glyphs_;
  std::vector<platform::vga::Pixel> frame_ =
      std::vector<platform::vga::Pixel>(platform::vga::kFramePixels);
  // False until the constructor has found the folder in place; Run asks before it lets the program
  // start.
  bool ready_ = false;
  std::filesystem::path failed_;
};

#endif

// A script's text as read: whole, longer than a run takes, or unreadable.
struct ScriptText {
  enum class Read { kWhole, kTooLong, kUnreadable } read = Read::kWhole;
  std::string text;
};

// All of in, up to kLongestScript bytes; expected is the size when it is known beforehand.
ScriptText ReadScript(std::istream& in, std::uintmax_t expected) {
  using platform::headless::kLongestScript;
  // Reads in pieces until the end of the input, checking the length both before each piece and
  // after the last. A known size only saves work: if the file turns out longer than expected,
  // reading goes on in pieces of kPiece, and if shorter, it stops at the real end.
  ScriptText script;
  // A file known to be too long is refused before any of it is read.
  if (expected > kLongestScript) return {ScriptText::Read::kTooLong, {}};
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  for (;;) {
    const std::size_t held = script.text.size();
    if (held > kLongestScript) return {ScriptText::Read::kTooLong, {}};
    // The rest of a known size and a byte to find the end, else a piece; the room grows no
    // further than the longest script and a piece.
    const std::size_t piece =
        held < expected ? static_cast<std::size_t>(expected) - held + 1 : kPiece;
    // Room at least doubles when it has to grow, so a long input is not copied again for every
    // piece. The cap still leaves space for the next piece, since held is at most kLongestScript
    // here.
    if (script.text.capacity() < held + piece) {
      script.text.reserve(std::min(std::max(2 * held, held + piece), kLongestScript + kPiece));
    }
    // For a file of 10 bytes, held is 0 and piece is 11: the read gets 10 bytes, meets the end,
    // and the loop is done in one pass.
    script.text.resize(held + piece);
    in.read(script.text.data() + held, static_cast<std::streamsize>(piece));
    // Cuts the text back to the bytes that arrived, as the last read usually falls short of its
    // piece.
    script.text.resize(held + static_cast<std::size_t>(in.gcount()));
    // Tested before the end of the input, so that a broken read is not taken for a whole script.
    if (in.bad()) return {ScriptText::Read::kUnreadable, {}};
    if (in.eof()) break;
  }
  // The last piece can carry the text past the limit and reach the end at once, leaving the loop
  // before its own test sees the length.
  if (script.text.size() > kLongestScript) return {ScriptText::Read::kTooLong, {}};
  return script;
}

// Takes the run from arguments to exit status. The arguments and the whole script are checked
// first, so a mistake in either ends it before any output file is opened. Then come the machine
// and its observers, the program itself, and last the outputs, each checked for failed writes.
int Run(int argc, char** argv) {
#ifdef _WIN32
  // The script and the snapshots are bytes, as on Linux: no CR LF translation.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  CommandLine command;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    // Help is answered only when it is the sole argument; beside others it falls through to the
    // unknown options.
    if ((argument == "--help" || argument == "-h") && argc == 2) return Help();
    if (argument == "--attrs") {
      command.options.attributes = true;
    } else if (argument == "--sound") {
      command.options.sound = true;
    } else if (argument == "--clock" || argument == "--library-dir" || argument == "--wav" ||
               argument == "--png" || argument == "--frames") {
      if (i + 1 == argc) return Usage(argument + " needs a value");
      // The next argument is taken as the value whatever it looks like, so in "--wav --attrs" the
      // file is named --attrs. When an option is repeated, the last value stands.
      const std::string value = argv[++i];
      if (argument == "--library-dir") {
        command.library_dir = value;
      } else if (argument == "--wav") {
        command.wav_file = value;
      } else if (argument == "--png") {
        command.png_folder = value;
      } else if (argument == "--frames") {
        command.frames_file = value;
      } else if (const auto start = ParseSeconds(value)) {
        // Only --clock is left at this point, so a value that does not parse can be reported as a
        // bad clock.
        command.options.start_since_midnight = *start;
      } else {
        return Usage("--clock takes seconds since midnight, 0 to 86399.99");
      }
    } else if (argument.starts_with("-") && argument != "-") {
      return Usage("unknown option " + argument);
    } else if (command.script_file) {
      return Usage("only one script");
    } else {
      // A lone "-" arrives here as well and stands for standard input below.
      command.script_file = argument;
    }
  }

  std::vector<platform::headless::ScriptStep> steps;
  {
    ScriptText script;
    if (command.script_file && *command.script_file != "-") {
      std::error_code ignored;
      // On Linux a directory can be opened as a file and fails only when read, so it is turned
      // away first with a reason that fits.
      if (std::filesystem::is_directory(*command.script_file, ignored)) {
        return Usage("cannot read " + *command.script_file + ": " + std::strerror(EISDIR));
      }
      std::ifstream file(*command.script_file, std::ios::binary);
      if (!file) return Usage("cannot read " + *command.script_file + ": " + std::strerror(errno));
      const std::uintmax_t size = std::filesystem::file_size(*command.script_file, ignored);
      // A size that cannot be had, as for a pipe, is passed as 0, which makes ReadScript go by
      // pieces alone.
      script = ReadScript(file, ignored ? 0 : size);
    } else {
      script = ReadScript(std::cin, 0);
    }
    if (script.read == ScriptText::Read::kTooLong) {
      return Usage("the script is longer than " +
                   std::to_string(platform::headless::kLongestScript >> 20) +
                   " MiB, the most a run takes");
    }
    if (script.read == ScriptText::Read::kUnreadable) return Usage("cannot read the script");
    // A script with an error in it is refused as a whole, before any key is typed.
    auto parsed = platform::headless::ParseKeyScript(script.text);
    if (!parsed.error.empty()) return Usage(parsed.error);
    steps = std::move(parsed.steps);
  }  // the text goes: the steps are all a run needs

  // A headless run never waits: a terminating signal removes what it was writing and ends it.
  // (Under node the signals are node's own.)
#ifdef _WIN32
  platform::windows::ConsoleControl control(platform::windows::ConsoleControl::Ending::kImmediate);
#elif !defined(__EMSCRIPTEN__)
  // Declared ahead of the machine and the output files, so it is destroyed after them when Run is
  // left.
  platform::posix::ProcessSignals signals(platform::posix::ProcessSignals::Termination::kImmediate);
#endif
  std::error_code error;
  const auto here = std::filesystem::current_path(error);
  if (error) return Usage("no current directory: " + error.message());
  // Set before the machine is built, because the options are handed over in its constructor. The
  // sounds are needed after the run only for the WAV file.
  command.options.keep_sounds = command.wav_file.has_value();
  // The steps are moved into the machine, so steps must not be used after this.
  platform::headless::HeadlessMachine headless(std::move(steps), command.options, std::cout,
                                               platform::Drives::AllIn(here));
#ifndef KAVELORN_PICTURES
  if (command.png_folder) return Usage("this build draws no pictures: --png is not here");
#endif
  std::ofstream frames_out;
  std::optional<platform::headless::FrameDump> frames;
  if (command.frames_file) {
    // Opened before the program runs, so that a path that cannot be written ends the run at its
    // start.
    frames_out.open(*command.frames_file, std::ios::binary);
    if (!frames_out) {
      std::cerr << "kavelorn-headless: cannot write " << command.frames_file->string() << '\n';
      return 1;
    }
    frames.emplace(frames_out);
    // Every frame is passed on with the virtual clock's time at that moment. The observer uses
    // frames by reference, so frames has to stay filled for as long as the program runs.
    headless.screen().ObserveFrames([&](const platform::Screen& screen) {
      frames->Frame(screen, headless.clock().SinceMidnight());
    });
  }
#ifdef KAVELORN_PICTURES
  std::optional<Pictures> pictures;
  if (command.png_folder) {
    try {
      // Built only when asked for, so a run without --png needs no font.
      pictures.emplace(*command.png_folder);
    } catch (const platform::vga::FontError& problem) {
      std::cerr << "kavelorn-headless: " << problem.what() << '\n';
      return 1;
    }
    if (!pictures->ready()) {
      std::cerr << "kavelorn-headless: cannot make " << command.png_folder->string() << '\n';
      return 1;
    }
  }
#endif
  int snaps = 0;
  headless.ObserveSnapshots([&](const std::string& name,
                                [[maybe_unused]] const platform::Screen& screen,
                                [[maybe_unused]] platform::Clock::Duration now) {
    // The end snapshot gets no number in the frames file: two <snap> keys give 1 and 2, and the
    // end adds no 3.
    if (frames && name != "end") frames->Snap(++snaps);
#ifdef KAVELORN_PICTURES
    if (pictures) pictures->Take(name, screen, now);
#endif
  });
  // After the current directory: the folder asked for, then the installed screens; never the
  // program's own folder, so that a build tree without a library says so.
  std::vector<std::filesystem::path> library_folders;
  // The order of pushing is the order of searching, so a folder given by the user comes before the
  // installed ones.
  if (command.library_dir) library_folders.push_back(*command.library_dir);
  for (auto& folder : app::RunningProgramDataFolders())
    library_folders.push_back(std::move(folder));
  app::Kavelorn program(headless.machine(), std::move(library_folders));
  // The program runs to its end inside this call, before WriteEnd gets the words for how it ended.
  // The observers must therefore be in place by now.
  headless.WriteEnd(app::HowItEnded(app::RunToTheEnd(program)));
  std::cout.flush();
  // Buffered frames may fail only when written out, so the flush comes before the verdict.
  if (frames && !frames_out.flush()) {
    std::cerr << "kavelorn-headless: cannot write " << command.frames_file->string() << '\n';
    return 1;
  }
  // Written after the run, when the speaker holds all the sounds. A failure here returns at once,
  // so a picture that also failed goes unmentioned.
  if (command.wav_file &&
      !platform::audio::WriteWav(*command.wav_file, headless.speaker().sounds())) {
    std::cerr << "kavelorn-headless: cannot write " << command.wav_file->string() << '\n';
    return 1;
  }
#ifdef KAVELORN_PICTURES
  if (pictures && !pictures->failed().empty()) {
    std::cerr << "kavelorn-headless: cannot write " << pictures->failed().string() << '\n';
    return 1;
  }
#endif
  // A stream's error state stays set, so this one test also covers a snapshot that failed to print
  // earlier in the run.
  return std::cout ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Memory that runs out ends the run with a message of the driver's own; what the run was
  // writing is removed as the program unwinds.
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::cerr << "kavelorn-headless: out of memory\n";
    return 1;
  }
}
