// The font table: the two standard faces, then the known faces the system has, in its order.
#include <gtest/gtest.h>

#include "chart/trace_store.h"
#include "core/device.h"
#include "ui/face_substitutes.h"

namespace {

std::vector<std::string> Names(const core::Device& device) {
  std::vector<std::string> names;
  for (const core::FontEntry& e : device.FontTable()) names.push_back(e.name);
  return names;
}

class FontTableTest : public ::testing::Test {
 protected:
  chart::PointBuffer buffer;
  core::Device device{buffer};
};

TEST_F(FontTableTest, StandardFacesAlwaysComeFirst) {
  device.BuildFontList({});
  ASSERT_EQ(device.FontTable().size(), 2u);
  EXPECT_EQ(device.FontTable()[0].name, "ＭＳ 明朝");
  EXPECT_EQ(device.FontTable()[0].charSet, 128);
  EXPECT_EQ(device.FontTable()[0].pitchAndFamily, 17);
  EXPECT_EQ(device.FontTable()[1].name, "ＭＳ ゴシック");
  EXPECT_EQ(device.FontTable()[1].pitchAndFamily, 49);
}

// Installed faces stand for the Windows faces they replace here; the system's order decides.
TEST_F(FontTableTest, InstalledFacesAndTheirStandIns) {
  device.BuildFontList({"DejaVu Sans", "Liberation Serif", "IPAPGothic", "Embassy JS", "IPAMincho", "Arial",
                        "Liberation Sans", "Times New Roman", "ＭＳ 明朝", "IPAPMincho", "arial"});
  const std::vector<std::string> expected = {"ＭＳ 明朝",       "ＭＳ ゴシック", "Times New Roman",
                                             "ＭＳ Ｐゴシック", "Embassy JS",    "Arial",
                                             "ＭＳ Ｐ明朝"};
  EXPECT_EQ(Names(device), expected);
  EXPECT_EQ(device.FontTable()[2].charSet, 0);
  EXPECT_EQ(device.FontTable()[2].pitchAndFamily, 18);
  EXPECT_EQ(device.FontTable()[3].charSet, 128);
  EXPECT_EQ(device.FontTable()[3].pitchAndFamily, 1);
  EXPECT_EQ(device.FontTable()[5].pitchAndFamily, 34);
}

// The stand-ins alone give the whole table: no face a document may name is lost on open where
// the stand-ins are installed.
TEST_F(FontTableTest, EveryFaceHasAStandIn) {
  std::vector<std::string> standIns;
  for (const ui::FaceSubstitute& s : ui::kFaceSubstitutes) standIns.emplace_back(s.installedFace);
  device.BuildFontList(standIns);
  const std::vector<std::string> expected = {
      "ＭＳ 明朝",       "ＭＳ ゴシック", "ＭＳ Ｐ明朝",  "ＭＳ Ｐゴシック", "Arial",
      "Times New Roman", "Courier New",   "CenturyOldst", "Embassy JS",      "Fraktur JS"};
  EXPECT_EQ(Names(device), expected);
}

TEST_F(FontTableTest, RebuildingStartsAfresh) {
  device.BuildFontList({"Liberation Mono"});
  device.BuildFontList({"CenturyOldst"});
  const std::vector<std::string> expected = {"ＭＳ 明朝", "ＭＳ ゴシック", "CenturyOldst"};
  EXPECT_EQ(Names(device), expected);
}

TEST_F(FontTableTest, ListedNamesAreExact) {
  device.BuildFontList({"Liberation Mono"});
  EXPECT_EQ(device.IsFontListed("ＭＳ 明朝"), 0);
  EXPECT_EQ(device.IsFontListed("Courier New"), 0);
  EXPECT_EQ(device.IsFontListed("courier new"), 1);
  EXPECT_EQ(device.IsFontListed("Liberation Mono"), 1);  // the stand-in is not offered by name
  EXPECT_EQ(device.IsFontListed(""), 1);
}

}  // namespace
