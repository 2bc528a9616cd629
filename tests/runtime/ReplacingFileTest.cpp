// Replacing a file: the new file takes the old one's place only when closed, keeps its rights
// and its owner, leaves the old contents as the backup, follows a link only where the kernel's
// protected-symlinks rule would, never writes through a special file, and clears away the
// temporary files of runs that died.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/Files.h"
#include "runtime/ProcessIdentity.h"
#include "runtime/ReplaceTarget.h"
#include "runtime/TemporaryNames.h"
#include "runtime/posix/LinkRule.h"
#include "support/OrdinaryUser.h"
#include "support/RuntimeErrors.h"
#include "support/TestMachine.h"

namespace kavelorn::runtime {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
constexpr auto Names = testing::NamesIn;
using testing::TemporaryFolder;
using testing::WriteFile;
constexpr auto ErrorOf = testing::RuntimeErrorOf;
// A user that is neither the test's nor the folder's.
constexpr uid_t kOtherUser = testing::kNobody;

// Uses lstat, so a symbolic link is described itself and not its target. If the call fails, the
// test is marked as failed and a zeroed status comes back.
struct stat StatusOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status;
}

class ReplacingFileTest : public ::testing::Test {
 protected:
  // Replaces name with the text in one dialogue's worth of calls.
  void Replace(const std::string& name, const std::string& text) {
    files.Open(1, name, FileMode::kReplace);
    files.WriteTextLine(1, text);
    files.Close(1);
  }
  // The folder has to come first: drives takes its path and files takes drives. On the way out
  // files is destroyed first, while the folder is still there for it to clean up in.
  TemporaryFolder folder;
  platform::Drives drives = platform::Drives::AllIn(folder.path);
  Files files{drives};
};

TEST_F(ReplacingFileTest, TheNewFileTakesThePlaceOfTheOldOnlyWhenClosed) {
  WriteFile(folder.path / "LOTTONR.FIL", "old rows\r\n");
  // The inode number identifies the file itself, so it can show later that the backup is the old
  // file and not a copy of it.
  const ino_t old_file = StatusOf(folder.path / "LOTTONR.FIL").st_ino;
  files.Open(1, "A:\\LOTTONR.FIL", FileMode::kReplace);
  files.WriteIntegerLine(1, 2);
  EXPECT_EQ(ReadWholeFile(folder.path / "LOTTONR.FIL"), "old rows\r\n");
  // The index 0 below relies on sorted names: the temporary name begins with a dot, which sorts
  // before the L of LOTTONR.FIL.
  const auto writing = Names(folder.path);
  ASSERT_EQ(writing.size(), 2u) << "the new lines stand beside it, written out";
  EXPECT_EQ(writing[0].rfind(".LOTTONR.FIL.k-", 0), 0u) << writing[0];
  EXPECT_EQ(ReadWholeFile(folder.path / writing[0]), " 2 \r\n");
  files.Close(1);
  EXPECT_EQ(ReadWholeFile(folder.path / "LOTTONR.FIL"), " 2 \r\n");
  EXPECT_EQ(Names(folder.path), (std::vector<std::string>{"LOTTONR.BAK", "LOTTONR.FIL"}));
  EXPECT_EQ(ReadWholeFile(folder.path / "LOTTONR.BAK"), "old rows\r\n");
  EXPECT_EQ(StatusOf(folder.path / "LOTTONR.BAK").st_ino, old_file) << "a link to the old file";

  // A second replacement moves the first one's contents into the backup, and the oldest rows are
  // gone.
  Replace("LOTTONR.FIL", "third");
  EXPECT_EQ(ReadWholeFile(folder.path / "LOTTONR.BAK"), " 2 \r\n") << "one generation";
}

