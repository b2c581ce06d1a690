// Runs the built bincvt as a user's script would: no display, exit codes, standard error texts and
// the files it leaves.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/pdt_fixture.h"

extern char** environ;

namespace {

using test_support::ReadAll;
using test_support::WriteAll;
using testing_pdt::MakePdt;
using testing_pdt::PdtFields;

struct Result {
  int code = -1;
  std::string out;
  std::string err;
};

class BincvtProgram : public ::testing::Test {
 protected:
  // Runs bincvt with no display at all: were it to start the window toolkit, it would fail.
  Result Run(const std::vector<std::string>& args) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string_view v(*e);
      if (v.starts_with("DISPLAY=") || v.starts_with("WAYLAND_DISPLAY=") ||
          v.starts_with("QT_QPA_PLATFORM=")) {
        continue;
      }
      env.emplace_back(v);
    }
    env.emplace_back("QT_QPA_PLATFORM=no-such-platform");
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    std::vector<std::string> argStore = {BINCVT_PATH};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    const std::string outPath = dir_.File(".stdout");
    const std::string errPath = dir_.File(".stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    Result r;
    const int rc = posix_spawn(&pid, BINCVT_PATH, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
      ADD_FAILURE() << "cannot start " << BINCVT_PATH << ": " << std::strerror(rc);
      return r;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = ReadAll(outPath);
    r.err = ReadAll(errPath);
    return r;
  }

  test_support::TempDir dir_;
};

const char* const kThreePointText =
    "ANT-01      \r\n"
    "1999/04/01  \r\n"
    "HORN 10GHz            \r\n"
    "E-PLANE               \r\n"
    "CH1                   \r\n"
    "TEST RANGE A                    \r\n"
    "START: -180.00\r\n"
    "STOP:  180.00\r\n"
    "STEP:  1.00\r\n"
    "FORWARD\r\n"
    "Ndat= 3\r\n"
    "Ang(deg),Amp(dB)\r\n"
    "-180.00,0.00\r\n"
    "0.05,-12.34\r\n"
    "180.00,-0.50\r\n";

PdtFields ThreePoints() {
  PdtFields s;
  s.records = {{-18000, 0}, {5, -1234}, {18000, -50}};
  return s;
}

TEST_F(BincvtProgram, ConvertsOneFileAndKeepsWhatExists) {
  WriteAll(dir_.File("A.PDT"), MakePdt(ThreePoints()));
  const std::string out = dir_.File("A.txt");
  Result r = Run({dir_.File("A.PDT"), out});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(ReadAll(out), kThreePointText);

  WriteAll(out, {'o', 'l', 'd'});
  r = Run({dir_.File("A.PDT"), out});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "bincvt: " + out + ": このﾌｧｲﾙは既に存在します。 (use --force to overwrite)\n");
  EXPECT_EQ(ReadAll(out), "old");

  r = Run({"--force", dir_.File("A.PDT"), out});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(ReadAll(out), kThreePointText);
}

// "-" is standard output: the same lines as the file would hold, nothing but them, and the
// failures reported as for a file.
TEST_F(BincvtProgram, ADashForTheOutputIsStandardOutput) {
  WriteAll(dir_.File("A.PDT"), MakePdt(ThreePoints()));
  Result r = Run({dir_.File("A.PDT"), "-"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, kThreePointText);

  PdtFields stepped = ThreePoints();
  stepped.stepAxis = 0;
  WriteAll(dir_.File("S.PDT"), MakePdt(stepped));
  r = Run({"--force", dir_.File("S.PDT"), "-"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "bincvt: " + dir_.File("S.PDT") + ": ｽﾃｯﾌﾟ軸がOFFではありません。\n");
  EXPECT_TRUE(std::string(kThreePointText).starts_with(r.out) &&
              r.out.ends_with("TEST RANGE A                    \r\n"))
      << r.out;

  r = Run({dir_.File("missing.PDT"), "-"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "bincvt: " + dir_.File("missing.PDT") + ": ﾌｧｲﾙが見つかりません。\n");
}

TEST_F(BincvtProgram, BatchReportsEachFailureAndConvertsTheRest) {
  WriteAll(dir_.File("A.PDT"), MakePdt(ThreePoints()));
  PdtFields stepped = ThreePoints();
  stepped.stepAxis = 0;
  WriteAll(dir_.File("S.pdt"), MakePdt(stepped));
  PdtFields cut = ThreePoints();
  cut.ndat = 4;
  WriteAll(dir_.File("C.PDT"), MakePdt(cut));
  std::filesystem::create_directory(dir_.path() / "out");
  const std::string out = dir_.File("out");

  const Result r =
      Run({"-d", out, dir_.File("A.PDT"), dir_.File("S.pdt"), dir_.File("missing.PDT"), dir_.File("C.PDT")});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "bincvt: " + dir_.File("S.pdt") + ": ｽﾃｯﾌﾟ軸がOFFではありません。\n" +
                       "bincvt: " + dir_.File("missing.PDT") + ": ﾌｧｲﾙが見つかりません。\n" +
                       "bincvt: " + dir_.File("C.PDT") +
                       ": 入力ﾌｧｲﾙ or 出力ﾌｧｲﾙが、不正です。 (the file ends inside record 4)\n");
  EXPECT_EQ(ReadAll(out + "/A.txt"), kThreePointText);
  const std::string text = kThreePointText;
  // Six header lines after the step-axis stop; everything but the missing record after the cut.
  size_t sixth = 0;
  for (int i = 0; i < 6; ++i) sixth = text.find("\r\n", sixth) + 2;
  EXPECT_EQ(ReadAll(out + "/S.txt"), text.substr(0, sixth));
  std::string cutText = text;
  cutText.replace(cutText.find("Ndat= 3"), 7, "Ndat= 4");
  EXPECT_EQ(ReadAll(out + "/C.txt"), cutText);
  EXPECT_FALSE(std::filesystem::exists(out + "/missing.txt"));
}

TEST_F(BincvtProgram, UsageAndHelp) {
  Result r = Run({"only-one.PDT"});
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.err.starts_with("bincvt: give one input and one output file, or -d DIR\nUsage: bincvt"))
      << r.err;
  r = Run({"--bogus", "a.PDT", "b.txt"});
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.err.starts_with("bincvt: unknown option --bogus\n")) << r.err;
  r = Run({"--help"});
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(r.out.starts_with("Usage: bincvt")) << r.out;
  EXPECT_EQ(r.err, "");
}

}  // namespace
