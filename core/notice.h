#pragma once
// Showing a notice (codecs/notice.h: text, flags, title) through the platform. Store operations
// return notices instead of showing them, so a form decides when (and after how many beeps) one
// appears, and tests can compare the exact texts.
#include "codecs/notice.h"

namespace ui {
class Platform;
}

namespace core {

// The data windows' notices are the same plain messages the readers give.
using Notice = codecs::Notice;

// Shows the notice through the platform and returns the answer code.
int ShowNotice(ui::Platform& platform, const Notice& notice);

// Error messages are, as a rule, preceded by two beeps.
inline constexpr int kErrorBeeps = 2;
void ErrorBeeps(ui::Platform& platform, int count = kErrorBeeps);
// The beeps, then the notice; returns the answer code.
int ShowError(ui::Platform& platform, const Notice& notice, int beeps = kErrorBeeps);

// The field check failure every dialog of the data windows shares.
Notice InputErrorNotice();

}  // namespace core
