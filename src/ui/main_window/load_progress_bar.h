// The progress bar of a long load (File > Load Tape, the remembered tape at start): nothing
// until the load has gone on past the delay, so that a short one runs without turning the event
// loop, then a bar with Cancel over the owner, drawn at each report.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <cstddef>
#include <memory>

class QProgressDialog;
class QWidget;

namespace quorix {

class LoadProgressBar {
 public:
  static constexpr int kDefaultDelayMs = 200;

  // The bar's window is found under objectName; title and label are what it says.
  LoadProgressBar(QWidget& owner, QString title, QString label, QString objectName, int delayMs);
  ~LoadProgressBar();
  LoadProgressBar(const LoadProgressBar&) = delete;
  LoadProgressBar& operator=(const LoadProgressBar&) = delete;

  // A report: done of total. False once Cancel was pressed.
  bool Report(std::size_t done, std::size_t total);
  // Takes the bar away (before a message about the load).
  void Close();

 private:
  QWidget& owner_;
  QString title_, label_, objectName_;
  int delayMs_;
  QElapsedTimer clock_;
  std::unique_ptr<QProgressDialog> bar_;
};

}  // namespace quorix