TEST_F(ReplacingFileTest, ANewFileHasNoBackupAndARefusedOneChangesNothing) {
  Replace("LOTTONR.FIL", "new");
  EXPECT_EQ(Names(folder.path), std::vector<std::string>{"LOTTONR.FIL"});
  // The mask can be read only by setting it, so it is put back at once. With a mask of 022 the
  // expected mode is 0666 & ~022 = 0644.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  EXPECT_EQ(StatusOf(folder.path / "LOTTONR.FIL").st_mode & 0777, 0666 & ~mask)
      << "as a file created for output";

  WriteFile(folder.path / "LOTTONR.BAK", "backup");
  {
    // Destroying the object without Close abandons the replacement. The temporary file must go,
    // and neither the old file nor the existing backup may change.
    Files early{drives};
    early.Open(1, "LOTTONR.FIL", FileMode::kReplace);
    early.WriteTextLine(1, "half a file");
  }
  EXPECT_EQ(Names(folder.path), (std::vector<std::string>{"LOTTONR.BAK", "LOTTONR.FIL"}));
  EXPECT_EQ(ReadWholeFile(folder.path / "LOTTONR.FIL"), "new\r\n");
  EXPECT_EQ(ReadWholeFile(folder.path / "LOTTONR.BAK"), "backup");
  EXPECT_EQ(ErrorOf([&] { files.Open(1, "NO\\LOTTONR.FIL", FileMode::kReplace); }),
            ErrorCode::kPathNotFound);
}

TEST_F(ReplacingFileTest, TheNewFileKeepsTheOldOnesRightsAndOwner) {
  WriteFile(folder.path / "LOTTONR.FIL", "private");
  fs::permissions(folder.path / "LOTTONR.FIL", fs::perms::owner_read | fs::perms::owner_write);
  // Giving a file to another user takes root's rights, so an ordinary run checks the mode alone.
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown((folder.path / "LOTTONR.FIL").c_str(), kOtherUser, kOtherUser), 0);
  }
  Replace("LOTTONR.FIL", "new");
  const struct stat replaced = StatusOf(folder.path / "LOTTONR.FIL");
  // The mask 07777 takes in the set-id and sticky bits too, so none of them may appear on the new
  // file.
  EXPECT_EQ(replaced.st_mode & 07777, 0600u);
  if (root) {
    EXPECT_EQ(replaced.st_uid, kOtherUser) << "root replacing a player's file leaves it theirs";
    EXPECT_EQ(replaced.st_gid, kOtherUser);
  }
  EXPECT_EQ(StatusOf(folder.path / "LOTTONR.BAK").st_mode & 07777, 0600u);
}

// The access control list of the file at path, as the file system holds it; empty for none.
std::string AccessAcl(const fs::path& path) {
  // getxattr returns -1 when there is no list, when the file system has none, or when the buffer
  // is too small. All three end as an empty string.
  std::string acl(4096, '\0');
  const ssize_t size = ::getxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size());
  acl.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  return acl;
}

TEST_F(ReplacingFileTest, TheNewFileAndTheBackupKeepTheOldOnesAccessControlList) {
  const fs::path file = folder.path / "LOTTONR.FIL";
  WriteFile(file, "shared rows");
  // With a list in place, the group bits of the mode show the list's mask, here rw-, and not the
  // group's own entry, which is empty. Copying the mode alone would therefore hand the group
  // rights that the list denies.
  const std::string command = "setfacl -m u:4242:rw-,g::---,o::--- '" + file.string() + "'";
  // The list is also read back, because two empty lists would compare equal further down and prove
  // nothing.
  if (std::system((command + " 2>/dev/null").c_str()) != 0 || AccessAcl(file).empty()) {
    GTEST_SKIP() << "setfacl cannot give the test's folder an access control list";
  }
  const std::string acl = AccessAcl(file);
  const mode_t mode = StatusOf(file).st_mode & 07777;
  Replace("LOTTONR.FIL", "new");
  EXPECT_EQ(AccessAcl(file), acl) << "the named user keeps the rights, the group has none";
  EXPECT_EQ(StatusOf(file).st_mode & 07777, mode);
  EXPECT_EQ(AccessAcl(folder.path / "LOTTONR.BAK"), acl);
}

