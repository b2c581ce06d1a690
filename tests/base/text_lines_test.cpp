#include "base/text_lines.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(SplitCrLf, LinesBetweenCrLf) {
  EXPECT_EQ(SplitCrLf(""), (std::vector<std::string_view>{""}));
  EXPECT_EQ(SplitCrLf("a\r\nb"), (std::vector<std::string_view>{"a", "b"}));
  EXPECT_EQ(SplitCrLf("a\r\n"), (std::vector<std::string_view>{"a", ""}));
  EXPECT_EQ(SplitCrLf("a\nb"), (std::vector<std::string_view>{"a\nb"}));
}

TEST(OneLineMessage, JoinsLinesWithOneBlank) {
  EXPECT_EQ(OneLineMessage("a\r\nb"), "a b");
  EXPECT_EQ(OneLineMessage("a\r\n\r\nb\n"), "a b");
  EXPECT_EQ(OneLineMessage("a\rb"), "a b");
  EXPECT_EQ(OneLineMessage("    (indented)"), "    (indented)");
}

}  // namespace
}  // namespace base
