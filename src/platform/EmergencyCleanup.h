// What a dying process must still do when it cannot unwind: remove the temporary files it was
// writing and give the terminal back. Fault signals and a shutdown that does not finish in time
// come here, so the state lives in static storage and the work is done with async-signal-safe
// calls only. Only the signal handlers and these registrations touch it.
#pragma once

#include <filesystem>

namespace kavelorn::platform::emergency {

// Keeps a file on the list of those to remove should the process die, for the object's lifetime.
class RemovalOnDeath {
 public:
  explicit RemovalOnDeath(const std::filesystem::path& path);
  ~RemovalOnDeath();
  RemovalOnDeath(const RemovalOnDeath&) = delete;
  RemovalOnDeath& operator=(const RemovalOnDeath&) = delete;

 private:
  int slot_;  // -1 when every slot was taken
};

// The way the presentation gives its device back in an emergency; async-signal-safe. Null for
// none.
void SetRestorer(void (*restore)());

// Removes the listed files and runs the restorer. Async-signal-safe.
void CleanUp();

}  // namespace kavelorn::platform::emergency
