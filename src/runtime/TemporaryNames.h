// The names of the temporary files a replacement writes: hidden, beside the file they stand for,
// and naming the process that made them, so that a later run can tell a stale one (left by a
// killed process or a power cut) from one that is still being written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kavelorn::runtime {

// The process that makes a temporary file.
struct TemporaryFileMaker {
  std::string boot_id;                // the machine's boot, as hexadecimal digits
  long long process_id = 0;           //
  unsigned long long start_time = 0;  // when the process started, in clock ticks since the boot
  friend bool operator==(const TemporaryFileMaker&, const TemporaryFileMaker&) = default;
};

// The start of the name of a temporary file for file_name: ".LOTTONR.FIL.k-BOOT-PID-START-";
// a unique ending follows it.
std::string TemporaryPrefix(std::string_view file_name, const TemporaryFileMaker& maker);

// The maker that name records, when name is a temporary file's name for file_name.
std::optional<TemporaryFileMaker> MakerOf(std::string_view name, std::string_view file_name);

// Whether a temporary file is stale: made in another boot, or by a process that has ended (no
// process has its id now, or the one that has started at another time).
bool IsStale(const TemporaryFileMaker& maker, std::string_view current_boot_id,
             std::optional<unsigned long long> start_time_of_its_process_id);

}  // namespace kavelorn::runtime
