// What the command line does to the files a user has when things go wrong: a full disk, two runs
// after the same new name, links, defaults files that are no files. Nothing the user had is ever
// damaged, and every refusal is told in the programs' own words.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "tests/e2e/plotter_run.h"
#include "tests/support/file_size_limit.h"

namespace plotter_e2e {
namespace {

namespace fs = std::filesystem;

const std::string kDiskFull = "ディスクがいっぱいです。処理を続けますか？";

using test_support::FileSizeLimit;

class PlotterFiles : public ::testing::TestWithParam<Program> {
 protected:
  const Program& P() const { return GetParam(); }
  std::string Doc(const std::string& base) const { return dir.File(base + "." + P().extension); }
  Result Run(const std::vector<std::string>& args, const std::string& cwd = {}) {
    return plotter_e2e::Run(P(), args, cwd.empty() ? dir.path().string() : cwd);
  }
  std::string Err(const std::string& subject, const std::string& text) const {
    return std::string(P().name) + ": " + subject + ": " + text + "\n";
  }
  std::string MakeChart() {
    const std::string doc = Doc("chart");
    const Result r = Run({"--new", "--save", doc});
    EXPECT_EQ(r.code, 0) << r.err;
    return doc;
  }

  TempDir dir;
};

TEST_P(PlotterFiles, AFullDiskFailsTheRunAndKeepsTheOldFiles) {
  const std::string doc = MakeChart();
  const std::string pdf = dir.File("print.pdf");
  const std::string svg = dir.File("chart.svg");
  ASSERT_EQ(Run({"--print", "--to-pdf", pdf, "--export", svg, doc}).code, 0);
  const std::string oldPdf = ReadAll(pdf);
  const std::string oldSvg = ReadAll(svg);
  const std::string oldDoc = ReadAll(doc);
  ASSERT_GT(oldPdf.size(), 2048u);
  Result r;
  {
    const FileSizeLimit limit(2048);
    r = Run({"--print", "--to-pdf", pdf, "--export", svg, "--save", doc, "--force", doc});
  }
  EXPECT_EQ(r.code, 1);
  // The printer's file is written by Qt, which does not tell why a write failed: the disk is not
  // full here, so the PDF left incomplete is a device error.
  EXPECT_EQ(r.err, Err(doc, kDiskFull) + Err(svg, kDiskFull) +
                       Err(pdf, "印刷できませんでした。 内部ディスクエラーが発生しました。"));
  EXPECT_EQ(ReadAll(pdf), oldPdf);
  EXPECT_EQ(ReadAll(svg), oldSvg);
  EXPECT_EQ(ReadAll(doc), oldDoc);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::string>{std::string("chart.") + P().extension, "chart.svg", "print.pdf"}));
}

// A real full disk: a small file system of its own, which only root may mount.
TEST_P(PlotterFiles, PrintingToAFullFileSystemExitsOneAndKeepsTheOldPdf) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
  const std::string doc = MakeChart();
  const fs::path disk = dir.path() / "disk";
  fs::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "mount not permitted here: " << std::strerror(errno);
  }
  const std::string pdf = (disk / "print.pdf").string();
  EXPECT_EQ(Run({"--print", "--to-pdf", pdf, doc}).code, 0);
  const std::string old = ReadAll(pdf);
  {
    // Fill what is left.
    std::ofstream fill(disk / "fill", std::ios::binary);
    const std::string block(4096, 'x');
    for (int i = 0; i < 64 && fill.write(block.data(), block.size()); ++i) fill.flush();
  }
  const Result r = Run({"--print", "--to-pdf", pdf, "--force", doc});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, Err(pdf, "印刷できませんでした。 " + kDiskFull));
  EXPECT_EQ(ReadAll(pdf), old);
  EXPECT_EQ(std::distance(fs::directory_iterator(disk), fs::directory_iterator()), 2);
  ::umount(disk.c_str());
}

// Two runs writing the same new name without --force: one writes it, the other reports that the
// file exists, however their checks and writes interleave.
TEST_P(PlotterFiles, OfTwoRunsAfterTheSameNewNameOneWins) {
  const std::string doc = MakeChart();
  fs::create_directory(dir.path() / "a");
  fs::create_directory(dir.path() / "b");
  for (const std::string option : {"--save", "--export"}) {
    for (int round = 0; round < 3; ++round) {
      const std::string out = option == "--save" ? Doc("race") : dir.File("race.h31");
      fs::remove(out);
      Result a, b;
      std::thread first([&] { a = Run({option, out, doc}, (dir.path() / "a").string()); });
      std::thread second([&] { b = Run({option, out, doc}, (dir.path() / "b").string()); });
      first.join();
      second.join();
      EXPECT_EQ(a.code + b.code, 1) << a.err << b.err;
      const Result& loser = a.code != 0 ? a : b;
      const bool toldExists = loser.err.find("このﾌｧｲﾙは既に存在します。") != std::string::npos ||
                              loser.err.find("# 58が発生しました") != std::string::npos;
      EXPECT_TRUE(toldExists) << loser.err;
    }
  }
}

TEST_P(PlotterFiles, ASaveThroughALinkWritesItsTarget) {
  const std::string doc = MakeChart();
  fs::create_directory(dir.path() / "real");
  const std::string link = Doc("link");
  const std::string target = (dir.path() / "real" / (std::string("new.") + P().extension)).string();
  fs::create_symlink(target, link);
  ASSERT_EQ(Run({"--save", Doc("plain"), doc}).code, 0);
  // Dangling: the target is made, the link stays.
  Result r = Run({"--save", link, "--force", doc});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(ReadAll(target) == ReadAll(Doc("plain")));
  // And replaced, keeping its mode.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  r = Run({"--save", link, "--force", doc});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_P(PlotterFiles, ADefaultsFileThatIsNoFileIsRefused) {
  fs::create_directory(dir.path() / "folder.ini");
  ASSERT_EQ(::mkfifo(dir.File("pipe.ini").c_str(), 0600), 0);
  {
    // Two gigabytes of NULs, sparse: read only as far as a defaults file can reach.
    std::ofstream nuls(dir.File("nuls.ini"), std::ios::binary);
    nuls.seekp((2LL << 30) - 1);
    nuls.put('\0');
  }
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {dir.File("missing.ini"), "ﾌｧｲﾙが見つかりません。"},
      {dir.File("folder.ini"), "ﾌｧｲﾙが見つかりません。"},
      {dir.File("pipe.ini"), "デバイスが準備されていません。"},
      {"/dev/zero", "デバイスが準備されていません。"},
      {dir.File("nuls.ini"), "ﾌｧｲﾙの内容が不正です。 このﾌｧｲﾙは読み込めません。"},
  };
  for (const auto& c : cases) {
    const Result r = Run({"--new", "--defaults", c.path, "--save", Doc("new")});
    EXPECT_EQ(r.code, 1) << c.path;
    EXPECT_EQ(r.err, Err(c.path, c.message));
    EXPECT_FALSE(fs::exists(Doc("new")));
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, PlotterFiles, ::testing::Values(kRondax, kQuadrx),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace plotter_e2e
