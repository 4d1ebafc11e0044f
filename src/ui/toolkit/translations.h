// The user's language: Quorix's own translation for the language the system's locale asks for
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as QLocale::system() reads them), and with it Qt's own
// (the file dialogs', the message boxes' buttons). Where Quorix has no translation for the
// language, nothing is installed and every text stays as written, Qt's own too.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <string_view>

class QCoreApplication;

namespace quorix {

// Where the program finds its translations: beside it in the build tree ("translations"), and
// in the share folder of the install it belongs to ("../share/quorix/translations").
QStringList TranslationFolders(const QString& programFolder);

// Installs the translations for `locale` from the first folder that holds Quorix's own.
// Returns the language installed ("de"), empty where none was.
QString InstallTranslations(QCoreApplication& app, const QStringList& folders,
                            const QLocale& locale = QLocale::system());

// A text of the core (Windows-1252, marked with QUORIX_UI_TEXT in `context`) as the user
// interface shows it: translated where a translation is installed, else as it is. The
// translation tools read the core's sources as UTF-8, so a byte of a Windows-1252 character
// (the multiplication and division signs of the help) stands as U+FFFD in the text they look it up by.
QString TranslatedText(const char* context, std::string_view text);

}  // namespace quorix
