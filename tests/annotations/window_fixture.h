#pragma once
// What the tests of the legend and standard-line windows and dialogs share: a headless platform,
// the shared flags, and checks of the messages the forms show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/trace_store.h"
#include "tests/support/headless_platform.h"
#include "tests/support/user.h"
#include "ui/controls.h"

namespace annotations_test {

inline constexpr const char* kBadParameter = "入力パラメータが不正です。";

// The last message box: its text, flags and title, and the two beeps before it when it reports an
// error.
inline void ExpectLastMessage(const ui::HeadlessPlatform& platform, const std::string& text, int flags,
                              const std::string& title, int beeps = 2) {
  ASSERT_FALSE(platform.Messages().empty()) << "no message for \"" << text << "\"";
  const ui::MessageRecord& m = platform.Messages().back();
  EXPECT_EQ(m.text, text);
  EXPECT_EQ(m.flags, flags);
  EXPECT_EQ(m.title, title);
  EXPECT_EQ(m.beepsBefore, beeps);
}

inline void ExpectInputError(const ui::HeadlessPlatform& platform, const std::string& text) {
  ExpectLastMessage(platform, text, 48, "入力エラー");
}

// The texts of a grid row from column 1 on.
inline std::vector<std::string> RowTexts(const ui::Grid& grid, int row) {
  std::vector<std::string> texts;
  for (int col = 1; col < grid.Cols(); ++col) texts.push_back(grid.TextMatrix(row, col));
  return texts;
}

// Every cell's text, to compare a grid before and after.
inline std::vector<std::vector<std::string>> Cells(const ui::Grid& grid) {
  std::vector<std::vector<std::string>> cells;
  for (int row = 0; row < grid.Rows(); ++row) {
    cells.emplace_back();
    for (int col = 0; col < grid.Cols(); ++col) cells.back().push_back(grid.TextMatrix(row, col));
  }
  return cells;
}

inline const ui::Control* Focused(const ui::Form& form) {
  return form.ActiveControl();
}

}  // namespace annotations_test

namespace annotations_test {

// Fills a text box or an editable combo box as the user would.
inline void FillField(ui::User& user, ui::Control& field, const std::string& text) {
  if (field.Kind() == ui::ControlKind::kComboBox) {
    user.Fill(static_cast<ui::ComboBox&>(field), text);
  } else {
    user.Fill(static_cast<ui::TextBox&>(field), text);
  }
}

inline std::string FieldText(const ui::Control& field) {
  if (field.Kind() == ui::ControlKind::kComboBox) return static_cast<const ui::ComboBox&>(field).Text();
  return static_cast<const ui::TextBox&>(field).Text();
}

// One field of a dialog, the text typed into it, and the message it must give (empty: accepted).
struct FieldCase {
  ui::Control* field;
  std::string text;
  std::string message;
};

// Shows the dialog once per case; the user types the text and presses Enter. A refused text gives
// its message (flags 48, "入力エラー", two beeps), keeps the focus and the text in the field, and
// Escape then puts back the text the field had when the dialog opened and moves the focus to
// Cancel. An accepted text moves the focus to OK. The dialog is left with Cancel.
inline void ExpectFieldChecks(ui::HeadlessPlatform& platform, ui::Form& dialog, ui::CommandButton& ok,
                              ui::CommandButton& cancel, const std::vector<FieldCase>& cases) {
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.field->Name() + " \"" + c.text + "\"");
    platform.ClearRecords();
    platform.QueueModal(dialog.Name(), [&](ui::User& user) {
      const std::string opening = FieldText(*c.field);
      FillField(user, *c.field, c.text);
      user.Enter();
      if (c.message.empty()) {
        EXPECT_TRUE(platform.Messages().empty());
        EXPECT_EQ(dialog.ActiveControl(), &ok);
      } else {
        ExpectInputError(platform, c.message);
        EXPECT_EQ(dialog.ActiveControl(), c.field);
        EXPECT_EQ(FieldText(*c.field), c.text);
        user.Escape();
        EXPECT_EQ(FieldText(*c.field), opening);
        EXPECT_EQ(dialog.ActiveControl(), &cancel);
        EXPECT_EQ(platform.Messages().size(), 1u);
      }
      user.Click(cancel);
    });
    dialog.Show(ui::kModal);
  }
}

}  // namespace annotations_test
