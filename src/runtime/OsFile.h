// The operating system's low-level file calls, under one set of names: POSIX descriptors, or on
// Windows the C run-time's descriptors over wide paths, always in binary mode.
#pragma once

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

#include "runtime/windows/WindowsErrors.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace kavelorn::runtime {

enum class OsOpenMode {
  kRead,           // an existing file, for reading
  kWriteTruncate,  // made or emptied, for writing
  kCreateNew,      // made now, for reading and writing, never an existing file or link
};

// A descriptor, or -1 with errno set.
inline int OsOpen(const std::filesystem::path& path, OsOpenMode mode, int permissions = 0666) {
#ifdef _WIN32
  if (mode == OsOpenMode::kCreateNew) {
    // A new file may be removed while it is open, as on POSIX: the emergency cleanup does so.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      errno = ErrnoOfWindowsError(GetLastError());
      return -1;
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_BINARY);
    if (descriptor < 0) CloseHandle(file);
    return descriptor;
  }
  constexpr int kFlags[] = {_O_RDONLY | _O_BINARY | _O_NOINHERIT,
                            _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT,
                            _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT};
  int descriptor = -1;
  const errno_t error = _wsopen_s(&descriptor, path.c_str(), kFlags[static_cast<int>(mode)],
                                  _SH_DENYNO, _S_IREAD | _S_IWRITE);
  if (error != 0) errno = error;
  static_cast<void>(permissions);
  return error == 0 ? descriptor : -1;
#else
  constexpr int kFlags[] = {O_RDONLY | O_CLOEXEC, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                            O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC};
  return ::open(path.c_str(), kFlags[static_cast<int>(mode)], permissions);
#endif
}

inline long long OsRead(int descriptor, char* into, std::size_t count) {
#ifdef _WIN32
  return ::_read(descriptor, into, static_cast<unsigned>(count > 1u << 30 ? 1u << 30 : count));
#else
  return ::read(descriptor, into, count);
#endif
}

inline long long OsWrite(int descriptor, const char* bytes, std::size_t count) {
#ifdef _WIN32
  // Straight to the file's handle: the C run-time's write leaves a full disk a vague error.
  DWORD written = 0;
  if (!WriteFile(reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor)), bytes,
                 static_cast<DWORD>(count > 1u << 30 ? 1u << 30 : count), &written, nullptr)) {
    errno = ErrnoOfWindowsError(GetLastError());
    return -1;
  }
  return written;
#else
  return ::write(descriptor, bytes, count);
#endif
}

inline int OsClose(int descriptor) {
#ifdef _WIN32
  return ::_close(descriptor);
#else
  return ::close(descriptor);
#endif
}

// Writes the file's contents out to the disk.
inline int OsSync(int descriptor) {
#ifdef _WIN32
  if (FlushFileBuffers(reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor)))) return 0;
  errno = ErrnoOfWindowsError(GetLastError());
  return -1;
#else
  return ::fsync(descriptor);
#endif
}

// Back to the file's start; -1 with errno set when it cannot be.
inline long long OsRewind(int descriptor) {
#ifdef _WIN32
  return ::_lseeki64(descriptor, 0, SEEK_SET);
#else
  return ::lseek(descriptor, 0, SEEK_SET);
#endif
}

struct OsFileFacts {
  std::int64_t size = 0;
  bool directory = false;
};

// The facts of an open file; false with errno set when they cannot be had.
inline bool OsFacts(int descriptor, OsFileFacts& facts) {
#ifdef _WIN32
  struct _stat64 status {};
  if (::_fstat64(descriptor, &status) != 0) return false;
  facts = {status.st_size, (status.st_mode & _S_IFDIR) != 0};
#else
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return false;
  facts = {status.st_size, S_ISDIR(status.st_mode)};
#endif
  return true;
}

}  // namespace kavelorn::runtime
