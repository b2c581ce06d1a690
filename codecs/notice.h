#pragma once
// A message as plain data: its text, the classic message-box flags and the title. Readers and
// commands return one of these instead of showing it, so the dialog that shows it decides when (and
// after how many beeps) it appears, and tests can compare the exact texts.
#include <string>

namespace codecs {

struct Notice {
  std::string text;
  int flags = 0;
  std::string title;  // empty: the program's default title

  bool operator==(const Notice&) const = default;
};

// The classic message-box flags the readers' notices carry (the values of ui/message_box.h, which
// the dialogs that show them check against these).
inline constexpr int kNoticeIconQuestion = 32;
inline constexpr int kNoticeIconExclamation = 48;

}  // namespace codecs
