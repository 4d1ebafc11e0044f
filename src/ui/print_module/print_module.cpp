// The printing module: Qt's print dialog and the printout drawn on the printer (or a PDF file).
// It is a library of its own so that Qt's print support is loaded only when the tape is printed.
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "ui/main_window/print_job.h"

namespace quorix {
namespace {

// The widest the output file field is made, so that the dialog fits any screen; a longer
// path scrolls in it.
constexpr int kWidestFileField = 520;

// The print dialog offers the choice of printer only: the page range, selection and page set
// that Qt's dialog shows mean nothing for the one-page printout. It is made wide enough to
// show the printer's name and the output file whole.
void OfferPrinterChoiceOnly(QPrintDialog& dialog) {
  if (auto* range = dialog.findChild<QWidget*>(QStringLiteral("gbPrintRange"))) range->hide();
  if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"))) {
    printers->setMinimumWidth(printers->sizeHint().width());
  }
  if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
    const QFontMetrics metrics = file->fontMetrics();
    const int needed = metrics.horizontalAdvance(file->text()) + 4 * metrics.averageCharWidth();
    file->setMinimumWidth(std::min(needed, kWidestFileField));
  }
}

// Qt's dialog shows its page range again whenever it is shown, so it is hidden after that.
class TapePrintDialog : public QPrintDialog {
 public:
  using QPrintDialog::QPrintDialog;
  void setVisible(bool visible) override {
    QPrintDialog::setVisible(visible);
    if (visible) OfferPrinterChoiceOnly(*this);
  }
};

// One page in the printout's face from the top left corner of the printable area, one line per
// font height; lines below the page are left out. Where lines carry notes, the tape moves right
// by a margin of 32 characters and the notes stand in it (cut with "..." where they are longer),
// in grey.
void PaintPrintout(QPagedPaintDevice& device, const QString& face, const std::vector<PrintedLine>& lines) {
  QPainter painter;
  if (!painter.begin(&device)) return;
  QFont font(face);
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(10);
  painter.setFont(font);
  const QFontMetrics metrics(font, &device);
  const int pageHeight = device.height();
  const bool noted = std::any_of(lines.begin(), lines.end(), [](const PrintedLine& line) { return !line.note.isEmpty(); });
  const int noteWidth = noted ? metrics.horizontalAdvance(QString(30, QLatin1Char('0'))) : 0;
  const int margin = noted ? metrics.horizontalAdvance(QString(32, QLatin1Char('0'))) : 0;
  int top = 0;
  for (const PrintedLine& line : lines) {
    if (top + metrics.height() > pageHeight) break;
    if (!line.note.isEmpty()) {
      painter.setPen(QColor(96, 96, 96));
      painter.drawText(0, top + metrics.ascent(), metrics.elidedText(line.note, Qt::ElideRight, noteWidth));
    }
    painter.setPen(line.colour);
    painter.drawText(margin, top + metrics.ascent(), line.text);
    top += metrics.height();
  }
  painter.end();
}

}  // namespace
}  // namespace quorix

extern "C" Q_DECL_EXPORT bool QuorixPrintTape(const quorix::PrintJob& job, QString* outputFile) {
  using namespace quorix;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(job.documentName);
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    // Only printing to a file is possible.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(job.pdfFile);
  }
  TapePrintDialog dialog(&printer, job.owner);
  dialog.setObjectName(QStringLiteral("PrintTapeDialog"));
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  if (job.runModal(dialog) != QDialog::Accepted) return false;
  PaintPrintout(printer, job.fontFace, job.lines());
  if (outputFile) *outputFile = printer.outputFileName();
  return true;
}
