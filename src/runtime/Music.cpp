/*
 * Turns a music string into timed notes and pauses. ParseMusic takes commands from a Reader one
 * after another: some change the MusicState passed in, while notes and pauses use the octave,
 * length, tempo and articulation it holds at that moment, so the order of commands matters. A
 * string refused partway throws and gives no events, but what its earlier commands changed in
 * state remains.
 */
#include "runtime/Music.h"

#include <cctype>
#include <cmath>
#include <optional>

#include "runtime/RuntimeError.h"

namespace kavelorn::runtime {
namespace {

using Duration = platform::Clock::Duration;

constexpr int kNotesPerOctave = 12;
constexpr int kHighestNote = 7 * kNotesPerOctave - 1;
constexpr int kMiddleA = 45;
// Semitones above C of the notes A to G.
constexpr int kSemitones[7] = {9, 11, 0, 2, 4, 5, 7};

[[noreturn]] void Malformed() {
  throw RuntimeError(ErrorCode::kIllegalFunctionCall);
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // The next command character, upper-cased, blanks skipped; nothing at the end.
  std::optional<char> Next() {
    SkipBlanks();
    if (position_ >= text_.size()) return std::nullopt;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(text_[position_++])));
  }
  bool Take(char wanted) {
    SkipBlanks();
    if (position_ < text_.size() &&
        std::toupper(static_cast<unsigned char>(text_[position_])) == wanted) {
      ++position_;
      return true;
    }
    return false;
  }
  // A number if digits follow.
  std::optional<int> Number() {
    SkipBlanks();
    if (position_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[position_])))
      return std::nullopt;
    long value = 0;
    while (position_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[position_]))) {
      // Capped far above the ranges the commands accept, so a long run of digits cannot overflow
      // and is still refused.
      value = std::min(value * 10 + (text_[position_++] - '0'), 1'000'000L);
    }
    return static_cast<int>(value);
  }
  // A missing number is refused like one out of range, so the commands that use this have no
  // default.
  int NumberIn(int low, int high) {
    const auto value = Number();
    if (!value || *value < low || *value > high) Malformed();
    return *value;
  }
  int Dots() {
    int dots = 0;
    while (Take('.')) ++dots;
    return dots;
  }

 private:
  void SkipBlanks() {
    while (position_ < text_.size() && text_[position_] == ' ') ++position_;
  }
  std::string_view text_;
  std::size_t position_ = 0;
};

// A note or pause of length 1/length of a whole note, with dots, each adding half the one
// before.
Duration LengthOf(int length, int dots, int tempo) {
  // Length 4 with one dot at tempo 120: 1 quarter plus 0.5 is 1.5, and 1.5 * 60 / 120 is 0.75 s,
  // or 750000 microseconds.
  double quarters = 4.0 / length;
  for (double added = quarters / 2; dots > 0; --dots, added /= 2) quarters += added;
  return std::chrono::microseconds(std::llround(quarters * 60.0 / tempo * 1e6));
}

// Only the sound is shortened, not the time to the next event: a 500 ms note sounds for 437.5 ms
// when normal and 375 ms when staccato.
Duration SoundingPart(Duration length, Articulation articulation) {
  switch (articulation) {
    case Articulation::kNormal:
      return length * 7 / 8;
    case Articulation::kStaccato:
      return length * 3 / 4;
    case Articulation::kLegato:
      return length;
  }
  return length;
}

MusicEvent Note(int note, int length, int dots, const MusicState& state) {
  const Duration duration = LengthOf(length, dots, state.tempo);
  return {NoteFrequency(note), duration, SoundingPart(duration, state.articulation)};
}

MusicEvent Pause(int length, int dots, const MusicState& state) {
  return {0, LengthOf(length, dots, state.tempo), Duration::zero()};
}

}  // namespace

double NoteFrequency(int note) {
  // Twelve notes up double the frequency: note 57 is 12 above 45 and gives 880 Hz.
  return 440.0 * std::pow(2.0, (note - kMiddleA) / 12.0);
}

std::vector<MusicEvent> ParseMusic(std::string_view music, MusicState& state) {
  std::vector<MusicEvent> events;
  Reader reader(music);
  while (const auto command = reader.Next()) {
    switch (*command) {
      case 'A':
      case 'B':
      case 'C':
      case 'D':
      case 'E':
      case 'F':
      case 'G': {
        // A in octave 3 is 3 * 12 + 9 = 45, the 440 Hz note.
        int note = state.octave * kNotesPerOctave + kSemitones[*command - 'A'];
        if (reader.Take('#') || reader.Take('+')) {
          ++note;
        } else if (reader.Take('-')) {
          --note;
        }
        // A sharp or flat may cross into the neighbouring octave but not leave the range: C- in
        // octave 0 gives -1 and B+ in octave 6 gives 84, both refused.
        if (note < 0 || note > kHighestNote) Malformed();
        const auto length = reader.Number();
        if (length && (*length < 1 || *length > 64)) Malformed();
        const int dots = reader.Dots();
        // A length written after the note holds for that note alone; state.length stays as it was.
        events.push_back(Note(note, length.value_or(state.length), dots, state));
        break;
      }
      case 'N': {
        const int note = reader.NumberIn(0, kHighestNote + 1);
        const int dots = reader.Dots();
        // N counts notes from 1, as 0 is the pause, so N46 is note 45.
        events.push_back(note == 0 ? Pause(state.length, dots, state)
                                   : Note(note - 1, state.length, dots, state));
        break;
      }
      case 'P': {
        const int length = reader.NumberIn(1, 64);
        events.push_back(Pause(length, reader.Dots(), state));
        break;
      }
      case 'O':
        state.octave = reader.NumberIn(0, 6);
        break;
      case '<':
        // Unlike O with a number out of range, a step past the lowest or highest octave is not
        // refused; the octave stays where it is.
        state.octave = std::max(state.octave - 1, 0);
        break;
      case '>':
        state.octave = std::min(state.octave + 1, 6);
        break;
      case 'L':
        state.length = reader.NumberIn(1, 64);
        break;
      case 'T':
        state.tempo = reader.NumberIn(32, 255);
        break;
      case 'M': {
        // At the end of the string mode is empty and equals none of the letters, so a lone M is
        // refused.
        const auto mode = reader.Next();
        if (mode == 'N') {
          state.articulation = Articulation::kNormal;
        } else if (mode == 'S') {
          state.articulation = Articulation::kStaccato;
        } else if (mode == 'L') {
          state.articulation = Articulation::kLegato;
        } else if (mode == 'F' || mode == 'B') {
          state.background = mode == 'B';
        } else {
          Malformed();
        }
        break;
      }
      default:
        Malformed();
    }
  }
  return events;
}

}  // namespace kavelorn::runtime
