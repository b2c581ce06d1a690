#include "base/text_codec.h"

#include <gtest/gtest.h>

TEST(TextCodec, RoundTripsJapaneseAndCircledNumbers) {
  const std::string text = "ﾃﾞｰﾀ ①⑯ 入力ファイル \\~";
  const auto bytes = base::Utf8ToCp932(text);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->substr(0, 4), "\xC3\xDE\xB0\xC0");  // half-width katakana are single bytes
  EXPECT_EQ(base::Cp932ToUtf8(*bytes), text);
}

TEST(TextCodec, RefusesWhatCp932CannotHold) {
  EXPECT_FALSE(base::Utf8ToCp932("emoji \xF0\x9F\x98\x80").has_value());
  EXPECT_FALSE(base::Utf8ToCp932("\xFF bad utf-8").has_value());
}

TEST(TextCodec, ReadingInvalidBytesNeverFails) {
  EXPECT_EQ(base::Cp932ToUtf8("A\x81"), "A\xEF\xBF\xBD");  // a lead byte cut off at the end
  EXPECT_EQ(base::Cp932ToUtf8(std::string("\0B", 2)), std::string("\0B", 2));
}

TEST(TextCodec, Utf8Checks) {
  EXPECT_TRUE(base::IsValidUtf8("入力"));
  EXPECT_FALSE(base::IsValidUtf8("\xC0\x80"));  // overlong
  EXPECT_EQ(base::Utf8Length("入力A"), 3u);
}
