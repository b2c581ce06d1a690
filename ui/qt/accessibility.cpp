#include "ui/qt/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <map>

#include "ui/qt/qt_text.h"
#include "ui/qt/widgets.h"

namespace ui::qt {
namespace {

constexpr char kDescriptionProperty[] = "zxAccessibleDescription";

std::map<const QObject*, AccessibleCells*>& CellViews() {
  static std::map<const QObject*, AccessibleCells*> views;
  return views;
}

AccessibleCells* CellsOf(const QObject* view) {
  const auto it = CellViews().find(view);
  return it == CellViews().end() ? nullptr : it->second;
}

// What the interfaces made here have in common, to tell them from Qt's own.
class OwnInterface {
 public:
  virtual ~OwnInterface() = default;
};

// --- Windows ---

class WindowAccessible : public QAccessibleWidget, public OwnInterface {
 public:
  explicit WindowAccessible(FormTopWidget* top) : QAccessibleWidget(top, QAccessible::Window) {}

  QAccessible::Role role() const override {
    const auto* top = static_cast<const FormTopWidget*>(widget());
    return top->isDialog && top->isDialog() ? QAccessible::Dialog : QAccessible::Window;
  }
};

// The client area holds the controls (Qt would call the frame widget a frame, inside the window's).
class ClientAccessible : public QAccessibleWidget, public OwnInterface {
 public:
  explicit ClientAccessible(SurfaceWidget* client) : QAccessibleWidget(client, QAccessible::Client) {}
};

// --- Check boxes and option buttons ---

// Qt's own check box and option button, whose toggle is a click: the binding, and so the model,
// takes clicks only (Qt's toggle would change the widget alone).
class CheckableAccessible : public QAccessibleWidget, public OwnInterface {
 public:
  explicit CheckableAccessible(QAbstractButton* button)
      : QAccessibleWidget(button, qobject_cast<QRadioButton*>(button) != nullptr ? QAccessible::RadioButton
                                                                                 : QAccessible::CheckBox) {}

