#pragma once
// The chart as a 16-bit Windows metafile: drawn through the device layer in OutputMode::kMetafile over
// the picture export window (export_window.h), at the chart's true size in twips (fewer units per
// inch for a picture too large for 16-bit twips). The same picture, a memory metafile by its header,
// goes to the clipboard and into .wmf files.
#include <cstdint>
#include <string>
#include <vector>

#include "base/file_replace.h"
#include "documents/export_outcome.h"
#include "documents/export_output.h"
#include "ui/metafile_dc.h"

namespace documents {

struct ChartMetafile {
  std::vector<uint8_t> placeableHeader;  // the 22 bytes that precede the metafile in a .wmf file
  std::vector<uint8_t> metafile;         // header, records and end record
  // The metafile's window extent, the picture's size at unitsPerInch (1440: twips).
  int16_t width = 0;
  int16_t height = 0;
  uint16_t unitsPerInch = 0;
};

// Records the chart. The device's logical-font template is reset first, and the device's mode and
// mapping are as before afterwards. A text that its font's character set cannot hold goes out in
// the same face with the Shift-JIS set. Fails when there is no measured chart, when the picture is
// too large for 16-bit coordinates even at one unit per inch, or when a text cannot be written in
// its font's character set nor in CP932 (a "?" would stand in the picture for what the screen shows).
ExportOutcome RecordChartMetafile(core::Device& device, const ChartDrawer& draw, ui::Surface* target,
                                  ChartMetafile& out);

// Records the chart and writes it as a placeable metafile, replacing the file at path whole (with
// kKeep only if there is none).
ExportOutcome WriteMetafileFile(const std::string& path, core::Device& device, const ChartDrawer& draw,
                                ui::Surface* target,
                                base::ExistingFile existing = base::ExistingFile::kReplace);

}  // namespace documents
