// The sound library under SDL (ALSA) prints its own English lines on standard error when a
// machine has no sound device ("cannot find card" and the like). The program says nothing
// then; those lines stay for whoever asks for them with ALSA's own LIBASOUND_DEBUG.
#pragma once

namespace kavelorn::platform::sdl {

// Silences ALSA's messages unless LIBASOUND_DEBUG is set; before SDL's audio starts.
void QuietTheSoundLibrary();

}  // namespace kavelorn::platform::sdl
