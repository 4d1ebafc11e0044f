// What the program hands its printing module (quorix-print.so, which alone links Qt's print
// support, loaded the first time the tape is printed).
#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <vector>

class QDialog;
class QWidget;

namespace quorix {

struct PrintedLine {
  QString text;
  QColor colour;
  QString note;  // printed in the left margin
};

struct PrintJob {
  QWidget* owner = nullptr;
  QString documentName;
  QString pdfFile;  // where a printout goes when no printer is installed
  QString fontFace;
  std::function<int(QDialog&)> runModal;           // shows the print dialog, returns its result
  std::function<std::vector<PrintedLine>()> lines;  // the printout, made once the dialog is accepted
};

// The module's entry: shows the print dialog and prints. Returns false when the dialog was
// cancelled; `outputFile` is the file printed to, if any.
using PrintTapeEntry = bool (*)(const PrintJob& job, QString* outputFile);
inline constexpr const char* kPrintTapeEntryName = "QuorixPrintTape";
inline constexpr const char* kPrintModuleName = "quorix-print.so";

}  // namespace quorix
