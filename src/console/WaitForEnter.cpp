/*
 * Reads and discards keys one by one; the Enter that ends the wait is consumed too.
 */
#include "console/WaitForEnter.h"

namespace kavelorn::console {

void WaitForEnter(runtime::ScreenIo& screen_io) {
  constexpr int kEnter = 13;
  while (screen_io.ReadKey().character != kEnter) {
  }
}

}  // namespace kavelorn::console
