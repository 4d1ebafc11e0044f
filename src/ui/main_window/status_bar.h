// The status bar: five parts whose right edges lie at 135, 270, 370, 470 and 510 pixels, and
// for a while after a start a notice, one sentence over the whole bar.
#pragma once

#include <QStatusBar>
#include <array>

class QLabel;
class QTimer;

namespace quorix {

class StatusBar : public QStatusBar {
  Q_OBJECT

 public:
  static constexpr std::array<int, 5> kRightEdges{135, 270, 370, 470, 510};
  static constexpr int kHeight = 20;

  explicit StatusBar(QWidget* parent = nullptr);

  void SetPartText(int part, const QString& text);
  QString PartText(int part) const;
  QLabel* Part(int part) const { return parts_.at(static_cast<std::size_t>(part)); }

  // How long a notice stays.
  static constexpr int kNoticeMilliseconds = 10000;
  // Shows `text` in place of the parts, which come back when the notice goes.
  void ShowNotice(const QString& text);
  // The notice shown, or the empty text.
  QString Notice() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceParts();
  void EndNotice();
  std::array<QLabel*, 5> parts_{};
  QLabel* notice_ = nullptr;
  QTimer* noticeTimer_ = nullptr;
};

}  // namespace quorix
