#include "ui/qt/text_binding.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "base/utf8_index.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

TextBinding::TextBinding(FormWindow& window, TextBox& box, QWidget* parent)
    : ControlBinding(window, box), box_(box) {
  if (box.MultiLine()) {
    plain_ = new QPlainTextEdit(parent);
    plain_->setTabChangesFocus(true);
    Adopt(plain_);
    QObject::connect(plain_, &QPlainTextEdit::textChanged, plain_, [this] {
      if (!Syncing()) UserEdited();
    });
    QObject::connect(plain_, &QPlainTextEdit::cursorPositionChanged, plain_, [this] {
      if (!Syncing()) UserMovedCaret();
    });
  } else {
    line_ = new QLineEdit(parent);
    Adopt(line_);
    // Every change the binding did not make is the user's: typed, and also set through an
    // assistive technology, which Qt applies as setText (no textEdited).
    QObject::connect(line_, &QLineEdit::textChanged, line_, [this] {
      if (!Syncing()) UserEdited();
    });
    QObject::connect(line_, &QLineEdit::cursorPositionChanged, line_, [this] {
      if (!Syncing()) UserMovedCaret();
    });
    QObject::connect(line_, &QLineEdit::selectionChanged, line_, [this] {
      if (!Syncing()) UserMovedCaret();
    });
  }
}

void TextBinding::UserEdited() {
  const std::string text =
      line_ != nullptr ? FromQString(line_->text()) : FromQPlainText(plain_->toPlainText());
  if (box_.Locked() || !box_.EffectivelyEnabled()) {
    // Only an assistive technology gets past a read-only or disabled field; it stays as it was.
    Sync(Aspect::kText);
    return;
  }
  if (box_.MaxLength() > 0 && base::Utf8Chars(text) > box_.MaxLength() &&
      base::Utf8Chars(text) > base::Utf8Chars(box_.Text())) {
    // Typing or pasting past the limit: the field stays as it was.
    Sync(Aspect::kText);
    return;
  }
  const int qtCaret = line_ != nullptr ? line_->cursorPosition() : plain_->textCursor().position();
  const int caret = ModelPosition(text, qtCaret, plain_ != nullptr);
  Run([this, text, caret] { box_.UserEdit(text, caret); });
}

void TextBinding::UserMovedCaret() {
  const std::string& text = box_.Text();
  int start = 0;
  int end = 0;
  if (line_ != nullptr) {
    if (line_->hasSelectedText()) {
      start = line_->selectionStart();
      end = start + static_cast<int>(line_->selectedText().size());
    } else {
      start = end = line_->cursorPosition();
    }
  } else {
    const QTextCursor cursor = plain_->textCursor();
    start = cursor.selectionStart();
    end = cursor.selectionEnd();
  }
  const int modelStart = ModelPosition(text, start, plain_ != nullptr);
  const int modelEnd = ModelPosition(text, end, plain_ != nullptr);
  box_.UserSelect(modelStart, modelEnd - modelStart);
}

void TextBinding::ApplySelection() {
  const std::string& text = box_.Text();
  const int start = QtPosition(text, box_.SelStart(), plain_ != nullptr);
  const int end = QtPosition(text, box_.SelStart() + box_.SelLength(), plain_ != nullptr);
  if (line_ != nullptr) {
    if (end > start) {
      line_->setSelection(start, end - start);
    } else {
      line_->setCursorPosition(start);
    }
  } else {
    QTextCursor cursor = plain_->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    plain_->setTextCursor(cursor);
  }
}

void TextBinding::Sync(Aspect aspect) {
  ControlBinding::Sync(aspect);
  SyncScope scope(*this);
  switch (aspect) {
    case Aspect::kText:
      if (line_ != nullptr) {
        if (FromQString(line_->text()) != box_.Text()) line_->setText(ToQString(box_.Text()));
      } else if (FromQPlainText(plain_->toPlainText()) != box_.Text()) {
        plain_->setPlainText(ToQPlainText(box_.Text()));
      }
      ApplySelection();
      break;
    case Aspect::kSelection:
      ApplySelection();
      break;
    case Aspect::kStyle:
      if (line_ != nullptr) {
        line_->setReadOnly(box_.Locked());
        line_->setFrame(box_.BorderStyle() != 0);
        line_->setAlignment(box_.Alignment() == 1   ? Qt::AlignRight
                            : box_.Alignment() == 2 ? Qt::AlignHCenter
                                                    : Qt::AlignLeft);
      } else {
        plain_->setReadOnly(box_.Locked());
        plain_->setFrameStyle(box_.BorderStyle() != 0 ? (QFrame::StyledPanel | QFrame::Sunken)
                                                      : QFrame::NoFrame);
      }
      break;
    default:
      break;
  }
}

}  // namespace ui::qt
