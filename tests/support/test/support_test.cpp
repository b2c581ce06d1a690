// The shared test helpers: a temporary folder goes away whatever the test did to it, a body run as
// an unprivileged user meets the permissions and its failures reach the test, and a golden
// comparison fails on any difference and says where.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "tests/support/golden.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unprivileged.h"

namespace test_support {
namespace {

namespace fs = std::filesystem;

TEST(TempDir, IsFreshAndPrivateAndWritesExactBytes) {
  const TempDir a, b;
  EXPECT_NE(a.path(), b.path());
  EXPECT_TRUE(fs::is_directory(a.path()));
  EXPECT_EQ(fs::status(a.path()).permissions() & fs::perms::all, fs::perms::owner_all);
  const std::string path = a.Write("b.bin", std::string("\r\n\0x", 4));
  EXPECT_EQ(path, a.File("b.bin"));
  EXPECT_EQ(ReadAll(path), std::string("\r\n\0x", 4));
  a.Write("a.txt", "");
  fs::create_directory(a.path() / "C");
  EXPECT_EQ(a.Entries(), (std::vector<std::string>{"C", "a.txt", "b.bin"}));
}

TEST(TempDir, IsRemovedEvenWhereTheTestTookThePermissionsAway) {
  fs::path kept;
  {
    const TempDir dir;
    kept = dir.path();
    fs::create_directories(dir.path() / "locked" / "inner");
    dir.Write("locked/inner/file", "x");
    fs::permissions(dir.path() / "locked" / "inner", fs::perms::none);
    fs::permissions(dir.path() / "locked", fs::perms::owner_read);
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  }
  EXPECT_FALSE(fs::exists(kept));
}

TEST(RunAsUnprivileged, PermissionsBindTheBody) {
  bool ran = false;
  RunAsUnprivileged([&ran] {
    ran = true;
    EXPECT_NE(::geteuid(), 0u);
    const TempDir dir;  // the body's own folder is writable for it
    const std::string path = dir.Write("secret", "x");
    EXPECT_EQ(ReadAll(path), "x");
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    EXPECT_NE(::access(path.c_str(), R_OK), 0);
  });
  // As root the body ran in a child, whose variables are its own.
  EXPECT_EQ(ran, !RunningAsRoot());
}

TEST(RunAsUnprivileged, FailuresInTheBodyReachTheTest) {
  EXPECT_NONFATAL_FAILURE(RunAsUnprivileged([] { EXPECT_EQ(1, 2) << "said in the body"; }),
                          "said in the body");
  EXPECT_FATAL_FAILURE(RunAsUnprivileged([] {
                         ASSERT_TRUE(false) << "stopped in the body";
                         ADD_FAILURE() << "never reached";
                       }),
                       "stopped in the body");
  // The failure keeps the place where the body raised it.
  ::testing::TestPartResultArray results;
  {
    const ::testing::ScopedFakeTestPartResultReporter catcher(&results);
    RunAsUnprivileged([] { ADD_FAILURE_AT("somewhere.cpp", 42) << "placed"; });
  }
  ASSERT_EQ(results.size(), 1);
  EXPECT_STREQ(results.GetTestPartResult(0).file_name(), "somewhere.cpp");
  EXPECT_EQ(results.GetTestPartResult(0).line_number(), 42);
  EXPECT_TRUE(results.GetTestPartResult(0).nonfatally_failed());
}

TEST(RunAsUnprivileged, AChildThatDiesIsAFailure) {
  if (!RunningAsRoot()) GTEST_SKIP() << "only root runs the body in a child";
  EXPECT_NONFATAL_FAILURE(RunAsUnprivileged([] { ::_exit(3); }), "exited with 3");
  EXPECT_NONFATAL_FAILURE(RunAsUnprivileged([] { ::raise(SIGKILL); }), "killed by signal 9");
  EXPECT_FATAL_FAILURE(RunAsUnprivileged([] { throw std::runtime_error("thrown"); }), "threw: thrown");
}

TEST(FirstDifference, NamesTheLineAndWhatStoodThere) {
  struct Case {
    std::string actual, expected, said;
  };
  const Case cases[] = {
      {"a\nb\n", "a\nc\n", "line 2: expected \"c\", got \"b\""},
      {"a\n", "a\nb\n", "line 2: expected \"b\", got \"<end>\""},
      {"a\nb", "a\n", "line 2: expected \"<end>\", got \"b\""},
      {"a\n", "a", "no line differs, only the line ends"},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstDifference(c.actual, c.expected), c.said) << c.actual;
}

class Golden : public ::testing::Test {
 protected:
  void SetUp() override {
    // Never let a run that rewrites goldens write this test's made-up output over a real one.
    if (std::getenv("ZX_UPDATE_GOLDEN") != nullptr) GTEST_SKIP() << "ZX_UPDATE_GOLDEN is set";
  }
  const std::string golden = "tests/polar/golden/sample_chart.h31";
};

TEST_F(Golden, TheStoredBytesPass) {
  ExpectMatchesGolden(ReadAll(std::string(ZX_SOURCE_DIR) + "/" + golden), golden);
}

TEST_F(Golden, AnyOtherBytesFailNamingTheFile) {
  const std::string stored = ReadAll(std::string(ZX_SOURCE_DIR) + "/" + golden);
  ASSERT_FALSE(stored.empty());
  EXPECT_NONFATAL_FAILURE(ExpectMatchesGolden(stored + "\n", golden), golden);
  EXPECT_NONFATAL_FAILURE(ExpectMatchesGolden(stored.substr(1), golden), "line 1");
}

TEST_F(Golden, AMissingFileFailsAndSaysHowToWriteIt) {
  EXPECT_FATAL_FAILURE(ExpectMatchesGolden("x", "tests/no/such/golden.h31"), "ZX_UPDATE_GOLDEN=1");
}

}  // namespace
}  // namespace test_support