TEST_F(ReplacingFileTest, APlayerWhoMayNotGiveTheFileAwayKeepsItsGroupAndMode) {
  // Only root can set up a file that belongs to root and to a group of the test's choosing.
  if (::geteuid() != 0) GTEST_SKIP() << "the test gives the file to root";
  constexpr gid_t kSharedGroup = 4242;
  const fs::path file = folder.path / "LOTTONR.FIL";
  WriteFile(file, "the family's rows");
  ASSERT_EQ(::chown(file.c_str(), 0, kSharedGroup), 0);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::group_write);
  // The ordinary user must be able to create and rename files in the folder, otherwise the
  // replacement would fail before owner and group matter.
  fs::permissions(folder.path, fs::perms::all);
  // The callback just replaces the file; what it achieved is read from the file's status
  // afterwards. The last argument puts the user into the shared group, without which the group
  // could not be kept.
  EXPECT_TRUE(testing::HoldsForOrdinaryUser(
      folder.path,
      [&] {
        Replace("LOTTONR.FIL", "new");
        return true;
      },
      kSharedGroup));
  const struct stat replaced = StatusOf(file);
  EXPECT_EQ(ReadWholeFile(file), "new\r\n");
  EXPECT_EQ(replaced.st_uid, kOtherUser) << "a player cannot keep root as the owner";
  EXPECT_EQ(replaced.st_gid, kSharedGroup) << "but keeps a group the player is in";
  EXPECT_EQ(replaced.st_mode & 07777, 0660u);
}

TEST_F(ReplacingFileTest, AFileThePlayerMayNotWriteIsNotReplaced) {
  WriteFile(folder.path / "LOTTONR.FIL", "kept");
  // Nobody has the right to write the file, yet the folder is opened to others below. The system
  // would allow a rename over the file there, so the refusal has to come from a look at the file's
  // own rights.
  fs::permissions(folder.path / "LOTTONR.FIL", fs::perms::owner_read | fs::perms::others_read);
  fs::permissions(folder.path, fs::perms::others_write, fs::perm_options::add);
  EXPECT_TRUE(testing::HoldsForOrdinaryUser(folder.path, [&] {
    return ErrorOf([&] { files.Open(1, "LOTTONR.FIL", FileMode::kReplace); }) ==
           ErrorCode::kPermissionDenied;
  }));
  // The refusal comes before a temporary file or a backup has been made.
  EXPECT_EQ(Names(folder.path), std::vector<std::string>{"LOTTONR.FIL"});
}

TEST_F(ReplacingFileTest, ALinkOfThePlayersIsFollowedAndItsTargetReplacedBesideIt) {
  fs::create_directory(folder.path / "rows");
  WriteFile(folder.path / "rows" / "mine.txt", "old");
  // The target is relative, so it has to be resolved from the folder that holds the link.
  fs::create_symlink("rows/mine.txt", folder.path / "LOTTONR.FIL");
  files.Open(1, "LOTTONR.FIL", FileMode::kReplace);
  // The two names are mine.txt and the temporary file. Being in the target's own folder, the new
  // file can take its place by a rename, which does not work across file systems.
  EXPECT_EQ(Names(folder.path / "rows").size(), 2u) << "the new file is made beside the target";
  files.WriteTextLine(1, "new");
  files.Close(1);
  EXPECT_TRUE(fs::is_symlink(folder.path / "LOTTONR.FIL")) << "a link stays a link";
  EXPECT_EQ(ReadWholeFile(folder.path / "rows" / "mine.txt"), "new\r\n");
  // The backup is named after the name that was opened, LOTTONR, and not after mine.txt.
  EXPECT_EQ(Names(folder.path / "rows"), (std::vector<std::string>{"LOTTONR.BAK", "mine.txt"}))
      << "the backup stands beside the file replaced";
}

