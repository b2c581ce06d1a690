#include "converter/conversion.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "base/file_error.h"
#include "tests/support/pdt_fixture.h"

namespace {

using converter::ConversionStatus;
using test_support::ReadAll;
using test_support::TempDir;
using test_support::WriteAll;
using testing_pdt::MakePdt;
using testing_pdt::PdtFields;

std::string Pad(const std::string& s, size_t n) {
  return s + std::string(n - s.size(), ' ');
}

PdtFields BaseFields() {
  PdtFields s;
  s.step = -50;
  s.records = {{-18000, -1234}, {5, 0}, {-50, 32767}, {18000, -32768}};
  return s;
}

// The whole text of BaseFields(), line by line.
std::vector<std::string> BaseLines() {
  return {
      Pad("ANT-01", 12),
      Pad("1999/04/01", 12),
      Pad("HORN 10GHz", 22),
      Pad("E-PLANE", 22),
      Pad("CH1", 22),
      Pad("TEST RANGE A", 32),
      "START: -180.00",
      "STOP:  180.00",
      "STEP:  -0.50",
      "FORWARD",
      "Ndat= 4",
      "Ang(deg),Amp(dB)",
      "-180.00,-12.34",
      "0.05,0.00",
      "-0.50,327.67",
      "180.00,-327.68",
  };
}

std::string Text(const std::vector<std::string>& lines, size_t count) {
  std::string t;
  for (size_t i = 0; i < count; ++i) t += lines[i] + "\r\n";
  return t;
}

class Conversion : public ::testing::Test {
 protected:
  converter::ConversionResult Convert(const std::vector<uint8_t>& bytes) {
    WriteAll(in_, bytes);
    return converter::ConvertPdtToText(in_, out_, format_);
  }
  TempDir dir_;
  std::string in_ = dir_.File("IN.PDT");
  std::string out_ = dir_.File("OUT.txt");
  codecs::HundredthsFormatter format_;
};

TEST_F(Conversion, GoodFileGivesEveryLine) {
  auto bytes = MakePdt(BaseFields());
  bytes.insert(bytes.end(), {9, 9, 9});  // trailing bytes change nothing
  const auto r = Convert(bytes);
  EXPECT_EQ(r.status, ConversionStatus::Converted);
  EXPECT_EQ(r.linesWritten, 16u);
  EXPECT_EQ(ReadAll(out_), Text(BaseLines(), 16));
}

TEST_F(Conversion, CountsOfZeroAndBelowGiveTwelveLines) {
  const std::pair<int16_t, const char*> cases[] = {{0, "Ndat= "}, {-5, "Ndat= -5"}};
  for (const auto& [ndat, line11] : cases) {
    PdtFields s = BaseFields();
    s.ndat = ndat;
    const auto r = Convert(MakePdt(s));
    EXPECT_EQ(r.status, ConversionStatus::Converted);
    auto lines = BaseLines();
    lines[10] = line11;
    EXPECT_EQ(ReadAll(out_), Text(lines, 12)) << ndat;
  }
}

TEST_F(Conversion, DirectionAndHeaderBytesAsStored) {
  for (const uint8_t direction : {1, 255}) {
    PdtFields s = BaseFields();
    s.direction = direction;
    auto bytes = MakePdt(s);
    // A zero byte, a Shift-JIS character and a line break inside header texts are copied as they are.
    bytes[3] = 0x00;
    bytes[12] = 0x82;
    bytes[13] = 0xA0;
    bytes[100] = '\r';
    bytes[101] = '\n';
    ASSERT_EQ(Convert(bytes).status, ConversionStatus::Converted);
    const std::string text = ReadAll(out_);
    std::string expectedHeader;
    const size_t sizes[6] = {12, 12, 22, 22, 22, 32};
    size_t at = 0;
    for (size_t size : sizes) {
      expectedHeader.append(reinterpret_cast<const char*>(bytes.data()) + at, size);
      expectedHeader += "\r\n";
      at += size;
    }
    EXPECT_EQ(text.substr(0, expectedHeader.size()), expectedHeader);
    EXPECT_NE(text.find("\r\nREVERSE\r\n"), std::string::npos) << int(direction);
  }
}

// Each broken file leaves exactly the lines written before the reader stopped.
TEST_F(Conversion, FailuresKeepTheLinesBeforeThem) {
  struct Case {
    std::string name;
    std::function<void(std::vector<uint8_t>&)> damage;
    ConversionStatus status;
    size_t lines;
  };
  const auto cut = [](size_t n) { return [n](std::vector<uint8_t>& b) { b.resize(n); }; };
  const auto set = [](size_t at, uint8_t v) { return [at, v](std::vector<uint8_t>& b) { b[at] = v; }; };
  std::vector<Case> cases = {
      {"step axis 1", set(125, 1), ConversionStatus::StepAxisNotOff, 6},
      {"step axis 0", set(125, 0), ConversionStatus::StepAxisNotOff, 6},
      {"step axis 3", set(125, 3), ConversionStatus::Failed, 6},
      {"flag 1 is 2", set(122, 2), ConversionStatus::Failed, 6},
      {"flag 3 is 9", set(124, 9), ConversionStatus::Failed, 6},
  };
  const std::pair<size_t, size_t> cuts[] = {
      {0, 0},    {11, 0},   {12, 1},   {30, 2},   {121, 5},  {122, 6},  {125, 6},
      {127, 6},  {128, 7},  {130, 8},  {132, 9},  {133, 10}, {140, 10}, {142, 11},
      {255, 11}, {256, 12}, {259, 12}, {260, 13}, {267, 14}, {271, 15},
  };
  for (const auto& [size, lines] : cuts) {
    cases.push_back({"cut at " + std::to_string(size), cut(size), ConversionStatus::Failed, lines});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A longer file already there is emptied first.
    WriteAll(out_, std::vector<uint8_t>(5000, 'x'));
    auto bytes = MakePdt(BaseFields());
    c.damage(bytes);
    const auto r = Convert(bytes);
    EXPECT_EQ(r.status, c.status);
    EXPECT_FALSE(r.outputFailed);
    EXPECT_EQ(r.linesWritten, c.lines);
    EXPECT_EQ(ReadAll(out_), Text(BaseLines(), c.lines));
  }
}

TEST_F(Conversion, InputThatCannotBeOpenedLeavesTheOutputAlone) {
  WriteAll(out_, {'k', 'e', 'e', 'p'});
  const auto r = converter::ConvertPdtToText(dir_.File("missing.PDT"), out_, format_);
  EXPECT_EQ(r.status, ConversionStatus::Failed);
  EXPECT_EQ(r.inputFault, codecs::PdtFault::OpenFailed);
  EXPECT_EQ(r.errorNumber, base::kErrFileNotFound);
  EXPECT_EQ(ReadAll(out_), "keep");

  const std::string other = dir_.File("other.txt");
  converter::ConvertPdtToText(dir_.File("missing.PDT"), other, format_);
  EXPECT_FALSE(std::filesystem::exists(other));
}

TEST_F(Conversion, OutputThatCannotBeWritten) {
  std::filesystem::create_directory(dir_.path() / "folder.txt");
  const std::pair<std::string, int> cases[] = {
      {dir_.File("no/such/folder/OUT.txt"), base::kErrPathNotFound},
      {dir_.File("folder.txt"), base::kErrPathFileAccess},
  };
  WriteAll(in_, MakePdt(BaseFields()));
  for (const auto& [path, error] : cases) {
    const auto r = converter::ConvertPdtToText(in_, path, format_);
    EXPECT_EQ(r.status, ConversionStatus::Failed) << path;
    EXPECT_TRUE(r.outputFailed) << path;
    EXPECT_EQ(r.errorNumber, error) << path;
  }
}

// A disk that fills up while the text is written, as any user can have one: a child process whose
// files may not grow beyond a few bytes (writing past that fails with EFBIG instead of ending it).
TEST_F(Conversion, FullDiskIsAFailureAndKeepsTheOldOutput) {
  WriteAll(in_, MakePdt(BaseFields()));
  WriteAll(out_, std::vector<uint8_t>{'o', 'l', 'd'});
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const auto r = converter::ConvertPdtToText(in_, out_, format_);
    ::_exit(r.status == ConversionStatus::Failed && r.outputFailed ? r.errorNumber : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), base::kErrDiskFull);
  EXPECT_EQ(test_support::ReadAll(out_), "old");
  EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"IN.PDT", "OUT.txt"}));
}

