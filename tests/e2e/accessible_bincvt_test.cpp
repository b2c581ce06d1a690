// Bincvt's window as a screen reader's user works it: the fields found by their control names,
// focused and filled, the conversion started with the button and the overwrite question answered
// in its message box, all through Qt's accessibility interfaces and nothing else; the text file
// written is the converter's own.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <filesystem>

#include "converter/conversion.h"
#include "converter/frm_bincvt.h"
#include "tests/support/accessible_tree.h"
#include "tests/support/files.h"
#include "tests/support/pdt_fixture.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_dir.h"
#include "ui/qt/qt_platform.h"

namespace {

using namespace test_support;  // NOLINT(google-build-using-namespace): the accessibility helpers

std::string Converted(const std::string& pdt, const std::string& probe) {
  codecs::HundredthsFormatter format;
  converter::ConvertPdtToText(pdt, probe, format);
  return ReadAll(probe);
}

TEST(AccessibleBincvt, AScreenReadersUserConvertsAPdtFileAndAnswersTheOverwriteQuestion) {
  QtApp();
  TempDir dir;
  std::filesystem::create_directory(dir.File("out"));
  testing_pdt::PdtFields pdt;
  pdt.records = testing_pdt::SweepRecords(5);
  const std::string input = dir.File("A.PDT");
  const std::string output = dir.File("out") + "/A.txt";
  WriteAll(input, testing_pdt::MakePdt(pdt));
  const std::string expected = Converted(input, dir.File("probe.txt"));
  ASSERT_FALSE(expected.empty());

  ui::qt::QtPlatform platform;
  converter::frmBincvt form(platform);
  form.Show();
  QApplication::processEvents();

  QAccessibleInterface* window = FormWindow("frmBincvt");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  QAccessibleInterface* inputField = FindControl(window, "txtFilinp");
  QAccessibleInterface* outputField = FindControl(window, "txtFilout");
  QAccessibleInterface* run = FindControl(window, "cmdRun");
  ASSERT_NE(inputField, nullptr);
  ASSERT_NE(outputField, nullptr);
  ASSERT_NE(run, nullptr);
  // What the fields are called when the reader reaches them: their labels.
  EXPECT_FALSE(inputField->text(QAccessible::Name).isEmpty());
  EXPECT_FALSE(run->text(QAccessible::Name).isEmpty());

  ASSERT_TRUE(Focus(*inputField));
  QApplication::processEvents();
  EXPECT_TRUE(inputField->state().focused);
  SetTextOf(*inputField, QString::fromStdString(input));
  // The program heard the name: it proposes the output file's, and the reader reads it back.
  EXPECT_TRUE(TextOf(*outputField).endsWith("A.txt")) << TextOf(*outputField).toStdString();

  ASSERT_TRUE(Focus(*outputField));
  QApplication::processEvents();
  SetTextOf(*outputField, QString::fromStdString(output));
  ASSERT_TRUE(Press(*run));
  ASSERT_TRUE(RunUntil([&] { return std::filesystem::exists(output); }));
  QApplication::processEvents();
  EXPECT_EQ(ReadAll(output), expected);

  // Once more: the file is there, and the question comes in a message box the reader answers.
  WriteAll(output, std::string_view("old"));
  QString question;
  WhenWindowShows answer(
      [](QAccessibleInterface& w) {
        return FindNamed(&w, QAccessible::PushButton, "OK") != nullptr &&
               w.text(QAccessible::Description) != "frmBincvt";
      },
      [&](QAccessibleInterface& box) {
        if (QAccessibleInterface* text = FindAccessible(&box, [](QAccessibleInterface& i) {
              return i.role() == QAccessible::StaticText && i.text(QAccessible::Name).contains("上書き");
            })) {
          question = text->text(QAccessible::Name);
        }
        Press(*FindNamed(&box, QAccessible::PushButton, "OK"));
      });
  ASSERT_TRUE(Press(*run));
  ASSERT_TRUE(RunUntil([&] { return ReadAll(output) == expected; }));
  EXPECT_TRUE(answer.Fired());
  EXPECT_EQ(question.toStdString(), "このﾌｧｲﾙは既に存在します。\n上書きしてよろしいですか");
}

}  // namespace
