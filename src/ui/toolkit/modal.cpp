/*
 * Places windows and runs modal dialogs. RunModal finishes a dialog's names, keys, size and
 * position before exec() blocks in its own event loop, then hands the focus on. CascadeOnScreen
 * starts from the position CentreOnScreen sets.
 */
#include "ui/toolkit/modal.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <algorithm>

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

void CascadeOnScreen(QWidget& window, int steps) {
  CentreOnScreen(window);
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen || steps <= 0) return;
  const QRect area = screen->geometry();
  const QSize outer = window.frameGeometry().size().expandedTo(window.size());
  // The steps that fit between the centre and the screen's right and bottom edges.
  const int room = std::min(area.width() - outer.width(), area.height() - outer.height()) / 2;
  // A room of 240 pixels gives 240 / 32 + 1 = 8 positions, so step 9 wraps to position 1, 32
  // pixels from the centre.
  const int fit = room / kCascadeStep + 1;
  // This also keeps a fit of zero, possible when the window is larger than the screen, out of the
  // modulo below.
  if (fit <= 1) return;
  const int step = steps % fit;
  window.move(window.pos() + QPoint(step, step) * kCascadeStep);
}

int RunModal(QDialog& dialog, QWidget* focusAfter) {
  dialog.setWindowModality(Qt::WindowModal);
  // AddHiddenMnemonics reads accessible names, so naming comes first; the size must be settled
  // before centring.
  NameFieldsFromLabels(dialog);
  AddHiddenMnemonics(dialog);
  dialog.adjustSize();
  CentreOnScreen(dialog);
  const int result = dialog.exec();
  if (focusAfter) focusAfter->setFocus(Qt::OtherFocusReason);
  return result;
}

void SetTextAndPath(QMessageBox& box, const QString& text, const QString& path) {
  // The paragraph's style needs rich text, so both parts are escaped: a "<" in a file name stays a
  // character.
  box.setTextFormat(Qt::RichText);
  box.setText(text.toHtmlEscaped() + QStringLiteral("<p style=\"white-space:pre\">") + path.toHtmlEscaped() +
              QStringLiteral("</p>"));
}

}  // namespace quorix
