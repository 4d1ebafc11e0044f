#include "ui/toolkit/tree_lines.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTreeView>

namespace quorix {
namespace {

// The running style for everything but the branch indicators, which the classic style draws
// with dotted lines and plus/minus boxes.
class TreeLinesStyle : public QProxyStyle {
 public:
  TreeLinesStyle() : classic_(QStyleFactory::create(QStringLiteral("Windows"))) {}
  ~TreeLinesStyle() override { delete classic_; }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_IndicatorBranch && classic_ != nullptr) {
      classic_->drawPrimitive(element, option, painter, widget);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

 private:
  QStyle* classic_;
};

}  // namespace

void ShowTreeLines(QTreeView& tree) {
  static TreeLinesStyle* style = [] {
    auto* s = new TreeLinesStyle;
    s->setParent(qApp);  // lives as long as the application
    return s;
  }();
  tree.setStyle(style);
  tree.setRootIsDecorated(true);
}

}  // namespace quorix
