// Rights apply to everyone but root: a test that needs them, run as root, makes its check in a
// child process that has become an ordinary user.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace kavelorn::testing {

// A user and group that own nothing of the test's.
inline constexpr uid_t kNobody = 65534;

// Whether the check holds for a user who is not root, and a member of the group given besides
// its own. The folder is opened to that user first.
inline bool HoldsForOrdinaryUser(const std::filesystem::path& folder,
                                 const std::function<bool()>& check,
                                 std::optional<gid_t> member_of = std::nullopt) {
  if (::geteuid() != 0) return check();
  std::filesystem::permissions(
      folder, std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
      std::filesystem::perm_options::add);
  const pid_t child = ::fork();
  if (child == 0) {
    const bool switched = ::setgroups(member_of ? 1 : 0, member_of ? &*member_of : nullptr) == 0 &&
                          ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
    ::_exit(switched && check() ? 0 : 1);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

}  // namespace kavelorn::testing
