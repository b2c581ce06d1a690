#pragma once
// A small dialog for the form tests: three text boxes, a label, OK and Cancel, with every focus
// event written to a log.
#include <string>
#include <vector>

#include "ui/controls.h"

namespace uitest {

class LoggingForm : public ui::Form {
 public:
  explicit LoggingForm(ui::Platform& platform, std::string name = "frmTest")
      : Form(platform, std::move(name)) {
    SetCaption("テスト");
    lblA.SetCaption("&A:");
    for (ui::Control* c : Controls()) Watch(*c);
    OnLoad = [this] { log.push_back("Load"); };
    OnActivate = [this] { log.push_back("Activate"); };
    cmdOK.OnClick = [this] {
      log.push_back("cmdOK.Click");
      Hide();
    };
    cmdCancel.OnClick = [this] {
      log.push_back("cmdCancel.Click");
      Hide();
    };
  }

  void Watch(ui::Control& c) {
    c.OnGotFocus = [this, &c] { log.push_back(c.Name() + ".Got"); };
    c.OnLostFocus = [this, &c] { log.push_back(c.Name() + ".Lost"); };
  }

  std::vector<std::string> TakeLog() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }

  ui::Label lblA{*this, "lblA"};
  ui::TextBox txtA{*this, "txtA"};
  ui::TextBox txtB{*this, "txtB"};
  ui::TextBox txtC{*this, "txtC"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace uitest
