// Shared libraries loaded when a program first calls into them rather than as it starts: the
// terminal needs SDL only for its sound, and the font libraries only for the window, and they
// bring some sixty libraries with them, which every start-up would otherwise wait for.
//
// A file of definitions per library gives each function the program calls, with the library's
// own declaration, and calls the library's function, which it looks up on the first call.
// Without the library every call fails as the library's own would.
#pragma once

#include <dlfcn.h>

#include <mutex>

namespace kavelorn::platform {

// A library opened once for the whole process, as the dynamic linker would have opened it;
// null when it is not installed. Each library's file keeps its own, in a function.
class OnDemandLibrary {
 public:
  explicit constexpr OnDemandLibrary(const char* soname) : soname_(soname) {}

  // The library's own function of the name, as the type of declared, or null.
  template <typename Function>
  Function* Find(Function* declared, const char* name) {
    static_cast<void>(declared);
    std::call_once(opened_, [this] { handle_ = ::dlopen(soname_, RTLD_NOW | RTLD_LOCAL); });
    return handle_ != nullptr ? reinterpret_cast<Function*>(::dlsym(handle_, name)) : nullptr;
  }

 private:
  const char* soname_;
  std::once_flag opened_;
  void* handle_ = nullptr;
};

}  // namespace kavelorn::platform

// A function of library: KAVELORN_ON_DEMAND(library, result, name, (parameters), (arguments),
// the result without the library); a function without a result: KAVELORN_ON_DEMAND_VOID.
#define KAVELORN_ON_DEMAND(library, result, name, parameters, arguments, missing) \
  extern "C" result name parameters {                                             \
    static auto* const function = (library).Find(&name, #name);                   \
    if (function == nullptr) return missing;                                      \
    return function arguments;                                                    \
  }
#define KAVELORN_ON_DEMAND_VOID(library, name, parameters, arguments) \
  extern "C" void name parameters {                                   \
    static auto* const function = (library).Find(&name, #name);       \
    if (function != nullptr) function arguments;                      \
  }
