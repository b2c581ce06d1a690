#include "tests/support/headless_platform.h"

#include "ui/recording_surface.h"

#include <algorithm>
#include <stdexcept>

#include "ui/form.h"

namespace ui {

HeadlessPlatform::HeadlessPlatform() : roots_{"/"} {}

HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::QueueModal(const std::string& formName, Script script) {
  queued_[formName].push_back(std::move(script));
}

void HeadlessPlatform::OnModal(const std::string& formName, Script script) {
  standing_[formName] = std::move(script);
}

int HeadlessPlatform::PendingModalScripts() const {
  int count = 0;
  for (const auto& [name, scripts] : queued_) count += static_cast<int>(scripts.size());
  return count;
}

void HeadlessPlatform::QueueAnswer(int answer) {
  answers_.push_back(answer);
}

int HeadlessPlatform::UnexpectedMessages() const {
  return static_cast<int>(
      std::count_if(messages_.begin(), messages_.end(), [](const MessageRecord& m) { return m.unexpected; }));
}

void HeadlessPlatform::ClearRecords() {
  messages_.clear();
  beeps_ = 0;
  beepsSinceMessage_ = 0;
  pointers_.clear();
  shown_.clear();
  quit_ = false;
}

void HeadlessPlatform::SetTwipsPerPixel(double x, double y) {
  tppX_ = x;
  tppY_ = y;
}

int HeadlessPlatform::MsgBox(const std::string& text, int flags, const std::string& title) {
  MessageRecord record;
  record.text = text;
  record.flags = flags;
  record.title = title.empty() ? DefaultTitle() : title;
  record.beepsBefore = beepsSinceMessage_;
  beepsSinceMessage_ = 0;
  if (answers_.empty()) {
    record.answer = MsgBoxDefaultAnswer(flags);
    record.unexpected = true;
  } else {
    record.answer = answers_.front();
    answers_.pop_front();
    const std::vector<int> possible = MsgBoxAnswers(flags);
    if (std::find(possible.begin(), possible.end(), record.answer) == possible.end()) {
      messages_.push_back(record);
      throw std::logic_error("queued answer " + std::to_string(record.answer) +
                             " is not a button of the message box (flags " + std::to_string(flags) +
                             "): " + text);
    }
  }
  messages_.push_back(record);
  return record.answer;
}

void HeadlessPlatform::Beep() {
  ++beeps_;
  ++beepsSinceMessage_;
}

void HeadlessPlatform::SetMousePointer(int shape) {
  pointer_ = shape;
  pointers_.push_back(shape);
}

void HeadlessPlatform::ShowModal(Form& form) {
  if (!form.Visible()) {
    form.Show(kModal);
    return;
  }
  shown_.push_back(form.Name());
  Script script;
  auto queued = queued_.find(form.Name());
  if (queued != queued_.end() && !queued->second.empty()) {
    script = std::move(queued->second.front());
    queued->second.pop_front();
  } else if (auto standing = standing_.find(form.Name()); standing != standing_.end()) {
    script = standing->second;
  } else {
    throw std::logic_error("form " + form.Name() +
                           " was shown modally, but no scripted user is registered for it");
  }
  User user(form);
  script(user);
  if (form.Visible()) {
    throw std::logic_error("form " + form.Name() + " is still shown after its scripted user finished");
  }
}

void HeadlessPlatform::ShowModeless(Form& form) {
  shown_.push_back(form.Name());
}

void HeadlessPlatform::FormHidden(Form& /*form*/) {}

std::unique_ptr<Surface> HeadlessPlatform::CreateSurface(double widthTwips, double heightTwips) {
  return std::make_unique<RecordingSurface>(widthTwips, heightTwips, tppX_, tppY_);
}

void HeadlessPlatform::ResizeSurface(Surface& surface, double widthTwips, double heightTwips) {
  if (auto* recording = dynamic_cast<RecordingSurface*>(&surface))
    recording->SetScale(0, 0, widthTwips, heightTwips);
}

std::vector<std::string> HeadlessPlatform::FileSystemRoots() const {
  return roots_;
}

std::optional<Placement> HeadlessPlatform::RememberedPlacement(const std::string& key) {
  const auto it = placements_.find(key);
  if (it == placements_.end()) return std::nullopt;
  return it->second;
}

}  // namespace ui
