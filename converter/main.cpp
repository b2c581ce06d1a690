// Bincvt: with arguments it converts from the command line and needs no display (no window
// toolkit is started); without, it opens its window.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "converter/command_line.h"
#include "converter/frm_bincvt.h"
#include "ui/qt/run_program.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    std::ios::sync_with_stdio(false);
    return converter::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
  }
  constexpr ui::qt::ProgramIdentity kBincvt{"bincvt", "io.zorvex.Bincvt",
                                            "bincvt IN.PDT OUT.txt (bincvt --help)"};
  return ui::qt::RunProgram(argc, argv, kBincvt, [](ui::Platform& platform) {
    auto form = std::make_unique<converter::frmBincvt>(platform);
    form->Show();
    return form;
  });
}
