#pragma once
// The platform of the tests: no screen. A modal Show runs the scripted user registered for the form
// (by form name) and must end with the form hidden; message boxes take their answers from a queue;
// every message box, beep and mouse-pointer change is recorded.
//
//   ui::HeadlessPlatform platform;
//   frmAsk form(platform);
//   platform.QueueModal("frmAsk", [&](ui::User& user) {
//     user.Fill(form.txtName, "abc");
//     user.Click(form.cmdOK);
//   });
//   platform.QueueAnswer(ui::kIdOk);  // for the message box the form will show
//   form.Show(ui::kModal);
//   EXPECT_EQ(platform.Messages().at(0).text, "...");
//
// Failures of the script itself throw std::logic_error, so a test fails loudly instead of hanging:
// a modal Show with no script for the form, a form still shown when its script has ended, a queued
// answer that is not one of the message box's buttons.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/user.h"
#include "ui/platform.h"

namespace ui {

struct MessageRecord {
  std::string text;
  int flags = 0;
  std::string title;  // as shown: the default title when the form gave none
  int answer = 0;
  // No answer was queued: the default button answered.
  bool unexpected = false;
  // Beeps since the previous message box (or the start).
  int beepsBefore = 0;
};

class HeadlessPlatform : public Platform {
 public:
  using Script = std::function<void(User& user)>;

  HeadlessPlatform();
  ~HeadlessPlatform() override;

  // A script for the next modal Show of the form named `formName` (used once; several queue up).
  void QueueModal(const std::string& formName, Script script);
  // A script for every modal Show of that form when nothing is queued for it.
  void OnModal(const std::string& formName, Script script);
  // Scripts queued and not yet used, for all forms.
  int PendingModalScripts() const;

  // The answer of the next message box.
  void QueueAnswer(int answer);
  int PendingAnswers() const { return static_cast<int>(answers_.size()); }

  const std::vector<MessageRecord>& Messages() const { return messages_; }
  // Message boxes shown with no answer queued.
  int UnexpectedMessages() const;
  int Beeps() const { return beeps_; }
  // Every mouse pointer set, in order.
  const std::vector<int>& PointerHistory() const { return pointers_; }
  // The names of the forms shown, modal or not, in order.
  const std::vector<std::string>& ShownForms() const { return shown_; }
  bool QuitRequested() const { return quit_; }
  // Forgets the records (messages, beeps, pointers, shown forms, quit).
  void ClearRecords();

  // Settings of the simulated machine.
  void SetFonts(std::vector<std::string> fonts) { fonts_ = std::move(fonts); }
  void SetRoots(std::vector<std::string> roots) { roots_ = std::move(roots); }
  void SetTwipsPerPixel(double x, double y);
  // The windows' places kept between runs (the user's settings), by key; none at first. One
  // platform object stands for the user's machine across several program runs.
  const std::map<std::string, Placement>& Placements() const { return placements_; }

  int MsgBox(const std::string& text, int flags, const std::string& title) override;
  void Beep() override;
  void SetMousePointer(int shape) override;
  int MousePointer() const override { return pointer_; }
  void ShowModal(Form& form) override;
  void ShowModeless(Form& form) override;
  void FormHidden(Form& form) override;
  std::vector<std::string> InstalledFontNames() override { return fonts_; }
  double ScreenTwipsPerPixelX() const override { return tppX_; }
  double ScreenTwipsPerPixelY() const override { return tppY_; }
  std::unique_ptr<Surface> CreateSurface(double widthTwips, double heightTwips) override;
  void ResizeSurface(Surface& surface, double widthTwips, double heightTwips) override;
  std::vector<std::string> FileSystemRoots() const override;
  void Quit() override { quit_ = true; }
  std::optional<Placement> RememberedPlacement(const std::string& key) override;
  void RememberPlacement(const std::string& key, const Placement& placement) override {
    placements_[key] = placement;
  }

 private:
  std::map<std::string, std::deque<Script>> queued_;
  std::map<std::string, Script> standing_;
  std::deque<int> answers_;
  std::vector<MessageRecord> messages_;
  int beeps_ = 0;
  int beepsSinceMessage_ = 0;
  int pointer_ = kPointerDefault;
  std::vector<int> pointers_;
  std::vector<std::string> shown_;
  bool quit_ = false;
  std::vector<std::string> fonts_;
  std::vector<std::string> roots_;
  double tppX_ = 15;
  double tppY_ = 15;
  std::map<std::string, Placement> placements_;
};

}  // namespace ui
