// The list widgets offscreen: file, folder and drive lists on a temporary folder, combo boxes.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_dir.h"
#include "ui/controls.h"
#include "ui/qt/qt_platform.h"

namespace fs = std::filesystem;

namespace {

class FilesForm : public ui::Form {
 public:
  explicit FilesForm(ui::Platform& platform) : Form(platform, "frmFiles") {
    Move(0, 0, 7000, 5000);
    txtFile.Move(120, 120, 4000, 360);
    filInp.Move(120, 600, 2000, 2500);
    dirInp.Move(2300, 600, 2000, 2500);
    drvInp.Move(2300, 3200, 2000, 360);
    cmbUnit.Move(4500, 120, 1500, 360);
    filInp.SetPattern("*.PDT");
    dirInp.OnChange = [this] { filInp.SetPath(dirInp.Path()); };
    filInp.OnClick = [this] {
      txtFile.SetText(filInp.Path() + "/" + filInp.FileName());
      txtFile.SetFocus();
    };
  }
  ui::TextBox txtFile{*this, "txtFile"};
  ui::FileList filInp{*this, "filInp"};
  ui::DirList dirInp{*this, "dirInp"};
  ui::DriveList drvInp{*this, "drvInp"};
  ui::ComboBox cmbUnit{*this, "cmbUnit"};
};

class QtLists : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root / "inner");
    for (const char* name : {"b.pdt", "A.PDT", "note.txt"}) std::ofstream(root / name) << "x";
    std::ofstream(root / "inner" / "c.PDT") << "x";
    form.dirInp.SetPath(root.string());
    form.Show();
    QApplication::processEvents();
  }
  QListWidget* List(const ui::Control& c) { return qobject_cast<QListWidget*>(platform.WidgetOf(c)); }

  test_support::TempDir folder;
  const fs::path root = folder.path();
  ui::qt::QtPlatform platform;
  FilesForm form{platform};
};

TEST_F(QtLists, FileListShowsTheMatchingFilesAndAClickReachesTheForm) {
  QListWidget* files = List(form.filInp);
  ASSERT_NE(files, nullptr);
  ASSERT_EQ(files->count(), 2);
  EXPECT_EQ(files->item(0)->text(), "A.PDT");
  EXPECT_EQ(files->item(1)->text(), "b.pdt");
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(1)).center());
  EXPECT_EQ(form.filInp.FileName(), "b.pdt");
  EXPECT_EQ(form.txtFile.Text(), (root / "b.pdt").string());
  EXPECT_EQ(form.ActiveControl(), &form.txtFile);
  EXPECT_EQ(qobject_cast<QLineEdit*>(platform.WidgetOf(form.txtFile))->text(),
            QString::fromStdString((root / "b.pdt").string()));
}

TEST_F(QtLists, FolderListOpensAFolderOnDoubleClickAndMovesWithTheKeys) {
  QListWidget* folders = List(form.dirInp);
  ASSERT_NE(folders, nullptr);
  const int depth = form.dirInp.Depth();
  ASSERT_EQ(folders->count(), depth + 1);  // the path's folders, then "inner"
  EXPECT_EQ(folders->item(depth)->text().trimmed(), "inner");
  EXPECT_EQ(folders->currentRow(), depth - 1);  // the folder itself
  QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {},
                     folders->visualItemRect(folders->item(depth)).center());
  EXPECT_EQ(form.dirInp.Path(), (root / "inner").string());
  EXPECT_EQ(form.filInp.Items(), std::vector<std::string>{"c.PDT"});
  EXPECT_EQ(List(form.filInp)->count(), 1);
  // Up selects the parent entry; Enter opens it.
  QTest::keyClick(folders, Qt::Key_Up);
  EXPECT_EQ(form.dirInp.ListIndex(), -2);
  QTest::keyClick(folders, Qt::Key_Return);
  EXPECT_EQ(form.dirInp.Path(), root.string());
}

TEST_F(QtLists, ComboBoxChoosingAndTyping) {
  for (const char* s : {"(dB)", "(dBi)", "なし"}) form.cmbUnit.AddItem(s);
  auto* combo = qobject_cast<QComboBox*>(platform.WidgetOf(form.cmbUnit));
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->count(), 3);
  int clicks = 0;
  int changes = 0;
  form.cmbUnit.OnClick = [&] { ++clicks; };
  form.cmbUnit.OnChange = [&] { ++changes; };
  combo->activated(2);  // what choosing from the drop-down list does
  EXPECT_EQ(form.cmbUnit.Text(), "なし");
  EXPECT_EQ(clicks, 1);
  form.cmbUnit.SetFocus();
  QLineEdit* edit = combo->lineEdit();
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  QTest::keyClicks(edit, "(dBd)");
  EXPECT_EQ(form.cmbUnit.Text(), "(dBd)");
  EXPECT_EQ(form.cmbUnit.ListIndex(), -1);
  EXPECT_EQ(changes, 5);
  form.cmbUnit.SetText("(dB)");
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_EQ(edit->text(), "(dB)");
}

}  // namespace
