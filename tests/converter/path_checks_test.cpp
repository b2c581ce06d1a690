#include "converter/path_checks.h"

#include <gtest/gtest.h>

#include "base/file_error.h"
#include "tests/support/pdt_fixture.h"

namespace {

using converter::PathCheck;
using testing_pdt::TempDir;

TEST(PathChecks, InTheOrderTheUserMeetsThem) {
  TempDir dir;
  const std::string in = dir / "IN.PDT";
  const std::string out = dir / "OUT.txt";
  testing_pdt::WriteFile(in, testing_pdt::MakePdt({}));
  testing_pdt::WriteFile(dir / "old.txt", {'x'});
  std::filesystem::create_directory(dir.path() / "folder.PDT");
  std::filesystem::create_directory(dir.path() / "folder.txt");
  testing_pdt::WriteFile(dir / "plain", {'x'});
  const std::string tooLong = dir / (std::string(300, 'a') + ".PDT");

  struct Case {
    std::string input, output;
    PathCheck check;
    bool exists;
    int error;
  };
  const Case cases[] = {
      {dir / "IN.Pdt", out, PathCheck::BadInputName, false, 0},
      {dir / "missing.Pdt", "", PathCheck::BadInputName, false, 0},  // the input name is checked first
      {in, "", PathCheck::BadOutputName, false, 0},
      {in, dir / "", PathCheck::BadOutputName, false, 0},
      {in, "A:", PathCheck::BadOutputName, false, 0},
      {dir / "missing.PDT", out, PathCheck::InputNotFound, false, 0},
      {dir / "folder.PDT", out, PathCheck::InputNotFound, false, 0},  // a folder is no file
      {dir / "plain/IN.PDT", out, PathCheck::InputNotFound, false, 0},
      {"*.PDT", out, PathCheck::InputNotFound, false, 0},  // no wildcard matching
      {tooLong, out, PathCheck::Rejected, false, base::kErrBadFileName},
      {in, dir / (std::string(300, 'b') + ".txt"), PathCheck::Rejected, false, base::kErrBadFileName},
      {in, out, PathCheck::Ok, false, 0},
      {in, dir / "OUT", PathCheck::Ok, false, 0},         // no extension needed
      {in, dir / "folder.txt", PathCheck::Ok, false, 0},  // fails later, when it is opened
      {in, dir / "old.txt", PathCheck::Ok, true, 0},
      {in, in, PathCheck::BadOutputName, false, 0},  // converting a file onto itself would destroy it
      {in, dir / "./IN.PDT", PathCheck::BadOutputName, false, 0},
  };
  for (const auto& c : cases) {
    const auto r = converter::CheckPaths(c.input, c.output);
    EXPECT_EQ(r.check, c.check) << c.input << " -> " << c.output;
    EXPECT_EQ(r.outputExists, c.exists) << c.input << " -> " << c.output;
    EXPECT_EQ(r.errorNumber, c.error) << c.input << " -> " << c.output;
  }
}

}  // namespace
