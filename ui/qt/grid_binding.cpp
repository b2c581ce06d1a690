#include "ui/qt/grid_binding.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>

#include "ui/qt/form_window.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {
namespace {

Qt::Alignment CellAlignment(int alignment) {
  switch (alignment) {
    case kAlignRight:
      return Qt::AlignRight | Qt::AlignVCenter;
    case kAlignCenter:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

}  // namespace

GridBinding::GridBinding(FormWindow& window, Grid& grid, QWidget* parent)
    : ControlBinding(window, grid),
      grid_(grid),
      widget_(new QTableWidget(parent)),
      corner_(new QLabel(widget_)) {
  // Before anything asks Qt for the table's interface (naming the widget does).
  SetAccessibleCells(*widget_, *this);
  Adopt(widget_);
  widget_->setSelectionMode(QAbstractItemView::NoSelection);
  widget_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  widget_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  widget_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  widget_->setWordWrap(false);
  widget_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  widget_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  widget_->horizontalHeader()->setHighlightSections(false);
  widget_->verticalHeader()->setHighlightSections(false);
  widget_->viewport()->setObjectName(ToQString(grid.Name() + "_cells"));
  corner_->setAttribute(Qt::WA_TransparentForMouseEvents);
  corner_->setMargin(2);
  QObject::connect(widget_->horizontalHeader(), &QHeaderView::sectionPressed, widget_, [this](int section) {
    const int col = section + HeaderCols();
    Run([this, col] { grid_.UserClickCell(0, col); });
  });
  QObject::connect(widget_->verticalHeader(), &QHeaderView::sectionPressed, widget_, [this](int section) {
    const int row = section + HeaderRows();
    Run([this, row] { grid_.UserClickCell(row, 0); });
  });
  QObject::connect(widget_->verticalScrollBar(), &QScrollBar::valueChanged, widget_, [this](int value) {
    if (Syncing()) return;
    const int top = value + HeaderRows();
    Run([this, top] { grid_.UserScroll(top); });
  });
}

GridBinding::~GridBinding() {
  ForgetAccessibleCells(*this);
}

bool GridBinding::CellSelected(int row, int col) const {
  const int r = row + HeaderRows();
  const int c = col + HeaderCols();
  const bool fixed = r < grid_.FixedRows() || c < grid_.FixedCols();
  return !fixed && grid_.HighLight() && grid_.IsSelected(r, c);
}

bool GridBinding::CellCurrent(int row, int col) const {
  return grid_.Row() == row + HeaderRows() && grid_.Col() == col + HeaderCols();
}

void GridBinding::UserChooseCell(int row, int col) {
  const int r = row + HeaderRows();
  const int c = col + HeaderCols();
  Run([this, r, c] { grid_.UserMoveTo(r, c); });
}

void GridBinding::UserSelectCells(int row1, int col1, int row2, int col2) {
  const int hr = HeaderRows();
  const int hc = HeaderCols();
  Run([=, this] { grid_.UserSelectRange(row1 + hr, col1 + hc, row2 + hr, col2 + hc); });
}

int GridBinding::HeaderRows() const {
  return grid_.FixedRows() > 0 ? 1 : 0;
}
int GridBinding::HeaderCols() const {
  return grid_.FixedCols() > 0 ? 1 : 0;
}

std::vector<QWidget*> GridBinding::InputWidgets() const {
  return {widget_, widget_->viewport()};
}

bool GridBinding::CellAt(QMouseEvent* event, int& row, int& col) const {
  const QModelIndex index = widget_->indexAt(event->position().toPoint());
  if (!index.isValid()) return false;
  row = index.row() + HeaderRows();
  col = index.column() + HeaderCols();
  return true;
}

bool GridBinding::MousePress(QWidget* target, QMouseEvent* event) {
  if (target != widget_->viewport() || event->button() != Qt::LeftButton) return false;
  int row = 0;
  int col = 0;
  if (CellAt(event, row, col)) {
    anchorRow_ = row;
    anchorCol_ = col;
    Run([this, row, col] { grid_.UserClickCell(row, col); });
  }
  return true;
}

bool GridBinding::MouseDoubleClick(QWidget* target, QMouseEvent* event) {
  if (target != widget_->viewport() || event->button() != Qt::LeftButton) return false;
  int row = 0;
  int col = 0;
  if (CellAt(event, row, col)) Run([this, row, col] { grid_.UserDoubleClickCell(row, col); });
  return true;
}

bool GridBinding::MouseDrag(QWidget* target, QMouseEvent* event) {
  if (target != widget_->viewport() || !(event->buttons() & Qt::LeftButton) || anchorRow_ < 0) return false;
  int row = 0;
  int col = 0;
  if (CellAt(event, row, col)) {
    Run([this, row, col] { grid_.UserSelectRange(anchorRow_, anchorCol_, row, col); });
  }
  return true;
}

void GridBinding::Rebuild() {
  const int hr = HeaderRows();
  const int hc = HeaderCols();
  widget_->setRowCount(grid_.Rows() - hr);
  widget_->setColumnCount(grid_.Cols() - hc);
  widget_->horizontalHeader()->setVisible(hr > 0);
  widget_->verticalHeader()->setVisible(hc > 0);
  const QColor fixedBack = widget_->palette().color(QPalette::Button);
  for (int c = hc; c < grid_.Cols(); ++c) {
    if (hr > 0) {
      auto* header = new QTableWidgetItem(ToQString(grid_.TextMatrix(0, c)));
      header->setTextAlignment(CellAlignment(grid_.FixedAlignment(c)));
      widget_->setHorizontalHeaderItem(c - hc, header);
    }
  }
  for (int r = hr; r < grid_.Rows(); ++r) {
    if (hc > 0) {
      auto* header = new QTableWidgetItem(ToQString(grid_.TextMatrix(r, 0)));
      header->setTextAlignment(CellAlignment(grid_.FixedAlignment(0)));
      widget_->setVerticalHeaderItem(r - hr, header);
    }
    for (int c = hc; c < grid_.Cols(); ++c) {
      QTableWidgetItem* item = widget_->item(r - hr, c - hc);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled);
        widget_->setItem(r - hr, c - hc, item);
      }
      item->setText(ToQString(grid_.TextMatrix(r, c)));
      const bool fixed = r < grid_.FixedRows() || c < grid_.FixedCols();
      item->setTextAlignment(CellAlignment(fixed ? grid_.FixedAlignment(c) : grid_.ColAlignment(c)));
      if (fixed) item->setBackground(fixedBack);
    }
  }
  corner_->setText(hr > 0 && hc > 0 ? ToQString(grid_.TextMatrix(0, 0)) : QString());
  corner_->setAlignment(CellAlignment(grid_.FixedAlignment(0)));
  corner_->setVisible(hr > 0 && hc > 0);
}

