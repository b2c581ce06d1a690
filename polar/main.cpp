// Rondax: starts the main window.
#include <memory>

#include "ui/controls.h"
#include "ui/qt/run_program.h"

namespace {

// The main window until the chart window takes its place: its caption, size and menu bar.
class frmRondax : public ui::Form {
 public:
  explicit frmRondax(ui::Platform& platform) : Form(platform, "frmRondax") {
    SetCaption("RONDAX");
    Move(720, 1230, 8475, 5220);
    mnuFileEnd.OnClick = [this] { Unload(); };
    OnUnload = [this](bool&) { GetPlatform().Quit(); };
  }

  ui::MenuItem mnuFile{*this, "mnuFile", "ﾌｧｲﾙ(&F)"};
  ui::MenuItem mnuFileEnd{mnuFile, "mnuFileEnd", "終了(&E)"};
};

}  // namespace

int main(int argc, char** argv) {
  return ui::qt::RunProgram(argc, argv, [](ui::Platform& platform) {
    auto form = std::make_unique<frmRondax>(platform);
    form->Show();
    return form;
  });
}
