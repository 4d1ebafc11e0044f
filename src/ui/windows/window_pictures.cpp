/*
 * Loads window icons from the compiled-in resources and recolours pictures to match the palette.
 * WindowIcon registers the resources before its first lookup.
 */
#include "ui/windows/window_pictures.h"

#include <QImage>
#include <QString>

// The resources live in the static UI library: registering them here keeps them linked in.
static void RegisterWindowPictures() {
  // A static initialiser runs once, however often icons are requested. Q_INIT_RESOURCE cannot be
  // used inside a namespace, so the function stands outside quorix.
  static const bool registered = [] {
    Q_INIT_RESOURCE(windows_a);
    return true;
  }();
  (void)registered;
}

namespace quorix {

QIcon WindowIcon(const char* name) {
  RegisterWindowPictures();
  QIcon icon;
  for (const int size : {16, 32, 48}) icon.addFile(QStringLiteral(":/windows/%1_%2.png").arg(QLatin1String(name)).arg(size));
  return icon;
}

QPixmap WithSystemGreys(const QPixmap& picture, const QPalette& palette) {
  // This format stores one unpremultiplied QRgb per pixel, so the greys can be compared exactly.
  QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  const QRgb shadow = palette.color(QPalette::Dark).rgb();
  const QRgb face = palette.color(QPalette::Button).rgb();
  const QRgb light = palette.color(QPalette::Midlight).rgb();
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = row[x];
      // Partly transparent pixels keep their colour.
      if (qAlpha(pixel) != 255) continue;
      switch (pixel & 0xFFFFFFu) {
        case 0x808080u: row[x] = shadow; break;
        case 0xC0C0C0u: row[x] = face; break;
        case 0xDFDFDFu: row[x] = light; break;
        default: break;
      }
    }
  }
  return QPixmap::fromImage(image);
}

}  // namespace quorix