TEST_F(ReplacingFileTest, SpecialFilesFoldersAndDanglingLinksAreRefusedBeforeAnythingIsWritten) {
  fs::create_directory(folder.path / "DIR");
  // Opening a FIFO for writing blocks while it has no reader, so a path that opened it before
  // checking its type could hang the test.
  ASSERT_EQ(::mkfifo((folder.path / "FIFO").c_str(), 0666), 0);
  fs::create_symlink("/dev/null", folder.path / "NULL");
  fs::create_symlink("nowhere", folder.path / "DANGLING");
  fs::create_symlink("FIFO", folder.path / "TOFIFO");
  std::vector<std::pair<std::string, ErrorCode>> cases = {
      {"DIR", ErrorCode::kPathFileAccessError}, {"FIFO", ErrorCode::kPermissionDenied},
      {"NULL", ErrorCode::kPermissionDenied},   {"DANGLING", ErrorCode::kPermissionDenied},
      {"TOFIFO", ErrorCode::kPermissionDenied},
  };
  // Making a device node takes privileges, so this case joins the table only where the call
  // succeeds.
  if (::mknod((folder.path / "DEVICE").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
    cases.emplace_back("DEVICE", ErrorCode::kPermissionDenied);
  }
  // The names are taken before the attempts and compared after them, so a leftover from any single
  // case shows up.
  const auto before = Names(folder.path);
  for (const auto& [name, error] : cases) {
    EXPECT_EQ(ErrorOf([&] { files.Open(1, name, FileMode::kReplace); }), error) << name;
  }
  EXPECT_EQ(Names(folder.path), before) << "nothing written, nothing replaced";
  // Opening a dangling link with the right to create would have made its target.
  EXPECT_FALSE(fs::exists(folder.path / "nowhere"));
  // A run as root could rename a plain file over the device, so its type is checked again.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(ReplacingFileTest, ALinkPlantedByAnotherUserInASharedFolderIsNotFollowed) {
  const fs::path shared = folder.path / "shared";
  fs::create_directory(shared);
  // The link rule applies where a folder is both sticky and writable by everyone, as /tmp usually
  // is.
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  WriteFile(folder.path / "victim.txt", "the player's own");
  fs::create_symlink(folder.path / "victim.txt", shared / "LOTTONR.FIL");
  // lchown changes the owner of the link itself; chown would follow it and give away victim.txt.
  if (::lchown((shared / "LOTTONR.FIL").c_str(), kOtherUser, kOtherUser) != 0) {
    GTEST_SKIP() << "the test cannot give the link to another user";
  }
  // A second Files is needed because the drives of the fixture lead to the parent folder.
  platform::Drives in_shared = platform::Drives::AllIn(shared);
  Files shared_files{in_shared};
  EXPECT_EQ(ErrorOf([&] { shared_files.Open(1, "LOTTONR.FIL", FileMode::kReplace); }),
            ErrorCode::kPermissionDenied);
  EXPECT_EQ(ReadWholeFile(folder.path / "victim.txt"), "the player's own");
  EXPECT_EQ(Names(shared), std::vector<std::string>{"LOTTONR.FIL"});
}

TEST(ReplaceTarget, LinksAreFollowedByTheProtectedSymlinksRule) {
  constexpr mode_t kShared = S_IFDIR | S_ISVTX | 0777;
  // The values are the link's owner, the folder's owner, the folder's mode and the follower, in
  // that order. A link is refused when the folder is sticky and writable by all and the link's
  // owner is neither the follower nor the folder's owner. The rule works on plain numbers, so the
  // test needs no files and no privileges.
  const struct {
    LinkOwnership ownership;
    bool followed;
  } cases[] = {
      {{1000, 0, S_IFDIR | 0755, 1000}, true},            // an ordinary folder
      {{2000, 0, S_IFDIR | 0777, 1000}, true},            // writable by all, not sticky
      {{2000, 0, S_IFDIR | S_ISVTX | 0755, 1000}, true},  // sticky, not writable by all
      {{1000, 0, kShared, 1000}, true},                   // the follower's own link
      {{0, 0, kShared, 1000}, true},                      // the folder owner's link
      {{2000, 0, kShared, 1000}, false},                  // another user's link in a shared folder
      {{2000, 0, kShared, 0}, false},                     // not even for root
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MayFollowLink(c.ownership), c.followed)
        << c.ownership.link_owner << " " << std::oct << c.ownership.folder_mode;
  }
}

