#pragma once
// A platform for tests of the data logic: message boxes are answered from a queue (OK when it is
// empty) and recorded with their flags and titles; beeps are counted. Nothing else is used.
#include <deque>
#include <string>
#include <vector>

#include "core/notice.h"
#include "ui/message_box.h"
#include "ui/platform.h"

namespace core::testing {

class FakePlatform : public ui::Platform {
 public:
  std::vector<Notice> shown;
  std::deque<int> answers;
  int beeps = 0;
  // Beeps counted before each message box, in order.
  std::vector<int> beepsBefore;
  // The mouse pointer while each message box was up.
  std::vector<int> pointerDuring;

  int MsgBox(const std::string& text, int flags, const std::string& title) override {
    shown.push_back({text, flags, title});
    beepsBefore.push_back(beeps);
    pointerDuring.push_back(pointer_);
    if (answers.empty()) return ui::kIdOk;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void Beep() override { ++beeps; }

  void SetMousePointer(int shape) override { pointer_ = shape; }
  int MousePointer() const override { return pointer_; }
  void ShowModal(ui::Form&) override {}
  void ShowModeless(ui::Form&) override {}
  void FormHidden(ui::Form&) override {}
  std::vector<std::string> InstalledFontNames() override { return {}; }
  double ScreenTwipsPerPixelX() const override { return 15; }
  double ScreenTwipsPerPixelY() const override { return 15; }
  void Quit() override {}

 private:
  int pointer_ = ui::kPointerDefault;
};

}  // namespace core::testing
