/*
 * Keeps text and marks distinguishable from what they are drawn on. Colours are reduced to a
 * luminance, two luminances give a contrast ratio, and the palette functions adjust or choose
 * colours until a ratio or a luminance limit is met. Fixed colours and key faces change only under
 * a dark palette.
 */
#include "ui/toolkit/colours.h"

#include <QWidget>
#include <cmath>

namespace quorix {
namespace {

// Undoes the sRGB curve, since the weighted sum in Luminance needs linear light.
double Channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double Luminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Channel(rgb.redF()) + 0.7152 * Channel(rgb.greenF()) + 0.0722 * Channel(rgb.blueF());
}

// A little above the aim, so that the anti-aliased edges of thin strokes still give it.
constexpr double kAimedContrast = kReadableContrast + 0.7;

}  // namespace

// The order of the arguments does not matter. The ratio runs from 1 for equal luminance to 21 for
// white on black (1.05 / 0.05).
double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkPalette(const QPalette& palette) {
  return Luminance(palette.color(QPalette::Window)) < Luminance(palette.color(QPalette::WindowText));
}

// Under a light palette the fixed colour comes back unchanged, whatever its contrast.
QColor ReadableOn(const QColor& fixed, const QColor& face, const QPalette& palette) {
  if (!IsDarkPalette(palette) || ContrastRatio(fixed, face) >= kAimedContrast) return fixed;
  const QColor hsl = fixed.toHsl();
  const float hue = hsl.hslHueF(), saturation = hsl.hslSaturationF();
  QColor variant = fixed;
  // Hue and saturation stay while lightness climbs, so the first match is the nearest lighter
  // shade. If none reaches the aim, the last one tried, white, is returned.
  for (int lightness = hsl.lightness(); lightness <= 255; ++lightness) {
    variant = QColor::fromHslF(hue, saturation, static_cast<float>(lightness) / 255.0F).toRgb();
    if (ContrastRatio(variant, face) >= kAimedContrast) break;
  }
  return variant;
}

QPalette KeyPalette(const QPalette& palette) {
  if (!IsDarkPalette(palette)) return palette;
  const double most = Luminance(QColor(kDarkestKeyFace, kDarkestKeyFace, kDarkestKeyFace));
  QPalette keys = palette;
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    QColor face = palette.color(group, QPalette::Button);
    // Each step darkens the original colour, so steps do not compound: 105 divides its brightness
    // by 1.05, and 1000, the last, by 10.
    for (int factor = 105; Luminance(face) > most && factor <= 1000; factor += 5) {
      face = palette.color(group, QPalette::Button).darker(factor);
    }
    keys.setColor(group, QPalette::Button, face);
  }
  return keys;
}

// Roles are tried in order of preference. A candidate counts by its worst face: ratios of 6 and 2
// count as 2. If none is good enough, the best of the three is used.
QColor MarkColourOn(std::initializer_list<QColor> faces, const QPalette& palette) {
  QColor best;
  double bestContrast = 0;
  for (const auto role : {QPalette::Highlight, QPalette::WindowText, QPalette::ButtonText}) {
    const QColor candidate = palette.color(role);
    double least = 21;
    for (const QColor& face : faces) least = std::min(least, ContrastRatio(candidate, face));
    if (least >= kMarkContrast) return candidate;
    if (least > bestContrast) bestContrast = least, best = candidate;
  }
  return best;
}

void SetControlColours(QWidget& widget, QPalette::ColorRole textRole, QPalette::ColorRole backgroundRole) {
  widget.setForegroundRole(textRole);
  widget.setBackgroundRole(backgroundRole);
}

// The colour is worked out from the palette at the time of the call and does not follow later
// changes. The disabled group keeps its own text colours.
void SetFixedTextColour(QWidget& widget, const QColor& fixed, QPalette::ColorRole backgroundRole) {
  QPalette palette = widget.palette();
  const QColor text = ReadableOn(fixed, palette.color(backgroundRole), palette);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Active, role, text);
    palette.setColor(QPalette::Inactive, role, text);
  }
  widget.setPalette(palette);
  widget.setBackgroundRole(backgroundRole);
}

}  // namespace quorix
