#include "base/file_replace.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace base {
namespace {

namespace fs = std::filesystem;

// A folder of the test's own, removed with everything in it (its permissions given back first).
class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "zx-replace-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    path_ = pattern;
  }
  ~Folder() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, ec);
    fs::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(File(name), std::ios::binary) << bytes;
    return File(name);
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  char chunk[4096];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
    bytes.append(chunk, static_cast<size_t>(in.gcount()));
  return bytes;
}

bool RunningAsRoot() {
  return ::geteuid() == 0;
}

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

TEST(ReplaceFile, WritesANewFileAndReplacesAnOldOneWhole) {
  Folder dir;
  const std::string path = dir.File("chart.awh");
  ASSERT_FALSE(ReplaceFile(path, "first"));
  EXPECT_EQ(Read(path), "first");
  ASSERT_FALSE(ReplaceFile(path, "second, longer"));
  EXPECT_EQ(Read(path), "second, longer");
  ASSERT_FALSE(ReplaceFile(path, ""));
  EXPECT_EQ(Read(path), "");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"chart.awh"});

  // The new file's name is made from the target's, but never too long for the folder.
  const std::string longest = dir.File(std::string(251, 'x') + ".awh");
  ASSERT_FALSE(ReplaceFile(longest, "long"));
  ASSERT_FALSE(ReplaceFile(longest, "longer"));
  EXPECT_EQ(Read(longest), "longer");
}

TEST(ReplaceFile, KeepsTheModeOfTheFileItReplaces) {
  Folder dir;
  const std::string path = dir.Write("chart.awh", "old");
  ::chmod(path.c_str(), 0640);
  ASSERT_FALSE(ReplaceFile(path, "new"));
  EXPECT_EQ(ModeOf(path), 0640u);
  ::chmod(path.c_str(), 0604);
  ASSERT_FALSE(ReplaceFile(path, "newer"));
  EXPECT_EQ(ModeOf(path), 0604u);
}

TEST(ReplaceFile, KeepsTheOwnerAndGroupOfTheFileItReplaces) {
  if (!RunningAsRoot()) GTEST_SKIP() << "only root may give a file to another user";
  Folder dir;
  const std::string path = dir.Write("chart.awh", "old");
  ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
  ASSERT_FALSE(ReplaceFile(path, "new"));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 4321u);
  EXPECT_EQ(info.st_gid, 4322u);
  EXPECT_EQ(Read(path), "new");
}

TEST(ReplaceFile, KeepingAnExistingFileRefusesAndLeavesItAlone) {
  Folder dir;
  const std::string path = dir.Write("chart.awh", "old");
  EXPECT_EQ(ReplaceFile(path, "new", ExistingFile::kKeep).number, kErrFileExists);
  EXPECT_EQ(Read(path), "old");
  const std::string fresh = dir.File("fresh.awh");
  ASSERT_FALSE(ReplaceFile(fresh, "new", ExistingFile::kKeep));
  EXPECT_EQ(Read(fresh), "new");
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"chart.awh", "fresh.awh"}));
}

// Two runs saving the same new name without --force: the name is taken once, by one of them.
TEST(ReplaceFile, OfSavesRacingForANewNameExactlyOneWins) {
  Folder dir;
  const std::string path = dir.File("race.awh");
  for (int round = 0; round < 20; ++round) {
    fs::remove(path);
    constexpr int kSavers = 6;
    std::atomic<int> ready = 0;
    std::vector<int> numbers(kSavers, -1);
    std::vector<std::thread> savers;
    for (int i = 0; i < kSavers; ++i) {
      savers.emplace_back([&, i] {
        ++ready;
        while (ready < kSavers) std::this_thread::yield();
        numbers[i] = ReplaceFile(path, "saver " + std::to_string(i), ExistingFile::kKeep).number;
      });
    }
    for (std::thread& t : savers) t.join();
    int winner = -1;
    for (int i = 0; i < kSavers; ++i) {
      if (numbers[i] == kErrNone) {
        EXPECT_EQ(winner, -1) << "two saves took the name";
        winner = i;
      } else {
        EXPECT_EQ(numbers[i], kErrFileExists);
      }
    }
    ASSERT_NE(winner, -1);
    EXPECT_EQ(Read(path), "saver " + std::to_string(winner));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"race.awh"});
  }
}

