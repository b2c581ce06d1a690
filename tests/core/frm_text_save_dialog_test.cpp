// The text export dialog through the data list window: the name checks, the overwrite question,
// and a file written by the export read back by the import.
#include <gtest/gtest.h>

#include <filesystem>

#include "frm_data_fixture.h"

namespace core {
namespace {

using test_support::ReadAll;
using testing::DataWindowTest;
using Texts = std::vector<std::string>;

class TextSaveTest : public DataWindowTest {
 protected:
  frmTextSave& dialog() { return window.textSave; }
  DataCommandResult RunExport(int row, const Script& script) {
    platform.QueueModal("frmTextSave", script);
    return RunOnRow(row, window.mnuTextSave);
  }
};

TEST_F(TextSaveTest, ExportThenImportGivesThePointsBack) {
  chart::PointBuffer buffer;
  const std::pair<float, float> points[] = {
      {-180, -12.34f}, {-179.5f, 0}, {0.5f, -0.25f}, {90.125f, 3.5e-4f}};
  int j = 0;
  for (const auto& [angle, amplitude] : points) {
    ++j;
    buffer.BufferAngle[static_cast<size_t>(j)] = angle;
    buffer.BufferAmplitude[static_cast<size_t>(j)] = amplitude;
  }
  buffer.BufferCount = static_cast<int16_t>(j);
  testing::Import(state.store, 3, 1);
  AddTraceFromBuffer(state.store, buffer, {"/data/A.PDT", 1, 2}, {});
  state.store.Trace(2).DeltaA = -1.5f;
  state.store.Trace(2).DeltaR = 3;
  const std::string path = dir.File("trace2.txt");

  const DataCommandResult exported = RunExport(2, [&](ui::User& user) {
    EXPECT_EQ(dialog().Caption(), "テキスト出力ファイル名選択");
    EXPECT_EQ(dialog().lblDatano.Caption(), "ﾃﾞｰﾀNO.2を出力するﾌｧｲﾙ名を入力して下さい。");
    EXPECT_TRUE(dialog().txtFileName.HasFocus());
    user.Fill(dialog().txtFileName, path);
    user.Enter();
    EXPECT_TRUE(dialog().cmdOK.HasFocus());
    user.Click(dialog().cmdOK);
  });
  EXPECT_FALSE(exported.changed);
  EXPECT_TRUE(platform.Messages().empty());
  EXPECT_EQ(ReadAll(path),
            "/data/A.PDT\r\nNdat=  4 \r\noffset Angle= -1.5 \r\noffset Amplitude=  3 \r\nAngle, Amplitude\r\n"
            "-180 ,-12.34 \r\n-179.5 , 0 \r\n .5 ,-.25 \r\n 90.125 , .00035 \r\n");

  EXPECT_TRUE(ImportText(path).changed);
  ExpectScriptUsed();
  ASSERT_EQ(state.store.TraceCount, 3);
  EXPECT_EQ(testing::Angles(state.store, 3), testing::Angles(state.store, 2));
  EXPECT_EQ(testing::Amplitudes(state.store, 3), testing::Amplitudes(state.store, 2));
}

TEST_F(TextSaveTest, OverwriteQuestionAnsweredNo) {
  testing::Import(state.store, 2, 1);
  const std::string path = dir.Write("old.txt", "keep me\r\n");
  platform.QueueAnswer(ui::kIdCancel);
  RunExport(1, [&](ui::User& user) {
    user.Fill(dialog().txtFileName, path);
    user.Click(dialog().cmdOK);
    EXPECT_TRUE(dialog().Visible());
    EXPECT_TRUE(dialog().txtFileName.HasFocus());
    user.Click(dialog().cmdCancel);
  });
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "このﾌｧｲﾙは既に存在します。\r\n上書きしてよろしいですか");
  EXPECT_EQ(platform.Messages()[0].flags, 33);
  EXPECT_EQ(platform.Messages()[0].title, "ファイルの上書きチェック");
  EXPECT_EQ(ReadAll(path), "keep me\r\n");

  // OK replaces it.
  platform.QueueAnswer(ui::kIdOk);
  RunExport(1, [&](ui::User& user) {
    EXPECT_EQ(dialog().txtFileName.Text(), path);  // kept from the last use
    user.Click(dialog().cmdOK);
  });
  EXPECT_EQ(ReadAll(path).rfind("trace1.txt\r\nNdat=  2 \r\n", 0), 0u);
  ExpectScriptUsed();
}

TEST_F(TextSaveTest, NamesThatNameNoFile) {
  testing::Import(state.store, 1, 1);
  RunExport(1, [&](ui::User& user) {
    // The first use starts with the folder shown.
    const std::string folder = dialog().dirList.Path();
    EXPECT_EQ(dialog().txtFileName.Text(), folder == "/" ? folder : folder + "/");
    for (const std::string& name : {std::string(), dir.path().string() + "/", std::string("c:")}) {
      user.Fill(dialog().txtFileName, name);
      user.Click(dialog().cmdOK);
      EXPECT_TRUE(dialog().Visible()) << name;
    }
    // Choosing a folder puts it into the name box.
    user.OpenFolder(dialog().dirList, dir.path().string());
    EXPECT_EQ(dialog().txtFileName.Text(), dir.path().string() + "/");
    dir.Write("there.txt", "x");
    dialog().filList.Refresh();
    user.ClickFile(dialog().filList, "there.txt");
    EXPECT_EQ(dialog().txtFileName.Text(), dir.File("there.txt"));
    EXPECT_TRUE(dialog().txtFileName.HasFocus());
    user.Click(dialog().cmdCancel);
  });
  EXPECT_EQ(MessageTexts(), Texts(3, "ﾌｧｲﾙ名が不正です。"));
  EXPECT_EQ(platform.Messages()[0].title, "入力エラー");
  EXPECT_EQ(ReadAll(dir.File("there.txt")), "x");
}

TEST_F(TextSaveTest, FileThatCannotBeWrittenKeepsTheDialogOpen) {
  testing::Import(state.store, 1, 1);
  const std::string inMissingFolder = dir.File("missing/out.txt");
  platform.QueueAnswer(ui::kIdCancel);  // the disk-error prompt
  RunExport(1, [&](ui::User& user) {
    user.Fill(dialog().txtFileName, inMissingFolder);
    user.Click(dialog().cmdOK);
    EXPECT_TRUE(dialog().Visible());
    EXPECT_TRUE(dialog().txtFileName.HasFocus());
    user.Click(dialog().cmdCancel);
  });
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "指定されたパスが存在しません。");
  EXPECT_EQ(platform.Messages()[0].title, "ディスクエラー");
  EXPECT_EQ(platform.Messages()[0].beepsBefore, 2);
  EXPECT_FALSE(std::filesystem::exists(inMissingFolder));
  EXPECT_EQ(platform.MousePointer(), ui::kPointerDefault);
}

}  // namespace
}  // namespace core
