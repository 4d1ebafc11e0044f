// The printout as the printer gets it: a red line is red in the page's pixels, not only in
// the text drawn, and the dash rule never is; notes stand in the left margin. The page is
// printed to a PDF, rendered with pdftoppm and matched word by word with the boxes pdftotext
// reports.
#include <QDialog>
#include <QProcess>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <memory>

#include "core/settings/settings.h"
#include "ui/main_window/keyboard_input.h"
#include "ui/main_window/main_window.h"
#include "ui_test_support.h"

using namespace quorix;
using namespace quorix::test;

namespace {

struct Word {
  QString text;
  QRectF box;  // in points
};

// The words of the first page with their boxes (pdftotext -bbox).
QList<Word> WordsOf(const QString& pdftotext, const QString& pdf) {
  QProcess process;
  process.start(pdftotext, {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                            QStringLiteral("1"), pdf, QStringLiteral("-")});
  if (!process.waitForFinished(30000)) return {};
  const QString html = QString::fromUtf8(process.readAllStandardOutput());
  static const QRegularExpression word(
      QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  QList<Word> words;
  for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
    const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
    const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
    words.append({m.captured(5), QRectF(topLeft, bottomRight)});
  }
  return words;
}

struct Ink {
  int red = 0, dark = 0;
};

Ink InkIn(const QImage& page, const QRectF& box, double scale) {
  Ink ink;
  const QRect area = QRectF(box.topLeft() * scale, box.bottomRight() * scale).toAlignedRect() & page.rect();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.red() > 150 && c.green() < 110 && c.blue() < 110) ++ink.red;
      if (c.red() < 110 && c.green() < 110 && c.blue() < 110) ++ink.dark;
    }
  }
  return ink;
}

}  // namespace

class PrintoutTest : public QObject {
  Q_OBJECT

 private slots:
  void redLinesAreRedOnThePageAndTheRuleIsNot() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a printer is installed; the test prints to a file");
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftotext.isEmpty() || pdftoppm.isEmpty()) QSKIP("poppler-utils is not installed");
    TemporaryCurrentDir dir;
    CalculatorSession session(LocateSettings(QDir::currentPath().toStdString()));
    MainWindow window(session);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // 12, 3 +, 20 - (red), the rule, -5 = (red).
    TypeScript(window.Input(), QStringLiteral("1 2 + 3 - 2 0 Enter"));
    auto done = AnswerNextModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->accept(); });
    window.MenuAction(CommandId::MenuPrintTape)->trigger();
    QVERIFY(*done);
    const QString pdf = dir.File(QStringLiteral("Quorix tape.pdf"));
    QVERIFY(QFile::exists(pdf));

    constexpr double kScale = 2;  // 144 dots per inch, two pixels to the point
    QProcess render;
    render.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-f"), QStringLiteral("1"),
                            QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                            pdf, dir.File(QStringLiteral("page"))});
    QVERIFY(render.waitForFinished(30000));
    const QImage page(dir.File(QStringLiteral("page.png")));
    QVERIFY(!page.isNull());
    page.copy(0, 0, 500, 260).save(ScreenshotPath(QStringLiteral("printout_page")));

    const QList<Word> words = WordsOf(pdftotext, pdf);
    const QString rule(26, QLatin1Char('-'));
    // Each word of the tape lines in order, and whether it is printed red.
    const std::pair<QString, bool> expected[] = {
        {QStringLiteral("12"), false}, {QStringLiteral("3"), false},  {QStringLiteral("+"), false},
        {QStringLiteral("20"), true},  {QStringLiteral("-"), true},   {rule, false},
        {QStringLiteral("-5"), true},  {QStringLiteral("="), true},
    };
    // The tape's words follow the heading's "Tape Report (...)" line.
    qsizetype at = 0;
    // (the word itself: the heading's time, "12:03:09)" between noon and one, starts with it too).
    while (at < words.size() && words[at].text != QLatin1String("12")) ++at;
    QVERIFY2(at + qsizetype(std::size(expected)) <= words.size(), "the tape's words are not in the PDF");
    for (const auto& [text, red] : expected) {
      const Word& word = words[at++];
      QCOMPARE(word.text, text);
      const Ink ink = InkIn(page, word.box, kScale);
      QVERIFY2(red ? ink.red >= 3 && ink.dark == 0 : ink.dark > 5 && ink.red == 0,
               qPrintable(QStringLiteral("%1: %2 red, %3 dark pixels").arg(text).arg(ink.red).arg(ink.dark)));
    }
  }

  // Notes stand in a margin left of the tape, on their lines; the line's own words stay as they are.
  void notesArePrintedInTheLeftMargin() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a printer is installed; the test prints to a file");
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) QSKIP("poppler-utils is not installed");
    TemporaryCurrentDir dir;
    CalculatorSession session(LocateSettings(QDir::currentPath().toStdString()));
    MainWindow window(session);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TypeScript(window.Input(), QStringLiteral("1 2 + 3 Enter"));
    QVERIFY(session.tape.SetNote(1, "Rent"));
    QVERIFY(session.tape.SetNote(3, "Total of May"));
    auto done = AnswerNextModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->accept(); });
    window.MenuAction(CommandId::MenuPrintTape)->trigger();
    QVERIFY(*done);
    const QList<Word> words = WordsOf(pdftotext, dir.File(QStringLiteral("Quorix tape.pdf")));
    const auto find = [&](const QString& text) {
      for (const Word& word : words) {
        if (word.text == text) return word.box;
      }
      return QRectF();
    };
    const std::pair<QString, QString> lines[] = {{QStringLiteral("Rent"), QStringLiteral("3")},
                                                 {QStringLiteral("Total"), QStringLiteral("15")}};
    for (const auto& [note, number] : lines) {
      const QRectF noteBox = find(note), numberBox = find(number);
      QVERIFY2(!noteBox.isEmpty() && !numberBox.isEmpty(), qPrintable(note));
      QVERIFY2(noteBox.right() < numberBox.left(), qPrintable(note));
      QVERIFY2(std::abs(noteBox.center().y() - numberBox.center().y()) < 2, qPrintable(note));
    }
  }
};

QTEST_MAIN(PrintoutTest)
#include "printout_test.moc"
