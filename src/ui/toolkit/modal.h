// Window placement and the modal pattern every secondary window follows.
#pragma once

#include <QString>

class QDialog;
class QMessageBox;
class QWidget;

namespace quorix {

// Centres a top-level window on its screen: (screen size - outer size) / 2, integer division.
void CentreOnScreen(QWidget& window);
// Centres it, then moves it `steps` times kCascadeStep pixels right and down (counting again
// from the centre where the screen ends), so that windows of later steps stand beside the
// first rather than on it.
inline constexpr int kCascadeStep = 32;
void CascadeOnScreen(QWidget& window, int steps);

// Shows a dialog modally over its owner (the owner cannot be used meanwhile, timers keep
// running), centred on the screen, and returns its result. After it returns, focusAfter
// (normally the main window's keyboard input control) gets the keyboard focus back.
int RunModal(QDialog& dialog, QWidget* focusAfter);

// Sets a message box's text: the words, then a file's path on a line of its own that is never
// broken (the box grows as wide as the path needs, up to what the screen allows).
void SetTextAndPath(QMessageBox& box, const QString& text, const QString& path);

}  // namespace quorix
