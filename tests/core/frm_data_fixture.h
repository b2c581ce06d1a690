#pragma once
// The data list window on the headless platform, with a scripted user for each dialog: a test
// queues what the user does in every dialog the command will show, then runs the data command as a
// main window does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/frm_data.h"
#include "store_fixture.h"
#include "tests/support/data_state_fixture.h"
#include "tests/support/headless_platform.h"
#include "tests/support/temp_dir.h"

namespace core::testing {

using test_support::TempDir;

class DataWindowTest : public ::testing::Test {
 protected:
  using Script = std::function<void(ui::User&)>;

  // Runs the data command; the user does `script` in the window and then goes back to the main
  // window with its menu.
  DataCommandResult Run(const Script& script) {
    platform.QueueModal("frmData", [this, script](ui::User& user) {
      script(user);
      if (window.Visible()) user.Click(window.mnuExit);
    });
    return window.RunDataCommand();
  }

  // One menu command of the window, then back to the main window.
  DataCommandResult RunMenu(ui::MenuItem& item) {
    return Run([&item](ui::User& user) { user.Click(item); });
  }

  // Clicks row r of the grid, then the menu item.
  DataCommandResult RunOnRow(int r, ui::MenuItem& item) {
    return Run([this, r, &item](ui::User& user) {
      user.ClickCell(window.grdDflist, r, 1);
      user.Click(item);
    });
  }

  // The file dialog: the name typed into the box, then OK.
  void QueueFile(const std::string& path) {
    platform.QueueModal("frmDataInput", [this, path](ui::User& user) {
      user.Fill(window.dataInput.txtFileName, path);
      user.Click(window.dataInput.cmbOK);
    });
  }
  // The read-position dialog: the columns, then OK (automatic start as the dialog offers it).
  void QueuePosition(const std::string& angleColumn = "1", const std::string& amplitudeColumn = "2") {
    platform.QueueModal("frmDataLoc", [this, angleColumn, amplitudeColumn](ui::User& user) {
      preview = window.dataLoc.lstslnt.Items();
      user.Fill(window.dataLoc.txtacn, angleColumn);
      user.Fill(window.dataLoc.txtrcn, amplitudeColumn);
      user.Click(window.dataLoc.cmdOK);
    });
  }
  // The line dialog of the new trace: OK with what it shows.
  void QueueLine() {
    platform.QueueModal("frmDataSet", [this](ui::User& user) { user.Click(window.dataSet.cmdOK); });
  }
  void QueueCancel(const std::string& formName, ui::CommandButton& cancel) {
    platform.QueueModal(formName, [&cancel](ui::User& user) { user.Click(cancel); });
  }

  // A whole text import: file, position, point count confirmed, line dialog.
  DataCommandResult ImportText(const std::string& path) {
    QueueFile(path);
    QueuePosition();
    platform.QueueAnswer(ui::kIdOk);
    QueueLine();
    return RunMenu(window.mnuDataInput);
  }

  std::vector<std::string> RowTexts(int r) const {
    std::vector<std::string> texts;
    for (int c = 1; c <= 8; ++c) texts.push_back(window.grdDflist.TextMatrix(r, c));
    return texts;
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : platform.Messages()) texts.push_back(m.text);
    return texts;
  }
  bool TraceCommandsEnabled() const {
    const ui::MenuItem* items[] = {&window.mnuDlines,  &window.mnuDataDel, &window.mnuDmove,
                                   &window.mnuDoffset, &window.mnuDedit,   &window.mnuTextSave};
    int enabled = 0;
    for (const ui::MenuItem* item : items) enabled += item->Enabled() ? 1 : 0;
    EXPECT_TRUE(enabled == 0 || enabled == 6) << "the six trace commands go together";
    return enabled == 6;
  }
  // Every scripted dialog and answer was used, and no question came that the test did not answer
  // (a box with only OK needs no answer).
  void ExpectScriptUsed() const {
    EXPECT_EQ(platform.PendingModalScripts(), 0);
    EXPECT_EQ(platform.PendingAnswers(), 0);
    for (const ui::MessageRecord& m : platform.Messages()) {
      EXPECT_FALSE(m.unexpected && (m.flags & ui::kMbButtonsMask) != ui::kMbOk) << m.text;
    }
  }

  ui::HeadlessPlatform platform;
  OwnedDataState state;
  frmData window{platform, state};
  TempDir dir;
  std::vector<std::string> preview;
};

}  // namespace core::testing