  QString text(QAccessible::Text t) const override {
    QString s = QAccessibleWidget::text(t);
    if (s.isEmpty() && t == QAccessible::Name) s = PlainCaption(Button()->text());
    return s;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    const auto* box = qobject_cast<const QCheckBox*>(Button());
    s.checked = Button()->isChecked();
    s.checkStateMixed = box != nullptr && box->checkState() == Qt::PartiallyChecked;
    return s;
  }
  QStringList actionNames() const override {
    return QStringList{toggleAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (!Button()->isEnabled()) return;
    if (name == toggleAction() || name == pressAction()) {
      Button()->click();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// --- Combo boxes ---

// Qt's own combo box (the drop-down list, then the edit field of an editable one), which also
// takes the focus when asked.
class ComboAccessible : public QAccessibleWidget, public OwnInterface {
 public:
  explicit ComboAccessible(DropDownCombo* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  int childCount() const override { return Combo()->lineEdit() != nullptr ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(Combo()->view());
    if (index == 1 && Combo()->lineEdit() != nullptr) {
      return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
    }
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    if (child->object() == Combo()->view()) return 0;
    if (Combo()->lineEdit() != nullptr && child->object() == Combo()->lineEdit()) return 1;
    return -1;
  }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    QString s = QAccessibleWidget::text(t);
    if (s.isEmpty() && (t == QAccessible::Name || t == QAccessible::Value)) s = Combo()->currentText();
    return s;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = Combo()->view()->isVisible();
    s.editable = Combo()->isEditable();
    return s;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == showMenuAction() || name == pressAction()) {
      if (Combo()->view()->isVisible()) {
        Combo()->hidePopup();
      } else {
        Combo()->showPopup();
      }
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  DropDownCombo* Combo() const { return static_cast<DropDownCombo*>(widget()); }
};

// --- Menu items ---

// Qt's own menu item, with the control name as its description.
class MenuItemAccessible : public QAccessibleInterface,
                           public QAccessibleActionInterface,
                           public OwnInterface {
 public:
  explicit MenuItemAccessible(QAction* action) : action_(action) {}

  bool isValid() const override { return action_ != nullptr && Owner() != nullptr; }
  QObject* object() const override { return action_; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Owner()); }
  int childCount() const override { return action_->menu() != nullptr ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && action_->menu() != nullptr ? QAccessible::queryAccessibleInterface(action_->menu())
                                                    : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && action_->menu() != nullptr && child->object() == action_->menu() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* menu = child(0);
    return menu != nullptr && menu->rect().contains(x, y) ? menu : nullptr;
  }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        return PlainCaption(action_->text());
      case QAccessible::Description:
        return action_->property(kDescriptionProperty).toString();
      case QAccessible::Accelerator:
        return QKeySequence::mnemonic(action_->text()).toString(QKeySequence::NativeText);
      default:
        return {};
    }
  }
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}

  QRect rect() const override {
    QWidget* owner = Owner();
    QRect r;
    if (auto* bar = qobject_cast<QMenuBar*>(owner)) r = bar->actionGeometry(action_);
    if (auto* menu = qobject_cast<QMenu*>(owner)) r = menu->actionGeometry(action_);
    return owner != nullptr ? r.translated(owner->mapToGlobal(QPoint(0, 0))) : QRect();
  }
  QAccessible::Role role() const override {
    return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    QWidget* owner = Owner();
    if (owner == nullptr || !owner->isVisible() || !action_->isVisible()) s.invisible = true;
    if (auto* bar = qobject_cast<QMenuBar*>(owner); bar != nullptr && bar->activeAction() == action_) {
      s.focused = true;
    }
    if (auto* menu = qobject_cast<QMenu*>(owner); menu != nullptr && menu->activeAction() == action_) {
      s.focused = true;
    }
    if (owner != nullptr && owner->style()->styleHint(QStyle::SH_Menu_MouseTracking)) s.hotTracked = true;
    if (action_->isSeparator() || !action_->isEnabled()) s.disabled = true;
    if (action_->isCheckable()) s.checkable = true;
    if (action_->isChecked()) s.checked = true;
    if (action_->menu() != nullptr) s.hasPopup = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override {
    if (action_->isSeparator()) return {};
    return {action_->menu() != nullptr ? showMenuAction() : pressAction()};
  }
  void doAction(const QString& name) override {
    if (!action_->isEnabled()) return;
    if (name == pressAction() && action_->menu() == nullptr) {
      action_->trigger();
    } else if (name == showMenuAction() && action_->menu() != nullptr) {
      if (action_->menu()->isVisible()) {
        action_->menu()->hide();
      } else if (auto* bar = qobject_cast<QMenuBar*>(Owner())) {
        bar->setActiveAction(action_);
      } else if (auto* menu = qobject_cast<QMenu*>(Owner())) {
        menu->setActiveAction(action_);
      }
    }
  }
  QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }

 private:
  // The menu or the menu bar that shows the item.
  QWidget* Owner() const {
    if (action_ == nullptr) return nullptr;
    for (QObject* o : action_->associatedObjects()) {
      if (qobject_cast<QMenu*>(o) != nullptr || qobject_cast<QMenuBar*>(o) != nullptr) {
        return static_cast<QWidget*>(o);
      }
    }
    return nullptr;
  }
  QPointer<QAction> action_;
};

// --- Lists and grids ---

// One cell, or a header cell of a grid (row or column -1; both: the corner).
class CellAccessible : public QAccessibleInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
 public:
  CellAccessible(QAbstractItemView* view, int row, int col) : view_(view), row_(row), col_(col) {}

  bool isValid() const override {
    const QAbstractItemModel* model = Model();
    if (model == nullptr || CellsOf(view_) == nullptr) return false;
    return row_ < model->rowCount() && col_ < model->columnCount();
  }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

