#pragma once
// The few widget classes the binding needs beyond Qt's own: the form's top-level window, a widget
// that shows a surface's image (a form's client area, a picture box), and a combo box that reports
// opening its list.
#include <QComboBox>
#include <QFrame>
#include <QWidget>
#include <functional>

namespace ui::qt {

class ShownSurface;

class FormTopWidget : public QWidget {
 public:
  FormTopWidget();
  std::function<void()> onClose;
  std::function<void()> onResize;
  std::function<void()> onMove;
  // Whether assistive technologies are told the window is a dialog rather than a frame.
  std::function<bool()> isDialog;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  // Tab is the model's; Qt's focus chain stays still.
  bool focusNextPrevChild(bool next) override;
};

// Paints a surface's backing image, or its background colour while there is none.
class SurfaceWidget : public QFrame {
 public:
  explicit SurfaceWidget(QWidget* parent);
  ~SurfaceWidget() override;
  SurfaceWidget(const SurfaceWidget&) = delete;
  SurfaceWidget& operator=(const SurfaceWidget&) = delete;
  // The surface to show (null: none); the widget repaints whenever it reports a change.
  void SetSurface(ShownSurface* surface);
  // The pointer moved over the widget (with mouse tracking on), to this point of the surface's
  // image; and it left the widget.
  std::function<void(QPoint)> onMouseMove;
  std::function<void()> onMouseLeave;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  ShownSurface* surface_ = nullptr;
};

class DropDownCombo : public QComboBox {
 public:
  explicit DropDownCombo(QWidget* parent) : QComboBox(parent) {}
  std::function<void()> onDropDown;

  void showPopup() override {
    if (onDropDown) onDropDown();
    QComboBox::showPopup();
  }
};

}  // namespace ui::qt
