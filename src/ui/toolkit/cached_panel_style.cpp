#include "ui/toolkit/cached_panel_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QWidget>

#include "ui/toolkit/program_style.h"

namespace quorix {

QBrush BackgroundBehind(const QWidget& widget) {
  const QWidget* under = widget.parentWidget();
  while (under && !under->isWindow() && !under->autoFillBackground()) under = under->parentWidget();
  if (!under) return {};
  return under->palette().brush(under->backgroundRole());
}

CachedPanelStyle::CachedPanelStyle() : QProxyStyle(DrawingStyle(QApplication::style())->name()) {}

void CachedPanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const {
  const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
  // The copy is made on the colour behind the widget, so it is the very pixels the style would
  // draw there; where that is not one plain colour, or the painter is turned or scaled, the
  // style draws as usual.
  const QBrush behind = widget ? BackgroundBehind(*widget) : QBrush();
  if (element != PE_PanelLineEdit || !frame || behind.style() != Qt::SolidPattern ||
      painter->transform().type() > QTransform::TxTranslate) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const qreal ratio = painter->device()->devicePixelRatioF();
  const PanelKey key{frame->rect.size(), static_cast<int>(frame->state.toInt()), frame->palette.cacheKey(),
                     frame->lineWidth, frame->midLineWidth, static_cast<int>(frame->features.toInt()),
                     static_cast<int>(frame->direction), ratio, behind.color().rgba()};
  if (!(key == panelKey_) || panel_.isNull()) {
    QPixmap pixmap(frame->rect.size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(behind.color());
    QStyleOptionFrame atOrigin = *frame;
    atOrigin.rect.moveTopLeft(QPoint(0, 0));
    QPainter pixmapPainter(&pixmap);
    QProxyStyle::drawPrimitive(element, &atOrigin, &pixmapPainter, widget);
    pixmapPainter.end();
    panel_ = pixmap;
    panelKey_ = key;
  }
  painter->drawPixmap(frame->rect.topLeft(), panel_);
}

}  // namespace quorix
