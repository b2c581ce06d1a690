#pragma once
// The platform of the command line: the windows and dialogs run as they do on a screen, but
// nobody is there to answer. Messages go to standard error as one line each; a question is taken
// as answered by the user who asked for the work (Yes, OK); a warning that offers a way on
// (retry, try again) is given up, so nothing waits or loops. Windows get the surfaces the toolkit
// makes for windows nobody sees: they measure as the Qt platform's windows do on the screen (the
// exports take the extent box of the window's last redraw), without painting.
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/platform.h"

namespace shell {

// How a message box is answered on the command line.
struct BatchAnswer {
  int answer = 0;
  bool report = false;  // the text goes to standard error
};

// Plain messages (an OK button only) are reported and acknowledged. Warnings (exclamation or stop
// icon) and the retry prompts are reported and answered with their way out (No, Cancel, Abort). Any
// other box with a choice is a question the command line has already answered: Yes or OK, silently.
BatchAnswer AnswerOnCommandLine(int flags);

class BatchPlatform : public ui::Platform {
 public:
  // The classic screen: 15 twips to the pixel (96 dots per inch), whatever display there may be, so
  // that a command gives the same files on every machine.
  static constexpr double kTwipsPerPixel = 15;

  // The windows' surfaces and fonts come from the toolkit's devices (ui/qt for the programs,
  // stand-ins in tests), which the platform also hands to the commands; null: none.
  BatchPlatform(std::string programName, std::ostream& err, ui::OutputDevices* devices);

  // The file the next messages concern, named before them ("rondax: a.txt: ..."); empty for none.
  void SetSubject(std::string subject) { subject_ = std::move(subject); }
  // Reports a line of the command line's own (not a message box).
  void Report(const std::string& text);
  // What a modal show of the named form does: a user filling it in and pressing OK. A form with no
  // script is closed at once, as if cancelled.
  void OnModal(const std::string& formName, std::function<void(ui::Form& form)> script);
  // Message lines written so far.
  int Reported() const { return reported_; }

  int MsgBox(const std::string& text, int flags, const std::string& title) override;
  void Beep() override {}
  void SetMousePointer(int shape) override { pointer_ = shape; }
  int MousePointer() const override { return pointer_; }
  void ShowModal(ui::Form& form) override;
  void ShowModeless(ui::Form& /*form*/) override {}
  void FormHidden(ui::Form& /*form*/) override {}
  std::vector<std::string> InstalledFontNames() override;
  double ScreenTwipsPerPixelX() const override { return kTwipsPerPixel; }
  double ScreenTwipsPerPixelY() const override { return kTwipsPerPixel; }
  std::unique_ptr<ui::Surface> CreateSurface(double widthTwips, double heightTwips) override;
  void Quit() override {}

 private:
  std::string programName_;
  std::ostream& err_;
  std::string subject_;
  std::map<std::string, std::function<void(ui::Form&)>> scripts_;
  int pointer_ = 0;
  int reported_ = 0;
};

}  // namespace shell
