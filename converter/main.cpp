// Bincvt: with arguments it converts from the command line and needs no display; without, it
// opens its window.
#include <iostream>
#include <string>
#include <vector>

#include "converter/command_line.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    std::ios::sync_with_stdio(false);
    return converter::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
  }
  return 0;  // the window comes with the toolkit adaptor
}
