// Texts of the core that the user interface shows (help topics, messages, keys' spoken names).
// QUORIX_UI_TEXT(context, text) is the text itself: the core keeps its texts in English, and the
// user interface translates them where it shows them, in the same context
// (QCoreApplication::translate(context, text)). The translation tools find them by this name
// (lupdate's -tr-function-alias QT_TRANSLATE_NOOP+=QUORIX_UI_TEXT, see src/app/CMakeLists.txt).
// Texts written into files (the tape, the settings, reports on the tape) are never marked.
#pragma once

#define QUORIX_UI_TEXT(context, text) text
