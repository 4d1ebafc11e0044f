// Alt+letter keys for the buttons and fields of a window whose captions carry no mnemonic
// marks: the window looks exactly as before, and the keys are told to screen readers.
#pragma once

class QWidget;

namespace quorix {

// Gives each enabled push button, radio button and named field of `window`, in Tab order, the
// first letter of its caption (or accessible name) not yet taken: Alt+letter clicks the button
// or moves the focus to the field. A control with an accessible description keeps it, with
// the key added. Letters already used by the window's own shortcuts are left alone.
void AddHiddenMnemonics(QWidget& window);

}  // namespace quorix
