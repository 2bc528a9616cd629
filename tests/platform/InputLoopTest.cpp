/*
 * Drives the input loop with scripted events on a fake presentation and its clock, so that moments
 * can be compared exactly. The Loop fixture joins the two with a speaker that writes into a log. A
 * test lists what arrives and when, takes keys or waits, and then compares the keys taken, the log
 * and the clocks. A script that has run out ends the taking with a MachineHalt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/InputLoop.h"
#include "platform/PastedText.h"
#include "platform/PcKeys.h"
#include "support/FakeFrontend.h"

namespace kavelorn::platform {
namespace {

using namespace std::chrono_literals;
using testing::FakeFrontend;
using Event = FakeFrontend::Event;

// Turns each sound into a line of text. A tone's length is left out, because these tests measure
// time on the clocks. The log is held by reference and must outlive the speaker.
class LoggingSpeaker : public Speaker {
 public:
  explicit LoggingSpeaker(std::vector<std::string>& log) : log_(log) {}
  void Tone(double frequency_hz, Clock::Duration) override {
    log_.push_back("tone " + std::to_string(static_cast<int>(frequency_hz)));
  }
  void Bell() override { log_.push_back("bell"); }
  void Alert() override { log_.push_back("alert"); }

 private:
  std::vector<std::string>& log_;
};

// The loop on a fake presentation, its speaker's making and sounds in a log.
struct Loop {
  // The speaker's factory captures this and may run long after construction, so a Loop has to stay
  // where it was built.
  explicit Loop(std::vector<Event> events,
                InputLoop::SpeakerStart start = InputLoop::SpeakerStart::kAfterFirstFrame)
      : frontend(std::move(events)),
        loop(
            frontend, frontend.clock,
            [this] {
              log.push_back("made");
              return std::make_unique<LoggingSpeaker>(log);
            },
            start) {
    // The loop needs the frontend to be built and the frontend needs the loop to be used, so this
    // link can be made only once both exist.
    frontend.Use(loop);
  }

  // Takes keys until the input ends, doing after each what the program would.
  std::string TakeAll(const std::function<void()>& after_each = [] {}) {
    std::string taken;
    try {
      // WaitKey has no result for the end of input: the exception is the only way out, and the
      // keys taken before it survive because the string lives outside the try block.
      for (;;) {
        taken.push_back(static_cast<char>(loop.WaitKey().character));
        after_each();
      }
    } catch (const MachineHalt&) {
    }
    return taken;
  }
  std::ptrdiff_t Count(const std::string& what) const {
    return std::count(log.begin(), log.end(), what);
  }

  // The order of these members matters. The loop is built from the frontend and its clock, and the
  // speaker writes into the log, so both must be built before the loop and destroyed after it.
  std::vector<std::string> log;
  FakeFrontend frontend;
  InputLoop loop;
};

// Each character becomes an input of its own, all arriving at one moment, whereas Pasted makes a
// single input of the whole text.
Arrivals Typed(std::string_view text) {
  Arrivals arrivals;
  for (const char c : text) arrivals.inputs.push_back(keys::TypedCharacter(c));
  return arrivals;
}

Arrivals Pasted(std::string text) {
  Arrivals arrivals;
  arrivals.inputs.push_back(Paste{std::move(text)});
  return arrivals;
}

// Appends only the inputs of the second; a halt set in it is not carried over.
Arrivals Both(Arrivals first, const Arrivals& then) {
  first.inputs.insert(first.inputs.end(), then.inputs.begin(), then.inputs.end());
  return first;
}

TEST(InputLoop, TypedKeysAheadAndPastes) {
  const struct {
    const char* what;
    std::vector<Event> events;
    Clock::Duration pause_after_key;  // the program's work on each key
    std::string taken;
    long bells;
  } cases[] = {
      {"a burst over fifteen keys keeps fifteen and rings once",
       {{0ms, Typed("abcdefghijklmnopqrst")}},
       0ms,
       "abcdefghijklmno",
       1},
      {"a paste is never cut",
       {{0ms, Pasted(std::string(200, 'p'))}},
       0ms,
       std::string(200, 'p'),
       0},
      {"a paste comes after the keys typed before it",
       {{0ms, Both(Typed("ab"), Pasted("cd"))}},
       0ms,
       "abcd",
       0},
      {"keys typed ahead of a paste fill the type-ahead as before",
       {{0ms, Both(Typed("abcdefghijklmnopq"), Pasted("xy"))}},
       0ms,
       "abcdefghijklmnoxy",
       1},
      {"typing while a paste is taken drops its rest",
       {{0ms, Pasted("abcdef")}, {25ms, Typed("z")}},
       10ms,
       "abcz",
       0},
      {"a paste after the typing that broke one is taken whole",
       {{0ms, Pasted("abc")}, {5ms, Typed("z")}, {6ms, Pasted("de")}},
       10ms,
       "azde",
       0},
  };
  // Two cases traced: with 10 ms of work per key, a, b and c are taken at 0, 10 and 20 ms; z
  // arrives at 25 ms and drops def, which gives abcz. In the last case z arrives at 5 ms, while a
  // is being worked on, and drops bc; the paste at 6 ms comes after that typing and so survives
  // whole, which gives azde.
  for (const auto& c : cases) {
    Loop input(c.events);
    const std::string taken =
        input.TakeAll([&] { input.loop.SleepUntil(input.loop.Now() + c.pause_after_key); });
    EXPECT_EQ(taken, c.taken) << c.what;
    EXPECT_EQ(input.Count("bell"), c.bells) << c.what;
  }
}

TEST(InputLoop, APasteOverTheLongestIsRefusedWholeWithOneBell) {
  // The limit itself is still accepted. With one character more, not even the part that would fit
  // is typed.
  for (const std::size_t size : {kLongestPaste, kLongestPaste + 1}) {
    Loop input({{0ms, Pasted(std::string(size, 'x'))}});
    const std::size_t taken = input.TakeAll().size();
    EXPECT_EQ(taken, size <= kLongestPaste ? size : 0) << size;
    EXPECT_EQ(input.Count("bell"), size <= kLongestPaste ? 0 : 1) << size;
  }
}

TEST(InputLoop, WaitsEndAtTheirDeadlines) {
  Loop input({});
  FakeFrontend& frontend = input.frontend;
  input.loop.SleepUntil(input.loop.Now() - 1ms);
  EXPECT_TRUE(frontend.waits.empty()) << "a moment already gone is no wait";
  input.loop.SleepUntil(250ms);
  EXPECT_EQ(frontend.clock.Now(), 250ms) << "a sleep ends on time, not before";
  EXPECT_EQ(input.loop.PollKey(), std::nullopt);
  // The fake records a wait's deadline and not its length, so a poll shows as a wait until the
  // present moment, 250 ms.
  EXPECT_EQ(frontend.waits.back(), 250ms) << "a poll looks without waiting";
  EXPECT_EQ(frontend.clock.Now(), 250ms);
}

TEST(InputLoop, AHaltEndsTheWaitItCameInWithItsSignal) {
  // The halt arrives together with a key, so even a wait that the key would satisfy has to end in
  // the halt.
  Arrivals terminated = Typed("a");
  terminated.halt = SIGTERM;
  const std::function<void(InputLoop&)> waits[] = {
      [](InputLoop& loop) { loop.WaitKey(); },
      [](InputLoop& loop) { loop.SleepUntil(1s); },
      [](InputLoop& loop) { loop.PollKey(); },
  };
  for (const auto& wait : waits) {
    Loop input({{0ms, terminated}});
    try {
      wait(input.loop);
      ADD_FAILURE() << "the halt was not seen";
    } catch (const MachineHalt& halt) {
      EXPECT_EQ(halt.signal(), SIGTERM);
    }
  }
}

TEST(InputLoop, TheSpeakerIsMadeAfterTheFirstFrameOrOnThePageAtTheFirstInput) {
  // The input lies a second ahead, so presenting a frame comes before any input and the two ways
  // of starting can be told apart.
  Loop terminal({{1s, Typed("a")}});
  EXPECT_TRUE(terminal.log.empty());
  terminal.frontend.Present();
  EXPECT_EQ(terminal.log, std::vector<std::string>{"made"});

  Loop page({{1s, Typed("a")}}, InputLoop::SpeakerStart::kAtFirstInput);
  page.frontend.Present();
  EXPECT_TRUE(page.log.empty()) << "no sound before the player did something";
  page.loop.WaitKey();
  EXPECT_EQ(page.log, std::vector<std::string>{"made"});
}

TEST(InputLoop, OnlyAPastesFirstMistakeSoundsAndTakesItsTime) {
  Loop input({{0ms, Pasted("xyz")}, {1s, Typed("t")}});
  // Every key is a mistake, answered by a tone and its length.
  input.TakeAll([&] {
    // The start is read from the program's clock, which runs ahead of the frontend's once sounds
    // have been silenced. For x both go from 0 to 300 ms. For y and z only the program's clock
    // moves, to 900 ms. When t arrives at 1000 ms on the frontend's clock the program's shows 1600
    // ms, and t's own 300 ms end at 1300 and 1900 ms.
    const Clock::Duration start = input.loop.Now();
    input.loop.Alert();
    input.loop.Tone(440, 300ms);
    input.loop.SleepUntil(start + 300ms);
  });
  EXPECT_EQ(input.log, (std::vector<std::string>{"made", "alert", "tone 440", "alert", "tone 440"}))
      << "x sounds, y and z (the paste's last) are silent, the typed t sounds";
  EXPECT_EQ(input.frontend.clock.Now(), 1300ms) << "x's 300 ms, and t's from 1 s";
  EXPECT_EQ(input.loop.Now(), 1900ms) << "the program's clock went on over the silent ones";
  // Twelve hours are 43200 seconds, and the program's 1.9 seconds come on top, so the time of day
  // follows the program's clock too.
  EXPECT_DOUBLE_EQ(input.loop.SecondsSinceMidnight(), 43201.9);
}

TEST(InputLoop, ABellAnswersAPastesMistakeAsATuneDoes) {
  Loop input({{0ms, Pasted("xyz")}});
  input.TakeAll([&] { input.loop.Bell(); });
  EXPECT_EQ(input.log, (std::vector<std::string>{"made", "bell"}));
  // Only the two silenced bells, for y and z, move the clock on here; the one that sounded for x
  // adds nothing.
  EXPECT_EQ(input.loop.Now(), 2 * kBellLength) << "the silent ones' time passed for the program";
}

}  // namespace
}  // namespace kavelorn::platform
