#include "converter/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

#include "converter/conversion.h"
#include "tests/support/pdt_fixture.h"

namespace {

using test_support::ReadAll;
using test_support::WriteAll;
using testing_pdt::MakePdt;
using testing_pdt::PdtFields;

struct CliRun {
  int code;
  std::string out;
  std::string err;
};

CliRun Bincvt(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = converter::RunCommandLine(args, out, err);
  return {code, out.str(), err.str()};
}

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    PdtFields good;
    good.records = testing_pdt::SweepRecords(3);
    WriteAll(dir_.File("A.PDT"), MakePdt(good));
    WriteAll(dir_.File("b.pdt"), MakePdt(good));
    PdtFields stepped = good;
    stepped.stepAxis = 1;
    WriteAll(dir_.File("S.PDT"), MakePdt(stepped));
    PdtFields cut = good;
    cut.ndat = 9;
    WriteAll(dir_.File("C.PDT"), MakePdt(cut));
    std::filesystem::create_directory(dir_.path() / "out");
  }
  std::string Expected(const std::string& pdt) {
    codecs::HundredthsFormatter f;
    const std::string probe = dir_.File("probe.txt");
    std::filesystem::remove(probe);
    converter::ConvertPdtToText(dir_.File(pdt), probe, f);
    return ReadAll(probe);
  }
  test_support::TempDir dir_;
};

TEST_F(CommandLine, OneFile) {
  const std::string out = dir_.File("A.txt");
  CliRun r = Bincvt({dir_.File("A.PDT"), out});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(ReadAll(out), Expected("A.PDT"));

  // An existing output is kept unless --force is given.
  WriteAll(out, {'o', 'l', 'd'});
  r = Bincvt({dir_.File("A.PDT"), out});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "bincvt: " + out + ": このﾌｧｲﾙは既に存在します。 (use --force to overwrite)\n");
  EXPECT_EQ(ReadAll(out), "old");
  r = Bincvt({"--force", dir_.File("A.PDT"), out});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(ReadAll(out), Expected("A.PDT"));
}

TEST_F(CommandLine, RefusalsUseTheWindowsMessages) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const std::string a = dir_.File("A.PDT");
  const Case cases[] = {
      {{dir_.File("A.Pdt"), dir_.File("x.txt")},
       "bincvt: " + dir_.File("A.Pdt") + ": 入力ﾌｧｲﾙ名が不正です。\n"},
      {{a, dir_.File("")}, "bincvt: " + dir_.File("") + ": 出力ﾌｧｲﾙ名が不正です。\n"},
      {{a, a}, "bincvt: " + a + ": 出力ﾌｧｲﾙ名が不正です。\n"},
      {{dir_.File("none.PDT"), dir_.File("x.txt")},
       "bincvt: " + dir_.File("none.PDT") + ": ﾌｧｲﾙが見つかりません。\n"},
      {{dir_.File("S.PDT"), dir_.File("s.txt")},
       "bincvt: " + dir_.File("S.PDT") + ": ｽﾃｯﾌﾟ軸がOFFではありません。\n"},
      {{dir_.File("C.PDT"), dir_.File("c.txt")},
       "bincvt: " + dir_.File("C.PDT") +
           ": 入力ﾌｧｲﾙ or 出力ﾌｧｲﾙが、不正です。 (the file ends inside record 4)\n"},
      {{a, dir_.File("no/such/x.txt")},
       "bincvt: " + dir_.File("no/such/x.txt") +
           ": 入力ﾌｧｲﾙ or 出力ﾌｧｲﾙが、不正です。 (cannot write the output: Path not found)\n"},
      {{a, dir_.File(std::string(300, 'x') + ".txt")},
       "bincvt: " + a + " -> " + dir_.File(std::string(300, 'x') + ".txt") +
           ": 入力ﾌｧｲﾙ名 or 出力ﾌｧｲﾙ名が、不正です。 (Bad file name)\n"},
  };
  for (const auto& c : cases) {
    const CliRun r = Bincvt(c.args);
    EXPECT_EQ(r.code, 1) << c.args[0];
    EXPECT_EQ(r.err, c.err);
  }
  // What the failures leave: six lines for the step axis, the lines before the cut otherwise.
  EXPECT_EQ(ReadAll(dir_.File("s.txt")), Expected("S.PDT"));
  EXPECT_EQ(ReadAll(dir_.File("c.txt")), Expected("C.PDT"));
  EXPECT_FALSE(std::filesystem::exists(dir_.File("x.txt")));
}

