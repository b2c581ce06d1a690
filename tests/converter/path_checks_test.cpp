#include "converter/path_checks.h"

#include <gtest/gtest.h>

#include "base/file_error.h"
#include "tests/support/pdt_fixture.h"

namespace {

using converter::PathCheck;
using test_support::TempDir;

TEST(PathChecks, InTheOrderTheUserMeetsThem) {
  TempDir dir;
  const std::string in = dir.File("IN.PDT");
  const std::string out = dir.File("OUT.txt");
  test_support::WriteAll(in, testing_pdt::MakePdt({}));
  test_support::WriteAll(dir.File("old.txt"), {'x'});
  std::filesystem::create_directory(dir.path() / "folder.PDT");
  std::filesystem::create_directory(dir.path() / "folder.txt");
  test_support::WriteAll(dir.File("plain"), {'x'});
  const std::string tooLong = dir.File(std::string(300, 'a') + ".PDT");

  struct Case {
    std::string input, output;
    PathCheck check;
    bool exists;
    int error;
  };
  const Case cases[] = {
      {dir.File("IN.Pdt"), out, PathCheck::BadInputName, false, 0},
      {dir.File("missing.Pdt"), "", PathCheck::BadInputName, false, 0},  // the input name is checked first
      {in, "", PathCheck::BadOutputName, false, 0},
      {in, dir.File(""), PathCheck::BadOutputName, false, 0},
      {in, "A:", PathCheck::BadOutputName, false, 0},
      {dir.File("missing.PDT"), out, PathCheck::InputNotFound, false, 0},
      {dir.File("folder.PDT"), out, PathCheck::InputNotFound, false, 0},  // a folder is no file
      {dir.File("plain/IN.PDT"), out, PathCheck::InputNotFound, false, 0},
      {"*.PDT", out, PathCheck::InputNotFound, false, 0},  // no wildcard matching
      {tooLong, out, PathCheck::Rejected, false, base::kErrBadFileName},
      {in, dir.File(std::string(300, 'b') + ".txt"), PathCheck::Rejected, false, base::kErrBadFileName},
      {in, out, PathCheck::Ok, false, 0},
      {in, dir.File("OUT"), PathCheck::Ok, false, 0},         // no extension needed
      {in, dir.File("folder.txt"), PathCheck::Ok, false, 0},  // fails later, when it is opened
      {in, dir.File("old.txt"), PathCheck::Ok, true, 0},
      {in, in, PathCheck::BadOutputName, false, 0},  // converting a file onto itself would destroy it
      {in, dir.File("./IN.PDT"), PathCheck::BadOutputName, false, 0},
  };
  for (const auto& c : cases) {
    const auto r = converter::CheckPaths(c.input, c.output);
    EXPECT_EQ(r.check, c.check) << c.input << " -> " << c.output;
    EXPECT_EQ(r.outputExists, c.exists) << c.input << " -> " << c.output;
    EXPECT_EQ(r.errorNumber, c.error) << c.input << " -> " << c.output;
  }
}

}  // namespace
