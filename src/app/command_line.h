// Quorix's command line: quorix [--help] [--version] [FILE].
//
// The arguments are read before any window exists, so --help and --version work without a
// display.
#pragma once

#include <QString>
#include <QStringList>

namespace quorix {

struct CommandLine {
  enum class Ask { kRun, kHelp, kVersion, kMistake };
  Ask ask = Ask::kRun;
  QString tapeFile;  // the tape file to start with, as given; empty for none
  QString mistake;   // what was wrong, for kMistake
};

// Reads the arguments, the program name first. An option this parser does not know (Qt's own
// -platform or -style among them, until QApplication has taken those out) is a mistake, and so
// are two files.
CommandLine ReadCommandLine(const QStringList& arguments);

// "Usage: quorix [options] [file]" and the options, for --help and after a mistake.
QString UsageText();
// "Quorix 2.2.0.834".
QString VersionText();

}  // namespace quorix