TEST_F(CommandLine, BatchNamesOutputsAsTheWindowProposes) {
  const std::string out = dir_.File("out");
  WriteAll(dir_.File("out/S.txt"), {'o', 'l', 'd'});
  CliRun r = Bincvt({"-d", out, dir_.File("A.PDT"), dir_.File("b.pdt"), dir_.File("S.PDT"),
                     dir_.File("C.PDT"), dir_.File("x.Pdt")});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "bincvt: " + out + "/S.txt: このﾌｧｲﾙは既に存在します。 (use --force to overwrite)\n" +
                       "bincvt: " + dir_.File("C.PDT") +
                       ": 入力ﾌｧｲﾙ or 出力ﾌｧｲﾙが、不正です。 (the file ends inside record 4)\n" +
                       "bincvt: " + dir_.File("x.Pdt") + ": 入力ﾌｧｲﾙ名が不正です。\n");
  EXPECT_EQ(ReadAll(out + "/A.txt"), Expected("A.PDT"));
  EXPECT_EQ(ReadAll(out + "/b.txt"), Expected("b.pdt"));
  EXPECT_EQ(ReadAll(out + "/S.txt"), "old");

  // Two inputs of one batch aiming at one output: the second never replaces the first, even forced.
  std::filesystem::create_directory(dir_.path() / "sub");
  WriteAll(dir_.File("sub/A.PDT"), MakePdt({}));
  r = Bincvt(
      {"--force", "--dir=" + out + "/", dir_.File("A.PDT"), dir_.File("sub/A.PDT"), dir_.File("A.PDT")});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "bincvt: " + out + "/A.txt: このﾌｧｲﾙは既に存在します。 (written by this run)\n" +
                       "bincvt: " + out + "/A.txt: このﾌｧｲﾙは既に存在します。 (written by this run)\n");
  EXPECT_EQ(ReadAll(out + "/A.txt"), Expected("A.PDT"));

  r = Bincvt({"-f", "-d", out, dir_.File("A.PDT"), dir_.File("b.pdt")});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
}

TEST_F(CommandLine, UsageErrorsAndHelp) {
  const std::vector<std::vector<std::string>> bad = {
      {"A.PDT"},
      {"A.PDT", "B.txt", "C.txt"},
      {"-d"},
      {"-d", "out"},
      {"--dir="},
      {"-x", "A.PDT", "B.txt"},
      {"-d", "a", "-d", "b", "A.PDT"},
  };
  for (const auto& args : bad) {
    const CliRun r = Bincvt(args);
    EXPECT_EQ(r.code, 2) << args[0];
    EXPECT_NE(r.err.find("Usage: bincvt"), std::string::npos);
  }
  const CliRun help = Bincvt({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("Usage: bincvt"), std::string::npos);
  EXPECT_NE(help.out.find("--version"), std::string::npos);
  EXPECT_EQ(help.err, "");
  // The same form as the plotters' --version; with files it still only answers.
  for (const auto& args : std::vector<std::vector<std::string>>{{"--version"}, {"--version", "A.PDT"}}) {
    const CliRun version = Bincvt(args);
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, "bincvt (Zorvex) 0.1.0\n");
    EXPECT_EQ(version.err, "");
  }
  // After "--" a name that looks like an option is a file.
  const CliRun dashed = Bincvt({"--", "-x.PDT", dir_.File("y.txt")});
  EXPECT_EQ(dashed.code, 1);
  EXPECT_EQ(dashed.err, "bincvt: -x.PDT: ﾌｧｲﾙが見つかりません。\n");
}

}  // namespace