// A device is never replaced by a file, nor written into.
TEST_F(Conversion, ADeviceAsOutputIsRefused) {
  WriteAll(in_, MakePdt(BaseFields()));
  const auto r = converter::ConvertPdtToText(in_, "/dev/null", format_);
  EXPECT_EQ(r.status, ConversionStatus::Failed);
  EXPECT_TRUE(r.outputFailed);
  EXPECT_EQ(r.errorNumber, base::kErrDeviceUnavailable);
}

TEST(HundredthsFormatter, EveryStoredValuePrintsItsExactHundredths) {
  codecs::HundredthsFormatter format;
  const std::pair<int16_t, const char*> spot[] = {
      {1234, "12.34"},   {-50, "-0.50"}, {0, "0.00"},   {-32768, "-327.68"},
      {32767, "327.67"}, {5, "0.05"},    {-1, "-0.01"},
  };
  for (const auto& [stored, text] : spot) EXPECT_EQ(format.Format(stored), text);
  // Single-precision division must never push a value across a rounding boundary.
  for (int v = -32768; v <= 32767; ++v) {
    const std::string text(format.Format(static_cast<int16_t>(v)));
    const bool negative = text[0] == '-';
    const std::string body = negative ? text.substr(1) : text;
    const size_t point = body.find('.');
    ASSERT_TRUE(point != std::string::npos && point > 0 && body.size() == point + 3) << text;
    ASSERT_TRUE(point == 1 || body[0] != '0') << text;
    const int parsed = std::stoi(body.substr(0, point)) * 100 + std::stoi(body.substr(point + 1));
    ASSERT_EQ(negative ? -parsed : parsed, v) << text;
    ASSERT_EQ(format.Format(static_cast<int16_t>(v)), text);  // the kept result is the same
  }
}

}  // namespace
