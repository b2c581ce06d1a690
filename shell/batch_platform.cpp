#include "shell/batch_platform.h"

#include <ostream>

#include "base/text_lines.h"
#include "ui/form.h"
#include "ui/message_box.h"
#include "ui/output_devices.h"

namespace shell {

BatchAnswer AnswerOnCommandLine(int flags) {
  const int buttons = flags & ui::kMbButtonsMask;
  const int icon = flags & ui::kMbIconMask;
  const bool warning = icon == ui::kMbIconExclamation || icon == ui::kMbIconStop;
  switch (buttons) {
    case ui::kMbOk:
      return {ui::kIdOk, true};
    case ui::kMbRetryCancel:
      return {ui::kIdCancel, true};
    case ui::kMbAbortRetryIgnore:
      return {ui::kIdAbort, true};
    case ui::kMbOkCancel:
      return warning ? BatchAnswer{ui::kIdCancel, true} : BatchAnswer{ui::kIdOk, false};
    case ui::kMbYesNo:
      return warning ? BatchAnswer{ui::kIdNo, true} : BatchAnswer{ui::kIdYes, false};
    case ui::kMbYesNoCancel:
      return warning ? BatchAnswer{ui::kIdCancel, true} : BatchAnswer{ui::kIdYes, false};
    default:
      return {ui::kIdOk, true};
  }
}

BatchPlatform::BatchPlatform(std::string programName, std::ostream& err, ui::OutputDevices* devices)
    : programName_(std::move(programName)), err_(err) {
  SetOutputDevices(devices);
}

void BatchPlatform::Report(const std::string& text) {
  err_ << programName_ << ": ";
  if (!subject_.empty()) err_ << subject_ << ": ";
  err_ << base::OneLineMessage(text) << '\n';
  ++reported_;
}

int BatchPlatform::MsgBox(const std::string& text, int flags, const std::string& /*title*/) {
  const BatchAnswer a = AnswerOnCommandLine(flags);
  if (a.report) Report(text);
  return a.answer;
}

void BatchPlatform::OnModal(const std::string& formName, std::function<void(ui::Form&)> script) {
  scripts_[formName] = std::move(script);
}

void BatchPlatform::ShowModal(ui::Form& form) {
  const auto script = scripts_.find(form.Name());
  if (script != scripts_.end()) script->second(form);
  // A modal show ends with the form hidden; one the script left open (a field check refused what
  // was filled in) is closed as the user would close it.
  if (form.Visible()) form.Hide();
}

std::vector<std::string> BatchPlatform::InstalledFontNames() {
  return Devices() != nullptr ? Devices()->InstalledFontNames() : std::vector<std::string>{};
}

std::unique_ptr<ui::Surface> BatchPlatform::CreateSurface(double widthTwips, double heightTwips) {
  if (Devices() == nullptr) return nullptr;
  return Devices()->CreateUnshownWindowSurface(widthTwips, heightTwips, kTwipsPerPixel, kTwipsPerPixel);
}

}  // namespace shell
