#pragma once
// The chart as an SVG, PDF or PNG picture: the same picture as the metafile (the picture export
// window of export_window.h, at its true size in millimetres), painted by Qt. The chart is drawn
// in printer terms (OutputMode::kPrinter on the picture), so line patterns look as they print. The
// toolkit's output devices paint and encode it.
#include <cstdint>
#include <string>
#include <vector>

#include "base/file_replace.h"
#include "documents/export_outcome.h"
#include "documents/export_output.h"
#include "ui/output_devices.h"

namespace documents {

using ui::PictureFormat;

// The picture's bytes. dpi counts for PNG only. The device's mode and mapping are as before
// afterwards.
ExportOutcome RenderChartPicture(ui::OutputDevices& devices, core::Device& device, const ChartDrawer& draw,
                                 PictureFormat format, double dpi, std::vector<uint8_t>& bytes);

// Renders the picture and replaces the file at path with it (with kKeep only if there is none).
ExportOutcome WriteSvg(ui::OutputDevices& devices, const std::string& path, core::Device& device,
                       const ChartDrawer& draw, base::ExistingFile existing = base::ExistingFile::kReplace);
ExportOutcome WritePdf(ui::OutputDevices& devices, const std::string& path, core::Device& device,
                       const ChartDrawer& draw, base::ExistingFile existing = base::ExistingFile::kReplace);
ExportOutcome WritePng(ui::OutputDevices& devices, const std::string& path, double dpi, core::Device& device,
                       const ChartDrawer& draw, base::ExistingFile existing = base::ExistingFile::kReplace);

}  // namespace documents
