#include "tools/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zxdump {
namespace {

TEST(JsonString, EscapesWhatJsonMustAndMendsBrokenUtf8) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"plain", "\"plain\""},
      {"a\"b\\c/d", R"("a\"b\\c/d")"},
      {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {std::string("\x00\x01\x1f\x7f", 4), R"("\u0000\u0001\u001f\u007f")"},
      {"角度 ｱﾝﾃﾅ €", "\"角度 ｱﾝﾃﾅ €\""},
      {"\xE8\xA7", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a character cut short
      {"a\xFF"
       "b",
       "\"a\xEF\xBF\xBD"
       "b\""},                                       // a byte no UTF-8 has
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},  // an overlong slash
      {"\xF0\x9F\x93\x88", "\"\xF0\x9F\x93\x88\""},  // four bytes
  };
  for (const Case& c : cases) EXPECT_EQ(JsonString(c.in), c.out) << c.in;
}

TEST(JsonWriter, CommasNumbersAndNesting) {
  JsonWriter j;
  j.BeginObject()
      .Member("a", 1)
      .Member("b", 0.3f)
      .Key("c")
      .BeginArray()
      .Int(1)
      .Int(-2)
      .BeginObject()
      .EndObject();
  j.EndArray().Member("d", true).Member("e", "x").Key("f").BeginArray().EndArray().EndObject();
  EXPECT_EQ(j.Text(), R"({"a":1,"b":0.3,"c":[1,-2,{}],"d":true,"e":"x","f":[]})");
}

TEST(JsonWriter, FloatsReadBackExactlyAndNonNumbersAreStrings) {
  for (const float v :
       {0.0f, -0.0f, 1.0f / 3.0f, 88.125f, 1e-30f, 3.4e38f, std::numeric_limits<float>::denorm_min()}) {
    JsonWriter j;
    j.Float(v);
    EXPECT_EQ(std::strtof(j.Text().c_str(), nullptr), v) << j.Text();
  }
  JsonWriter j;
  j.BeginArray().Float(NAN).Float(INFINITY).Float(-INFINITY).EndArray();
  EXPECT_EQ(j.Text(), R"(["NaN","Infinity","-Infinity"])");
}

}  // namespace
}  // namespace zxdump