  QAccessible::Role role() const override {
    if (row_ < 0 && col_ < 0) return QAccessible::Pane;
    if (row_ < 0) return QAccessible::ColumnHeader;
    if (col_ < 0) return QAccessible::RowHeader;
    return qobject_cast<QListView*>(view_) != nullptr ? QAccessible::ListItem : QAccessible::Cell;
  }
  QString text(QAccessible::Text t) const override {
    const QAbstractItemModel* model = Model();
    if (t != QAccessible::Name || model == nullptr || (row_ < 0 && col_ < 0)) return {};
    if (row_ < 0) return model->headerData(col_, Qt::Horizontal).toString();
    if (col_ < 0) return model->headerData(row_, Qt::Vertical).toString();
    return model->index(row_, col_).data(Qt::DisplayRole).toString();
  }
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}

  QRect rect() const override {
    QAbstractItemView* view = view_.data();
    if (view == nullptr || view->model() == nullptr || (row_ < 0 && col_ < 0)) return {};
    const QAbstractItemModel* model = view->model();
    auto* table = qobject_cast<QTableView*>(view);
    if (row_ < 0 || col_ < 0) {
      if (table == nullptr) return {};
      QHeaderView* header = row_ < 0 ? table->horizontalHeader() : table->verticalHeader();
      const int section = row_ < 0 ? col_ : row_;
      const int at = header->sectionViewportPosition(section);
      const QRect r = row_ < 0 ? QRect(at, 0, header->sectionSize(section), header->height())
                               : QRect(0, at, header->width(), header->sectionSize(section));
      return r.translated(header->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    const QRect r = view->visualRect(model->index(row_, col_));
    return r.translated(view->viewport()->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    QAbstractItemView* view = view_.data();
    if (view == nullptr || view->model() == nullptr || row_ < 0 || col_ < 0) return s;
    const QAbstractItemModel* model = view->model();
    if (!view->viewport()->rect().intersects(view->visualRect(model->index(row_, col_)))) s.invisible = true;
    s.selectable = true;
    s.focusable = true;
    if (const AccessibleCells* cells = CellsOf(view_)) {
      s.selected = cells->CellSelected(row_, col_);
      s.focused = cells->CellCurrent(row_, col_);
      s.active = s.focused;
    }
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableCellInterface && row_ >= 0 && col_ >= 0) {
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    if (t == QAccessible::ActionInterface && row_ >= 0 && col_ >= 0) {
      return static_cast<QAccessibleActionInterface*>(this);
    }
    return nullptr;
  }

  // QAccessibleTableCellInterface
  bool isSelected() const override {
    const AccessibleCells* cells = CellsOf(view_);
    return cells != nullptr && cells->CellSelected(row_, col_);
  }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return HeaderCell(-1, col_); }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return HeaderCell(row_, -1); }
  int columnIndex() const override { return col_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  // QAccessibleActionInterface: every action chooses the cell, as the keys would.
  QStringList actionNames() const override { return {pressAction(), toggleAction(), setFocusAction()}; }
  void doAction(const QString& name) override {
    AccessibleCells* cells = CellsOf(view_);
    const QAbstractItemView* view = view_.data();
    if (cells == nullptr || view == nullptr || !actionNames().contains(name) || !view->isEnabled()) return;
    cells->UserChooseCell(row_, col_);
  }
  QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }

 private:
  QList<QAccessibleInterface*> HeaderCell(int row, int col) const;
  const QAbstractItemModel* Model() const {
    const QAbstractItemView* view = view_.data();
    return view != nullptr ? view->model() : nullptr;
  }

  QPointer<QAbstractItemView> view_;
  int row_;
  int col_;
};

// A list (its items one after the other) or a grid (a header row and a header column before the
// cells, as Qt counts them in the focus events of a table).
class CellViewAccessible : public QAccessibleWidget, public QAccessibleTableInterface, public OwnInterface {
 public:
  explicit CellViewAccessible(QAbstractItemView* view)
      : QAccessibleWidget(
            view, qobject_cast<QListView*>(view) != nullptr ? QAccessible::List : QAccessible::Table) {}
  ~CellViewAccessible() override { Forget(); }
  CellViewAccessible(const CellViewAccessible&) = delete;
  CellViewAccessible& operator=(const CellViewAccessible&) = delete;

