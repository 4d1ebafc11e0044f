// CIEDE2000: how far apart two colours look, from their CIELAB coordinates (D65 white, sRGB).
// About 1 is the least difference an eye sees side by side; 20 and more tells colours apart at
// a glance.
#pragma once

#include <QColor>
#include <array>
#include <cmath>
#include <numbers>

namespace quorix::test {

using Lab = std::array<double, 3>;

// Undoes the sRGB curve, turns linear RGB into XYZ divided by the D65 white, then into Lab. White
// gives x, y and z of about 1, so L is about 100 with a and b near 0. Alpha plays no part.
inline Lab LabOf(const QColor& colour) {
  const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  const QColor rgb = colour.toRgb();
  const double r = linear(rgb.redF()), g = linear(rgb.greenF()), b = linear(rgb.blueF());
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  // The straight piece avoids the cube root's steepness near black. Both pieces meet at t =
  // 216/24389, where each gives 24/116, and t = 0 gives 16/116, so black has L = 0.
  const auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
  return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

inline double Ciede2000(const Lab& one, const Lab& two) {
  constexpr double kPi = std::numbers::pi;
  const auto rad = [](double degrees) { return degrees * kPi / 180.0; };
  const auto deg = [](double radians) { return radians * 180.0 / kPi; };
  const auto [l1, a1, b1] = one;
  const auto [l2, a2, b2] = two;
  const double cMean = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2.0;
  const double c7 = std::pow(cMean, 7.0);
  // Stretches a for greyish colours: a mean chroma of 0 gives g = 0.5, and a large one brings g
  // close to 0.
  const double g = 0.5 * (1.0 - std::sqrt(c7 / (c7 + std::pow(25.0, 7.0))));
  const double a1p = (1.0 + g) * a1, a2p = (1.0 + g) * a2;
  const double c1p = std::hypot(a1p, b1), c2p = std::hypot(a2p, b2);
  const auto hue = [&](double b, double ap) {
    if (b == 0 && ap == 0) return 0.0;
    const double h = deg(std::atan2(b, ap));
    return h < 0 ? h + 360.0 : h;
  };
  const double h1p = hue(b1, a1p), h2p = hue(b2, a2p);
  const double dL = l2 - l1, dC = c2p - c1p;
  double dh = 0;
  // Hue is a circle, so the shorter way round counts: from 350 to 10 the raw -340 becomes 20. A
  // grey has no hue, and dh stays 0.
  if (c1p * c2p != 0) {
    dh = h2p - h1p;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(rad(dh / 2.0));
  const double lMean = (l1 + l2) / 2.0, cpMean = (c1p + c2p) / 2.0;
  // If either colour is grey its hue is 0, so the plain sum is the other one's hue.
  double hMean = h1p + h2p;
  if (c1p * c2p != 0) {
    if (std::abs(h1p - h2p) <= 180) {
      hMean = (h1p + h2p) / 2.0;
    } else {
      // The mean lies on the shorter arc: 350 and 10 give 0, 300 and 20 give 340.
      hMean = h1p + h2p < 360 ? (h1p + h2p + 360.0) / 2.0 : (h1p + h2p - 360.0) / 2.0;
    }
  }
  const double t = 1.0 - 0.17 * std::cos(rad(hMean - 30)) + 0.24 * std::cos(rad(2 * hMean)) +
                   0.32 * std::cos(rad(3 * hMean + 6)) - 0.20 * std::cos(rad(4 * hMean - 63));
  const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
  const double cp7 = std::pow(cpMean, 7.0);
  const double rc = 2.0 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7.0)));
  const double sl = 1.0 + 0.015 * std::pow(lMean - 50, 2.0) / std::sqrt(20.0 + std::pow(lMean - 50, 2.0));
  const double sc = 1.0 + 0.045 * cpMean, sh = 1.0 + 0.015 * cpMean * t;
  // Ties the chroma and hue differences together, most strongly for blues with a mean hue near
  // 275.
  const double rt = -std::sin(rad(2.0 * dTheta)) * rc;
  return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

inline double Ciede2000(const QColor& one, const QColor& two) { return Ciede2000(LabOf(one), LabOf(two)); }

}  // namespace quorix::test
