#pragma once
// One --data argument: the data file of a new trace, where its numbers stand, and its line.
//   FILE                              PDT by its name, else text from the first data line, columns 1, 2
//   FILE:ANGLECOL:AMPCOL              text columns (1..30), automatic start
//   FILE:ANGLECOL:AMPCOL:STARTROW     ... reading from that line of the file
//   any of these:color=Red,type=3,width=0.3
// The numbers are recognised from the right, so a file name may hold colons of its own.
#include <optional>
#include <string>
#include <string_view>

#include "codecs/text_data_reader.h"
#include "core/store_ops.h"

namespace shell {

struct DataSpec {
  std::string file;
  // The read position the read-position dialog would be given.
  codecs::TextReadRequest position;
  // The line; what is not given comes from DefaultTraceLine.
  std::optional<uint32_t> color;
  std::optional<int16_t> lineType;
  std::optional<float> width;
  // --legend given after this --data.
  std::optional<std::string> legend;
};

// The spec, or nothing with a one-line reason in error.
std::optional<DataSpec> ParseDataSpec(std::string_view text, std::string& error);

// The line of trace n (1-based) when its --data argument names none: the drawn colours in table order
// (White, which is not drawn, is left out), and after each round of colours the next line type;
// the line dialog's width of 0.30 mm.
core::LineAttributes DefaultTraceLine(int n);

// The line a spec gives trace n.
core::LineAttributes TraceLine(const DataSpec& spec, int n);

}  // namespace shell
