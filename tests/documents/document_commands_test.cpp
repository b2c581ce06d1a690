// Loading and saving as commands: what the user is told (and after how many beeps), that a retry
// runs the whole operation again, and that nothing on screen or on disk changes when it fails.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "chart_dialog_fixture.h"
#include "codecs/document_messages.h"
#include "core/file_helpers.h"
#include "documents/document_commands.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace documents {
namespace {

using namespace documents::testing;

using test_support::TempDir;
namespace fs = std::filesystem;

constexpr int kRetryCancelExclamation = ui::kMbRetryCancel | ui::kMbIconExclamation;
const std::string kEndOfFileText =
    "ファイルのEOF記号が標準と異なります。または、EOF記号を越えてデータを読み込もうとしました。";

// A document of the current layout cut off inside its trace records.
std::vector<uint8_t> TruncatedDocument() {
  std::vector<uint8_t> bytes = codecs::SerializeChartDocument(SamplePolarChart()).bytes;
  bytes.resize(4096 + 10);
  return bytes;
}

// Well-formed sections A and B, but a trace count no document can hold.
std::vector<uint8_t> MalformedDocument() {
  Bytes b;
  b.PadTo(4096).I16(500).I16(0).PadTo(4200);
  return b.Data();
}

TEST(LoadChartDocumentCommand, MissingFileTellsTheUserAfterTwoBeeps) {
  TempDir dir;
  WriteAll(dir.File("plain.txt"), std::string_view("not a folder"));
  // Also a name inside a "folder" that is a file: the search finds nothing there either.
  for (const std::string& path : {dir.File("none.awh"), dir.File("plain.txt") + "/chart.awh"}) {
    ui::HeadlessPlatform platform;
    chart::PolarChart target = SamplePolarChart();
    EXPECT_EQ(LoadChartDocumentCommand(platform, path, EveryFont(), target), 1) << path;
    ASSERT_EQ(platform.Messages().size(), 1u) << path;
    const ui::MessageRecord& m = platform.Messages()[0];
    EXPECT_EQ(m.text, "ﾌｧｲﾙが見つかりません。");
    EXPECT_EQ(m.flags, 32);
    EXPECT_EQ(m.title, "FILE NOT FOUND");
    EXPECT_EQ(m.beepsBefore, 2);
    EXPECT_EQ(Describe(target), Describe(SamplePolarChart()));
  }
}

TEST(LoadChartDocumentCommand, RefusedDocumentShowsItsMessageAndKeepsTheChart) {
  TempDir dir;
  const std::string path = dir.File("broken.awr");
  WriteAll(path, MalformedDocument());
  ui::HeadlessPlatform platform;
  chart::RectChart target = SampleRectChart();
  EXPECT_EQ(LoadChartDocumentCommand(platform, path, EveryFont(), target), 1);
  ASSERT_EQ(platform.Messages().size(), 1u);
  const codecs::Notice expected = codecs::UnreadableDocumentNotice();
  EXPECT_EQ(platform.Messages()[0].text, expected.text);
  EXPECT_EQ(platform.Messages()[0].flags, expected.flags);
  EXPECT_EQ(platform.Messages()[0].title, expected.title);
  EXPECT_EQ(platform.Messages()[0].beepsBefore, 2);
  EXPECT_EQ(Describe(target), Describe(SampleRectChart()));
}

TEST(LoadChartDocumentCommand, ShortFileOffersRetryUntilTheUserGivesUp) {
  TempDir dir;
  const std::string path = dir.File("short.awh");
  WriteAll(path, TruncatedDocument());
  ui::HeadlessPlatform platform;
  platform.QueueAnswer(ui::kIdRetry);
  platform.QueueAnswer(ui::kIdCancel);
  chart::PolarChart target;
  target.titles.title = "open chart";
  EXPECT_EQ(LoadChartDocumentCommand(platform, path, EveryFont(), target), 1);
  ASSERT_EQ(platform.Messages().size(), 2u);
  for (const ui::MessageRecord& m : platform.Messages()) {
    EXPECT_EQ(m.text, kEndOfFileText);
    EXPECT_EQ(m.flags, kRetryCancelExclamation);
    EXPECT_EQ(m.title, "ディスクエラー");
    EXPECT_EQ(m.beepsBefore, 2);
  }
  EXPECT_EQ(target.titles.title, "open chart");
}

TEST(LoadChartDocumentCommand, RetryReadsTheFileAgainFromTheStart) {
  TempDir dir;
  const std::string path = dir.File("short.awh");
  WriteAll(path, TruncatedDocument());
  HookedPlatform platform;
  // While the prompt is up the whole document arrives.
  platform.onMessage = [&](const std::string&) {
    WriteAll(path, codecs::SerializeChartDocument(SamplePolarChart()).bytes);
  };
  platform.QueueAnswer(ui::kIdRetry);
  chart::PolarChart target;
  EXPECT_EQ(LoadChartDocumentCommand(platform, path, EveryFont(), target), 0);
  EXPECT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(Describe(target), Describe(SamplePolarChart()));
}

TEST(SaveChartDocumentCommand, ExistingFileIsReplacedOnlyAfterOk) {
  TempDir dir;
  const std::string path = dir.File("chart.awh");
  WriteAll(path, std::string_view("the old document"));
  const chart::PolarChart chart = SamplePolarChart();

  ui::HeadlessPlatform platform;
  platform.QueueAnswer(ui::kIdCancel);
  EXPECT_EQ(SaveChartDocumentCommand(platform, path, chart, true), 1);
  ASSERT_EQ(platform.Messages().size(), 1u);
  const ui::MessageRecord& question = platform.Messages()[0];
  EXPECT_EQ(question.text, "このﾌｧｲﾙは既に存在します。\r\n上書きしてよろしいですか");
  EXPECT_EQ(question.flags, 33);
  EXPECT_EQ(question.title, "ファイルの上書きチェック");
  EXPECT_EQ(question.beepsBefore, 0);
  EXPECT_EQ(ReadBytes(path), std::vector<uint8_t>({'t', 'h', 'e', ' ', 'o', 'l', 'd', ' ', 'd', 'o', 'c', 'u',
                                                   'm', 'e', 'n', 't'}));

  platform.QueueAnswer(ui::kIdOk);
  EXPECT_EQ(SaveChartDocumentCommand(platform, path, chart, true), 0);
  EXPECT_EQ(ReadBytes(path), codecs::SerializeChartDocument(chart).bytes);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"chart.awh"});
}

