#include "ui/qt/basic_bindings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ui/qt/form_window.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/shown_surface.h"
#include "ui/qt/widgets.h"

namespace ui::qt {
namespace {

Qt::Alignment HorizontalAlignment(int alignment) {
  switch (alignment) {
    case kAlignRight:
      return Qt::AlignRight;
    case kAlignCenter:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

}  // namespace

// --- Label ---

LabelBinding::LabelBinding(FormWindow& window, Label& label, QWidget* parent)
    : ControlBinding(window, label), label_(label), widget_(new QLabel(parent)) {
  Adopt(widget_);
}

void LabelBinding::Sync(Aspect aspect) {
  ControlBinding::Sync(aspect);
  SyncScope scope(*this);
  switch (aspect) {
    case Aspect::kCaption: {
      const QString caption = ToQString(label_.Caption());
      widget_->setText(label_.UseMnemonic() ? caption : WithoutMnemonic(caption));
      widget_->setAccessibleName(PlainCaption(ToQString(label_.Caption())));
      break;
    }
    case Aspect::kStyle:
      widget_->setAlignment(HorizontalAlignment(label_.Alignment()) | Qt::AlignTop);
      widget_->setWordWrap(label_.WordWrap());
      widget_->setFrameStyle(label_.BorderStyle() == 0 ? QFrame::NoFrame : (QFrame::Box | QFrame::Plain));
      break;
    default:
      break;
  }
}

void LabelBinding::Link() {
  Control* next = label_.ParentForm().NextInTabOrder(&label_);
  ControlBinding* target = next != nullptr ? Window().BindingFor(*next) : nullptr;
  widget_->setBuddy(target != nullptr ? target->FocusWidget() : nullptr);
  // A field without a caption of its own is named by the label before it.
  if (target != nullptr && target->Widget()->accessibleName().isEmpty()) {
    target->Widget()->setAccessibleName(PlainCaption(ToQString(label_.Caption())));
  }
}

// --- Command button ---

ButtonBinding::ButtonBinding(FormWindow& window, CommandButton& button, QWidget* parent)
    : ControlBinding(window, button), button_(button), widget_(new QPushButton(parent)) {
  Adopt(widget_);
  // Enter belongs to the form's handlers, not to a default button.
  widget_->setAutoDefault(false);
  widget_->setDefault(false);
  QObject::connect(widget_, &QPushButton::clicked, widget_, [this] { Run([this] { button_.UserClick(); }); });
}

void ButtonBinding::Sync(Aspect aspect) {
  ControlBinding::Sync(aspect);
  if (aspect == Aspect::kCaption) {
    widget_->setText(ToQString(button_.Caption()));
    widget_->setAccessibleName(PlainCaption(ToQString(button_.Caption())));
  }
}

// --- Check box ---

CheckBinding::CheckBinding(FormWindow& window, CheckBox& box, QWidget* parent)
    : ControlBinding(window, box), box_(box), widget_(new QCheckBox(parent)) {
  Adopt(widget_);
  QObject::connect(widget_, &QCheckBox::clicked, widget_, [this] {
    Run([this] { box_.UserClick(); });
    Sync(Aspect::kValue);  // the model decides, also when the click was refused
  });
}

void CheckBinding::Sync(Aspect aspect) {
  ControlBinding::Sync(aspect);
  SyncScope scope(*this);
  if (aspect == Aspect::kCaption) {
    widget_->setText(ToQString(box_.Caption()));
    widget_->setAccessibleName(PlainCaption(ToQString(box_.Caption())));
  } else if (aspect == Aspect::kValue) {
    widget_->setTristate(box_.Value() == kGrayed);
    widget_->setCheckState(box_.Value() == kChecked  ? Qt::Checked
                           : box_.Value() == kGrayed ? Qt::PartiallyChecked
                                                     : Qt::Unchecked);
  }
}

// --- Option button ---

OptionBinding::OptionBinding(FormWindow& window, OptionButton& option, QWidget* parent)
    : ControlBinding(window, option), option_(option), widget_(new QRadioButton(parent)) {
  Adopt(widget_);
  // The model keeps the group exclusive, per frame.
  widget_->setAutoExclusive(false);
  QObject::connect(widget_, &QRadioButton::clicked, widget_, [this] {
    Run([this] { option_.UserClick(); });
    Sync(Aspect::kValue);
  });
}

void OptionBinding::Sync(Aspect aspect) {
  ControlBinding::Sync(aspect);
  SyncScope scope(*this);
  if (aspect == Aspect::kCaption) {
    widget_->setText(ToQString(option_.Caption()));
    widget_->setAccessibleName(PlainCaption(ToQString(option_.Caption())));
  } else if (aspect == Aspect::kValue) {
    widget_->setChecked(option_.Value());
  }
}

// --- Frame ---

FrameBinding::FrameBinding(FormWindow& window, Frame& frame, QWidget* parent)
    : ControlBinding(window, frame), frame_(frame), widget_(new QGroupBox(parent)) {
  Adopt(widget_);
}

void FrameBinding::Sync(Aspect aspect) {
  ControlBinding::Sync(aspect);
  if (aspect == Aspect::kCaption) {
    widget_->setTitle(ToQString(frame_.Caption()));
    widget_->setAccessibleName(PlainCaption(ToQString(frame_.Caption())));
  }
}

QWidget* FrameBinding::ChildParent() const {
  return widget_;
}

// --- Picture box ---

PictureBinding::PictureBinding(FormWindow& window, PictureBox& picture, QWidget* parent)
    : ControlBinding(window, picture), picture_(picture), widget_(new SurfaceWidget(parent)) {
  Adopt(widget_);
}

void PictureBinding::Sync(Aspect aspect) {
  ControlBinding::Sync(aspect);
  switch (aspect) {
    case Aspect::kStyle:
      widget_->setFrameStyle(picture_.BorderStyle() == 0 ? QFrame::NoFrame : (QFrame::Box | QFrame::Plain));
      break;
    case Aspect::kSurface:
      widget_->SetSurface(dynamic_cast<ShownSurface*>(picture_.ExistingSurface()));
      widget_->update();
      break;
    default:
      break;
  }
}

}  // namespace ui::qt
