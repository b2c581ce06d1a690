#include "base/standard_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace base {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  char chunk[4096];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
    bytes.append(chunk, static_cast<size_t>(in.gcount()));
  return bytes;
}

// Standard output sent elsewhere (a file, /dev/full, a pipe) for the length of a test, and back.
class StandardOutputTo {
 public:
  explicit StandardOutputTo(int fd) : saved_(::dup(STDOUT_FILENO)) {
    std::fflush(stdout);
    if (fd >= 0) {
      ::dup2(fd, STDOUT_FILENO);
    } else {
      ::close(STDOUT_FILENO);
    }
  }
  ~StandardOutputTo() {
    std::fflush(stdout);
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
  }

 private:
  int saved_;
};

class StandardOutput : public ::testing::Test {
 protected:
  StandardOutput() {
    folder_ = fs::temp_directory_path() / ("zx-stdout-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  ~StandardOutput() override { fs::remove_all(folder_); }
  fs::path File(const char* name) const { return folder_ / name; }

  fs::path folder_;
};

TEST_F(StandardOutput, OnlyADashNamesIt) {
  EXPECT_TRUE(IsStandardOutputName("-"));
  for (const char* name : {"", "--", "./-", "-.svg", " -", "a-"})
    EXPECT_FALSE(IsStandardOutputName(name)) << name;
}

TEST_F(StandardOutput, GetsTheBytesAfterWhatTheStreamsHeld) {
  const std::string bytes = std::string("<svg>\n\0\r\n", 9) + std::string(200000, 'x');
  {
    const int fd = ::open(File("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    StandardOutputTo redirect(fd);
    ::close(fd);
    std::printf("printf ");
    std::cout << "cout ";
    EXPECT_FALSE(WriteStandardOutput(bytes));
    EXPECT_FALSE(WriteCommandOutput("-", "end"));
  }
  EXPECT_EQ(Read(File("out")), "printf cout " + bytes + "end");
}

TEST_F(StandardOutput, FailuresAreNumberedAsAFilesAre) {
  {
    const int full = ::open("/dev/full", O_WRONLY);
    if (full < 0) GTEST_SKIP() << "no /dev/full";
    StandardOutputTo redirect(full);
    ::close(full);
    EXPECT_EQ(WriteStandardOutput("x").number, kErrDiskFull);
  }
  {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    // The programs die of SIGPIPE as Unix tools do; here the write's error is what is looked at.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    StandardOutputTo redirect(ends[1]);
    ::close(ends[1]);
    EXPECT_EQ(WriteStandardOutput("x").number, kErrDeviceIo);
    std::signal(SIGPIPE, previous);
  }
  {
    StandardOutputTo closed(-1);
    EXPECT_EQ(WriteStandardOutput("x").number, kErrBadFileMode);
  }
}

TEST_F(StandardOutput, AnyOtherNameIsAFileReplacedWhole) {
  const fs::path out = File("out.txt");
  std::ofstream(out) << "old";
  EXPECT_EQ(WriteCommandOutput(out.string(), "new", ExistingFile::kKeep).number, kErrFileExists);
  EXPECT_EQ(Read(out), "old");
  EXPECT_FALSE(WriteCommandOutput(out.string(), "new"));
  EXPECT_EQ(Read(out), "new");
  // A file named "-" in a folder is written as a file, and the current folder gets none.
  const fs::path dash = folder_ / "-";
  EXPECT_FALSE(WriteCommandOutput(dash.string(), "dash"));
  EXPECT_EQ(Read(dash), "dash");
}

}  // namespace
}  // namespace base
