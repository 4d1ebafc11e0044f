// The unit converter's popup beside the Cnv key: a tree of the number being converted, the
// seven categories and their units. Reaching a unit converts the number once and closes.
#pragma once

#include <QDialog>
#include <QPoint>
#include <optional>
#include <string_view>

#include "core/convert/convert.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace quorix {

class Tape;

class ConversionWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 170;
  static constexpr int kHeight = 270;
  // Where the popup sits relative to the Cnv key: this far right of its right edge.
  static constexpr int kGapRightOfKey = 2;

  // The tree shows `displayText` (a trailing point dropped); conversions go onto `tape`.
  ConversionWindow(Tape& tape, std::string_view displayText, QWidget* parent = nullptr);

  // The popup's top-left corner on the screen when it is shown; centred when not given.
  void PlaceAt(QPoint topLeft) { placement_ = topLeft; }
  // The top-left corner beside a key whose screen rectangle is `key`.
  static QPoint BesideKey(const QRect& key) { return QPoint(key.x() + key.width() + kGapRightOfKey, key.y()); }

  QTreeWidget* Tree() const { return tree_; }
  // Whether a unit was reached and its conversion written.
  bool Converted() const { return converted_; }

  QSize sizeHint() const override { return QSize(kWidth, kHeight); }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnCurrentItem(QTreeWidgetItem* item);

  Tape& tape_;
  ConversionTree model_;
  QTreeWidget* tree_ = nullptr;
  std::optional<QPoint> placement_;
  bool armed_ = false;  // set once the popup has been active; losing the activation then closes it
  bool converted_ = false;
};

}  // namespace quorix
