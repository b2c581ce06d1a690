#pragma once
// The output mode and targets of one print, export or preview: a scope sets them on the device and
// puts back what it found when it ends, so that the main window's view mapping (and the page of its
// own printer) survive the command. The extent box is not kept: a print leaves the extent it
// measured.
#include <iosfwd>

#include "core/device.h"
#include "ui/metafile_dc.h"
#include "ui/surface.h"

namespace core {

class OutputScope {
 public:
  // Draws (measuring off) in `mode` on the targets bound so far.
  OutputScope(Device& device, OutputMode mode);
  // Draws on this printer, or on a picture painted as one (kPrinter), with pens in its pixels.
  OutputScope(Device& device, ui::Surface& printer);
  // Draws into this metafile DC (kMetafile) with the fixed fields of the metafile font put back.
  OutputScope(Device& device, ui::MetafileDC& metafile);
  // Writes records into this stream (kRecordFile), with no unencodable text noted yet.
  OutputScope(Device& device, std::ostream& records);
  ~OutputScope();
  OutputScope(const OutputScope&) = delete;
  OutputScope& operator=(const OutputScope&) = delete;

 private:
  // Keeps the device's output state; the public constructors then set theirs.
  explicit OutputScope(Device& device);

  Device& device_;
  Device::OutputState saved_;
};

}  // namespace core