  bool isValid() const override { return QAccessibleWidget::isValid() && CellsOf(View()) != nullptr; }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  int childCount() const override { return IsTable() ? (rowCount() + 1) * (columnCount() + 1) : rowCount(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    if (shapeRows_ != rowCount() || shapeCols_ != columnCount()) Forget();
    shapeRows_ = rowCount();
    shapeCols_ = columnCount();
    if (const auto it = cells_.find(index); it != cells_.end())
      return QAccessible::accessibleInterface(it->second);
    const int cols = columnCount() + 1;
    const int row = IsTable() ? index / cols - 1 : index;
    const int col = IsTable() ? index % cols - 1 : 0;
    auto* cell = new CellAccessible(View(), row, col);
    cells_[index] = QAccessible::registerAccessibleInterface(cell);
    return cell;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr || child->parent() == nullptr || child->parent()->object() != View()) return -1;
    for (const auto& [index, id] : cells_) {
      if (QAccessible::accessibleInterface(id) == child) return index;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAbstractItemView* view = View();
    if (view == nullptr) return nullptr;
    const QModelIndex index = view->indexAt(view->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
  }

  // QAccessibleTableInterface
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
    return child(IsTable() ? (row + 1) * (columnCount() + 1) + column + 1 : row);
  }
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QString columnDescription(int column) const override {
    const QAbstractItemModel* model = Model();
    return model != nullptr ? model->headerData(column, Qt::Horizontal).toString() : QString();
  }
  QString rowDescription(int row) const override {
    const QAbstractItemModel* model = Model();
    return model != nullptr ? model->headerData(row, Qt::Vertical).toString() : QString();
  }
  int columnCount() const override {
    const QAbstractItemModel* model = Model();
    return model != nullptr ? model->columnCount() : 0;
  }
  int rowCount() const override {
    const QAbstractItemModel* model = Model();
    return model != nullptr ? model->rowCount() : 0;
  }

  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> list;
    const AccessibleCells* cells = CellsOf(View());
    if (cells == nullptr) return list;
    for (int r = 0; r < rowCount(); ++r) {
      for (int c = 0; c < columnCount(); ++c) {
        if (cells->CellSelected(r, c)) list.append(cellAt(r, c));
      }
    }
    return list;
  }
  int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
  QList<int> selectedColumns() const override {
    QList<int> list;
    for (int c = 0; c < columnCount(); ++c) {
      if (isColumnSelected(c)) list.append(c);
    }
    return list;
  }
  int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
  QList<int> selectedRows() const override {
    QList<int> list;
    for (int r = 0; r < rowCount(); ++r) {
      if (isRowSelected(r)) list.append(r);
    }
    return list;
  }
  bool isColumnSelected(int column) const override {
    const AccessibleCells* cells = CellsOf(View());
    if (cells == nullptr || rowCount() == 0) return false;
    for (int r = 0; r < rowCount(); ++r) {
      if (!cells->CellSelected(r, column)) return false;
    }
    return true;
  }
  bool isRowSelected(int row) const override {
    const AccessibleCells* cells = CellsOf(View());
    if (cells == nullptr || columnCount() == 0) return false;
    for (int c = 0; c < columnCount(); ++c) {
      if (!cells->CellSelected(row, c)) return false;
    }
    return true;
  }
  bool selectRow(int row) override {
    AccessibleCells* cells = CellsOf(View());
    if (cells == nullptr || row < 0 || row >= rowCount() || !Usable()) return false;
    cells->UserSelectCells(row, 0, row, columnCount() - 1);
    return isRowSelected(row);
  }
  bool selectColumn(int column) override {
    AccessibleCells* cells = CellsOf(View());
    if (cells == nullptr || !IsTable() || column < 0 || column >= columnCount() || !Usable()) {
      return false;
    }
    cells->UserSelectCells(0, column, rowCount() - 1, column);
    return isColumnSelected(column);
  }
  // The model always keeps a selection: nothing is unselected on its own.
  bool unselectRow(int /*row*/) override { return false; }
  bool unselectColumn(int /*column*/) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override { Forget(); }

