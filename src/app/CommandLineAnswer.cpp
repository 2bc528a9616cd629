/*
 * Flushes before it tests the stream, because a failed write may not show while the text is still
 * buffered.
 */
#include "app/CommandLineAnswer.h"

#include <cerrno>
#include <cstring>
#include <iostream>

namespace kavelorn::app {

int AnswerCommandLine(std::string_view text) {
  std::cout << text << std::flush;
  if (std::cout) return 0;
  std::cerr << "kavelorn: kunde inte skriva till standard ut: " << std::strerror(errno) << '\n';
  return 1;
}

}  // namespace kavelorn::app
