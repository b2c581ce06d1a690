// Import of the cuts of a NEC-2 listing and of delimited text through the data list window: the file
// dialog's type list, the read-position dialog showing the cuts, taking one, several or all, the
// columns chosen again, the store's limits and Cancel.
#include <gtest/gtest.h>

#include "frm_data_fixture.h"
#include "tests/support/nec2c.h"

namespace core {
namespace {

using testing::DataWindowTest;
using testing::MakeStore;
using Texts = std::vector<std::string>;

class CutDialogTest : public DataWindowTest {
 protected:
  void SetUp() override {
    window.OnLegendOffered = [this](int trace, const std::string& text) {
      offered.emplace_back(trace, text);
    };
  }
  std::vector<std::pair<int, std::string>> offered;
};

TEST_F(CutDialogTest, SeveralCutsOfANecListingByTheTypeList) {
  state.store = MakeStore({3});
  // Not named .out: the type list says what it is.
  const std::string path = dir.Write("dipole.lst", test_support::RunNec2c(test_support::kCoarseDipoleDeck));
  platform.QueueModal("frmDataInput", [&](ui::User& user) {
    frmDataInput& d = window.dataInput;
    EXPECT_EQ(d.cmbFileType.Text(), "全てのﾌｧｲﾙ (*.*)");
    user.Choose(d.cmbFileType, "NEC-2出力 (*.out;*.nou)");
    EXPECT_EQ(d.filList.Pattern(), "*.out;*.nou");
    user.Fill(d.txtFileName, path);
    user.Click(d.cmbOK);
  });
  platform.QueueModal("frmDataLoc", [&](ui::User& user) {
    frmDataLoc& d = window.dataLoc;
    EXPECT_EQ(d.lblslnt.Caption(), "読み込む断面の指定(&V)");
    EXPECT_EQ(d.lstslnt.Items(), (Texts{"■ 290 MHz, φ = 0° (19点)", "□ 290 MHz, φ = 90° (19点)",
                                        "□ 300 MHz, φ = 0° (19点)", "□ 300 MHz, φ = 90° (19点)"}));
    EXPECT_FALSE(d.chkasln.Visible());
    EXPECT_FALSE(d.txtslns.Visible());
    EXPECT_TRUE(d.chknull.Visible());
    EXPECT_FALSE(d.cmbscale.Visible());
    EXPECT_FALSE(d.txtacn.Enabled());  // the angle is the one that varies along the cut
    EXPECT_EQ(d.txtrcn.Text(), "5");   // TOTAL
    // Space marks the cut the list points at, and unmarks it again.
    user.Choose(d.lstslnt, 1);
    user.Press(' ');
    EXPECT_EQ(d.lstslnt.List(1), "■ 290 MHz, φ = 90° (19点)");
    user.Press(' ');
    EXPECT_EQ(d.lstslnt.List(1), "□ 290 MHz, φ = 90° (19点)");
    user.DoubleClick(d.lstslnt, 2);
    EXPECT_EQ(d.lstslnt.List(2), "■ 300 MHz, φ = 0° (19点)");
    // Escape puts back the listing's gain column, not the text file's default.
    user.Fill(d.txtrcn, "4");
    user.Escape();
    EXPECT_EQ(d.txtrcn.Text(), "5");
    // VERTC, and without the nulls along the wire.
    user.Fill(d.txtrcn, "3");
    user.Click(d.chknull);
    user.Click(d.cmdOK);
  });
  platform.QueueAnswer(ui::kIdOk);  // the point count; several cuts take the next free lines
  EXPECT_TRUE(RunMenu(window.mnuDataInput).changed);
  ExpectScriptUsed();
  EXPECT_EQ(MessageTexts(), Texts{"ﾃﾞｰﾀﾎﾟｲﾝﾄ数:34"});
  ASSERT_EQ(state.store.TraceCount, 3);
  EXPECT_EQ(RowTexts(2), (Texts{path, "1", "3", "Red", "実線", "0.30", "0.00", "0.00"}));
  EXPECT_EQ(RowTexts(3), (Texts{path, "1", "3", "Green", "実線", "0.30", "0.00", "0.00"}));
  EXPECT_EQ(window.grdDflist.Row(), 3);
  EXPECT_EQ(state.store.Trace(3).Ndat, 17);
  // Theta 0 and 180, along the wire, have no gain and are left out.
  std::vector<float> angles;
  for (int a = 10; a <= 170; a += 10) angles.push_back(static_cast<float>(a));
  EXPECT_EQ(testing::Angles(state.store, 3), angles);
  EXPECT_EQ(offered,
            (std::vector<std::pair<int, std::string>>{{2, "290 MHz, φ = 0°"}, {3, "300 MHz, φ = 0°"}}));
  // The dialog is the read-position dialog again for the next text file.
  EXPECT_TRUE(window.dataLoc.chkasln.Visible());
  EXPECT_EQ(window.dataLoc.txtacn.Text(), "1");
  EXPECT_EQ(window.dataLoc.txtrcn.Text(), "2");
  EXPECT_EQ(window.dataLoc.lblslnt.Caption(), "読み込み開始行の指定(&V)");
}

TEST_F(CutDialogTest, AllCutsOfADelimitedFileAndOtherColumns) {
  const std::string path = dir.Write(
      "gain.csv",
      "Freq [GHz];Theta [deg];Gain [dBi];Power\n2,4;0;1;10\n2,4;90;2;100\n2,45;0;3;1000\n2,45;90;4;10\n");
  QueueFile(path);
  platform.QueueModal("frmDataLoc", [&](ui::User& user) {
    frmDataLoc& d = window.dataLoc;
    EXPECT_EQ(d.lstslnt.Items(), (Texts{"■ 2.4 GHz (2点)", "□ 2.45 GHz (2点)"}));
    EXPECT_TRUE(d.cmbscale.Visible());
    EXPECT_EQ(d.txtacn.Text(), "2");
    EXPECT_EQ(d.txtrcn.Text(), "3");
    user.Click(d.chkallc);
    EXPECT_EQ(d.lstslnt.Items(), (Texts{"■ 2.4 GHz (2点)", "■ 2.45 GHz (2点)"}));
    // A linear power in column 4.
    user.Fill(d.txtrcn, "4");
    user.Choose(d.cmbscale, "10log10(電力)");
    user.Click(d.cmdOK);
  });
  platform.QueueAnswer(ui::kIdOk);
  EXPECT_TRUE(RunMenu(window.mnuDataInput).changed);
  ExpectScriptUsed();
  ASSERT_EQ(state.store.TraceCount, 2);
  EXPECT_EQ(testing::Amplitudes(state.store, 1), (std::vector<float>{10, 20}));
  EXPECT_EQ(testing::Amplitudes(state.store, 2), (std::vector<float>{30, 10}));
  EXPECT_EQ(state.store.Trace(2).Icr, 4);
}

TEST_F(CutDialogTest, RefusedAndCancelledImportsChangeNothing) {
  const std::string path = dir.Write("two.csv", "Phi[deg],Theta[deg],Gain\n0,0,1\n0,10,2\n90,0,3\n90,10,4\n");
  // 99 traces and two cuts: the 101st is refused, and neither goes in.
  for (int t = 1; t <= 99; ++t) testing::Import(state.store, 1, t);
  QueueFile(path);
  platform.QueueModal("frmDataLoc", [&](ui::User& user) {
    user.Click(window.dataLoc.chkallc);
    user.Click(window.dataLoc.cmdOK);
  });
  EXPECT_FALSE(RunMenu(window.mnuDataInput).changed);
  ExpectScriptUsed();
  EXPECT_EQ(MessageTexts(), Texts{"ﾄﾚｰｽ数は、100本までです。\r\nこれ以上、ﾃﾞｰﾀは、入力できません。"});
  EXPECT_EQ(state.store.TraceCount, 99);

  QueueFile(path);
  QueueCancel("frmDataLoc", window.dataLoc.cmdCancel);
  EXPECT_FALSE(RunMenu(window.mnuDataInput).changed);
  ExpectScriptUsed();
  EXPECT_EQ(state.store.TraceCount, 99);

  // A file that is not what its type says ends with the import's message.
  const std::string bad = dir.Write("bad.out", "no pattern here\n");
  QueueFile(bad);
  EXPECT_FALSE(RunMenu(window.mnuDataInput).changed);
  ExpectScriptUsed();
  EXPECT_EQ(MessageTexts().back(), "ﾃﾞｰﾀﾌｧｲﾙが不正です。");
  EXPECT_EQ(state.store.TraceCount, 99);
}

}  // namespace
}  // namespace core
