// What the main window takes from the desktop's locale: how it writes numbers (for the
// decimal key and paste) and the status bar's date.
#pragma once

#include <QDate>
#include <QLocale>

#include "core/number/decimal_comma.h"
#include "core/number/number_text.h"

namespace quorix {

NumberConvention ConventionOf(const QLocale& locale);
// The separators the locale writes numbers with (View > Local Number Format); the program's own
// where the locale's have no Windows-1252 byte.
NumberSeparators SeparatorsOf(const QLocale& locale);

// The date in the status bar: "Dec 21, 2026" ("MMM dd, yyyy") where the locale writes
// English; elsewhere wholly in the locale's own short date form, with a four-digit year
// ("21.12.2026"), never a month name of one language in the order of another.
QString StatusDate(const QLocale& locale, const QDate& date);

}  // namespace quorix
