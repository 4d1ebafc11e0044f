#include "ui/toolkit/modal.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/toolkit/accessible_names.h"
#include "ui/toolkit/mnemonics.h"

namespace quorix {

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QSize outer = window.frameGeometry().size().expandedTo(window.size());
  window.move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

int RunModal(QDialog& dialog, QWidget* focusAfter) {
  dialog.setWindowModality(Qt::WindowModal);
  NameFieldsFromLabels(dialog);
  AddHiddenMnemonics(dialog);
  dialog.adjustSize();
  CentreOnScreen(dialog);
  const int result = dialog.exec();
  if (focusAfter) focusAfter->setFocus(Qt::OtherFocusReason);
  return result;
}

}  // namespace quorix