TEST(SaveChartDocumentCommand, AsksNothingForANewFileOrWhenToldNotTo) {
  TempDir dir;
  const chart::RectChart chart = SampleRectChart();
  ui::HeadlessPlatform platform;
  EXPECT_EQ(SaveChartDocumentCommand(platform, dir.File("new.awr"), chart, true), 0);
  // Save to the current name: the main window has asked its own question already.
  EXPECT_EQ(SaveChartDocumentCommand(platform, dir.File("new.awr"), chart, false), 0);
  EXPECT_TRUE(platform.Messages().empty());
  EXPECT_EQ(platform.Beeps(), 0);
  chart::RectChart back;
  ASSERT_TRUE(codecs::LoadChartDocument(dir.File("new.awr"), EveryFont(), back).Ok());
  EXPECT_EQ(Describe(back), Describe(chart));
}

// The command line saves without a question and without leave to replace: a file that another run
// put there after this one looked is refused in the program's own words, and stays as it was.
TEST(SaveChartDocumentCommand, AFileThatAppearedIsKeptAndNamedAsExisting) {
  TempDir dir;
  const std::string path = dir.File("chart.awh");
  const std::string other = "the other run's document";
  WriteAll(path, std::string_view(other));
  ui::HeadlessPlatform platform;
  EXPECT_EQ(SaveChartDocumentCommand(platform, path, SamplePolarChart(), false, base::ExistingFile::kKeep),
            1);
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "このﾌｧｲﾙは既に存在します。");
  EXPECT_EQ(platform.Messages()[0].flags, ui::kMbIconExclamation);
  EXPECT_EQ(ReadBytes(path), std::vector<uint8_t>(other.begin(), other.end()));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"chart.awh"});
}

TEST(SaveChartDocumentCommand, FolderThatIsAFileOffersRetryUntilTheUserGivesUp) {
  TempDir dir;
  WriteAll(dir.File("plain.txt"), std::string_view("not a folder"));
  const std::string path = dir.File("plain.txt") + "/chart.awh";
  ui::HeadlessPlatform platform;
  platform.QueueAnswer(ui::kIdRetry);
  platform.QueueAnswer(ui::kIdCancel);
  EXPECT_EQ(SaveChartDocumentCommand(platform, path, SamplePolarChart(), true), 1);
  ASSERT_EQ(platform.Messages().size(), 2u);
  for (const ui::MessageRecord& m : platform.Messages()) {
    EXPECT_EQ(m.text, "指定されたパスが存在しません。");
    EXPECT_EQ(m.flags, kRetryCancelExclamation);
    EXPECT_EQ(m.title, "ディスクエラー");
    EXPECT_EQ(m.beepsBefore, 2);
  }
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"plain.txt"});
}

