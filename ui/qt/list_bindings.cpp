#include "ui/qt/list_bindings.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyle>
#include <filesystem>

#include "ui/qt/qt_text.h"
#include "ui/qt/widgets.h"

namespace ui::qt {
namespace {

QStringList ItemTexts(const std::vector<std::string>& items) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& s : items) list << ToQString(s);
  return list;
}

}  // namespace

// --- Combo box ---

ComboBinding::ComboBinding(FormWindow& window, ComboBox& combo, QWidget* parent)
    : ControlBinding(window, combo), combo_(combo), widget_(new DropDownCombo(parent)) {
  widget_->setEditable(combo.Editable());
  widget_->setInsertPolicy(QComboBox::NoInsert);
  // The field shows what the model holds; Qt's completion would put text there the model never had.
  if (combo.Editable()) widget_->setCompleter(nullptr);
  widget_->setMaxVisibleItems(12);
  Adopt(widget_);
  widget_->onDropDown = [this] { Run([this] { combo_.UserDropDown(); }); };
  QObject::connect(widget_, &QComboBox::activated, widget_, [this](int index) {
    Run([this, index] { combo_.UserChoose(index); });
    Sync(Aspect::kListIndex);
  });
  if (widget_->lineEdit() != nullptr) {
    QLineEdit* edit = widget_->lineEdit();
    edit->setObjectName(ToQString(combo.Name() + "_edit"));
    // Typed text and text an assistive technology sets (setText, no textEdited) are the user's
    // edits; the text of an item picked from the list is the pick's, which `activated` reports.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this, edit](const QString& text) {
      if (Syncing()) return;
      const int shown = widget_->currentIndex();
      if (shown >= 0 && shown != combo_.ListIndex() && text == widget_->itemText(shown)) return;
      const std::string value = FromQString(text);
      const int caret = ModelPosition(value, edit->cursorPosition(), false);
      Run([this, value, caret] { combo_.UserEdit(value, caret); });
    });
  }
}

QWidget* ComboBinding::FocusWidget() const {
  return widget_->lineEdit() != nullptr ? static_cast<QWidget*>(widget_->lineEdit()) : widget_;
}

std::vector<QWidget*> ComboBinding::InputWidgets() const {
  std::vector<QWidget*> widgets{widget_};
  if (widget_->lineEdit() != nullptr) widgets.push_back(widget_->lineEdit());
  return widgets;
}

void ComboBinding::ApplySelection() {
  QLineEdit* edit = widget_->lineEdit();
  if (edit == nullptr) return;
  const int start = QtPosition(combo_.Text(), combo_.SelStart(), false);
  const int end = QtPosition(combo_.Text(), combo_.SelStart() + combo_.SelLength(), false);
  if (end > start) {
    edit->setSelection(start, end - start);
  } else {
    edit->setCursorPosition(start);
  }
}

void ComboBinding::Sync(Aspect aspect) {
  ControlBinding::Sync(aspect);
  SyncScope scope(*this);
  switch (aspect) {
    case Aspect::kList:
      widget_->clear();
      widget_->addItems(ItemTexts(combo_.Items()));
      [[fallthrough]];
    case Aspect::kListIndex:
    case Aspect::kText:
      widget_->setCurrentIndex(combo_.ListIndex());
      if (combo_.Editable() && FromQString(widget_->currentText()) != combo_.Text()) {
        widget_->setEditText(ToQString(combo_.Text()));
      }
      ApplySelection();
      break;
    case Aspect::kSelection:
      ApplySelection();
      break;
    default:
      break;
  }
}

// --- Drive list ---

DriveBinding::DriveBinding(FormWindow& window, DriveList& drives, QWidget* parent)
    : ControlBinding(window, drives), drives_(drives), widget_(new DropDownCombo(parent)) {
  Adopt(widget_);
  QObject::connect(widget_, &QComboBox::activated, widget_, [this](int index) {
    const std::string drive = drives_.List(index);
    Run([this, drive] { drives_.UserChooseDrive(drive); });
    Sync(Aspect::kListIndex);
  });
}

void DriveBinding::Sync(Aspect aspect) {
  ControlBinding::Sync(aspect);
  SyncScope scope(*this);
  switch (aspect) {
    case Aspect::kList:
      widget_->clear();
      for (const std::string& drive : drives_.Items()) {
        widget_->addItem(QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon), ToQString(drive));
      }
      [[fallthrough]];
    case Aspect::kListIndex:
      widget_->setCurrentIndex(drives_.ListIndex());
      break;
    default:
      break;
  }
}

// --- List box, file list ---

ListBinding::ListBinding(FormWindow& window, ListControl& list, QWidget* parent)
    : ControlBinding(window, list), list_(list), widget_(new QListWidget(parent)) {
  // Before anything asks Qt for the list's interface (naming the widget does).
  SetAccessibleCells(*widget_, *this);
  Adopt(widget_);
  widget_->setSelectionMode(QAbstractItemView::SingleSelection);
  widget_->viewport()->setObjectName(ToQString(list.Name() + "_items"));
}

ListBinding::~ListBinding() {
  ForgetAccessibleCells(*this);
}

bool ListBinding::CellSelected(int row, int col) const {
  return col == 0 && row >= 0 && row == list_.ListIndex();
}

void ListBinding::UserChooseCell(int row, int /*col*/) {
  if (row >= 0 && row < list_.ListCount()) Run([this, row] { list_.UserChoose(row); });
}

