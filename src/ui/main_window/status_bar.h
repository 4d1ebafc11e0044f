// The status bar: five parts whose right edges lie at 135, 270, 370, 470 and 510 pixels.
#pragma once

#include <QStatusBar>
#include <array>

class QLabel;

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

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceParts();
  std::array<QLabel*, 5> parts_{};
};

}  // namespace quorix