TEST(ReplaceTarget, ASharedFolderLetsOnlyTheOwnersAndRootRenameOverAFile) {
  constexpr mode_t kSticky = S_IFDIR | S_ISVTX | 0777;
  // In order: the file's owner, the folder's owner, the folder's mode and the renamer. Unlike the
  // link rule, this one makes an exception for root, so the same file is renamed over by user 0
  // and refused to user 1000.
  const struct {
    NameOwnership ownership;
    bool renamed;
  } cases[] = {
      {{2000, 0, S_IFDIR | 0777, 1000}, true},  // not sticky
      {{1000, 0, kSticky, 1000}, true},         // the renamer's own file
      {{2000, 1000, kSticky, 1000}, true},      // the renamer's own folder
      {{2000, 0, kSticky, 0}, true},            // root
      {{2000, 0, kSticky, 1000}, false},        // another user's file
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MayRenameOver(c.ownership), c.renamed)
        << c.ownership.file_owner << " " << c.ownership.folder_owner << " " << c.ownership.renamer;
  }
}

TEST_F(ReplacingFileTest, ABackupThatIsALinkOrASpecialFileIsReplacedNotWrittenThrough) {
  WriteFile(folder.path / "elsewhere.txt", "not a backup");
  // The first pass puts a symbolic link in the backup's place, the second a FIFO.
  for (const bool fifo : {false, true}) {
    WriteFile(folder.path / "LOTTONR.FIL", fifo ? "second" : "first");
    // Clears the backup made by the pass before, which would otherwise make mkfifo fail. On the
    // first pass there is nothing to remove, and that is not an error.
    fs::remove(folder.path / "LOTTONR.BAK");
    if (fifo) {
      ASSERT_EQ(::mkfifo((folder.path / "LOTTONR.BAK").c_str(), 0666), 0);
    } else {
      fs::create_symlink("elsewhere.txt", folder.path / "LOTTONR.BAK");
    }
    Replace("LOTTONR.FIL", "new");
    // symlink_status does not follow links. A plain status call would report the regular file
    // behind a link that was still there.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path / "LOTTONR.BAK")));
    EXPECT_EQ(ReadWholeFile(folder.path / "LOTTONR.BAK"), fifo ? "second" : "first");
  }
  // Writing the backup through the link would have changed this file.
  EXPECT_EQ(ReadWholeFile(folder.path / "elsewhere.txt"), "not a backup");
}

TEST_F(ReplacingFileTest, ABackupThatIsAlreadyALinkOfTheFileLeavesNothingBeside) {
  WriteFile(folder.path / "LOTTONR.FIL", "old");
  // Both names now stand for one file. POSIX rename does nothing when source and destination are
  // links to the same file, so a backup made by renaming a fresh link over the old one would leave
  // that link behind.
  fs::create_hard_link(folder.path / "LOTTONR.FIL", folder.path / "LOTTONR.BAK");
  Replace("LOTTONR.FIL", "new");
  EXPECT_EQ(Names(folder.path), (std::vector<std::string>{"LOTTONR.BAK", "LOTTONR.FIL"}));
  EXPECT_EQ(ReadWholeFile(folder.path / "LOTTONR.FIL"), "new\r\n");
  EXPECT_EQ(ReadWholeFile(folder.path / "LOTTONR.BAK"), "old");
  // The new file has taken over LOTTONR.FIL, so the backup is the one name left for the old
  // contents.
  EXPECT_EQ(StatusOf(folder.path / "LOTTONR.BAK").st_nlink, 1u);
}

