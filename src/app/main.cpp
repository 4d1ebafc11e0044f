// Quorix: a tape calculator.
#include <QApplication>
#include <QFileInfo>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "app/command_line.h"
#include "core/settings/settings.h"
#include "core/version.h"
#include "ui/main_window/end_signals.h"
#include "ui/main_window/main_window.h"
#include "ui/toolkit/font_cache.h"
#include "ui/toolkit/program_style.h"
#include "ui/toolkit/translations.h"

namespace {

// Whether a window can be opened at all: an X or Wayland display, or a Qt platform named in
// the environment or with -platform.
bool HasDisplay(int argc, char** argv) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
  }
  return false;
}

QStringList Arguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

void Print(std::FILE* to, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
  std::fflush(to);
}

// Answers --help, --version or a mistake; nothing when the program is to run.
std::optional<int> Answer(const quorix::CommandLine& line) {
  using Ask = quorix::CommandLine::Ask;
  switch (line.ask) {
    case Ask::kHelp: Print(stdout, quorix::UsageText()); return 0;
    case Ask::kVersion: Print(stdout, quorix::VersionText() + QLatin1Char('\n')); return 0;
    case Ask::kMistake: Print(stderr, QStringLiteral("quorix: %1\n\n%2").arg(line.mistake, quorix::UsageText())); return 2;
    case Ask::kRun: break;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file-size limit then fails with EFBIG, which the settings and tape writers
  // report, instead of killing the program with the tape unsaved.
  std::signal(SIGXFSZ, SIG_IGN);
  // --help and --version need no display. A mistake is only sure once Qt has taken its own
  // options (-platform, -style, ...) out of the arguments, which needs a display.
  const quorix::CommandLine early = quorix::ReadCommandLine(Arguments(argc, argv));
  if (early.ask != quorix::CommandLine::Ask::kMistake || !HasDisplay(argc, argv)) {
    if (const auto code = Answer(early)) return *code;
  }
  if (!HasDisplay(argc, argv)) {
    std::fputs("quorix: cannot open a display (DISPLAY is not set)\n", stderr);
    return 1;
  }

  // Fontconfig reads its configuration and the font list while the application connects to the
  // display.
  quorix::MainWindow::PrepareStart();
  QApplication app(argc, argv);
  quorix::InstallApplicationFonts();
  // The application id names the window class (WM_CLASS), the desktop entry and the icon.
  QApplication::setApplicationName(QStringLiteral(QUORIX_APP_ID));
  QApplication::setApplicationVersion(QStringLiteral(QUORIX_VERSION_TEXT));
  QApplication::setDesktopFileName(QStringLiteral(QUORIX_APP_ID));
  quorix::InstallTranslations(app, quorix::TranslationFolders(QApplication::applicationDirPath()));
  const quorix::CommandLine line = quorix::ReadCommandLine(QApplication::arguments());
  if (const auto code = Answer(line)) return *code;

  quorix::InstallProgramStyle();
  quorix::CalculatorSession session(quorix::LocateSettingsFile(quorix::SettingsStartFromEnvironment()));
  quorix::MainWindow window(session);
  // A logout or a closed terminal ends the program as a close would, without a question.
  const quorix::EndSignals endSignals([&window](int) { window.EndKeepingJournal(); });
  // The file is loaded once the window is up, so that a message about it shows over it.
  window.ShowAtStart(line.tapeFile.isEmpty() ? QString() : QFileInfo(line.tapeFile).absoluteFilePath());
  return app.exec() == 0 ? 0 : 1;
}
