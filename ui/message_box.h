#pragma once
// The classic message-box vocabulary: flag values (buttons + icon + default button) and answer codes.

namespace ui {

// Buttons (low nibble).
inline constexpr int kMbOk = 0;
inline constexpr int kMbOkCancel = 1;
inline constexpr int kMbAbortRetryIgnore = 2;
inline constexpr int kMbYesNoCancel = 3;
inline constexpr int kMbYesNo = 4;
inline constexpr int kMbRetryCancel = 5;
// Icons.
inline constexpr int kMbIconStop = 16;
inline constexpr int kMbIconQuestion = 32;
inline constexpr int kMbIconExclamation = 48;
inline constexpr int kMbIconInformation = 64;
// Default button.
inline constexpr int kMbDefaultButton1 = 0;
inline constexpr int kMbDefaultButton2 = 256;
inline constexpr int kMbDefaultButton3 = 512;

// Answers.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdAbort = 3;
inline constexpr int kIdRetry = 4;
inline constexpr int kIdIgnore = 5;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

// Mouse pointer shapes.
inline constexpr int kPointerDefault = 0;
inline constexpr int kPointerHourglass = 11;

}  // namespace ui

#include <string>
#include <vector>

namespace ui {

// Masks of the flag groups.
inline constexpr int kMbButtonsMask = 0x0F;
inline constexpr int kMbIconMask = 0xF0;
inline constexpr int kMbDefaultMask = 0xF00;

// The answers of the flags' buttons, in the order the buttons stand (unknown button codes: OK).
std::vector<int> MsgBoxAnswers(int flags);
// The answer of the default button (the first one unless the flags say the second or third).
int MsgBoxDefaultAnswer(int flags);
// The answer Escape or closing the box gives: Cancel where there is such a button, OK for an OK
// box, none (0) for Yes/No and Abort/Retry/Ignore, which cannot be dismissed that way.
int MsgBoxEscapeAnswer(int flags);
// The Japanese button text for an answer: "OK", "キャンセル", "はい", "いいえ", "再試行", "中止", "無視".
std::string MsgBoxButtonText(int answer);

}  // namespace ui
