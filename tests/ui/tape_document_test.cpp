// The tape as a document in the window: the find bar, Export Tape, Copy Line, Copy Tape, Use
// Number and notes on lines, their menu items and keys, and the written keys that keep their meaning.
#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QToolTip>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "core/help/help_topics.h"
#include "core/settings/settings.h"
#include "core/tape/tape_csv.h"
#include "core/tape/tape_file.h"
#include "main_window_fixture.h"
#include "ui/main_window/find_bar.h"
#include "ui/main_window/keyboard_input.h"
#include "ui/main_window/tape_document_commands.h"
#include "ui/main_window/tape_view.h"
#include "ui/toolkit/colours.h"
#include "ui/windows/note_window.h"
#include "ui_test_support.h"

using namespace quorix;
using namespace quorix::test;

class TapeDocumentTest : public MainWindowFixture {
  Q_OBJECT

 private:
  void Type(const QString& script) { TypeScript(W().Input(), script); }
  TapeView& View() { return *W().TapeList(); }
  FindBar& Bar() { return W().Document().Find(); }
  bool FocusIn(QWidget* widget) {
    (void)QTest::qWaitFor([&] { return QApplication::activeWindow() == &W(); }, 2000);
    return QApplication::focusWidget() == widget;
  }
  // The selected line, and what the bar says of it.
  QString Found() {
    return QStringLiteral("%1: %2").arg(View().HasSelection() ? static_cast<int>(View().SelectedRow()) : -1).arg(
        Bar().Place()->text());
  }
  // Runs a command that refuses, and gives the refusal's text.
  QString Refusal(CommandId id) {
    QString text;
    auto done = AnswerNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box);
      QCOMPARE(box->objectName(), QStringLiteral("TapeLineRefused"));
      text = box->text();
      box->accept();
    });
    W().MenuAction(id)->trigger();
    if (!QTest::qWaitFor([&] { return *done; })) return QStringLiteral("(no message box)");
    return text;
  }

 private slots:
  void init() {
    dir_ = std::make_unique<TemporaryCurrentDir>();
    QApplication::setPalette(QApplication::style()->standardPalette());
    Open();
  }
  void cleanup() {
    Close();
    QGuiApplication::clipboard()->clear();
    dir_.reset();
    QApplication::setPalette(QApplication::style()->standardPalette());
  }

  void menuItemsKeysAndHelp() {
    const struct {
      CommandId id;
      const char* text;
      const char* keys;
      const char* help;  // as Help > Keyboard Equivalents writes the keys
    } items[] = {
        {CommandId::MenuFind, "&Find...", "Ctrl+F", "Find...\tCtrl-F"},
        {CommandId::MenuFindNext, "Find &Next", "F3", "Find Next\tF3 or Enter in the find bar"},
        {CommandId::MenuFindPrevious, "Find Pre&vious", "Shift+F3", "Find Previous\tShift-F3"},
        {CommandId::MenuCopyLine, "Copy &Line", "Ctrl+Shift+L", "Copy Line\tCtrl-Shift-L"},
        {CommandId::MenuCopyTape, "Copy &Tape", "", nullptr},
        {CommandId::MenuUseNumber, "U&se Number", "Ctrl+U", "Use Number\tCtrl-U"},
        {CommandId::MenuNote, "N&ote...", "Ctrl+Shift+N", "Note...\tCtrl-Shift-N"},
        {CommandId::MenuExportTape, "&Export Tape...", "", nullptr},
    };
    const std::string_view help = HelpTopicText(500);
    for (const auto& item : items) {
      QAction* action = W().MenuAction(item.id);
      QVERIFY2(action, item.text);
      QCOMPARE(action->text(), QString::fromLatin1(item.text));
      QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(item.keys)));
      if (item.help) QVERIFY2(help.find(item.help) != std::string_view::npos, item.help);
    }
    // The written keys keep their meaning: Ctrl+C copies the display, Enter is =.
    Type(QStringLiteral("1 2 + 3 Enter"));
    QCOMPARE(ToQString(T().Line(3)), QStringLiteral("15 ="));
    Type(QStringLiteral("Ctrl+C"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("15"));
    QCOMPARE(ToQString(T().Line(T().Count() - 1)), QStringLiteral("Copy (15)"));
  }

  void findBarStepsThroughTheMatchesRoundTheTape() {
    Type(QStringLiteral("1 2 5 0 + 1 1 2 5 0 + 3 Enter 1 2 5 0 + 5 Enter"));
    QCOMPARE(Lines(T()).mid(0, 10), (QStringList{"1,250  ", "11,250 +", "3 +", QString(26, QLatin1Char('-')),
                                                 "12,503 =", "", "1,250  ", "5 +", QString(26, QLatin1Char('-')),
                                                 "1,255 ="}));
    for (int i = 0; i < 30; ++i) Type(QStringLiteral("Up"));  // the first lines out of sight
    const QRect tape = View().geometry();

    QTest::keyClick(W().Input(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(Bar().IsOpen());
    QVERIFY(FocusIn(Bar().Field()));
    // The bar stands under the tape, which gives up its room.
    QCOMPARE(View().geometry().height(), tape.height() - FindBar::kHeight - 2);
    QCOMPARE(Bar().geometry().bottom(), tape.bottom());
    QCOMPARE(Bar().geometry().left(), tape.left());

    // Typing finds the first match (grouping ignored); Enter and F3 the next, round the end;
    // Shift+F3 and Shift+Enter the previous, round the top.
    QTest::keyClicks(Bar().Field(), QStringLiteral("1250"));
    QCOMPARE(Found(), QStringLiteral("0: 1 of 4"));
    QCOMPARE(View().TopRow(), std::size_t{0});  // scrolled into view
    QTest::keyClick(Bar().Field(), Qt::Key_Return);
    QCOMPARE(Found(), QStringLiteral("1: 2 of 4"));
    QTest::keyClick(Bar().Field(), Qt::Key_F3);
    QCOMPARE(Found(), QStringLiteral("4: 3 of 4"));  // 12,503 holds 1250 too
    QTest::keyClick(Bar().Field(), Qt::Key_F3);
    QCOMPARE(Found(), QStringLiteral("6: 4 of 4"));
    QVERIFY(FocusIn(Bar().Field()));
    QTest::keyClick(Bar().Field(), Qt::Key_F3);
    QCOMPARE(Found(), QStringLiteral("0: 1 of 4"));
    QTest::keyClick(Bar().Field(), Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(Found(), QStringLiteral("6: 4 of 4"));
    QTest::keyClick(Bar().Field(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(Found(), QStringLiteral("4: 3 of 4"));
    SaveScreenshot(W(), QStringLiteral("find_bar"));
    QApplication::setPalette(DarkPalette(QColor(53, 53, 53), QColor(42, 42, 42)));
    QTRY_COMPARE(Bar().Field()->palette().color(QPalette::Base), QColor(42, 42, 42));
    SaveScreenshot(W(), QStringLiteral("find_bar_dark"));
    QApplication::setPalette(QApplication::style()->standardPalette());

    QTest::keyClicks(Bar().Field(), QStringLiteral("9"));
    QCOMPARE(Found(), QStringLiteral("4: No match"));

    // Esc closes the bar: the tape has its room again, the calculator the keyboard, and the
    // found line stays selected.
    QTest::keyClick(Bar().Field(), Qt::Key_Escape);
    QVERIFY(!Bar().IsOpen());
    QCOMPARE(View().geometry(), tape);
    QVERIFY(FocusIn(W().Input()));
    QCOMPARE(View().SelectedRow(), std::size_t{4});
    Type(QStringLiteral("7"));
    QCOMPARE(Display(), QStringLiteral("7"));

    // F3 with the bar closed opens it and goes on from the selected line with what it held.
    Bar().Field()->setText(QStringLiteral("1,25"));
    QTest::keyClick(W().Input(), Qt::Key_F3);
    QVERIFY(Bar().IsOpen());
    QCOMPARE(Found(), QStringLiteral("6: 4 of 5"));
  }

  // Note...: from its key and from a line's context menu; drawn left of the number, whole in the
  // tooltip, read before the line; an empty note removes it; lines without a number refuse one.
  void notesOnLines() {
    Type(QStringLiteral("5 + 1 2 5 0 Enter"));
    QCOMPARE(Lines(T()).mid(0, 4), (QStringList{"5  ", "1,250 +", QString(26, QLatin1Char('-')), "1,255 ="}));
    View().SelectRow(1);
    const QRect room = View().NoteRect(1);
    const QImage before = View().viewport()->grab().toImage();
    QString shownLine;
    int most = 0;
    auto done = AnswerNextModal([&](QWidget* modal) {
      QCOMPARE(modal->objectName(), QStringLiteral("QUORIX_NOTE"));
      auto* field = modal->findChild<QLineEdit*>(QStringLiteral("Note"));
      QVERIFY(field);
      shownLine = modal->findChild<QLineEdit*>(QStringLiteral("TapeLine"))->text();
      most = field->maxLength();
      QTRY_VERIFY(field->hasFocus());  // the dialog's window is made active by the window system, later
      QTest::keyClicks(field, QStringLiteral("Rent"));
      SaveScreenshot(*modal, QStringLiteral("note_dialog"));
      QApplication::setPalette(DarkPalette(QColor(53, 53, 53), QColor(42, 42, 42)));
      QTRY_COMPARE(field->palette().color(QPalette::Base), QColor(42, 42, 42));
      SaveScreenshot(*modal, QStringLiteral("note_dialog_dark"));
      QApplication::setPalette(QApplication::style()->standardPalette());
      QTest::keyClick(field, Qt::Key_Return);
    });
    QTest::keyClick(W().Input(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QTest::qWaitFor([&] { return *done; }));
    QCOMPARE(shownLine, QStringLiteral("1,250 +"));
    QCOMPARE(most, 80);
    QCOMPARE(ToQString(T().Note(1)), QStringLiteral("Rent"));
    QCOMPARE(ToQString(T().Line(1)), QStringLiteral("1,250 +"));  // never part of the line
    QVERIFY(FocusIn(W().Input()));

    // Drawn in the free part left of the number, in the placeholder colour; nothing there before.
    QVERIFY(!room.isEmpty());
    QVERIFY(room.right() < TapeView::kTextRight - View().fontMetrics().horizontalAdvance(QStringLiteral("1,250 +")));
    const QImage after = View().viewport()->grab().toImage();
    // The placeholder colour as it shows on the tape's background (it is see-through here).
    const QColor base = View().palette().color(QPalette::Base);
    QColor placeholder = View().palette().color(QPalette::PlaceholderText);
    const qreal alpha = placeholder.alphaF();
    placeholder = QColor::fromRgbF(placeholder.redF() * alpha + base.redF() * (1 - alpha),
                                   placeholder.greenF() * alpha + base.greenF() * (1 - alpha),
                                   placeholder.blueF() * alpha + base.blueF() * (1 - alpha));
    QCOMPARE(View().NoteColour(), placeholder);  // readable as it is on the light palette
    const auto inkIn = [&](const QImage& image) {
      int ink = 0;
      const qreal ratio = image.devicePixelRatio();
      for (int y = room.top(); y <= room.bottom(); ++y) {
        for (int x = room.left(); x <= room.right(); ++x) {
          const QColor c = image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
          ink += std::abs(c.red() - placeholder.red()) + std::abs(c.green() - placeholder.green()) +
                     std::abs(c.blue() - placeholder.blue()) < 24;
        }
      }
      return ink;
    };
    QCOMPARE(inkIn(before), 0);
    QVERIFY(inkIn(after) > 10);

    // Read before the line (the line in words); the whole note in the line's tooltip, cut with "..." on the tape.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&View());
    QVERIFY(list);
    QCOMPARE(list->child(1)->text(QAccessible::Name), QStringLiteral("Rent: 1,250 plus"));  // the line in words
    QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("5"));
    const QString longNote = QStringLiteral("Invoice 4411 from the print shop, paid by card on the 3rd of May");
    QVERIFY(T().SetNote(1, ToCp1252(longNote)));
    QVERIFY(View().ShownNote(1).endsWith(QChar(0x2026)));
    QVERIFY(View().fontMetrics().horizontalAdvance(View().ShownNote(1)) <= room.width());
    const QPoint onLine = View().RowRect(1).center();
    QHelpEvent tip(QEvent::ToolTip, onLine, View().viewport()->mapToGlobal(onLine));
    QApplication::sendEvent(View().viewport(), &tip);
    QTRY_COMPARE(QToolTip::text(), longNote);
    QToolTip::hideText();

    // A screenshot of a tape with notes, light and dark.
    Type(QStringLiteral("2 0 0 Tax 5 Ctrl+M"));
    for (std::size_t i = 0; i < T().Count(); ++i) {
      if (T().Line(i) == "200 Tx") QVERIFY(T().SetNote(i, "Printer"));
      if (T().Line(i).ends_with(" MS")) QVERIFY(T().SetNote(i, "Deposit"));
    }
    QVERIFY(T().SetNote(3, "May"));
    SaveScreenshot(W(), QStringLiteral("tape_with_notes"));
    QApplication::setPalette(DarkPalette(QColor(53, 53, 53), QColor(42, 42, 42)));
    QTRY_COMPARE(View().palette().color(QPalette::Base), QColor(42, 42, 42));
    // Fainter than the numbers, yet readable on a dark palette whose placeholder is too dim.
    QVERIFY(ContrastRatio(View().NoteColour(), QColor(42, 42, 42)) >= 3.0);
    QVERIFY(ContrastRatio(View().NoteColour(), QColor(42, 42, 42)) <
            ContrastRatio(View().palette().color(QPalette::Text), QColor(42, 42, 42)));
    SaveScreenshot(W(), QStringLiteral("tape_with_notes_dark"));
    QApplication::setPalette(QApplication::style()->standardPalette());

    // From the line's context menu: an empty note removes it.
    auto cleared = AnswerNextModal([](QWidget* modal) {
      QCOMPARE(modal->objectName(), QStringLiteral("QUORIX_NOTE"));
      auto* field = modal->findChild<QLineEdit*>(QStringLiteral("Note"));
      QVERIFY(field);
      QCOMPARE(field->text(), QStringLiteral("May"));
      field->clear();
      qobject_cast<NoteWindow*>(modal)->OkButton()->click();
    });
    QTimer::singleShot(0, [] {
      QTRY_VERIFY(QApplication::activePopupWidget());
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu);
      QCOMPARE(menu->objectName(), QStringLiteral("TapeLineMenu"));
      menu->setActiveAction(menu->actions().front());
      QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint at = View().RowRect(3).center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, View().viewport()->mapToGlobal(at));
    QApplication::sendEvent(View().viewport(), &menuEvent);
    QVERIFY(QTest::qWaitFor([&] { return *cleared; }));
    QCOMPARE(View().SelectedRow(), std::size_t{3});
    QCOMPARE(ToQString(T().Note(3)), QString());

    // Cancel leaves the note as it was; a rule takes none.
    auto cancelled = AnswerNextModal([](QWidget* modal) {
      QCOMPARE(modal->objectName(), QStringLiteral("QUORIX_NOTE"));
      auto* field = modal->findChild<QLineEdit*>(QStringLiteral("Note"));
      QVERIFY(field);
      QTest::keyClicks(field, QStringLiteral("x"));
      qobject_cast<NoteWindow*>(modal)->CancelButton()->click();
    });
    View().SelectRow(1);
    W().MenuAction(CommandId::MenuNote)->trigger();
    QVERIFY(QTest::qWaitFor([&] { return *cancelled; }));
    QCOMPARE(ToQString(T().Note(1)), longNote);
    View().SelectRow(2);
    QCOMPARE(Refusal(CommandId::MenuNote), QStringLiteral("Only a tape line that shows a number can carry a note."));

    // The find bar finds a line by words of its note.
    QTest::keyClick(W().Input(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(Bar().Field(), QStringLiteral("print SHOP"));
    QCOMPARE(Found(), QStringLiteral("1: 1 of 1"));
    QTest::keyClick(Bar().Field(), Qt::Key_Escape);
  }

  // Copy Line and Use Number on lines of every number system; Copy Tape as the tape file.
  void copyLineUseNumberAndCopyTape() {
    Type(QStringLiteral("2 5 5 Enter F5 F F Enter F8 1 0 1 Enter F7 1 7 Enter F6"));
    QCOMPARE(ToQString(T().Line(5)), QStringLiteral("FF  "));
    QCOMPARE(ToQString(T().Line(12)), QStringLiteral("(Bin) 101 ="));
    const struct {
      std::size_t line;
      const char* copied;
    } lines[] = {{0, "255"}, {2, "255"}, {5, "FF"}, {7, "FF"}, {10, "101"}, {12, "101"}, {15, "17"}};
    for (const auto& row : lines) {
      View().SelectRow(row.line);
      QTest::keyClick(W().Input(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
      QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromLatin1(row.copied));
    }
    const std::size_t count = T().Count();  // Copy Line writes nothing on the tape
    View().SelectRow(1);
    QCOMPARE(Refusal(CommandId::MenuCopyLine), QStringLiteral("This line shows no number to copy."));
    QCOMPARE(Refusal(CommandId::MenuUseNumber), QStringLiteral("This line shows no number that can be entered here."));
    QCOMPARE(T().Count(), count);
    QVERIFY(FocusIn(W().Input()));  // the window is active again after the message boxes

    // Use Number: the decimal 255 and the hexadecimal FF in each system.
    const struct {
      Qt::Key system;
      const char* shown;
    } systems[] = {{Qt::Key_F6, "255"}, {Qt::Key_F5, "FF"}, {Qt::Key_F8, "11111111"}, {Qt::Key_F7, "377"}};
    for (const std::size_t line : {std::size_t{0}, std::size_t{5}}) {
      for (const auto& system : systems) {
        QTest::keyClick(W().Input(), system.system);
        View().SelectRow(line);
        QTest::keyClick(W().Input(), Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(Display(), QString::fromLatin1(system.shown));
      }
    }
    // A new entry, as if typed: Enter totals it.
    QTest::keyClick(W().Input(), Qt::Key_F6);
    View().SelectRow(7);
    QTest::keyClick(W().Input(), Qt::Key_U, Qt::ControlModifier);
    Type(QStringLiteral("+ 1 Enter"));
    QCOMPARE(ToQString(T().Line(T().Count() - 2)), QStringLiteral("256 ="));

    // Copy Tape: the text the tape file would hold, heading and all, line ends as on the desktop.
    W().MenuAction(CommandId::MenuCopyTape)->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    const std::optional<std::string> file =
        TapeFileText(T(), session_->calculator.DisplayText(), session_->calculator.State().lastTotal, {});
    QVERIFY(file);
    QStringList expected = ToQString(*file).split(QStringLiteral("\r\n"));
    QStringList got = copied.split(QLatin1Char('\n'));
    QVERIFY(!copied.contains(QLatin1Char('\r')));
    QVERIFY(got.first().contains(QStringLiteral("Tape Report (")));
    expected.removeFirst();  // the heading's date and time
    got.removeFirst();
    QCOMPARE(got, expected);
    QCOMPARE(got.at(2), QString(PaddedTapeLine("255  ").c_str()));
  }

  void exportTapeWritesTheCsvFile() {
    Type(QStringLiteral("1 2 5 0 + 3 Enter"));
    QString said;
    auto done = AnswerNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QStringLiteral("Export Tape"));
      QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("CSV files (*.csv)")});
      QCOMPARE(dialog->defaultSuffix(), QStringLiteral("csv"));
      QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("monday"));
      AnswerNextModal([&](QWidget* box) {
        said = qobject_cast<QMessageBox*>(box)->text();
        qobject_cast<QMessageBox*>(box)->accept();
      }, dialog);
      static_cast<QDialog*>(dialog)->accept();
    });
    W().MenuAction(CommandId::MenuExportTape)->trigger();
    QTRY_VERIFY(*done);
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("monday.csv"));
    QTRY_COMPARE(said, QStringLiteral("File was saved as: ") + path);
    QFile csv(path);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll(), QByteArray(kTapeCsvHeader.data(), static_cast<int>(kTapeCsvHeader.size())) +
                                "1,\"1,250  \",1250,,,\r\n2,3 +,3,+,,\r\n4,\"1,253 =\",1253,=,,\r\n");
    // The folder is the one Save Tape and Load Tape start in next time.
    QCOMPARE(QString::fromStdString(session_->ini.ReadValue(kMainSection, kLastFolderKey, "")),
             QDir::current().absolutePath());
  }
};

QTEST_MAIN(TapeDocumentTest)
#include "tape_document_test.moc"
