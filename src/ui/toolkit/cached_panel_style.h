// The running style, except that a line edit's panel (its frame and base) is drawn once per
// size, state, palette and pixel ratio and then copied. The styles draw that panel as an
// antialiased rounded path on every paint, which made up the larger part of drawing a
// display that changes with every key.
#pragma once

#include <QPixmap>
#include <QProxyStyle>
#include <QRgb>
#include <QSize>

namespace quorix {

// The brush the window paints where the widget leaves its own pixels untouched: the nearest
// parent that fills its background, or the window.
QBrush BackgroundBehind(const QWidget& widget);

class CachedPanelStyle : public QProxyStyle {
 public:
  // A new instance of the style that draws the application (by its name: QProxyStyle owns what
  // it wraps).
  CachedPanelStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

 private:
  // What the copy was drawn for.
  struct PanelKey {
    QSize size;
    int state = 0;
    qint64 palette = 0;
    int lineWidth = 0, midLineWidth = 0, features = 0, direction = 0;
    qreal ratio = 0;
    QRgb behind = 0;
    bool operator==(const PanelKey&) const = default;
  };
  mutable QPixmap panel_;
  mutable PanelKey panelKey_;
};

}  // namespace quorix
