/*
 * Loads the program's translation with Qt's matching one, and looks up core texts in what is
 * installed. InstallTranslations stops at the first folder with a fitting file; the application
 * owns the translators it keeps.
 */
#include "ui/toolkit/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/toolkit/text_codec.h"

namespace quorix {

QStringList TranslationFolders(const QString& programFolder) {
  const QDir program(programFolder);
  return {program.filePath(QStringLiteral("translations")),
          QDir::cleanPath(program.filePath(QStringLiteral("../share/quorix/translations")))};
}

QString InstallTranslations(QCoreApplication& app, const QStringList& folders, const QLocale& locale) {
  for (const QString& folder : folders) {
    auto* own = new QTranslator(&app);
    if (!own->load(locale, QStringLiteral("quorix"), QStringLiteral("_"), folder)) {
      delete own;
      continue;
    }
    // Only the part before the underscore is kept: "de_DE" becomes "de".
    const QString language = own->language().section(QLatin1Char('_'), 0, 0);
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(qt);
    } else {
      delete qt;
    }
    // Qt searches the translator installed last first, so the program's own texts win over Qt's.
    QCoreApplication::installTranslator(own);
    return language;
  }
  return {};
}

QString TranslatedText(const char* context, std::string_view text) {
  const QByteArray key = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUtf8();
  const QString translated = QCoreApplication::translate(context, key.constData());
  // An unchanged result counts as untranslated, and the original bytes are decoded instead: in a
  // "2", 0xD7, "3" text the key holds U+FFFD, while ToQString gives the multiplication sign.
  return translated.toUtf8() == key ? ToQString(text) : translated;
}

}  // namespace quorix