// A process that runs until the object goes: a writer that is still at work.
class RunningProcess {
 public:
  RunningProcess() {
    // Without a pipe there is no child, and id() stays at -1, which the test using it checks for.
    if (::pipe(pipe_) != 0) return;
    id_ = ::fork();
    if (id_ == 0) {
      // The child has to close its own copy of the write end. While that copy is open, its read
      // cannot see the end of the pipe, and the destructor would wait for ever.
      char byte;
      ::close(pipe_[1]);
      // Nothing is ever sent: read returns 0 once the parent's end is closed. _exit then ends the
      // child without running the test program's exit handlers or flushing its copied output
      // buffers.
      while (::read(pipe_[0], &byte, 1) > 0) {
      }
      ::_exit(0);
    }
    ::close(pipe_[0]);
  }
  ~RunningProcess() {
    ::close(pipe_[1]);
    // The pipe is closed before this wait, since its closing is what ends the child. A failed fork
    // leaves id_ at -1 and nothing to wait for.
    if (id_ > 0) ::waitpid(id_, nullptr, 0);
  }
  // A copy would close the same descriptor and wait for the same child a second time.
  RunningProcess(const RunningProcess&) = delete;
  RunningProcess& operator=(const RunningProcess&) = delete;
  pid_t id() const { return id_; }

 private:
  int pipe_[2] = {-1, -1};
  pid_t id_ = -1;
};

TEST_F(ReplacingFileTest, StaleTemporaryFilesOfThePlayersAreRemovedWhenWritingStarts) {
  const TemporaryFileMaker self = ThisProcess();
  const RunningProcess writer;
  ASSERT_GT(writer.id(), 0);
  // The real start time is used, so this maker describes a process that is truly running. Its
  // files must survive.
  const TemporaryFileMaker writing{self.boot_id, writer.id(),
                                   ProcessStartTime(writer.id()).value_or(0)};
  // The six letters stand in the place of the part that makes each temporary name unique.
  const auto name = [](const char* file, const TemporaryFileMaker& maker) {
    return TemporaryPrefix(file, maker) + "abcdef";
  };
  const std::string other_boot = name("LOTTONR.FIL", {"12ab", self.process_id, 1});
  // 1 << 30 is above the highest process id that Linux hands out, so no running process can have
  // it. The name belongs to the backup, whose leftovers are cleared together with those of the
  // file.
  const std::string ended = name("LOTTONR.BAK", {self.boot_id, 1 << 30, 5});
  // The id is in use but the start time differs, so the maker has ended and its id went to another
  // process.
  const std::string reused_id = name("LOTTONR.FIL", {self.boot_id, writing.process_id, 1});
  const std::string running = name("LOTTONR.FIL", writing);
  const std::string someone_elses = name("LOTTONR.FIL", {"99", 7, 7});
  const std::string unrelated = name("OTHER.FIL", {"99", 7, 7});
  for (const auto& file : {other_boot, ended, reused_id, running, someone_elses, unrelated}) {
    WriteFile(folder.path / file, "left");
  }
  std::vector<std::string> kept = {running, unrelated};
  // Without the right to give files away, this one stays the player's own. Coming from another
  // boot, it is then stale and expected to be removed.
  if (::lchown((folder.path / someone_elses).c_str(), kOtherUser, kOtherUser) == 0) {
    kept.push_back(someone_elses);
  }
  // Opening alone does the clearing, so the leftovers are checked while the file is still being
  // written.
  files.Open(1, "LOTTONR.FIL", FileMode::kReplace);
  for (const auto& file : {other_boot, ended, reused_id, running, someone_elses, unrelated}) {
    const bool stays = std::find(kept.begin(), kept.end(), file) != kept.end();
    EXPECT_EQ(fs::exists(folder.path / file), stays) << file;
  }
}

// Clock ticks since the boot, now.
unsigned long long TicksSinceBoot() {
  // The first number in /proc/uptime is the time in seconds. At 100 ticks a second, 12.34 seconds
  // become 1234 ticks.
  double seconds = 0;
  std::ifstream("/proc/uptime") >> seconds;
  return static_cast<unsigned long long>(seconds * static_cast<double>(::sysconf(_SC_CLK_TCK)));
}

