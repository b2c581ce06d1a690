#include "codecs/pdt_reader.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/file_error.h"
#include "base/le_bytes.h"
#include "tests/support/pdt_fixture.h"

namespace {

using codecs::PdtFault;
using codecs::PdtField;
using codecs::PdtOutcome;
using testing_pdt::MakePdt;
using testing_pdt::PdtFields;

TEST(PdtValues, LowByteFirstHighByteSignedInHundredths) {
  struct Case {
    uint8_t low, high;
    int16_t value;
    float physical;
  };
  const Case cases[] = {
      {0x50, 0x46, 18000, 180.00f}, {0x2E, 0xFB, -1234, -12.34f}, {0x00, 0x80, -32768, -327.68f},
      {0xFF, 0x7F, 32767, 327.67f}, {0xFF, 0xFF, -1, -0.01f},     {0x00, 0x00, 0, 0.0f},
      {0x80, 0x00, 128, 1.28f},     {0x00, 0x01, 256, 2.56f},     {0xCE, 0xFF, -50, -0.5f},
  };
  for (const auto& c : cases) {
    const uint8_t bytes[2] = {c.low, c.high};
    base::LeReader reader(bytes);
    EXPECT_EQ(reader.I16(), c.value) << int(c.low) << " " << int(c.high);
    // Single precision, as the measuring system's programs divide.
    EXPECT_EQ(codecs::HundredthsToValue(c.value), c.physical);
  }
}

// Every case is read from memory and from a file; both readers must agree on everything.
struct OutcomeCase {
  std::string name;
  std::function<std::vector<uint8_t>()> bytes;
  PdtOutcome outcome;
  PdtFault fault;
  PdtField complete;
  size_t points;
  int capacity = codecs::kPdtMaxRecords;
};

std::vector<uint8_t> Truncated(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

PdtFields WithRecords(int n) {
  PdtFields s;
  s.records = testing_pdt::SweepRecords(n);
  return s;
}

std::vector<OutcomeCase> OutcomeCases() {
  const auto base = [] { return MakePdt(WithRecords(5)); };
  const auto edit = [base](size_t at, uint8_t v) {
    return [base, at, v] {
      auto b = base();
      b[at] = v;
      return b;
    };
  };
  std::vector<OutcomeCase> cases = {
      {"good", base, PdtOutcome::Good, PdtFault::None, PdtField::Records, 5},
      {"header only, no records", [] { return MakePdt(PdtFields{}); }, PdtOutcome::Good, PdtFault::None,
       PdtField::Records, 0},
      {"flags 1,0,1 accepted",
       [] {
         PdtFields s = WithRecords(2);
         s.flags = {1, 0, 1};
         return MakePdt(s);
       },
       PdtOutcome::Good, PdtFault::None, PdtField::Records, 2},
      {"negative Ndat reads no record",
       [] {
         PdtFields s = WithRecords(3);
         s.ndat = -5;
         return MakePdt(s);
       },
       PdtOutcome::Good, PdtFault::None, PdtField::Records, 0},
      {"trailing bytes ignored",
       [base] {
         auto b = base();
         b.insert(b.end(), {1, 2, 3, 4, 5, 6, 7});
         return b;
       },
       PdtOutcome::Good, PdtFault::None, PdtField::Records, 5},
      {"flag 1 is 2", edit(122, 2), PdtOutcome::Invalid, PdtFault::BadFlag, PdtField::Flag1, 0},
      {"flag 2 is 255", edit(123, 255), PdtOutcome::Invalid, PdtFault::BadFlag, PdtField::Flag2, 0},
      {"flag 3 is 2", edit(124, 2), PdtOutcome::Invalid, PdtFault::BadFlag, PdtField::Flag3, 0},
      {"step axis 0", edit(125, 0), PdtOutcome::StepAxisNotOff, PdtFault::None, PdtField::StepAxisFlag, 0},
      {"step axis 1", edit(125, 1), PdtOutcome::StepAxisNotOff, PdtFault::None, PdtField::StepAxisFlag, 0},
      {"step axis 1 in a file cut after it",
       [base] {
         auto b = Truncated(base(), 126);
         b[125] = 1;
         return b;
       },
       PdtOutcome::StepAxisNotOff, PdtFault::None, PdtField::StepAxisFlag, 0},
      {"step axis 3", edit(125, 3), PdtOutcome::Invalid, PdtFault::BadStepAxisFlag, PdtField::StepAxisFlag,
       0},
      {"bad flag wins over a short file",
       [base] {
         auto b = Truncated(base(), 123);
         b[122] = 7;
         return b;
       },
       PdtOutcome::Invalid, PdtFault::BadFlag, PdtField::Flag1, 0},
      {"Ndat 10, 9 records",
       [] {
         PdtFields s = WithRecords(9);
         s.ndat = 10;
         return MakePdt(s);
       },
       PdtOutcome::Invalid, PdtFault::EndOfFile, PdtField::Reserved, 9},
      {"Ndat 10, 9 records and half a record",
       [] {
         PdtFields s = WithRecords(9);
         s.ndat = 10;
         auto b = MakePdt(s);
         b.insert(b.end(), {0x10, 0x27, 0x00});
         return b;
       },
       PdtOutcome::Invalid, PdtFault::EndOfFile, PdtField::Reserved, 9},
      {"Ndat 32767 in a short file",
       [] {
         PdtFields s = WithRecords(1);
         s.ndat = 32767;
         return MakePdt(s);
       },
       PdtOutcome::Invalid, PdtFault::EndOfFile, PdtField::Reserved, 1},
      {"count above the capacity", [] { return MakePdt(WithRecords(3603)); }, PdtOutcome::Invalid,
       PdtFault::TooManyRecords, PdtField::Ndat, 0, 3602},
      {"count at the capacity", [] { return MakePdt(WithRecords(3602)); }, PdtOutcome::Good, PdtFault::None,
       PdtField::Records, 3602, 3602},
      {"zero capacity still takes an empty file", [] { return MakePdt(PdtFields{}); }, PdtOutcome::Good,
       PdtFault::None, PdtField::Records, 0, 0},
      {"the largest count", [] { return MakePdt(WithRecords(32767)); }, PdtOutcome::Good, PdtFault::None,
       PdtField::Records, 32767},
  };
  // A file cut at each field boundary (and inside fields) stops after the last complete field.
  const std::pair<size_t, PdtField> cuts[] = {
      {0, PdtField::Nothing},        {11, PdtField::Nothing},       {12, PdtField::Text1},
      {23, PdtField::Text1},         {24, PdtField::Text2},         {46, PdtField::Text3},
      {68, PdtField::Text4},         {90, PdtField::Text5},         {121, PdtField::Text5},
      {122, PdtField::Text6},        {123, PdtField::Flag1},        {125, PdtField::Flag3},
      {126, PdtField::StepAxisFlag}, {127, PdtField::StepAxisFlag}, {128, PdtField::Start},
      {130, PdtField::Stop},         {132, PdtField::Step},         {133, PdtField::Direction},
      {139, PdtField::Direction},    {140, PdtField::SecondBlock},  {141, PdtField::SecondBlock},
      {142, PdtField::Ndat},         {255, PdtField::Ndat},         {256, PdtField::Reserved},
      {259, PdtField::Reserved},
  };
  for (const auto& [size, complete] : cuts) {
    const size_t points = size >= 260 ? (size - 256) / 4 : 0;
    cases.push_back({"cut at " + std::to_string(size),
                     [base, size = size] { return Truncated(base(), size); }, PdtOutcome::Invalid,
                     PdtFault::EndOfFile, complete, points});
  }
  return cases;
}

void ExpectCase(const codecs::PdtReadResult& r, const OutcomeCase& c, const std::vector<uint8_t>& bytes) {
  EXPECT_EQ(r.Outcome, c.outcome);
  EXPECT_EQ(r.Fault, c.fault);
  EXPECT_EQ(r.Complete, c.complete);
  ASSERT_EQ(r.Points.size(), c.points);
  for (size_t k = 0; k < r.Points.size(); ++k) {
    const size_t at = 256 + 4 * k;
    base::LeReader record{std::span(bytes).subspan(at, 4)};
    const int16_t angle = record.I16();
    const int16_t amplitude = record.I16();
    ASSERT_EQ(r.Points[k].StoredAngle, angle) << k;
    ASSERT_EQ(r.Points[k].StoredAmplitude, amplitude) << k;
    ASSERT_EQ(r.Points[k].Angle, static_cast<float>(angle) / 100.0f) << k;
    ASSERT_EQ(r.Points[k].Amplitude, static_cast<float>(amplitude) / 100.0f) << k;
  }
  // Never more room than the file can fill.
  const size_t recordsInFile = bytes.size() > 256 ? (bytes.size() - 256) / 4 : 0;
  EXPECT_LE(r.Points.capacity(), std::max<size_t>(recordsInFile, 1));
}

TEST(ReadPdt, OutcomesFromMemoryAndFromFile) {
  test_support::TempDir dir;
  for (const auto& c : OutcomeCases()) {
    SCOPED_TRACE(c.name);
    const auto bytes = c.bytes();
    codecs::PdtReadOptions options;
    options.Capacity = c.capacity;
    ExpectCase(codecs::ReadPdt(bytes, options), c, bytes);
    const std::string path = dir.File("case.PDT");
    test_support::WriteAll(path, bytes);
    ExpectCase(codecs::ReadPdtFile(path, options), c, bytes);
  }
}

TEST(ReadPdt, AnInvalidFileNamesTheFieldAndItsOffset) {
  test_support::TempDir dir;
  const auto good = MakePdt(WithRecords(5));
  struct Case {
    std::vector<uint8_t> bytes;
    int capacity;
    PdtFault fault;
    PdtField field;
    size_t offset;
  };
  PdtFields badFlag = WithRecords(5);
  badFlag.flags = {0, 7, 0};
  PdtFields badStepAxis = WithRecords(5);
  badStepAxis.stepAxis = 3;
  const Case cases[] = {
      {MakePdt(badFlag), codecs::kPdtMaxRecords, PdtFault::BadFlag, PdtField::Flag2, 123},
      {MakePdt(badStepAxis), codecs::kPdtMaxRecords, PdtFault::BadStepAxisFlag, PdtField::StepAxisFlag, 125},
      {good, 4, PdtFault::TooManyRecords, PdtField::Ndat, 140},
      {Truncated(good, 20), codecs::kPdtMaxRecords, PdtFault::EndOfFile, PdtField::Text2, 12},
      {Truncated(good, 129), codecs::kPdtMaxRecords, PdtFault::EndOfFile, PdtField::Stop, 128},
      {Truncated(good, 200), codecs::kPdtMaxRecords, PdtFault::EndOfFile, PdtField::Reserved, 142},
      {Truncated(good, 266), codecs::kPdtMaxRecords, PdtFault::EndOfFile, PdtField::Records, 264},
  };
  for (const auto& c : cases) {
    const std::string path = dir.File("fault.PDT");
    test_support::WriteAll(path, c.bytes);
    for (const auto& r : {codecs::ReadPdt(c.bytes, {c.capacity}), codecs::ReadPdtFile(path, {c.capacity})}) {
      SCOPED_TRACE(codecs::PdtFieldName(c.field));
      EXPECT_EQ(r.Fault, c.fault);
      EXPECT_EQ(r.FaultField, c.field);
      EXPECT_EQ(r.FaultOffset, c.offset);
    }
  }
  EXPECT_EQ(codecs::ReadPdt(good).FaultField, PdtField::Nothing);
  EXPECT_STREQ(codecs::PdtFieldName(PdtField::StepAxisFlag), "step-axis flag");
}

TEST(ReadPdt, HeaderFieldsAndRawTexts) {
  PdtFields s = WithRecords(2);
  s.flags = {1, 1, 0};
  s.start = -1234;
  s.stop = 18000;
  s.step = -50;
  s.direction = 255;
  auto bytes = MakePdt(s);
  // Text 3 holds a zero byte and a Shift-JIS double-byte character; both come back untouched.
  bytes[30] = 0x00;
  bytes[31] = 0x82;
  bytes[32] = 0xA0;
  const auto r = codecs::ReadPdt(bytes);
  ASSERT_TRUE(r.Good());
  EXPECT_EQ(r.TextsComplete(), 6);
  const size_t offsets[6] = {0, 12, 24, 46, 68, 90};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(r.Header.Texts[i].size(), codecs::kPdtTextSizes[i]);
    EXPECT_EQ(r.Header.Texts[i], std::string(reinterpret_cast<const char*>(bytes.data()) + offsets[i],
                                             codecs::kPdtTextSizes[i]));
  }
  EXPECT_EQ(r.Header.Texts[0], "ANT-01      ");
  EXPECT_EQ((r.Header.Flags), (std::array<uint8_t, 3>{1, 1, 0}));
  EXPECT_EQ(r.Header.StepAxisFlag, 2);
  EXPECT_EQ(r.Header.Start, -1234);
  EXPECT_EQ(r.Header.Stop, 18000);
  EXPECT_EQ(r.Header.Step, -50);
  EXPECT_EQ(r.Header.Direction, 255);
  EXPECT_EQ(r.Header.Ndat, 2);
}

TEST(ReadPdt, TextsCompleteFollowsTheCut) {
  const auto bytes = MakePdt(PdtFields{});
  const std::pair<size_t, int> cuts[] = {{0, 0}, {12, 1}, {45, 2}, {46, 3}, {121, 5}, {122, 6}, {256, 6}};
  for (const auto& [size, texts] : cuts) {
    EXPECT_EQ(codecs::ReadPdt(std::span(bytes).first(size)).TextsComplete(), texts) << size;
  }
}

TEST(ReadPdtFile, FilesThatCannotBeRead) {
  test_support::TempDir dir;
  std::filesystem::create_directory(dir.path() / "folder.PDT");
  struct Case {
    std::string path;
    int error;
  };
  const Case cases[] = {
      {dir.File("missing.PDT"), base::kErrFileNotFound},
      {dir.File("no/such/folder/x.PDT"), base::kErrPathNotFound},
      {dir.File("folder.PDT"), base::kErrPathFileAccess},
      {"", base::kErrBadFileName},
      {std::string("x\0.PDT", 6), base::kErrBadFileName},
  };
  for (const auto& c : cases) {
    const auto r = codecs::ReadPdtFile(c.path);
    EXPECT_EQ(r.Outcome, PdtOutcome::Invalid) << c.path;
    EXPECT_EQ(r.Fault, PdtFault::OpenFailed) << c.path;
    EXPECT_EQ(r.ErrorNumber, c.error) << c.path;
    EXPECT_EQ(r.Complete, PdtField::Nothing);
  }
}

}  // namespace
