#pragma once
// One --data argument: the data file of a new trace, where its numbers stand, and its line.
//   FILE                              PDT by its name, else text from the first data line, columns 1, 2
//   FILE:ANGLECOL:AMPCOL              text columns (1..30), automatic start
//   FILE:ANGLECOL:AMPCOL:STARTROW     ... reading from that line of the file
//   any of these:color=Red,type=3,width=0.3
// A NEC-2 listing or delimited text with a header row (by its name, .out .nou .csv .tsv, or by
// format=) is read for its cuts, with keys of the same form, each in a part of its own or beside
// the line's keys:
//   FILE[:cut=SPEC][:gain=total|vertc|horiz][:nulls=below|drop]           NEC-2 listing
//   FILE[:angle=NAME][:amplitude=NAME][:db=10|20][:cut=SPEC]              delimited text
//   cut=SPEC: the first cut by default; all; a number from 1; NAME=VALUE (phi=0, theta=90, freq=300)
// The numbers are recognised from the right, so a file name may hold colons of its own. FILE "-"
// is standard input.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codecs/text_data_reader.h"
#include "core/cut_import.h"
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
  // How a NEC listing or delimited file is read (read as one when kind is not kPdtOrText), and
  // which of its cuts become traces: "" the first, "all", a number from 1, or NAME=VALUE.
  // Not set: numbers in columns, or for standard input whatever its content shows.
  std::optional<core::DataFileKind> kind;
  std::optional<core::DataFileKind> keysFor;  // the kind the keys given are for
  core::CutReadOptions cutOptions;
  std::string cut;
  // --legend given after this --data.
  std::optional<std::string> legend;
};

// The --data argument read, or nothing with a one-line reason in error.
std::optional<DataSpec> ParseDataSpec(std::string_view text, std::string& error);

// The cuts of a read that a cut= SPEC takes; nothing, with the reason in error, when none matches
// or the SPEC is no choice of cuts.
std::optional<std::vector<codecs::PatternCut>> ChooseCuts(const std::string& spec,
                                                          const codecs::CutsRead& read, std::string& error);

// The line of trace n (1-based) when its --data argument names none: core::NextTraceLine.
core::LineAttributes DefaultTraceLine(int n);

// The line a --data argument gives trace n.
core::LineAttributes TraceLine(const DataSpec& spec, int n);

}  // namespace shell
