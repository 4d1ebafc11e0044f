/*
 * Replaces the application style with a proxy that returns an empty icon for the tool bar
 * extension buttons and leaves the rest to the style it wraps.
 */
#include "ui/toolkit/program_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace quorix {
namespace {

class ProgramStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) return {};
    return QProxyStyle::standardIcon(icon, option, widget);
  }
};

}  // namespace

void InstallProgramStyle() {
  QStyle* running = QApplication::style();
  if (!running || dynamic_cast<ProgramStyle*>(running)) return;
  // The proxy takes ownership of its base, so it gets a new instance by name rather than the
  // running style, which setStyle may delete.
  QApplication::setStyle(new ProgramStyle(QStyleFactory::create(running->name())));
}

const QStyle* DrawingStyle(const QStyle* style) {
  if (const auto* program = dynamic_cast<const ProgramStyle*>(style)) return program->baseStyle();
  return style;
}

}  // namespace quorix
