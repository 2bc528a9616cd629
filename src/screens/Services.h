// Everything the program's dialogues and checks work with: the run-time services, the text
// screen_io and the screen commands. The program owns them all.
#pragma once

#include "console/FieldEditor.h"
#include "console/ScreenBlocks.h"
#include "console/TextScreen.h"
#include "platform/Machine.h"
#include "runtime/Files.h"
#include "runtime/ScreenIo.h"
#include "runtime/Sound.h"
#include "screens/ScreenCommands.h"

namespace kavelorn::screens {

struct Services {
  runtime::ScreenIo& screen_io;
  runtime::Sound& sound;
  runtime::Files& files;
  platform::Clock& clock;
  const platform::Drives& drives;
  console::TextScreen& text_screen;
  console::FieldEditor& field_editor;
  console::ScreenBlocks& screen_blocks;
  ScreenCommands& screen_commands;
};

}  // namespace kavelorn::screens
