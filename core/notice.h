#pragma once
// A message box as the data windows describe it: its text, flag value and title. Store operations
// return one of these instead of showing it, so a form decides when (and after how many beeps) it
// appears, and tests can compare the exact texts.
#include <string>

namespace ui {
class Platform;
}

namespace core {

struct Notice {
  std::string text;
  int flags = 0;
  std::string title;  // empty: the program's default title

  bool operator==(const Notice&) const = default;
};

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
