// The drive, folder and file lists on a real temporary folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/file_error.h"
#include "base/file_pattern.h"
#include "tests/support/headless_platform.h"
#include "tests/support/temp_dir.h"
#include "ui/controls.h"
#include "ui/key_codes.h"

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

using test_support::TempDir;

void Touch(const TempDir& dir, const std::string& name) {
  dir.Write(name, "x");
}
void MakeFolder(const TempDir& dir, const std::string& name) {
  fs::create_directories(dir.path() / name);
}

class FileListsForm : public ui::Form {
 public:
  explicit FileListsForm(ui::Platform& platform) : Form(platform, "frmFiles") {}
  ui::TextBox txtName{*this, "txtName"};
  ui::FileList filInp{*this, "filInp"};
  ui::DirList dirInp{*this, "dirInp"};
  ui::DriveList drvInp{*this, "drvInp"};
};

class FileListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name :
         {"b.pdt", "a.PDT", "C.Pdt", "d.txt", ".hidden.pdt", "x.pdt.bak", "y.pdtx", "ﾃﾞｰﾀ.PDT"}) {
      Touch(temp, name);
    }
    MakeFolder(temp, "sub.pdt");  // a folder never shows among the files
    MakeFolder(temp, "Beta");
    MakeFolder(temp, "alpha");
    MakeFolder(temp, ".git");
    form.Show();
  }
  TempDir temp;
  ui::HeadlessPlatform platform;
  FileListsForm form{platform};
  ui::User user{form};
};

TEST_F(FileListsTest, FileListMatchesThePatternWithoutRegardToCaseSorted) {
  form.filInp.SetPattern("*.PDT");
  form.filInp.SetPath(temp.path().string());
  EXPECT_EQ(form.filInp.Items(), (Names{"a.PDT", "b.pdt", "C.Pdt", "ﾃﾞｰﾀ.PDT"}));
  form.filInp.SetPattern("*.txt;?.PDT");
  EXPECT_EQ(form.filInp.Items(), (Names{"a.PDT", "b.pdt", "C.Pdt", "d.txt"}));
  form.filInp.SetPattern("*.*");
  EXPECT_EQ(form.filInp.ListCount(), 7);  // all but the hidden file
  form.filInp.SetShowHidden(true);
  EXPECT_EQ(form.filInp.List(0), ".hidden.pdt");
}

TEST_F(FileListsTest, RefreshShowsNewFilesAndKeepsTheSelection) {
  form.filInp.SetPattern("*.pdt");
  form.filInp.SetPath(temp.path().string());
  form.filInp.SetFileName("b.pdt");
  EXPECT_EQ(form.filInp.FileName(), "b.pdt");
  Touch(temp, "0first.PDT");
  EXPECT_EQ(form.filInp.ListCount(), 4);  // not yet
  form.filInp.Refresh();
  EXPECT_EQ(form.filInp.List(0), "0first.PDT");
  EXPECT_EQ(form.filInp.FileName(), "b.pdt");
  // A new path or pattern selects nothing.
  form.filInp.SetPattern("*.txt");
  EXPECT_EQ(form.filInp.ListIndex(), -1);
  EXPECT_EQ(form.filInp.FileName(), "");
}

TEST_F(FileListsTest, ClickingAFileMovesTheFocusAndRaisesClickEachTime) {
  form.filInp.SetPath(temp.path().string());
  form.filInp.SetPattern("*.PDT");
  int clicks = 0;
  form.filInp.OnClick = [&] {
    ++clicks;
    form.txtName.SetText(form.filInp.Path() + "/" + form.filInp.FileName());
    form.txtName.SetFocus();
  };
  user.ClickFile(form.filInp, "C.Pdt");
  user.ClickFile(form.filInp, "C.Pdt");
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(form.txtName.Text(), (temp.path() / "C.Pdt").string());
  EXPECT_EQ(form.ActiveControl(), &form.txtName);
}

TEST_F(FileListsTest, FolderListShowsThePathItsAncestorsAndSortedSubfolders) {
  form.dirInp.SetPath(temp.path().string() + "/");  // a trailing separator is dropped
  EXPECT_EQ(form.dirInp.Path(), temp.path().string());
  EXPECT_EQ(form.dirInp.List(-1), temp.path().string());
  EXPECT_EQ(form.dirInp.List(-2), temp.path().parent_path().string());
  EXPECT_EQ(form.dirInp.List(-form.dirInp.Depth()), "/");
  EXPECT_EQ(form.dirInp.List(-form.dirInp.Depth() - 1), "");
  EXPECT_EQ(form.dirInp.ListIndex(), -1);
  EXPECT_EQ(form.dirInp.Items(), (Names{(temp.path() / "alpha").string(), (temp.path() / "Beta").string(),
                                        (temp.path() / "sub.pdt").string()}));
}

