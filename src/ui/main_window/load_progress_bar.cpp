/*
 * Measures the delay from construction, creates the dialog in the first Report after it, and
 * leaves stopping the load to the caller, who must heed a false result.
 */
#include "ui/main_window/load_progress_bar.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <algorithm>
#include <utility>

namespace quorix {
namespace {

constexpr int kSteps = 1000;

}  // namespace

LoadProgressBar::LoadProgressBar(QWidget& owner, QString title, QString label, QString objectName, int delayMs)
    : owner_(owner),
      title_(std::move(title)),
      label_(std::move(label)),
      objectName_(std::move(objectName)),
      delayMs_(delayMs) {
  clock_.start();
}

LoadProgressBar::~LoadProgressBar() = default;

bool LoadProgressBar::Report(std::size_t done, std::size_t total) {
  if (!bar_) {
    if (clock_.elapsed() < delayMs_) return true;
    bar_ = std::make_unique<QProgressDialog>(label_, QCoreApplication::translate("LoadProgressBar", "Cancel"), 0,
                                             kSteps, &owner_);
    bar_->setObjectName(objectName_);
    bar_->setWindowTitle(title_);
    bar_->setWindowModality(Qt::WindowModal);
    bar_->setMinimumDuration(0);
    // Otherwise reaching kSteps would reset and hide the dialog before Close.
    bar_->setAutoReset(false);
    bar_->setAutoClose(false);
    bar_->show();
  }
  const double part = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 0;
  // With 512 of 2048 done, part is 0.25 and the bar stands at 250; a done beyond total stays at
  // 1000.
  bar_->setValue(static_cast<int>(std::min(part, 1.0) * kSteps));
  QCoreApplication::processEvents();  // draws the bar and lets Cancel be pressed
  return !bar_->wasCanceled();
}

// The clock runs on, so a later Report would open a fresh bar.
void LoadProgressBar::Close() { bar_.reset(); }

}  // namespace quorix
