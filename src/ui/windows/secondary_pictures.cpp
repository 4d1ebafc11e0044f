// The pictures of the about, help, area and volume windows (windows_b.qrc), linked only where
// those windows are.
#include <QString>

#include "ui/windows/window_pictures.h"

static void RegisterSecondaryPictures() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(windows_b);
    return true;
  }();
  (void)registered;
}

namespace quorix {

QIcon SecondaryWindowIcon(const char* name) {
  RegisterSecondaryPictures();
  return WindowIcon(name);
}

QPixmap HeaderPicture(const char* name) {
  RegisterSecondaryPictures();
  return QPixmap(QStringLiteral(":/windows/%1.png").arg(QLatin1String(name)));
}

}  // namespace quorix