TEST_F(FileListsTest, OpeningAFolderChangesThePathAndAMissingOneRaisesPathNotFound) {
  form.dirInp.SetPath(temp.path().string());
  std::vector<std::string> changes;
  form.dirInp.OnChange = [&] {
    changes.push_back(form.dirInp.Path());
    form.filInp.SetPath(form.dirInp.Path());
  };
  user.DoubleClick(form.dirInp, 1);  // Beta
  EXPECT_EQ(changes, (Names{(temp.path() / "Beta").string()}));
  EXPECT_EQ(form.filInp.Path(), (temp.path() / "Beta").string());
  user.OpenFolder(form.dirInp, (temp.path() / "Beta" / "..").string());
  EXPECT_EQ(form.dirInp.Path(), temp.path().string());

  try {
    form.dirInp.SetPath((temp.path() / "gone").string());
    FAIL() << "no error";
  } catch (const ui::ControlError& e) {
    EXPECT_EQ(e.Number(), base::kErrPathNotFound);
  }
  EXPECT_EQ(form.dirInp.Path(), temp.path().string());
  EXPECT_THROW(form.filInp.SetPath((temp.path() / "d.txt").string()), ui::ControlError);

  // A folder the user opens that has gone away beeps and leaves the list readable.
  MakeFolder(temp, "vanishing");
  form.dirInp.Refresh();
  fs::remove(temp.path() / "vanishing");
  user.OpenFolder(form.dirInp, (temp.path() / "vanishing").string());
  EXPECT_EQ(platform.Beeps(), 1);
  EXPECT_EQ(form.dirInp.Path(), temp.path().string());
}

TEST_F(FileListsTest, DrivesAreTheRootsAndAFailingDriveChangeCanBeCaught) {
  EXPECT_EQ(form.drvInp.Items(), (Names{"/"}));
  EXPECT_EQ(form.drvInp.Drive(), "/");

  // A machine with a second drive that is not ready.
  const std::string absent = (temp.path() / "drive_b").string();
  platform.SetRoots({"/", absent});
  FileListsForm other(platform);
  other.Show();
  other.dirInp.SetPath(temp.path().string());
  int failures = 0;
  other.drvInp.OnChange = [&] {
    try {
      other.dirInp.SetPath(other.drvInp.Drive());
    } catch (const ui::ControlError&) {
      ++failures;
      other.drvInp.SetDrive(other.dirInp.Path());  // back to the drive of the folder shown
    }
  };
  ui::User otherUser(other);
  otherUser.ChooseDrive(other.drvInp, absent);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(other.drvInp.Drive(), "/");
  EXPECT_EQ(other.dirInp.Path(), temp.path().string());  // the folder stays
  try {
    other.dirInp.SetPath(absent);
    FAIL() << "no error";
  } catch (const ui::ControlError& e) {
    EXPECT_EQ(e.Number(), base::kErrDiskNotReady);
  }
  // Once the drive is there, choosing it goes to its root, and back on "/" to the folder left there.
  fs::create_directories(absent);
  otherUser.ChooseDrive(other.drvInp, absent);
  EXPECT_EQ(other.dirInp.Path(), absent);
  otherUser.ChooseDrive(other.drvInp, "/");
  EXPECT_EQ(other.dirInp.Path(), temp.path().string());
  // The user opening the root entry does go to the root.
  otherUser.DoubleClick(other.dirInp, -other.dirInp.Depth());
  EXPECT_EQ(other.dirInp.Path(), "/");

  // A path on none of the drives.
  platform.SetRoots({absent});
  FileListsForm third(platform);
  try {
    third.drvInp.SetDrive("/etc");
    FAIL() << "no error";
  } catch (const ui::ControlError& e) {
    EXPECT_EQ(e.Number(), base::kErrDeviceUnavailable);
  }
}

// A machine whose programs start in a given folder.
class PlatformStartedIn : public ui::HeadlessPlatform {
 public:
  explicit PlatformStartedIn(fs::path folder) : folder_(std::move(folder)) {}
  std::string CurrentFolder() const override { return folder_.string(); }

 private:
  fs::path folder_;
};

