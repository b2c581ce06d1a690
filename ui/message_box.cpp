#include "ui/message_box.h"

namespace ui {

std::vector<int> MsgBoxAnswers(int flags) {
  switch (flags & kMbButtonsMask) {
    case kMbOkCancel:
      return {kIdOk, kIdCancel};
    case kMbAbortRetryIgnore:
      return {kIdAbort, kIdRetry, kIdIgnore};
    case kMbYesNoCancel:
      return {kIdYes, kIdNo, kIdCancel};
    case kMbYesNo:
      return {kIdYes, kIdNo};
    case kMbRetryCancel:
      return {kIdRetry, kIdCancel};
    case kMbOk:
    default:
      return {kIdOk};
  }
}

int MsgBoxDefaultAnswer(int flags) {
  const std::vector<int> answers = MsgBoxAnswers(flags);
  size_t index = 0;
  if ((flags & kMbDefaultMask) == kMbDefaultButton2) index = 1;
  if ((flags & kMbDefaultMask) == kMbDefaultButton3) index = 2;
  return index < answers.size() ? answers[index] : answers.front();
}

int MsgBoxEscapeAnswer(int flags) {
  const std::vector<int> answers = MsgBoxAnswers(flags);
  for (int answer : answers) {
    if (answer == kIdCancel) return kIdCancel;
  }
  return answers.size() == 1 ? answers.front() : 0;
}

std::string MsgBoxButtonText(int answer) {
  switch (answer) {
    case kIdOk:
      return "OK";
    case kIdCancel:
      return "キャンセル";
    case kIdAbort:
      return "中止";
    case kIdRetry:
      return "再試行";
    case kIdIgnore:
      return "無視";
    case kIdYes:
      return "はい";
    case kIdNo:
      return "いいえ";
    default:
      return "";
  }
}

}  // namespace ui
