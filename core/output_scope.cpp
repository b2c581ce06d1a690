#include "core/output_scope.h"

namespace core {

OutputScope::OutputScope(Device& device) : device_(device), saved_(device.SaveOutput()) {}

OutputScope::OutputScope(Device& device, OutputMode mode) : OutputScope(device) {
  device_.mode_ = mode;
  device_.measuring_ = false;
  device_.patternEndsLeft_ = Device::kPatternEndsPerPass;
}

OutputScope::OutputScope(Device& device, ui::Surface& printer) : OutputScope(device, OutputMode::kPrinter) {
  device_.printer_ = &printer;
  // The mean of across and up, as for the window.
  device_.printerPixelSize_ = static_cast<float>((printer.TwipsPerPixelX() + printer.TwipsPerPixelY()) / 2);
}

OutputScope::OutputScope(Device& device, ui::MetafileDC& metafile)
    : OutputScope(device, OutputMode::kMetafile) {
  device_.ResetMetafileFont();
  device_.metafile_ = &metafile;
}

OutputScope::OutputScope(Device& device, std::ostream& records)
    : OutputScope(device, OutputMode::kRecordFile) {
  device_.records_.Bind(&records);
  device_.recordTextUnencodable_ = false;
}

OutputScope::~OutputScope() {
  device_.RestoreOutput(saved_);
  device_.patternEndsLeft_ = Device::kPatternEndsPerPass;
}

}  // namespace core
