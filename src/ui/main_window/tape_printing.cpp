#include "ui/main_window/tape_printing.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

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
  const bool noted = std::any_of(lines.begin(), lines.end(), [](const PrintLine& line) { return !line.note.empty(); });
  const int noteWidth = noted ? metrics.horizontalAdvance(QString(30, QLatin1Char('0'))) : 0;
  const int margin = noted ? metrics.horizontalAdvance(QString(32, QLatin1Char('0'))) : 0;
  int top = 0;
  for (const PrintLine& line : lines) {
    if (top + metrics.height() > pageHeight) break;
    if (!line.note.empty()) {
      painter.setPen(QColor(96, 96, 96));
      painter.drawText(0, top + metrics.ascent(), metrics.elidedText(ToQString(line.note), Qt::ElideRight, noteWidth));
    }
    painter.setPen(TapeView::TextColour(line.colour));
    painter.drawText(margin, top + metrics.ascent(), ToQString(line.text));
    top += metrics.height();
  }
  painter.end();
}

}  // namespace quorix
