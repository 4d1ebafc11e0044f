#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include "core/version.h"

namespace quorix {
namespace {

const QCommandLineOption& HelpOption() {
  static const QCommandLineOption option({QStringLiteral("h"), QStringLiteral("help")},
                                         QStringLiteral("Show this help and exit."));
  return option;
}

const QCommandLineOption& VersionOption() {
  static const QCommandLineOption option({QStringLiteral("v"), QStringLiteral("version")},
                                         QStringLiteral("Show the version and exit."));
  return option;
}

void Describe(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QStringLiteral("Quorix, a calculator that works like an adding machine with a paper tape."));
  parser.addOption(HelpOption());
  parser.addOption(VersionOption());
  parser.addPositionalArgument(QStringLiteral("file"),
                               QStringLiteral("A tape file to load at start, as File > Load Tape would."),
                               QStringLiteral("[file]"));
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  Describe(parser);
  CommandLine line;
  if (!parser.parse(arguments)) {
    line.ask = CommandLine::Ask::kMistake;
    line.mistake = parser.errorText();
    return line;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    line.ask = CommandLine::Ask::kMistake;
    line.mistake = QStringLiteral("Only one tape file can be loaded; %1 were given.").arg(files.size());
    return line;
  }
  if (parser.isSet(HelpOption())) {
    line.ask = CommandLine::Ask::kHelp;
  } else if (parser.isSet(VersionOption())) {
    line.ask = CommandLine::Ask::kVersion;
  } else if (!files.isEmpty()) {
    line.tapeFile = files.constFirst();
  }
  return line;
}

QString UsageText() {
  QCommandLineParser parser;
  Describe(parser);
  // The parser names the program by how it was started (or not at all before QApplication
  // exists); the usage names it as it is installed.
  QString text = parser.helpText();
  text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: quorix [options] [file]"));
  text += QStringLiteral(
      "\nSettings are kept in Quorix.ini; started from the application menu (in the home folder),\n"
      "that is ~/.config/Quorix/Quorix.ini ($XDG_CONFIG_HOME/Quorix/Quorix.ini).\n"
      "Quorix uses the first Quorix.ini it finds in the current folder, or below it in the folders\n"
      "Quorix, Program Files/Quorix or PortableApps/Quorix (so a folder carried to another machine\n"
      "brings its settings along), else in $XDG_CONFIG_HOME/Quorix. When there is none, it is\n"
      "created in the current folder, or in $XDG_CONFIG_HOME/Quorix when the current folder is\n"
      "the home folder or cannot be written.\n");
  return text;
}

QString VersionText() { return QStringLiteral("Quorix " QUORIX_VERSION_TEXT); }

}  // namespace quorix
