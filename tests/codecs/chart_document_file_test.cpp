// Saving and opening documents on disk: the old document survives every failed save, and a failed
// open leaves the open chart as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "codecs/chart_document.h"
#include "tests/support/chart_fixtures.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unprivileged.h"

namespace codecs {
namespace {

using namespace documents::testing;

using test_support::TempDir;
namespace fs = std::filesystem;

TEST(ChartDocumentFile, SaveThenOpenBothKinds) {
  TempDir dir;
  const chart::PolarChart polarChart = SamplePolarChart();
  const chart::RectChart rectChart = SampleRectChart();
  ASSERT_TRUE(SaveChartDocument(dir.File("chart.awh"), polarChart).Ok());
  ASSERT_TRUE(SaveChartDocument(dir.File("chart.awr"), rectChart).Ok());
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"chart.awh", "chart.awr"}));  // no temporary left

  chart::PolarChart polarBack;
  chart::RectChart rectBack;
  ASSERT_TRUE(LoadChartDocument(dir.File("chart.awh"), EveryFont(), polarBack).Ok());
  ASSERT_TRUE(LoadChartDocument(dir.File("chart.awr"), EveryFont(), rectBack).Ok());
  EXPECT_EQ(Describe(polarBack), Describe(polarChart));
  EXPECT_EQ(Describe(rectBack), Describe(rectChart));
}

TEST(ChartDocumentFile, SavingOverALongerDocumentLeavesNoOldTail) {
  TempDir dir;
  const std::string path = dir.File("chart.awh");
  chart::PolarChart big = SamplePolarChart();
  for (int k = 0; k < 40; ++k) AppendTrace(big.store, 200, 0);
  ASSERT_TRUE(SaveChartDocument(path, big).Ok());
  const auto bigSize = fs::file_size(path);

  const chart::PolarChart small = SamplePolarChart();
  ASSERT_TRUE(SaveChartDocument(path, small).Ok());
  EXPECT_LT(fs::file_size(path), bigSize);
  EXPECT_EQ(ReadBytes(path), SerializeChartDocument(small).bytes);
  chart::PolarChart back;
  ASSERT_TRUE(LoadChartDocument(path, EveryFont(), back).Ok());
  EXPECT_EQ(Describe(back), Describe(small));
}

TEST(ChartDocumentFile, RefusedSaveWritesNothing) {
  TempDir dir;
  const std::string path = dir.File("chart.awr");
  chart::RectChart c = SampleRectChart();
  ASSERT_TRUE(SaveChartDocument(path, c).Ok());
  const std::vector<uint8_t> before = ReadBytes(path);
  c.titles.title = "Ωμέγα";
  const DocResult r = SaveChartDocument(path, c);
  EXPECT_EQ(r.status, DocStatus::kRefused);
  EXPECT_EQ(r.fault, DocFault::kUnencodable);
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"chart.awr"});
  // Nothing is created when there was no file either.
  EXPECT_FALSE(SaveChartDocument(dir.File("new.awr"), c).Ok());
  EXPECT_FALSE(fs::exists(dir.File("new.awr")));
}

TEST(ChartDocumentFile, FailedSaveKeepsTheOldDocument) {
  test_support::RunAsUnprivileged([] {
    TempDir dir;
    const std::string path = dir.File("chart.awh");
    ASSERT_TRUE(SaveChartDocument(path, SamplePolarChart()).Ok());
    const std::vector<uint8_t> before = ReadBytes(path);
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    chart::PolarChart other = SamplePolarChart();
    other.titles.title = "new";
    const DocResult r = SaveChartDocument(path, other);
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(r.status, DocStatus::kFileError);
    EXPECT_EQ(r.fileError, 70);  // permission denied
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"chart.awh"});
  });
}

using test_support::FileSizeLimit;

TEST(ChartDocumentFile, WriteFailingHalfWayKeepsTheOldDocument) {
  TempDir dir;
  const std::string path = dir.File("chart.awh");
  ASSERT_TRUE(SaveChartDocument(path, SamplePolarChart()).Ok());
  const std::vector<uint8_t> before = ReadBytes(path);
  chart::PolarChart big = SamplePolarChart();
  for (int k = 0; k < 20; ++k) AppendTrace(big.store, 100, 0);
  DocResult r;
  {
    FileSizeLimit limit(8192);
    r = SaveChartDocument(path, big);
  }
  EXPECT_EQ(r.status, DocStatus::kFileError);
  EXPECT_EQ(r.fileError, 61);  // the prompt's "disk full"
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"chart.awh"});
}

