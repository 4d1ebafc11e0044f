// The real main window, driven through a pipe: the journal tests start it as a program of its
// own (offscreen), feed it commands on standard input and read what it did on standard output,
// kill it, and start it again. It starts as quorix starts (the same window, SIGTERM and SIGHUP
// handled the same way) and answers every modal window itself, saying which it was.
//
//   in:  k <command id> | correct <n> <number> | remove <n> | undo | load <file> | convert <n> |
//        paste <text> | dump | close          (one a line; <n> picks among the lines that take it)
//   out: ready | done <count> | box <name>|<text> | notice <text> | dump-begin ... dump-end | exit
//
// Usage: journal_driver [--answer restore|discard]   (the answer to "Restore the tape?")
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <csignal>
#include <cstdio>
#include <deque>
#include <string>
#include <unistd.h>

#include "core/engine/remembered_tape.h"
#include "core/settings/settings.h"
#include "ui/main_window/end_signals.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/status_bar.h"
#include "ui/toolkit/text_codec.h"
#include "ui/windows/conversion_window.h"

using namespace quorix;

namespace {

void Out(const std::string& line) {
  std::string text = line + "\n";
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(1, p, left);
    if (n <= 0) return;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

std::string OneLine(const QString& text) {
  std::string s = ToCp1252(text);
  for (char& c : s) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return s;
}

class Driver : public QObject {
 public:
  Driver(MainWindow& window, CalculatorSession& session, QString answer)
      : window_(window), session_(session), answer_(std::move(answer)) {
    // Answers whatever modal window comes, in any event loop.
    auto* answerer = new QTimer(this);
    connect(answerer, &QTimer::timeout, this, [this] { Answer(); });
    answerer->start(5);
    input_ = new QSocketNotifier(0, QSocketNotifier::Read, this);
    connect(input_, &QSocketNotifier::activated, this, [this] { ReadInput(); });
  }

 private:
  void Answer() {
    if (const QString notice = window_.Status()->Notice(); notice != notice_) {
      notice_ = notice;
      if (!notice.isEmpty()) Out("notice " + OneLine(notice));
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (auto* conversion = qobject_cast<ConversionWindow*>(modal)) {
      QTreeWidget* tree = conversion->Tree();
      QTreeWidgetItem* category = tree->topLevelItem(1 + convertPick_ % (tree->topLevelItemCount() - 1));
      if (category && category->childCount() > 0) {
        tree->setCurrentItem(category->child(convertPick_ % category->childCount()));
      } else {
        conversion->reject();
      }
      return;
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
      Out("box " + OneLine(modal->objectName()) + "|(not a message box)");
      modal->close();
      return;
    }
    Out("box " + OneLine(box->objectName()) + "|" + OneLine(box->text()));
    const QString name = box->objectName();
    QAbstractButton* pick = box->defaultButton();
    if (name == QLatin1String("RestoreJournalQuestion")) {
      pick = box->findChild<QPushButton*>(answer_ == QLatin1String("restore") ? QStringLiteral("Restore")
                                                                              : QStringLiteral("Discard"));
    } else if (name == QLatin1String("SaveBeforeClosing")) {
      pick = box->button(QMessageBox::No);
    } else if (name == QLatin1String("ClearTapeQuestion")) {
      pick = box->button(QMessageBox::Yes);
    }
    if (pick) {
      pick->click();
    } else {
      box->accept();
    }
  }

  void ReadInput() {
    char buffer[4096];
    const ssize_t n = ::read(0, buffer, sizeof buffer);
    if (n <= 0) {
      input_->setEnabled(false);
      return;
    }
    pending_.append(buffer, static_cast<std::size_t>(n));
    RunPending();
  }

  void RunPending() {
    if (busy_) return;
    busy_ = true;
    input_->setEnabled(false);  // no command starts inside another's modal window
    for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
      const std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      Run(line);
      Out("done " + std::to_string(++done_));
    }
    input_->setEnabled(true);
    busy_ = false;
  }

  // The n-th line (counting round) that a correction can take; none when there is none.
  std::optional<std::size_t> Correctable(std::size_t n) {
    Corrections& corrections = session_.corrections;
    std::vector<std::size_t> lines;
    for (std::size_t i = 0; i < session_.tape.Count(); ++i) {
      if (corrections.EntryAtLine(i).access == Corrections::EntryAccess::Correctable) lines.push_back(i);
    }
    if (lines.empty()) return std::nullopt;
    return lines[n % lines.size()];
  }

  void Run(const std::string& line) {
    const std::size_t space = line.find(' ');
    const std::string word = line.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
    Calculator& calc = session_.calculator;
    if (word == "k") {
      window_.Run(static_cast<CommandId>(std::stoi(rest)));
    } else if (word == "correct" || word == "remove") {
      const std::size_t blank = rest.find(' ');
      if (const auto at = Correctable(std::stoul(rest.substr(0, blank)))) {
        if (word == "correct") {
          session_.corrections.CorrectEntry(*at, rest.substr(blank + 1));
        } else {
          session_.corrections.RemoveEntry(*at);
        }
      }
    } else if (word == "undo") {
      session_.corrections.UndoCorrection();
    } else if (word == "load") {
      window_.LoadTapeFile(QString::fromStdString(rest));
    } else if (word == "convert") {
      convertPick_ = std::stoi(rest);
      window_.Run(CommandId::KeyCnv);
    } else if (word == "paste") {
      QGuiApplication::clipboard()->setText(QString::fromStdString(rest));
      window_.Run(CommandId::MenuPaste);
    } else if (word == "dump") {
      Out("dump-begin");
      std::string dump = RememberedTapeText(calc);
      for (std::size_t i = 0; i < session_.tape.Count(); ++i) dump += std::to_string(session_.tape.LineFlags(i));
      dump += "\ncurrent " + std::to_string(session_.tape.CurrentLine());
      dump += "\nshown " + OneLine(window_.Display()->text());
      for (int part = 0; part < 3; ++part) dump += "\nstatus " + OneLine(window_.Status()->PartText(part));
      Out(dump);
      Out("dump-end");
    } else if (word == "close") {
      window_.close();
    } else {
      Out("unknown " + line);
    }
  }

  MainWindow& window_;
  CalculatorSession& session_;
  QString answer_;
  QSocketNotifier* input_ = nullptr;
  std::string pending_;
  bool busy_ = false;
  int done_ = 0;
  int convertPick_ = 0;
  QString notice_;
};

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication app(argc, argv);
  QString answer = QStringLiteral("restore");
  for (int i = 1; i + 1 < argc; ++i) {
    if (QLatin1String(argv[i]) == QLatin1String("--answer")) answer = QString::fromLatin1(argv[i + 1]);
  }
  CalculatorSession session(LocateSettingsFile(SettingsStartFromEnvironment()));
  MainWindow window(session);
  const EndSignals endSignals([&window](int signal) {
    Out("signal " + std::to_string(signal));
    window.EndKeepingJournal();
  });
  Driver driver(window, session, answer);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window, 60000)) return 3;  // a busy machine is slow
  window.Start();
  Out("ready");
  const int code = app.exec();
  Out("exit");
  return code;
}
