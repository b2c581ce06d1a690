#include "ui/qt/widgets.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/qt/shown_surface.h"

namespace ui::qt {

FormTopWidget::FormTopWidget() : QWidget(nullptr, Qt::Window) {}

void FormTopWidget::closeEvent(QCloseEvent* event) {
  // The model decides (QueryUnload); the window hides when the form unloads.
  event->ignore();
  if (onClose) onClose();
}

void FormTopWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (onResize) onResize();
}

void FormTopWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (onMove) onMove();
}

bool FormTopWidget::focusNextPrevChild(bool /*next*/) {
  return true;
}

SurfaceWidget::SurfaceWidget(QWidget* parent) : QFrame(parent) {
  setAutoFillBackground(true);
}

SurfaceWidget::~SurfaceWidget() {
  if (surface_ != nullptr) surface_->SetOnChanged(nullptr);
}

void SurfaceWidget::SetSurface(ShownSurface* surface) {
  if (surface_ == surface) return;
  if (surface_ != nullptr) surface_->SetOnChanged(nullptr);
  surface_ = surface;
  if (surface_ != nullptr) surface_->SetOnChanged([this] { update(); });
  update();
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (surface_ == nullptr) return;
  QPainter painter(this);
  painter.drawImage(contentsRect().topLeft(), surface_->Image());
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
  if (onMouseMove) onMouseMove(event->position().toPoint() - contentsRect().topLeft());
  QFrame::mouseMoveEvent(event);
}

void SurfaceWidget::leaveEvent(QEvent* event) {
  if (onMouseLeave) onMouseLeave();
  QFrame::leaveEvent(event);
}

}  // namespace ui::qt