TEST(ProcessIdentity, AProcesssStartTimeIsWhenItStartedAndStaysWhileItRuns) {
  // Taken before the fork, this is the lower bound for the child's start time.
  const unsigned long long before = TicksSinceBoot();
  // The parent speaks to the child through grow, and the child answers through grown.
  int grow[2], grown[2];
  ASSERT_EQ(::pipe(grow), 0);
  ASSERT_EQ(::pipe(grown), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    // On its word the child takes much more memory, as a running program does.
    char byte;
    ::close(grow[1]);
    if (::read(grow[0], &byte, 1) != 1) ::_exit(1);
    // 256 << 20 is 256 MiB of address space. On Linux the memory size stands right after the start
    // time in the process's stat line, so taking the wrong field would give a value that changes
    // here.
    void* memory = ::mmap(nullptr, 256 << 20, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // The answer goes out after the mapping, so the parent's second look is certain to come after
    // the growth.
    if (::write(grown[1], &byte, 1) != 1 || memory == MAP_FAILED) ::_exit(1);
    // Keeps the child alive until the parent closes its end of grow, after both looks.
    while (::read(grow[0], &byte, 1) > 0) {
    }
    ::_exit(0);
  }
  ASSERT_GT(child, 0);
  const auto started = ProcessStartTime(child);
  char byte = 'x';
  ASSERT_EQ(::write(grow[1], &byte, 1), 1);
  ASSERT_EQ(::read(grown[0], &byte, 1), 1);
  const auto later = ProcessStartTime(child);
  ::close(grow[1]);
  ::waitpid(child, nullptr, 0);
  ASSERT_TRUE(started.has_value());
  // /proc/uptime is given in hundredths of a second, so one tick of leeway on either side covers
  // the rounding.
  EXPECT_GE(*started + 1, before) << "started after the test looked at the clock";
  EXPECT_LE(*started, TicksSinceBoot() + 1);
  EXPECT_EQ(later, started) << "the same process, however its memory changed";
  // An ended process keeps its entry until it is waited for, so this holds only after the waitpid
  // above.
  EXPECT_EQ(ProcessStartTime(child), std::nullopt) << "ended and reaped";
}

TEST(TemporaryNames, TheNameTellsItsMakerAndWhetherItIsStale) {
  // The three values are the boot id, the process id and the start time, and they appear in the
  // name in that order.
  const TemporaryFileMaker maker{"0a1b", 4242, 987654};
  const std::string name = TemporaryPrefix("LOTTONR.FIL", maker) + "Xy12Zq";
  EXPECT_EQ(name, ".LOTTONR.FIL.k-0a1b-4242-987654-Xy12Zq");
  EXPECT_EQ(MakerOf(name, "LOTTONR.FIL"), maker);
  // In turn: the file itself, a name without a maker, one without a start time, an upper-case boot
  // id, a process id that is no number, an empty last part, and a longer file name.
  for (const char* other : {"LOTTONR.FIL", ".LOTTONR.FIL.Xy12Zq", ".LOTTONR.FIL.k-0a1b-4242-",
                            ".LOTTONR.FIL.k-0A1B-1-2-x", ".LOTTONR.FIL.k-0a1b-x-2-y",
                            ".LOTTONR.FIL.k-0a1b-1-2-", ".LOTTONR.FILX.k-0a1b-1-2-x"}) {
    EXPECT_EQ(MakerOf(other, "LOTTONR.FIL"), std::nullopt) << other;
  }
  // A well-formed name is still rejected when it is asked about for a different file.
  EXPECT_EQ(MakerOf(name, "LOTTONR.BAK"), std::nullopt);

  const struct {
    const char* boot;
    std::optional<unsigned long long> start_of_its_id;
    bool stale;
  } cases[] = {
      {"0a1b", 987654, false},       // its process still runs
      {"ffff", 987654, true},        // another boot
      {"0a1b", std::nullopt, true},  // no process has its id
      {"0a1b", 5, true},             // its id was given to a later process
  };
  // A file counts as in use when the boot matches and the process with that id started at the
  // recorded time. If either differs, or no such process exists, it is stale.
  for (const auto& c : cases) EXPECT_EQ(IsStale(maker, c.boot, c.start_of_its_id), c.stale);
}

}  // namespace
}  // namespace kavelorn::runtime
