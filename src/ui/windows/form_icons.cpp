#include "ui/windows/form_icons.h"

#include <QString>

// The resources live in the static UI library: registering them here keeps them linked in.
static void RegisterFormIcons() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(windows_a);
    return true;
  }();
  (void)registered;
}

namespace quorix {

QIcon FormIcon(const char* name) {
  RegisterFormIcons();
  QIcon icon;
  for (const int size : {16, 32, 48}) {
    icon.addFile(QStringLiteral(":/windows/%1_%2.png").arg(QLatin1String(name)).arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace quorix
