#include "ui/main_window/tape_printing.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include "ui/main_window/tape_view.h"
#include "ui/toolkit/text_codec.h"

namespace quorix {

void PaintPrintout(QPagedPaintDevice& device, const std::vector<PrintLine>& lines) {
  QPainter painter;
  if (!painter.begin(&device)) return;
  QFont font(QString::fromLatin1(kPrintFontFace));
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(10);
  painter.setFont(font);
  const QFontMetrics metrics(font, &device);
  const int pageHeight = device.height();
  int top = 0;
  for (const PrintLine& line : lines) {
    if (top + metrics.height() > pageHeight) break;
    painter.setPen(TapeView::TextColour(line.colour));
    painter.drawText(0, top + metrics.ascent(), ToQString(line.text));
    top += metrics.height();
  }
  painter.end();
}

}  // namespace quorix
