#include "ui/qt/control_binding.h"

#include <QPalette>

#include "ui/qt/accessibility.h"
#include "ui/qt/basic_bindings.h"
#include "ui/qt/form_window.h"
#include "ui/qt/grid_binding.h"
#include "ui/qt/list_bindings.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/text_binding.h"

namespace ui::qt {
namespace {

// The widget whose palette and font a control's own colours and font start from: its parent's, so
// that what the control does not set follows the form.
const QWidget& InheritedLook(const QWidget& widget) {
  const QWidget* parent = widget.parentWidget();
  return parent != nullptr ? *parent : widget;
}

}  // namespace

ControlBinding::ControlBinding(FormWindow& window, Control& control) : window_(&window), control_(&control) {}

ControlBinding::~ControlBinding() {
  // The widget belongs to this binding even though Qt's parent also holds it; a frame that went
  // first has taken its children with it, which the guarded pointer notices.
  delete widget_.data();
}

void ControlBinding::Adopt(QWidget* widget) {
  widget_ = widget;
  ClaimAccessibleInterface(*widget);
  const QString name = ToQString(control_->Name());
  widget->setObjectName(name);
  widget->setAccessibleDescription(name);
  widget->setFocusPolicy(control_->TakesFocus() ? Qt::StrongFocus : Qt::NoFocus);
}

void ControlBinding::Run(const std::function<void()>& action) const {
  window_->Run(action);
}

void ControlBinding::Sync(Aspect aspect) {
  QWidget* const widget = widget_.data();
  if (widget == nullptr) return;
  SyncScope scope(*this);
  switch (aspect) {
    case Aspect::kEnabled:
      widget->setEnabled(control_->Enabled());
      break;
    case Aspect::kVisible:
      widget->setVisible(control_->Visible());
      break;
    case Aspect::kGeometry:
      widget->setGeometry(window_->PixelsX(control_->Left()), window_->PixelsY(control_->Top()),
                          window_->PixelsX(control_->Width()), window_->PixelsY(control_->Height()));
      break;
    case Aspect::kColors:
      ApplyColors(*widget);
      break;
    case Aspect::kFont:
      ApplyFont(*widget);
      break;
    default:
      break;
  }
}

void ControlBinding::SyncAll() {
  for (Aspect a : {Aspect::kGeometry, Aspect::kColors, Aspect::kFont, Aspect::kCaption, Aspect::kStyle,
                   Aspect::kList, Aspect::kText, Aspect::kListIndex, Aspect::kValue, Aspect::kSelection,
                   Aspect::kCells, Aspect::kCellLayout, Aspect::kCurrentCell, Aspect::kCellSelection,
                   Aspect::kTopRow, Aspect::kSurface, Aspect::kEnabled, Aspect::kVisible}) {
    Sync(a);
  }
}

void ControlBinding::ApplyColors(QWidget& widget) {
  QPalette palette = InheritedLook(widget).palette();
  if (const auto back = control_->BackColor()) {
    const QColor c = QColorFromBgr(*back);
    palette.setColor(QPalette::Base, c);
    palette.setColor(QPalette::Window, c);
    palette.setColor(QPalette::Button, c);
    widget.setAutoFillBackground(true);
  }
  if (const auto fore = control_->ForeColor()) {
    const QColor c = QColorFromBgr(*fore);
    palette.setColor(QPalette::Text, c);
    palette.setColor(QPalette::WindowText, c);
    palette.setColor(QPalette::ButtonText, c);
  }
  if (control_->BackColor() || control_->ForeColor()) widget.setPalette(palette);
}

void ControlBinding::ApplyFont(QWidget& widget) {
  if (control_->FontName().empty() && control_->FontSize() <= 0 && !control_->FontBold()) return;
  QFont font = InheritedLook(widget).font();
  if (!control_->FontName().empty()) font.setFamily(ToQString(control_->FontName()));
  if (control_->FontSize() > 0) font.setPointSizeF(control_->FontSize());
  font.setBold(control_->FontBold());
  widget.setFont(font);
}

std::unique_ptr<ControlBinding> MakeBinding(FormWindow& window, Control& control, QWidget* parent) {
  std::unique_ptr<ControlBinding> binding;
  switch (control.Kind()) {
    case ControlKind::kLabel:
      binding = std::make_unique<LabelBinding>(window, static_cast<Label&>(control), parent);
      break;
    case ControlKind::kTextBox:
      binding = std::make_unique<TextBinding>(window, static_cast<TextBox&>(control), parent);
      break;
    case ControlKind::kCommandButton:
      binding = std::make_unique<ButtonBinding>(window, static_cast<CommandButton&>(control), parent);
      break;
    case ControlKind::kCheckBox:
      binding = std::make_unique<CheckBinding>(window, static_cast<CheckBox&>(control), parent);
      break;
    case ControlKind::kOptionButton:
      binding = std::make_unique<OptionBinding>(window, static_cast<OptionButton&>(control), parent);
      break;
    case ControlKind::kFrame:
      binding = std::make_unique<FrameBinding>(window, static_cast<Frame&>(control), parent);
      break;
    case ControlKind::kComboBox:
      binding = std::make_unique<ComboBinding>(window, static_cast<ComboBox&>(control), parent);
      break;
    case ControlKind::kDriveList:
      binding = std::make_unique<DriveBinding>(window, static_cast<DriveList&>(control), parent);
      break;
    case ControlKind::kListBox:
    case ControlKind::kFileList:
      binding = std::make_unique<ListBinding>(window, static_cast<ListControl&>(control), parent);
      break;
    case ControlKind::kDirList:
      binding = std::make_unique<DirBinding>(window, static_cast<DirList&>(control), parent);
      break;
    case ControlKind::kGrid:
      binding = std::make_unique<GridBinding>(window, static_cast<Grid&>(control), parent);
      break;
    case ControlKind::kPictureBox:
      binding = std::make_unique<PictureBinding>(window, static_cast<PictureBox&>(control), parent);
      break;
  }
  return binding;
}

}  // namespace ui::qt
