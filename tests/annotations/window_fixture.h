#pragma once
// What the tests of the legend and standard-line windows and dialogs share: a headless platform,
// the shared flags, and checks of the messages the forms show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/trace_store.h"
#include "ui/controls.h"
#include "ui/headless_platform.h"
#include "ui/user.h"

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
