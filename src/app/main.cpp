// Quorix: a tape calculator.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>

#include "core/settings/settings.h"
#include "core/version.h"
#include "ui/main_window/main_window.h"
#include "ui/toolkit/modal.h"

namespace {

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "quorix: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                 "run it under a virtual X server: xvfb-run -a scripts/run\n");
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quorix"));
  QApplication::setApplicationVersion(QStringLiteral(QUORIX_VERSION_TEXT));
  quorix::CalculatorSession session(quorix::LocateSettings(QDir::currentPath().toStdString()));
  quorix::MainWindow window(session);
  window.show();
  quorix::CentreOnScreen(window);
  return app.exec() == 0 ? 0 : 1;
}