TEST(SaveChartDocumentCommand, RetryWritesOnceTheFolderIsThere) {
  TempDir dir;
  WriteAll(dir.File("plain.txt"), std::string_view("not a folder"));
  const std::string path = dir.File("plain.txt") + "/chart.awh";
  HookedPlatform platform;
  platform.onMessage = [&](const std::string&) {
    fs::remove(dir.File("plain.txt"));
    fs::create_directory(dir.File("plain.txt"));
  };
  platform.QueueAnswer(ui::kIdRetry);
  EXPECT_EQ(SaveChartDocumentCommand(platform, path, SamplePolarChart(), true), 0);
  EXPECT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(ReadBytes(path), codecs::SerializeChartDocument(SamplePolarChart()).bytes);
}

using test_support::FileSizeLimit;

TEST(SaveChartDocumentCommand, RetryAsksTheOverwriteQuestionAgain) {
  TempDir dir;
  const std::string path = dir.File("chart.awh");
  WriteAll(path, std::string_view("old"));
  ui::HeadlessPlatform platform;
  for (int answer : {ui::kIdOk, ui::kIdRetry, ui::kIdOk, ui::kIdCancel}) platform.QueueAnswer(answer);
  {
    // The file is there, but the disk is full.
    const FileSizeLimit limit(64);
    EXPECT_EQ(SaveChartDocumentCommand(platform, path, SamplePolarChart(), true), 1);
  }
  std::vector<std::string> shown;
  for (const ui::MessageRecord& m : platform.Messages()) shown.push_back(m.text);
  const std::string question = OverwriteExistingQuestion().text;
  const std::string full = base::DiskErrorText(base::kErrDiskFull);
  EXPECT_EQ(shown, (std::vector<std::string>{question, full, question, full}));
  EXPECT_EQ(ReadBytes(path), std::vector<uint8_t>({'o', 'l', 'd'}));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"chart.awh"});
}

TEST(SaveChartDocumentCommand, ErrorWithoutAPromptStillSaysWhatHappened) {
  TempDir dir;
  fs::create_directory(dir.File("chart.awh"));  // a folder where the file should go
  ui::HeadlessPlatform platform;
  EXPECT_EQ(SaveChartDocumentCommand(platform, dir.File("chart.awh"), SamplePolarChart(), true), 1);
  ASSERT_EQ(platform.Messages().size(), 1u);
  const core::Notice expected = core::UnexpectedErrorNotice(base::kErrPathFileAccess);
  EXPECT_EQ(platform.Messages()[0].text, expected.text);
  EXPECT_EQ(platform.Messages()[0].flags, 16);
  EXPECT_EQ(platform.Messages()[0].beepsBefore, 2);
  EXPECT_TRUE(fs::is_directory(dir.File("chart.awh")));
}

TEST(SaveChartDocumentCommand, RefusedChartWritesNothing) {
  TempDir dir;
  chart::PolarChart chart = SamplePolarChart();
  chart.titles.title = "Gain \xF0\x9F\x93\xA1";  // an antenna emoji, which CP932 cannot hold
  ui::HeadlessPlatform platform;
  EXPECT_EQ(SaveChartDocumentCommand(platform, dir.File("chart.awh"), chart, true), 1);
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].title, "ﾌｧｲﾙ保存ｴﾗｰ");
  EXPECT_EQ(platform.Messages()[0].beepsBefore, 2);
  EXPECT_TRUE(dir.Entries().empty());
}

TEST(ChartDocumentBinders, LoaderHandsOverOnlyADocumentThatLoaded) {
  TempDir dir;
  ASSERT_TRUE(codecs::SaveChartDocument(dir.File("good.awh"), SamplePolarChart()).Ok());
  WriteAll(dir.File("short.awh"), TruncatedDocument());
  ui::HeadlessPlatform platform;
  ChartState<chart::PolarChart> state;
  state.chart.titles.title = "open chart";
  const ChartDocumentLoad load = LoadIntoChart(platform, state);
  platform.QueueAnswer(ui::kIdCancel);
  EXPECT_EQ(load(dir.File("short.awh")), 1);
  EXPECT_EQ(state.chart.titles.title, "open chart");
  EXPECT_EQ(load(dir.File("good.awh")), 0);
  EXPECT_EQ(Describe(state.chart), Describe(SamplePolarChart()));

  const ChartDocumentSave save = SaveFromChart(platform, state);
  EXPECT_EQ(save(dir.File("copy.awh"), false), 0);
  EXPECT_EQ(ReadBytes(dir.File("copy.awh")), ReadBytes(dir.File("good.awh")));
}

}  // namespace
}  // namespace documents
