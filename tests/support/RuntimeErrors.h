// The run-time error a call ends in, for tests that expect one.
#pragma once

#include <functional>
#include <optional>

#include "runtime/RuntimeError.h"

namespace kavelorn::testing {

// The error the call threw, or nothing when it returned.
inline std::optional<runtime::ErrorCode> RuntimeErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const runtime::RuntimeError& error) {
    return error.code();
  }
  return std::nullopt;
}

}  // namespace kavelorn::testing
