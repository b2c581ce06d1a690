#pragma once
// The chart as a 16-bit Windows metafile: drawn through the device layer in OutputMode::kMetafile over
// the picture export window (export_window.h), at the chart's true size in twips. The same picture
// goes to the clipboard and into .wmf files.
#include <cstdint>
#include <string>
#include <vector>

#include "documents/export_outcome.h"
#include "documents/export_output.h"
#include "ui/metafile_dc.h"

namespace documents {

struct ChartMetafile {
  std::vector<uint8_t> placeableHeader;  // the 22 bytes that precede the metafile in a .wmf file
  std::vector<uint8_t> metafile;         // header, records and end record
  // The metafile's window extent in twips (the picture's size at 1440 twips per inch).
  int16_t widthTwips = 0;
  int16_t heightTwips = 0;
};

// Records the chart. The device's logical-font template is reset first, and the device's mode and
// mapping are as before afterwards. Fails when there is no measured chart, when the picture is too
// large for metafile coordinates, or when a text cannot be written in its font's character set.
ExportOutcome RecordChartMetafile(core::Device& device, const ChartDrawer& draw, ui::Surface* target,
                                  ui::MetafileType type, ChartMetafile& out);

// Records the chart and writes it as a placeable metafile, replacing the file at path whole.
ExportOutcome WriteMetafileFile(const std::string& path, core::Device& device, const ChartDrawer& draw,
                                ui::Surface* target);

}  // namespace documents