// Forms are built at start-up and most are never shown: their lists read the folder only once
// somebody asks for the items. What changes in the folder in between shows, as it would have
// after a Refresh.
TEST(LazyFileLists, AListBuiltOnTheCurrentFolderReadsItWhenItsItemsAreFirstAskedFor) {
  TempDir temp;
  Touch(temp, "b.pdt");
  Touch(temp, "gone.pdt");
  MakeFolder(temp, "alpha");
  PlatformStartedIn platform(temp.path());
  FileListsForm form(platform);
  // What needs no reading is there at once.
  EXPECT_EQ(form.filInp.Path(), temp.path().string());
  EXPECT_EQ(form.filInp.FileName(), "");
  EXPECT_EQ(form.dirInp.Path(), temp.path().string());
  EXPECT_EQ(form.dirInp.List(-1), temp.path().string());
  EXPECT_EQ(form.dirInp.ListIndex(), -1);

  Touch(temp, "a.PDT");
  Touch(temp, ".hidden.pdt");
  fs::remove(temp.path() / "gone.pdt");
  MakeFolder(temp, "Beta");
  form.Show();
  EXPECT_EQ(form.filInp.ListCount(), 2);
  EXPECT_EQ(form.filInp.Items(), (Names{"a.PDT", "b.pdt"}));
  EXPECT_EQ(form.dirInp.List(1), (temp.path() / "Beta").string());
  const Names folders{(temp.path() / "alpha").string(), (temp.path() / "Beta").string()};
  EXPECT_EQ(form.dirInp.Items(), folders);
  // Once read, the items stay until the folder is read again, which gives the same.
  Touch(temp, "c.pdt");
  MakeFolder(temp, "gamma");
  EXPECT_EQ(form.filInp.Items(), (Names{"a.PDT", "b.pdt"}));
  EXPECT_EQ(form.dirInp.Items(), folders);
  form.filInp.Refresh();
  form.dirInp.Refresh();
  EXPECT_EQ(form.filInp.Items(), (Names{"a.PDT", "b.pdt", "c.pdt"}));
  EXPECT_EQ(form.dirInp.ListCount(), 3);

  // Each way of first asking reads the items: choosing a file, moving with the keys, a scripted
  // user, a file name set by code.
  Touch(temp, "late.pdt");
  MakeFolder(temp, "late");
  FileListsForm asked(platform);
  asked.Show();
  asked.filInp.SetFileName("late.pdt");
  EXPECT_EQ(asked.filInp.FileName(), "late.pdt");
  asked.dirInp.SetFocus();
  asked.dirInp.UserKeyDown(ui::kVkEnd, 0);
  EXPECT_EQ(asked.dirInp.List(asked.dirInp.ListIndex()), (temp.path() / "late").string());
  FileListsForm clicked(platform);
  clicked.Show();
  ui::User user(clicked);
  user.ClickFile(clicked.filInp, "late.pdt");
  EXPECT_EQ(clicked.filInp.ListIndex(), 3);
}

// A folder, pattern or hidden-files change made before anybody asked for the items is simply
// taken for when they are read, with the same events and errors as on a list already read.
TEST(LazyFileLists, ChangesBeforeTheFirstReadAreTakenWithTheirEvents) {
  TempDir start;
  TempDir other;
  Touch(start, "start.pdt");
  Touch(other, "x.pdt");
  Touch(other, ".x.pdt");
  Touch(other, "y.txt");
  MakeFolder(other, "sub");
  PlatformStartedIn platform(start.path());
  FileListsForm form(platform);
  int pathChanges = 0;
  int patternChanges = 0;
  int folderChanges = 0;
  form.filInp.OnPathChange = [&] { ++pathChanges; };
  form.filInp.OnPatternChange = [&] { ++patternChanges; };
  form.dirInp.OnChange = [&] { ++folderChanges; };
  form.filInp.SetPattern("*.pdt");
  form.filInp.SetShowHidden(true);
  form.filInp.SetPath(other.path().string());
  form.dirInp.SetPath(other.path().string());
  form.filInp.SetPath(other.path().string());  // the same folder: no event
  EXPECT_EQ(form.filInp.Path(), other.path().string());
  EXPECT_EQ(form.dirInp.Path(), other.path().string());
  EXPECT_EQ(form.dirInp.List(-2), other.path().parent_path().string());
  EXPECT_THROW(form.filInp.SetPath((other.path() / "missing").string()), ui::ControlError);
  try {
    form.dirInp.SetPath((other.path() / "missing").string());
    FAIL() << "no error";
  } catch (const ui::ControlError& e) {
    EXPECT_EQ(e.Number(), base::kErrPathNotFound);
  }
  EXPECT_EQ(pathChanges, 1);
  EXPECT_EQ(patternChanges, 1);
  EXPECT_EQ(folderChanges, 1);

  Touch(other, "z.pdt");  // the folder has not been read yet
  EXPECT_EQ(form.filInp.Items(), (Names{".x.pdt", "x.pdt", "z.pdt"}));
  EXPECT_EQ(form.filInp.ListIndex(), -1);
  EXPECT_EQ(form.dirInp.Items(), (Names{(other.path() / "sub").string()}));
}

TEST(FilePattern, Cases) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  const Case cases[] = {
      {"A.PDT", "*.PDT", true},
      {"a.pdt", "*.PDT", true},
      {"a.Pdt", "*.pDT", true},
      {"a.pdt.bak", "*.PDT", false},
      {"a.pdtx", "*.PDT", false},
      {"README", "*.*", true},
      {"x", "", true},
      {"ab.txt", "?.txt", false},
      {"a.txt", "?.txt", true},
      {"ﾃ.txt", "?.txt", true},
      {"a.b.c", "*.c", true},
      {"abc", "a*b*c*", true},
      {"a.txt", "*.PDT; *.TXT", true},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*c", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base::MatchesFilePattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
  }
}

}  // namespace
