#include "codecs/record_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace codecs {
namespace {

// Every record as the readers of the file take it: its letter, two decimals, CR LF, and texts in
// CP932 between quotes.
TEST(RecordFileWriter, WritesEachRecordOnItsOwnLine) {
  std::ostringstream out;
  RecordFileWriter w;
  w.Bind(&out);
  bool lost = false;
  w.Page(210, 297);
  w.Pen(0.3, 12);
  w.Font(10.2047, 0);
  w.Align(2);
  w.Line(1.005, -2, 1234.5678, 0);
  w.Circle(10, 20, 5.5);
  w.Arc(10, 20, 5, 0, 3.14159);
  w.Text(3, 4, "放射 \"A\"", lost);
  w.End();
  EXPECT_FALSE(lost);
  EXPECT_EQ(out.str(),
            "P210.00,297.00\r\nW0.30\r\nR12\r\nS10.20\r\nO0\r\nF2\r\n"
            "L1.00,-2.00,1234.57,0.00\r\nC10.00,20.00,5.50\r\nA10.00,20.00,5.00,0.00,3.14\r\n"
            "T3.00,4.00,\"\x95\xFA\x8E\xCB \"A\"\"\r\nN\r\n");
}

TEST(RecordFileWriter, TextCp932CannotHoldBecomesAQuestionMarkAndIsReported) {
  std::ostringstream out;
  RecordFileWriter w;
  w.Bind(&out);
  bool lost = false;
  w.Text(0, 0,
         "a\xF0\x9F\x98\x80"
         "b",
         lost);  // an emoji between two letters
  EXPECT_TRUE(lost);
  EXPECT_EQ(out.str(), "T0.00,0.00,\"a?b\"\r\n");
}

TEST(RecordFileWriter, WritesNothingWithoutAStream) {
  RecordFileWriter w;
  bool lost = false;
  w.Line(0, 0, 1, 1);
  w.Text(0, 0, "x", lost);
  EXPECT_EQ(w.Stream(), nullptr);
}

}  // namespace
}  // namespace codecs