void ListBinding::UserSelectCells(int row1, int /*col1*/, int /*row2*/, int /*col2*/) {
  UserChooseCell(row1, 0);
}

std::vector<QWidget*> ListBinding::InputWidgets() const {
  return {widget_, widget_->viewport()};
}

int ListBinding::RowAt(QMouseEvent* event) const {
  const QModelIndex index = widget_->indexAt(event->position().toPoint());
  return index.isValid() ? index.row() : -1;
}

bool ListBinding::MousePress(QWidget* target, QMouseEvent* event) {
  if (target != widget_->viewport() || event->button() != Qt::LeftButton) return false;
  const int row = RowAt(event);
  if (row >= 0) Run([this, row] { list_.UserChoose(row); });
  return true;
}

bool ListBinding::MouseDoubleClick(QWidget* target, QMouseEvent* event) {
  if (target != widget_->viewport() || event->button() != Qt::LeftButton) return false;
  const int row = RowAt(event);
  if (row >= 0) Run([this, row] { list_.UserDoubleClick(row); });
  return true;
}

void ListBinding::Sync(Aspect aspect) {
  ControlBinding::Sync(aspect);
  SyncScope scope(*this);
  switch (aspect) {
    case Aspect::kList:
      widget_->clear();
      widget_->addItems(ItemTexts(list_.Items()));
      [[fallthrough]];
    case Aspect::kListIndex:
      widget_->setCurrentRow(list_.ListIndex());
      if (list_.ListIndex() < 0) widget_->clearSelection();
      if (list_.ListIndex() >= 0) widget_->scrollToItem(widget_->item(list_.ListIndex()));
      NotifyCellsChanged(*widget_);
      break;
    default:
      break;
  }
}

// --- Folder list ---

DirBinding::DirBinding(FormWindow& window, DirList& folders, QWidget* parent)
    : ControlBinding(window, folders), folders_(folders), widget_(new QListWidget(parent)) {
  SetAccessibleCells(*widget_, *this);
  Adopt(widget_);
  widget_->setSelectionMode(QAbstractItemView::SingleSelection);
  widget_->viewport()->setObjectName(ToQString(folders.Name() + "_items"));
}

DirBinding::~DirBinding() {
  ForgetAccessibleCells(*this);
}

bool DirBinding::CellSelected(int row, int col) const {
  return col == 0 && row >= 0 && row == RowOfIndex(folders_.ListIndex());
}

void DirBinding::UserChooseCell(int row, int /*col*/) {
  if (row < 0 || row >= widget_->count()) return;
  const int index = IndexOfRow(row);
  Run([this, index] { folders_.UserChoose(index); });
}

void DirBinding::UserSelectCells(int row1, int /*col1*/, int /*row2*/, int /*col2*/) {
  UserChooseCell(row1, 0);
}

std::vector<QWidget*> DirBinding::InputWidgets() const {
  return {widget_, widget_->viewport()};
}

int DirBinding::IndexOfRow(int row) const {
  return row - folders_.Depth();
}

int DirBinding::RowOfIndex(int index) const {
  return index + folders_.Depth();
}

int DirBinding::RowAt(QMouseEvent* event) const {
  const QModelIndex index = widget_->indexAt(event->position().toPoint());
  return index.isValid() ? index.row() : -1;
}

bool DirBinding::MousePress(QWidget* target, QMouseEvent* event) {
  if (target != widget_->viewport() || event->button() != Qt::LeftButton) return false;
  const int row = RowAt(event);
  if (row >= 0) {
    const int index = IndexOfRow(row);
    Run([this, index] { folders_.UserChoose(index); });
  }
  return true;
}

bool DirBinding::MouseDoubleClick(QWidget* target, QMouseEvent* event) {
  if (target != widget_->viewport() || event->button() != Qt::LeftButton) return false;
  const int row = RowAt(event);
  if (row >= 0) {
    const int index = IndexOfRow(row);
    Run([this, index] { folders_.UserOpen(index); });
  }
  return true;
}

void DirBinding::Sync(Aspect aspect) {
  ControlBinding::Sync(aspect);
  SyncScope scope(*this);
  switch (aspect) {
    case Aspect::kList: {
      widget_->clear();
      const int depth = folders_.Depth();
      QStyle* style = QApplication::style();
      for (int level = 0; level < depth; ++level) {
        const std::filesystem::path p(folders_.List(level - depth));
        const std::string name = p.has_filename() ? p.filename().string() : p.string();
        auto* item = new QListWidgetItem(style->standardIcon(QStyle::SP_DirOpenIcon),
                                         QString(level * 2, QLatin1Char(' ')) + ToQString(name), widget_);
        item->setToolTip(ToQString(p.string()));
      }
      for (int i = 0; i < folders_.ListCount(); ++i) {
        const std::filesystem::path p(folders_.List(i));
        auto* item = new QListWidgetItem(
            style->standardIcon(QStyle::SP_DirClosedIcon),
            QString(depth * 2, QLatin1Char(' ')) + ToQString(p.filename().string()), widget_);
        item->setToolTip(ToQString(p.string()));
      }
      [[fallthrough]];
    }
    case Aspect::kListIndex: {
      const int row = RowOfIndex(folders_.ListIndex());
      widget_->setCurrentRow(row);
      if (QListWidgetItem* item = widget_->item(row)) widget_->scrollToItem(item);
      NotifyCellsChanged(*widget_);
      break;
    }
    default:
      break;
  }
}

}  // namespace ui::qt
