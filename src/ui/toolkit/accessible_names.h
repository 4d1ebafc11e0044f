// Names for screen readers where a window shows them only beside a control.
#pragma once

class QWidget;

namespace quorix {

// Gives each text field, list and tree of `window` that has no accessible name the text of
// the label it is read with: the nearest label on its left on the same line, else the nearest
// label just above it (mnemonic marks and a trailing ":" dropped).
void NameFieldsFromLabels(QWidget& window);

}  // namespace quorix