void GridBinding::ApplyLayout() {
  const int hr = HeaderRows();
  const int hc = HeaderCols();
  for (int c = hc; c < grid_.Cols(); ++c)
    widget_->setColumnWidth(c - hc, Window().PixelsX(grid_.ColWidth(c)));
  for (int r = hr; r < grid_.Rows(); ++r) widget_->setRowHeight(r - hr, Window().PixelsY(grid_.RowHeight(r)));
  if (hc > 0) widget_->verticalHeader()->setFixedWidth(Window().PixelsX(grid_.ColWidth(0)));
  if (hr > 0) widget_->horizontalHeader()->setFixedHeight(Window().PixelsY(grid_.RowHeight(0)));
  PlaceCorner();
}

void GridBinding::PlaceCorner() {
  const int frame = widget_->frameWidth();
  corner_->setGeometry(frame, frame, widget_->verticalHeader()->width(),
                       widget_->horizontalHeader()->height());
  corner_->raise();
}

void GridBinding::ApplySelection() {
  const int hr = HeaderRows();
  const int hc = HeaderCols();
  const QPalette palette = widget_->palette();
  const QColor fixedBack = palette.color(QPalette::Button);
  for (int r = hr; r < grid_.Rows(); ++r) {
    for (int c = hc; c < grid_.Cols(); ++c) {
      QTableWidgetItem* item = widget_->item(r - hr, c - hc);
      if (item == nullptr) continue;
      const bool fixed = r < grid_.FixedRows() || c < grid_.FixedCols();
      const bool selected = !fixed && grid_.HighLight() && grid_.IsSelected(r, c);
      item->setBackground(fixed      ? fixedBack
                          : selected ? palette.color(QPalette::Highlight)
                                     : palette.color(QPalette::Base));
      item->setForeground(selected ? palette.color(QPalette::HighlightedText)
                                   : palette.color(QPalette::Text));
    }
  }
}

void GridBinding::Sync(Aspect aspect) {
  ControlBinding::Sync(aspect);
  SyncScope scope(*this);
  switch (aspect) {
    case Aspect::kCells:
      // Filling a grid sets its cells one by one: the table is rebuilt once they are all set.
      if (!built_) {
        built_ = true;
        Rebuild();
        ApplyLayout();
        ApplySelection();
      } else if (!rebuildPosted_) {
        rebuildPosted_ = true;
        QMetaObject::invokeMethod(
            widget_,
            [this] {
              rebuildPosted_ = false;
              SyncScope inner(*this);
              Rebuild();
              ApplyLayout();
              ApplySelection();
            },
            Qt::QueuedConnection);
      }
      break;
    case Aspect::kCellLayout:
      Rebuild();
      ApplyLayout();
      break;
    case Aspect::kCurrentCell:
      if (grid_.Row() >= HeaderRows() && grid_.Col() >= HeaderCols()) {
        widget_->setCurrentCell(grid_.Row() - HeaderRows(), grid_.Col() - HeaderCols(),
                                QItemSelectionModel::NoUpdate);
      }
      break;
    case Aspect::kCellSelection:
    case Aspect::kStyle:
      widget_->setShowGrid(grid_.GridLines());
      ApplySelection();
      NotifyCellsChanged(*widget_);
      break;
    case Aspect::kTopRow:
      widget_->verticalScrollBar()->setValue(grid_.TopRow() - HeaderRows());
      break;
    case Aspect::kGeometry:
      PlaceCorner();
      break;
    default:
      break;
  }
}

}  // namespace ui::qt