 private:
  QAbstractItemView* View() const { return static_cast<QAbstractItemView*>(widget()); }
  QAbstractItemModel* Model() const {
    QAbstractItemView* view = View();
    return view != nullptr ? view->model() : nullptr;
  }
  bool Usable() const {
    const QAbstractItemView* view = View();
    return view != nullptr && view->isEnabled();
  }
  bool IsTable() const { return qobject_cast<QListView*>(View()) == nullptr; }
  // The cells' interfaces go when the view's shape changes: their indexes no longer hold.
  void Forget() const {
    for (const auto& [index, id] : cells_) QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
  }

  mutable std::map<int, QAccessible::Id> cells_;
  mutable int shapeRows_ = -1;
  mutable int shapeCols_ = -1;
};

QList<QAccessibleInterface*> CellAccessible::HeaderCell(int row, int col) const {
  auto* table = qobject_cast<QTableView*>(view_);
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(view_);
  if (table == nullptr || view == nullptr || view_->model() == nullptr) return {};
  QHeaderView* header = row < 0 ? table->horizontalHeader() : table->verticalHeader();
  if (header->isHidden()) return {};
  const int cols = view_->model()->columnCount() + 1;
  QAccessibleInterface* cell = view->child((row + 1) * cols + col + 1);
  return cell != nullptr ? QList<QAccessibleInterface*>{cell} : QList<QAccessibleInterface*>{};
}

// Which of the interfaces here an object gets.
enum class Own { kNone, kWindow, kClient, kCombo, kCheckable, kMenuItem, kCells };

Own OwnFor(QObject* object) {
  if (dynamic_cast<FormTopWidget*>(object) != nullptr) return Own::kWindow;
  if (auto* surface = dynamic_cast<SurfaceWidget*>(object);
      surface != nullptr && dynamic_cast<FormTopWidget*>(surface->parentWidget()) != nullptr) {
    return Own::kClient;
  }
  if (dynamic_cast<DropDownCombo*>(object) != nullptr) return Own::kCombo;
  if (auto* button = qobject_cast<QAbstractButton*>(object);
      button != nullptr &&
      (qobject_cast<QCheckBox*>(button) != nullptr || qobject_cast<QRadioButton*>(button) != nullptr) &&
      dynamic_cast<FormTopWidget*>(button->window()) != nullptr) {
    return Own::kCheckable;
  }
  if (auto* action = qobject_cast<QAction*>(object);
      action != nullptr && action->property(kDescriptionProperty).isValid()) {
    return Own::kMenuItem;
  }
  if (CellsOf(object) != nullptr) return Own::kCells;
  return Own::kNone;
}

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
  switch (OwnFor(object)) {
    case Own::kWindow:
      return new WindowAccessible(static_cast<FormTopWidget*>(object));
    case Own::kClient:
      return new ClientAccessible(static_cast<SurfaceWidget*>(object));
    case Own::kCombo:
      return new ComboAccessible(static_cast<DropDownCombo*>(object));
    case Own::kCheckable:
      return new CheckableAccessible(static_cast<QAbstractButton*>(object));
    case Own::kMenuItem:
      return new MenuItemAccessible(static_cast<QAction*>(object));
    case Own::kCells:
      return new CellViewAccessible(static_cast<QAbstractItemView*>(object));
    case Own::kNone:
      break;
  }
  return nullptr;
}

}  // namespace

void ClaimAccessibleInterface(QObject& object) {
  QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(&object);
  if (cached == nullptr || dynamic_cast<OwnInterface*>(cached) != nullptr || OwnFor(&object) == Own::kNone)
    return;
  // The next question makes the interface here.
  QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

void SetMenuItemDescription(QAction& action, const QString& description) {
  action.setProperty(kDescriptionProperty, description);
}

void SetAccessibleCells(QAbstractItemView& view, AccessibleCells& cells) {
  CellViews()[&view] = &cells;
}

void ForgetAccessibleCells(const AccessibleCells& cells) {
  std::erase_if(CellViews(), [&cells](const auto& entry) { return entry.second == &cells; });
}

void NotifyCellsChanged(QAbstractItemView& view) {
  if (!QAccessible::isActive() || CellsOf(&view) == nullptr) return;
  QAccessibleEvent event(&view, QAccessible::SelectionWithin);
  QAccessible::updateAccessibility(&event);
}

}  // namespace ui::qt
