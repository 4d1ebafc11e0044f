/*
 * Finds the printing module, resolves its entry function and runs print jobs through it.
 * PrintWithModule gets the function from LoadEntry, which tries the paths from ModulePlaces in
 * order; when none works, the result is NoModule and the error lists each path tried.
 */
#include "ui/main_window/tape_printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace quorix {
namespace {

QStringList ModulePlaces() {
  const QByteArray named = qgetenv("QUORIX_PRINT_MODULE");
  // A path from the environment replaces the other places: if it does not load, nothing else is
  // tried.
  if (!named.isEmpty()) return {QFile::decodeName(named)};
  const QDir program(QCoreApplication::applicationDirPath());
  return {program.filePath(QString::fromLatin1(kPrintModuleName)),
          QDir::cleanPath(program.filePath(QStringLiteral(QUORIX_PRINT_MODULE_FROM_PROGRAM "/") +
                                           QString::fromLatin1(kPrintModuleName)))};
}

PrintTapeEntry LoadEntry(QString& error) {
  // Only a success is kept, so after a failure the next print job searches again.
  static PrintTapeEntry entry = nullptr;
  if (entry) return entry;
  QStringList tried;
  for (const QString& place : ModulePlaces()) {
    if (!QFileInfo::exists(place)) {
      tried << place;
      continue;
    }
    QLibrary module(place);
    entry = reinterpret_cast<PrintTapeEntry>(module.resolve(kPrintTapeEntryName));
    if (entry) return entry;  // the library stays loaded to the end of the run
    tried << QStringLiteral("%1 (%2)").arg(place, module.errorString());
  }
  error = tried.join(QStringLiteral("\n"));
  return nullptr;
}

}  // namespace

PrintResult PrintWithModule(const PrintJob& job, QString& outputFile, QString& error) {
  const PrintTapeEntry entry = LoadEntry(error);
  if (!entry) return PrintResult::NoModule;
  return entry(job, &outputFile) ? PrintResult::Printed : PrintResult::Cancelled;
}

}  // namespace quorix
