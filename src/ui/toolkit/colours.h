// Colours as the program stores them (32-bit values, red in the lowest byte) and the palette
// roles that stand for the system colours.
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>
#include <initializer_list>

namespace quorix {

inline QColor ColourFromRef(std::uint32_t value) {
  return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                static_cast<int>((value >> 16) & 0xFFu));
}

// The contrast of two colours as readability guidelines measure it: 1 (same) to 21 (black
// on white), from their relative luminance.
double ContrastRatio(const QColor& a, const QColor& b);
// A dark palette: its window is darker than its text.
bool IsDarkPalette(const QPalette& palette);
// The least contrast a caption on a dark palette gets against its face.
inline constexpr double kReadableContrast = 4.5;
// A fixed text colour as it is drawn on `face`: on a light palette exactly itself; on a dark
// one the lightest needed variant of the same hue and saturation that reaches
// kReadableContrast against the face (a colour that already does stays itself).
QColor ReadableOn(const QColor& fixed, const QColor& face, const QPalette& palette);

// The palette the keys are drawn with: on a light palette the palette itself; on a dark one its
// button face darkened (same hue) to no more than kDarkestKeyFace's luminance, so that the
// coloured captions keep their colour at full contrast instead of fading to pastels.
inline constexpr int kDarkestKeyFace = 32;  // the grey #202020
QPalette KeyPalette(const QPalette& palette);

// The least contrast of a mark (the Tab mark) against what it stands on, as for any control that
// must be seen without reading it.
inline constexpr double kMarkContrast = 3.0;
// The colour of a mark drawn between `faces` (every colour it borders): the palette's highlight
// where it reaches kMarkContrast against all of them, else its window text, else its button text;
// the one with the most contrast when none does.
QColor MarkColourOn(std::initializer_list<QColor> faces, const QPalette& palette);

// Text on background for a widget: fixed colours or palette roles. Roles follow palette
// changes because the widget reads them again at every paint.
void SetControlColours(QWidget& widget, QPalette::ColorRole textRole, QPalette::ColorRole backgroundRole);
// A fixed colour is drawn as ReadableOn says against the background role's colour.
void SetFixedTextColour(QWidget& widget, const QColor& fixed, QPalette::ColorRole backgroundRole);

}  // namespace quorix