TEST(ReplaceFile, FollowsSymbolicLinksDanglingOnesIncluded) {
  Folder dir;
  fs::create_directory(dir.path() / "real");
  const std::string target = dir.Write("real/chart.awh", "old");
  const std::string link = dir.File("link.awh");
  fs::create_symlink("real/chart.awh", link);
  ASSERT_FALSE(ReplaceFile(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(target), "new");

  // A link to a link to a name nobody has made yet: the save makes it.
  fs::create_symlink("real/missing.awh", dir.File("dangling.awh"));
  fs::create_symlink("dangling.awh", dir.File("chain.awh"));
  for (const ExistingFile existing : {ExistingFile::kKeep, ExistingFile::kReplace}) {
    fs::remove(dir.path() / "real/missing.awh");
    ASSERT_FALSE(ReplaceFile(dir.File("chain.awh"), "made", existing));
    EXPECT_TRUE(fs::is_symlink(dir.File("chain.awh")));
    EXPECT_TRUE(fs::is_symlink(dir.File("dangling.awh")));
    EXPECT_EQ(Read(dir.File("real/missing.awh")), "made");
  }

  fs::create_symlink("loop.awh", dir.File("loop.awh"));
  EXPECT_EQ(ReplaceFile(dir.File("loop.awh"), "x").number, kErrPathNotFound);
}

TEST(ReplaceFile, NeverReplacesAFolderADeviceOrAPipe) {
  Folder dir;
  fs::create_directory(dir.path() / "folder");
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  EXPECT_EQ(ReplaceFile(dir.File("folder"), "x").number, kErrPathFileAccess);
  EXPECT_EQ(ReplaceFile(dir.File("pipe"), "x").number, kErrDeviceUnavailable);
  EXPECT_TRUE(fs::is_fifo(dir.File("pipe")));
  EXPECT_EQ(ReplaceFile("/dev/null", "x").number, kErrDeviceUnavailable);
  EXPECT_EQ(ReplaceFile(dir.File("missing/chart.awh"), "x").number, kErrPathNotFound);
  EXPECT_EQ(ReplaceFile(dir.path().string() + "/", "x").number, kErrBadFileName);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"folder", "pipe"}));
}

// The old file itself is never written: a folder that takes no new file refuses the save even
// where the file could be rewritten, since a full disk would leave it half old and half new.
TEST(ReplaceFile, AFolderThatTakesNoNewFileRefusesAndKeepsTheOldFile) {
  if (RunningAsRoot()) GTEST_SKIP() << "a folder's permissions do not bind root";
  Folder dir;
  const std::string path = dir.Write("chart.awh", "old contents");
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  const FileError error = ReplaceFile(path, "new");
  fs::permissions(dir.path(), fs::perms::owner_all);
  EXPECT_EQ(error.number, kErrPermissionDenied);
  EXPECT_EQ(Read(path), "old contents");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"chart.awh"});
}

// A disk that fills up half-way, as any user can have one: a child process whose files may not
// grow beyond a few kilobytes (writing past that fails with EFBIG instead of killing it).
int ReplaceWithFileSizeLimit(const std::string& path, const std::string& bytes, rlim_t limit) {
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit l{};
    ::getrlimit(RLIMIT_FSIZE, &l);
    l.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &l);
    ::_exit(ReplaceFile(path, bytes).number);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ReplaceFile, AFullDiskKeepsTheOldFileAndLeavesNothingBehind) {
  Folder dir;
  const std::string old(16000, 'o');
  const std::string path = dir.Write("chart.awh", old);
  EXPECT_EQ(ReplaceWithFileSizeLimit(path, std::string(20000, 'n'), 4096), kErrDiskFull);
  EXPECT_EQ(Read(path), old);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"chart.awh"});
}

TEST(FileReplacement, PutsWhatAWriterLeftUnderTheTemporaryNameInPlace) {
  Folder dir;
  const std::string path = dir.Write("print.pdf", "old");
  {
    FileReplacement replacement;
    ASSERT_FALSE(replacement.Open(path));
    std::ofstream(replacement.TemporaryPath(), std::ios::binary) << "written by name";
    ASSERT_FALSE(replacement.Commit());
  }
  EXPECT_EQ(Read(path), "written by name");
  {
    FileReplacement replacement;
    ASSERT_FALSE(replacement.Open(path));
    std::ofstream(replacement.TemporaryPath(), std::ios::binary) << "never committed";
  }
  EXPECT_EQ(Read(path), "written by name");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"print.pdf"});
}

}  // namespace
}  // namespace base
