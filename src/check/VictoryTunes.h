// The victory tunes: tune 1 for a lotto win, tune 2 for a Joker win.
#pragma once

#include <array>
#include <string_view>

#include "runtime/Sound.h"
#include "runtime/StoredTexts.h"

namespace kavelorn::check {

// Eight music strings in a fixed order: tune 1 is strings 1 to 4, tune 2 strings 5 to 8.
// Each tune sets its own tempo, articulation, octave and lengths before its first note, so it
// sounds the same whatever was played before it.
inline constexpr std::array<std::string_view, 8> kVictoryTunes = {
    // Tune 1: a staccato fanfare at 180, about 24 seconds.
    "MST180P4O2G8G8G8O3C4E4G2P16O2G8O3C8G4E4C2P4O2B8O3D8E2O2B4O3C4O2G2",
    "O2L12GABO3CDEL4F#2G2A4L8F#L4DL2EL4F#O3C8O2B8A4F#4P16O3L8DL2F#L4G2",
    "L8O3EF#L4GL2EL8DL4O2BGL2A4L8O3CL4D2O2B4L16GABO3CL4D8E8F#4P4L8GF#E2",
    "L4DO2GO3L8CDE4DCEGO2B4O3C2.O0C4O2G4O3C2.",
    // Tune 2: dotted eighths and sixteenths at 140, staccato and then legato, about 15 seconds.
    "MST140O3B-8.B-16O4D8.F16B-4F8.D16E-8.C16D4.O3B-8.B-16O4F2",
    "O3L8B-4.L16AL8G.L16FL4E-.L8DC4.L16DL4E-4",
    "MLT140O3L4F4.B-8O4D4L8E-.L16DC4O3L8B-.L16AL2B-O4L4C.L8DL4E-L2D",
    "O3L16FB-O4DFB-4P2",
};

// The tune of a lotto win (strings 1 to 4) and of a Joker win (strings 5 to 8).
enum class VictoryTune { kLotto, kJoker };

// Plays the tune, reading its four strings from the stored tunes; returns when it has sounded.
void PlayVictoryTune(runtime::StoredTexts& tunes, runtime::Sound& sound, VictoryTune tune);

}  // namespace kavelorn::check
