/*
 * Finds the table of secondary windows and keeps it for the rest of the run. Places are tried in
 * order, and the first library with the entry point supplies the table; for the others the path or
 * the loader's message goes into the error. A table given to LinkWindowsIn beforehand is used
 * without any search. A failure is not remembered, so the next call searches again.
 */
#include "ui/main_window/windows_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include "ui/toolkit/font_cache.h"

namespace quorix {
namespace {

const SecondaryWindows* windows = nullptr;

QStringList ModulePlaces() {
  const QByteArray named = qgetenv("QUORIX_WINDOWS_MODULE");
  // A module named by the environment is the sole candidate: if it fails, the program's own
  // folders are not tried.
  if (!named.isEmpty()) return {QFile::decodeName(named)};
  const QDir program(QCoreApplication::applicationDirPath());
  return {program.filePath(QString::fromLatin1(kWindowsModuleName)),
          QDir::cleanPath(program.filePath(QStringLiteral(QUORIX_PRINT_MODULE_FROM_PROGRAM "/") +
                                           QString::fromLatin1(kWindowsModuleName)))};
}

}  // namespace

void LinkWindowsIn(const SecondaryWindows* linked) { windows = linked; }

const SecondaryWindows* LoadWindows(QString& error) {
  if (windows) return windows;
  WindowServices services;
  services.font = &FontFromDescriptor;
  QStringList tried;
  for (const QString& place : ModulePlaces()) {
    if (!QFileInfo::exists(place)) {
      tried << place;
      continue;
    }
    QLibrary module(place);
    if (const auto entry = reinterpret_cast<SecondaryWindowsEntry>(module.resolve(kSecondaryWindowsEntryName))) {
      windows = entry(services);  // the library stays loaded to the end of the run
      return windows;
    }
    tried << QStringLiteral("%1 (%2)").arg(place, module.errorString());
  }
  error = tried.join(QStringLiteral("\n"));
  return nullptr;
}

}  // namespace quorix