TEST(ChartDocumentFile, SaveIntoAMissingFolderIsPathNotFound) {
  TempDir dir;
  const DocResult r = SaveChartDocument(dir.File("no such folder/chart.awh"), SamplePolarChart());
  EXPECT_EQ(r.status, DocStatus::kFileError);
  EXPECT_EQ(r.fileError, 76);
  EXPECT_EQ(r.Code(), 1);
  EXPECT_TRUE(dir.Entries().empty());
  // A name that is only a folder, or nothing at all, is a bad file name.
  EXPECT_EQ(SaveChartDocument(dir.path().string() + "/", SamplePolarChart()).fileError, 64);
  EXPECT_EQ(SaveChartDocument("", SamplePolarChart()).fileError, 64);
  EXPECT_TRUE(dir.Entries().empty());
}

TEST(ChartDocumentFile, ReplacingKeepsPermissionsAndLinks) {
  TempDir dir;
  const std::string real = dir.File("real.awh");
  const std::string link = dir.File("link.awh");
  ASSERT_TRUE(SaveChartDocument(real, SamplePolarChart()).Ok());
  ::chmod(real.c_str(), 0640);
  fs::create_symlink("real.awh", link);
  chart::PolarChart other = SamplePolarChart();
  other.titles.title = "through the link";
  ASSERT_TRUE(SaveChartDocument(link, other).Ok());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(real), SerializeChartDocument(other).bytes);
  struct stat info {};
  ASSERT_EQ(::stat(real.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(ChartDocumentFile, OpenFailuresLeaveTheChart) {
  TempDir dir;
  const std::string path = dir.File("chart.awh");
  ASSERT_TRUE(SaveChartDocument(path, SamplePolarChart()).Ok());
  std::vector<uint8_t> cut = ReadBytes(path);
  cut.resize(cut.size() - 1);
  WriteAll(dir.File("cut.awh"), cut);
  fs::create_directory(dir.File("folder.awh"));
  ASSERT_EQ(::mkfifo(dir.File("pipe.awh").c_str(), 0600), 0);

  struct Case {
    std::string path;
    DocStatus status;
    int fileError;
  };
  const Case cases[] = {
      {dir.File("missing.awh"), DocStatus::kFileNotFound, 0},
      {dir.File("no folder/chart.awh"), DocStatus::kFileNotFound, 0},
      {dir.File("folder.awh"), DocStatus::kFileNotFound, 0},  // a file search does not match a folder
      {dir.File("cut.awh"), DocStatus::kFileError, 62},
      {dir.File("pipe.awh"), DocStatus::kFileError, 68},  // refused, without waiting for a writer
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.path);
    chart::PolarChart target = SamplePolarChart();
    target.titles.title = "open";
    const std::string before = Describe(target);
    const DocResult r = LoadChartDocument(k.path, EveryFont(), target);
    EXPECT_EQ(r.status, k.status);
    EXPECT_EQ(r.fileError, k.fileError);
    EXPECT_EQ(Describe(target), before);
    if (k.status == DocStatus::kFileNotFound) {
      EXPECT_EQ(r.notice.text, "ﾌｧｲﾙが見つかりません。");
      EXPECT_EQ(r.notice.flags, 32);
      EXPECT_EQ(r.notice.title, "FILE NOT FOUND");
    }
  }
}

TEST(ChartDocumentFile, UnreadableFileIsPermissionDenied) {
  test_support::RunAsUnprivileged([] {
    TempDir dir;
    const std::string path = dir.File("chart.awr");
    ASSERT_TRUE(SaveChartDocument(path, SampleRectChart()).Ok());
    ::chmod(path.c_str(), 0);
    chart::RectChart target;
    const DocResult r = LoadChartDocument(path, EveryFont(), target);
    EXPECT_EQ(r.status, DocStatus::kFileError);
    EXPECT_EQ(r.fileError, 70);
  });
}

}  // namespace
}  // namespace codecs
