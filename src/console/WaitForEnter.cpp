#include "console/WaitForEnter.h"

namespace kavelorn::console {

void WaitForEnter(runtime::Console& console) {
  constexpr int kEnter = 13;
  while (console.ReadKey().character != kEnter) {
  }
}

}  // namespace kavelorn::console
