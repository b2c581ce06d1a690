#include "converter/output_name.h"

#include <gtest/gtest.h>

namespace {

using converter::ProposeOutputName;

TEST(OutputName, OnlyTheTwoSpellingsOfTheExtensionPass) {
  const std::pair<const char*, bool> cases[] = {
      {"X.PDT", true}, {"/data/x.pdt", true}, {"X.Pdt", false}, {"X.pDT", false},        {"X.PDT ", false},
      {"PDT", false},  {".PDT", true},        {"", false},      {"/data/X.PDT/", false},
  };
  for (const auto& [name, ok] : cases) EXPECT_EQ(converter::HasPdtExtension(name), ok) << name;
}

TEST(OutputName, RefusesEmptyFolderAndDriveNames) {
  const std::pair<const char*, bool> cases[] = {
      {"", false},        {"/", false},      {"/tmp/", false}, {"A:", false},
      {"/tmp/OUT", true}, {"OUT.TXT", true}, {" ", true},
  };
  for (const auto& [name, ok] : cases)
    EXPECT_EQ(converter::IsUsableOutputName(name), ok) << "[" << name << "]";
}

TEST(OutputName, JoinNeverDoublesTheSeparator) {
  EXPECT_EQ(converter::JoinFolder("/tmp", "X.txt"), "/tmp/X.txt");
  EXPECT_EQ(converter::JoinFolder("/", "X.txt"), "/X.txt");
  EXPECT_EQ(converter::JoinFolder("/tmp/", "X.txt"), "/tmp/X.txt");
  EXPECT_EQ(converter::JoinFolder("/tmp"), "/tmp/");
  EXPECT_EQ(converter::JoinFolder("/"), "/");
}

TEST(OutputName, ProposalKeepsTheOutputFolder) {
  struct Case {
    const char* input;
    const char* output;
    const char* base;
    const char* proposed;
  };
  const Case cases[] = {
      {"/data/X.PDT", "/tmp/OLD.TXT", "X.txt", "/tmp/X.txt"},
      {"/data/X.PDT", "OLD.TXT", "X.txt", "X.txt"},
      {"/data/X.PDT", "", "X.txt", "X.txt"},
      {"X.pdt", "/tmp/", "X.txt", "/tmp/X.txt"},
      {"/data/sub/ANT 01.PDT", "/a/b/c", "ANT 01.txt", "/a/b/ANT 01.txt"},
      {"/測定/ｱﾝﾃﾅ.PDT", "/出力/古い.txt", "ｱﾝﾃﾅ.txt", "/出力/ｱﾝﾃﾅ.txt"},
      {".PDT", "/tmp/x", ".txt", "/tmp/.txt"},
      {"/", "/tmp/x", nullptr, nullptr},
      {"/data/X.Pdt", "/tmp/OLD.TXT", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    const auto p = ProposeOutputName(c.input, c.output);
    if (c.base == nullptr) {
      EXPECT_FALSE(p.has_value()) << c.input;
      continue;
    }
    ASSERT_TRUE(p.has_value()) << c.input;
    EXPECT_EQ(p->baseName, c.base) << c.input;
    EXPECT_EQ(p->outputText, c.proposed) << c.input;
  }
}

}  // namespace
