#include <gtest/gtest.h>

#include "ui/clipboard.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}

TEST(MemoryClipboard, KeepsWhatWasPutThereAndCountsChanges) {
  ui::MemoryClipboard clipboard;
  EXPECT_TRUE(clipboard.Formats().empty());
  clipboard.SetData(
      {{ui::kMimeWmf, Bytes("one")}, {ui::kMimeSvg, Bytes("<svg/>")}, {ui::kMimeWmf, Bytes("two")}});
  EXPECT_EQ(clipboard.Formats(), (std::vector<std::string>{ui::kMimeWmf, ui::kMimeSvg}));
  EXPECT_EQ(clipboard.Data(ui::kMimeWmf), Bytes("two"));  // the last of a type given twice
  EXPECT_EQ(clipboard.Text(), "");
  clipboard.SetText("ｸﾘｯﾌﾟﾎﾞｰﾄﾞ");
  EXPECT_EQ(clipboard.Text(), "ｸﾘｯﾌﾟﾎﾞｰﾄﾞ");
  EXPECT_EQ(clipboard.Data(ui::kMimeWmf), std::nullopt);
  clipboard.Clear();
  EXPECT_TRUE(clipboard.Formats().empty());
  EXPECT_EQ(clipboard.Changes(), 3);
}

}  // namespace
