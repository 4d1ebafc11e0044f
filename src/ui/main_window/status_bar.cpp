#include "ui/main_window/status_bar.h"

#include <QLabel>
#include <QTimer>

namespace quorix {

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
  setObjectName(QStringLiteral("StatusBar"));
  setSizeGripEnabled(false);
  setFixedHeight(kHeight);
  // The five parts, then the notice, which looks like one long part.
  for (std::size_t i = 0; i <= parts_.size(); ++i) {
    auto* part = new QLabel(this);
    part->setObjectName(i < parts_.size() ? QStringLiteral("StatusPart%1").arg(i) : QStringLiteral("StatusNotice"));
    part->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    part->setLineWidth(1);
    part->setIndent(2);
    part->setTextFormat(Qt::PlainText);
    part->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    (i < parts_.size() ? parts_[i] : notice_) = part;
  }
  notice_->hide();
  noticeTimer_ = new QTimer(this);
  noticeTimer_->setSingleShot(true);
  noticeTimer_->setInterval(kNoticeMilliseconds);
  connect(noticeTimer_, &QTimer::timeout, this, &StatusBar::EndNotice);
  PlaceParts();
}

void StatusBar::ShowNotice(const QString& text) {
  notice_->setText(text);
  notice_->setAccessibleName(text);
  notice_->setToolTip(text);
  for (QLabel* part : parts_) part->hide();
  notice_->show();
  noticeTimer_->start();
}

QString StatusBar::Notice() const { return notice_->text(); }

void StatusBar::EndNotice() {
  notice_->hide();
  notice_->clear();
  for (QLabel* part : parts_) part->show();
}

void StatusBar::SetPartText(int part, const QString& text) {
  if (part < 0 || part >= static_cast<int>(parts_.size())) return;
  QLabel* label = parts_[static_cast<std::size_t>(part)];
  if (label->text() == text) return;
  label->setText(text);
  // A screen reader reads the part without the blanks that pad it on screen.
  label->setAccessibleName(text.trimmed());
}

QString StatusBar::PartText(int part) const {
  if (part < 0 || part >= static_cast<int>(parts_.size())) return {};
  return parts_[static_cast<std::size_t>(part)]->text();
}

void StatusBar::resizeEvent(QResizeEvent* event) {
  QStatusBar::resizeEvent(event);
  PlaceParts();
}

void StatusBar::PlaceParts() {
  int left = 0;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    // A fixed size: a new text then repaints its own part and does not ask the bar to lay
    // itself out again (which would repaint all five).
    parts_[i]->setFixedSize(kRightEdges[i] - left - 2, height() - 2);
    parts_[i]->move(left, 2);
    left = kRightEdges[i];
  }
  notice_->setFixedSize(kRightEdges.back() - 2, height() - 2);
  notice_->move(0, 2);
}

}  // namespace quorix
