// Music strings of the music macro language, as the notes and pauses they play.
//   A-G   a note; # or + sharpens, - flattens; a length may follow (C8), and dots (C8.)
//   N n   note n of 1-84 (0: a pause)      P n   a pause of length n, with dots
//   O n   octave 0-6 (4 to begin with; octave 3 starts at middle C)   < >  an octave down, up
//   L n   the length of the notes that follow, 1-64 (4: a quarter)
//   T n   tempo, 32-255 quarter notes a minute (120)
//   MN MS ML  normal (7/8 of each note sounds), staccato (3/4), legato (all)
//   MF MB     foreground (a play returns when it has sounded), background (returns at once)
#pragma once

#include <string_view>
#include <vector>

#include "platform/Machine.h"

namespace kavelorn::runtime {

enum class Articulation { kNormal, kStaccato, kLegato };

// What one music string leaves for the next, as in one run of the program.
struct MusicState {
  int octave = 4;
  int length = 4;
  int tempo = 120;
  Articulation articulation = Articulation::kNormal;
  bool background = false;
  friend bool operator==(const MusicState&, const MusicState&) = default;
};

// One note or pause.
struct MusicEvent {
  double frequency_hz = 0;             // 0 for a pause
  platform::Clock::Duration length;    // until the next event begins
  platform::Clock::Duration sounding;  // how much of it sounds
  friend bool operator==(const MusicEvent&, const MusicEvent&) = default;
};

// The events of a music string; state changes as the string says. A malformed string is
// Illegal function call.
std::vector<MusicEvent> ParseMusic(std::string_view music, MusicState& state);

// The equal-tempered frequency of note 0-83 counted from the lowest C (A above middle C, note
// 45, is 440 Hz).
double NoteFrequency(int note);

}  // namespace kavelorn::runtime
