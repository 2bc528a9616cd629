/*
 * Holds paths in fixed static slots, so that a signal handler can remove the files without
 * allocating. A registration copies its path into a free slot and its destructor frees that slot.
 * The cleanup unlinks what the used slots name, then calls the restorer.
 */
#include "platform/EmergencyCleanup.h"

#ifdef _WIN32
#include <wchar.h>
#else
#include <unistd.h>
#endif

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

namespace kavelorn::platform::emergency {
namespace {

constexpr std::size_t kLongestPath = 4096;

struct Slot {
  volatile std::sig_atomic_t used = 0;
  std::filesystem::path::value_type path[kLongestPath] = {};
};

// A replacement writes one temporary file at a time and one backup beside it.
std::array<Slot, 4> g_removals;
void (*volatile g_restorer)() = nullptr;

}  // namespace

RemovalOnDeath::RemovalOnDeath(const std::filesystem::path& path) : slot_(-1) {
  const std::filesystem::path::string_type& text = path.native();
  // A path needs room for its terminator too; a longer one stays unlisted, with slot_ at -1.
  if (text.size() >= kLongestPath) return;
  for (std::size_t i = 0; i < g_removals.size(); ++i) {
    Slot& slot = g_removals[i];
    if (slot.used != 0) continue;
    std::memcpy(slot.path, text.c_str(), (text.size() + 1) * sizeof(slot.path[0]));
    // A signal may arrive between copy and flag, so the path must be complete before used is set.
    std::atomic_signal_fence(std::memory_order_release);
    slot.used = 1;
    slot_ = static_cast<int>(i);
    return;
  }
}

RemovalOnDeath::~RemovalOnDeath() {
  if (slot_ >= 0) g_removals[static_cast<std::size_t>(slot_)].used = 0;
}

void SetRestorer(void (*restore)()) {
  g_restorer = restore;
}

void CleanUp() {
  for (Slot& slot : g_removals) {
    if (slot.used == 0) continue;
    std::atomic_signal_fence(std::memory_order_acquire);
#ifdef _WIN32
    ::_wunlink(slot.path);
#else
    ::unlink(slot.path);
#endif
    slot.used = 0;
  }
  if (void (*restore)() = g_restorer) restore();
}

}  // namespace kavelorn::platform::emergency
