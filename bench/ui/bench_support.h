// Shared bits of the program-level harnesses.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace quorix::bench {

// The harnesses run headless unless told otherwise, in a folder of their own (Quorix.ini).
inline void PrepareEnvironment() {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QT_LOGGING_RULES", "*.warning=false", 0);
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// The two programs the start-up and key harnesses compare, built in the same build: Quorix, and
// the bare window of bench/floor/ (QMainWindow + QLineEdit + QStatusBar, 320 x 120).
struct Program {
  const char* name;
  QString path;
};
// QUORIX_BENCH_PROGRAM names another build of Quorix to measure (an older one, say).
inline Program Quorix() {
  const QString other = qEnvironmentVariable("QUORIX_BENCH_PROGRAM");
  return {"Quorix", other.isEmpty() ? QStringLiteral(QUORIX_PROGRAM) : other};
}
inline Program Floor() { return {"bare window", QStringLiteral(QUORIX_FLOOR_PROGRAM)}; }

// Runs `program` once with the probe preloaded (bench/ui/probe.cpp says what `probe` and
// `settings` ask for), in a fresh home of its own below `scratch`: HOME, the XDG folders and
// the current folder are new and empty each time, the rest of the environment is this one's.
// With `valgrind` set, under callgrind; `instructions` gets its total. Returns what the probe
// wrote, or an empty text when the program failed.
inline QString RunProbed(const Program& program, const QString& scratch, const QString& probe,
                         const QStringList& settings = {}, const QString& valgrind = {},
                         double* instructions = nullptr) {
  static int runs = 0;
  const QString home = QStringLiteral("%1/home-%2").arg(scratch).arg(++runs);
  QDir().mkpath(home);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home);
  for (const char* xdg : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
    const QString folder = home + QLatin1Char('/') + QString::fromLatin1(xdg).toLower();
    QDir().mkpath(folder);
    env.insert(QLatin1String(xdg), folder);
  }
  const QString runtime = home + QStringLiteral("/runtime");
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUORIX_PROBE_LIBRARY));
  env.insert(QStringLiteral("QUORIX_PROBE"), probe);
  const QString out = home + QStringLiteral("/probe.txt");
  env.insert(QStringLiteral("QUORIX_PROBE_OUT"), out);
  for (const QString& setting : settings) {
    const qsizetype equals = setting.indexOf(QLatin1Char('='));
    env.insert(setting.left(equals), setting.mid(equals + 1));
  }
  QProcess child;
  child.setProcessEnvironment(env);
  child.setWorkingDirectory(home);
  child.setStandardOutputFile(QProcess::nullDevice());
  child.setStandardErrorFile(QProcess::nullDevice());
  const QString callgrindOut = home + QStringLiteral("/callgrind.out");
  if (valgrind.isEmpty()) {
    child.start(program.path, {});
  } else {
    child.start(valgrind, {QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=") + callgrindOut,
                           probe.endsWith(QLatin1String("keys-count")) ? QStringLiteral("--collect-atstart=no")
                                                                       : QStringLiteral("--collect-atstart=yes"),
                           program.path});
  }
  if (!child.waitForFinished(600000)) {
    child.kill();
    child.waitForFinished();
    return {};
  }
  QFile file(out);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromLatin1(file.readAll());
  if (instructions) {
    *instructions = 0;
    QFile counts(callgrindOut);
    if (counts.open(QIODevice::ReadOnly)) {
      const QRegularExpression totals(QStringLiteral("^(?:summary|totals): (\\d+)"),
                                      QRegularExpression::MultilineOption);
      const auto match = totals.match(QString::fromLatin1(counts.readAll()));
      if (match.hasMatch()) *instructions = match.captured(1).toDouble();
    }
  }
  QDir(home).removeRecursively();
  return text;
}

inline QString Valgrind() { return QStandardPaths::findExecutable(QStringLiteral("valgrind")); }

}  // namespace quorix::bench
