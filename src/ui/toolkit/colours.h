// Colours as the program stores them (32-bit values, red in the lowest byte) and the palette
// roles that stand for the system colours.
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace quorix {

inline QColor ColourFromRef(std::uint32_t value) {
  return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                static_cast<int>((value >> 16) & 0xFFu));
}

// Text on background for a widget: fixed colours or palette roles. Roles follow palette
// changes because the widget reads them again at every paint.
void SetControlColours(QWidget& widget, QPalette::ColorRole textRole, QPalette::ColorRole backgroundRole);
void SetFixedTextColour(QWidget& widget, const QColor& text, QPalette::ColorRole backgroundRole);

}  // namespace quorix
