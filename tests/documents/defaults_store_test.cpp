// The store button's way through a failed write of the defaults file, for an error the disk-error
// prompt has no message for.
#include "documents/defaults_store.h"

#include <gtest/gtest.h>

#include "base/file_error.h"
#include "tests/support/headless_platform.h"

namespace documents {
namespace {

TEST(DefaultsStore, AnErrorWithoutAPromptIsShownAsUnexpected) {
  ui::HeadlessPlatform platform;
  platform.QueueAnswer(ui::kIdYes);
  int writes = 0;
  const DefaultsWriter failing = [&](const std::string&, const std::vector<std::string>&) {
    ++writes;
    codecs::DocResult r;
    r.status = codecs::DocStatus::kFileError;
    r.fileError = base::kErrPathFileAccess;
    return r;
  };
  EXPECT_EQ(StoreDefaultsReported(platform, "RONDAX.INI", {"T"}, failing), StoreDefaultsOutcome::kAbandoned);
  EXPECT_EQ(writes, 1);
  ASSERT_EQ(platform.Messages().size(), 2u);
  const ui::MessageRecord& m = platform.Messages()[1];
  EXPECT_EQ(m.text.rfind("予期しないｴﾗｰ # 75が発生しました:", 0), 0u) << m.text;
  EXPECT_EQ(m.flags, ui::kMbIconStop);
  EXPECT_EQ(m.beepsBefore, 2);
}

}  // namespace
}  // namespace documents
