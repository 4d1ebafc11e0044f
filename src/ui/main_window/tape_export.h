// File > Export Tape...: the save dialog for a CSV file, the export (core/tape/tape_csv.h) and
// what is said about it, window-modal over the owner.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class QWidget;

namespace quorix {

class Calculator;

class TapeExport {
  Q_DECLARE_TR_FUNCTIONS(TapeExport)

 public:
  // The folder the dialog starts in, and what to do with the folder of a file written (the
  // folders Save Tape and Load Tape use).
  struct Folders {
    std::function<QString()> start;
    std::function<void(const QString& file)> remember;
  };

  TapeExport(QWidget& owner, const Calculator& calculator, Folders folders)
      : owner_(owner), calculator_(calculator), folders_(std::move(folders)) {}

  // Asks for a file name ("CSV files (*.csv)", "csv" added), then exports. True when written.
  bool Export();
  // Writes the CSV to path and says so, or says why not. True when written.
  bool ExportTo(const QString& path);

 private:
  QWidget& owner_;
  const Calculator& calculator_;
  Folders folders_;
};

}  // namespace quorix
