// The tape's files in the window: Save Tape's two file types and the name it suggests, a Quorix
// tape loaded into a new window and corrected there, File > Recent Tapes, a file dropped on
// the window, and the title that names the tape file.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QStyle>
#include <QTest>
#include <QUrl>

#include "core/engine/corrections.h"
#include "core/engine/qtape_file.h"
#include "main_window_fixture.h"
#include "ui/main_window/keyboard_input.h"
#include "ui/main_window/recent_tapes_menu.h"
#include "ui/main_window/tape_commands.h"
#include "ui_test_support.h"

using namespace quorix;
using namespace quorix::test;

namespace {

// A file that cannot be opened reads as an empty string, so the startsWith() or contains() check
// on the result is what fails. Latin-1 turns each byte into one character, which lets the damaged
// tape test cut the text and turn it back into the same bytes.
QString ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(file.readAll());
}

// The constructor works out the remaining roles from the button and window colours; the text roles
// and Base are then set by hand to fixed values.
QPalette DarkPalette() {
  QPalette dark(QColor(53, 53, 53), QColor(40, 40, 40));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  dark.setColor(QPalette::Base, QColor(25, 25, 25));
  return dark;
}

}  // namespace

// Each test starts in its own temporary current directory, so relative names such as "t3.txt" land
// there. Close() followed by Open() inside a test gives a new window in the same directory, which
// is how the tests see what outlives a window. Whatever answers a modal dialog has to be set up
// before the call that opens it.
class TapeFilesTest : public MainWindowFixture {
  Q_OBJECT

 private:
  void Type(const QString& script) { TypeScript(W().Input(), script); }
  QString Today() const { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

  // Save Tape through its dialog: the file type picked (when given), the name typed (when given).
  void SaveThroughDialog(const QString& filter, const QString& name, const QString& shot = {}) {
    // Set up before trigger(), because the dialog is modal and the lambda has to run while it is
    // open.
    auto done = AnswerNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      if (!filter.isEmpty()) {
        // As a user picks it: the dialog hears the type chosen in its combo box.
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        // The combo box lists the types in the order of nameFilters(), so one index serves both.
        const int index = static_cast<int>(dialog->nameFilters().indexOf(filter));
        types->setCurrentIndex(index);
        // setCurrentIndex() does not send activated(), which Qt keeps for a choice made by the
        // user, so the signal is sent by hand.
        emit types->activated(index);
        QCOMPARE(dialog->selectedNameFilter(), filter);
      }
      auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      // An empty name leaves the suggested one in the field, and the file is then saved under it.
      if (!name.isEmpty()) field->setText(name);
      if (!shot.isEmpty()) {
        SaveScreenshot(*dialog, shot);
        QApplication::setPalette(DarkPalette());
        // Lets the dialog take in the new palette and repaint before the second picture.
        QApplication::processEvents();
        SaveScreenshot(*dialog, shot + QStringLiteral("_dark"));
        QApplication::setPalette(QApplication::style()->standardPalette());
      }
      // The message box that follows the save comes up before trigger() returns, so its answer is
      // set up here, inside the first one.
      AnswerNextModal([](QWidget* box) { qobject_cast<QMessageBox*>(box)->accept(); }, dialog);
      // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the call
      // through the base class still runs the file dialog's own version.
      static_cast<QDialog*>(dialog)->accept();
    });
    W().MenuAction(CommandId::MenuSaveTape)->trigger();
    // Without this check, a command that opened no dialog would pass unnoticed.
    QVERIFY(*done);
  }
  QStringList RecentItems() {
    // The menu is not opened here, so it is filled by hand before its items are read.
    W().RecentTapes().Fill();
    QStringList items;
    for (QAction* item : W().RecentTapes().Menu()->actions()) items << item->text();
    return items;
  }

 private slots:
  void init() {
    dir_ = std::make_unique<TemporaryCurrentDir>();
    // A check that fails returns from its test at once and can leave the dark palette set, so both
    // init() and cleanup() put the standard one back.
    QApplication::setPalette(QApplication::style()->standardPalette());
    Open();
  }
  void cleanup() {
    // The window goes first, while the directory it works in still exists.
    Close();
    dir_.reset();
    QApplication::setPalette(QApplication::style()->standardPalette());
  }

  void saveDialogOffersBothTypesAndSuggestsTodaysName() {
    QCOMPARE(W().windowTitle(), QStringLiteral("Quorix"));
    QCOMPARE(SuggestedTapeName(QDate(2026, 3, 9)), QStringLiteral("Tape 2026-03-09.txt"));
    Type(QStringLiteral("5 + 3 Enter"));
    // The folder last used is where the dialog starts.
    QDir().mkdir(QStringLiteral("tapes"));
    // Only the folder is taken from this path; x.txt is never created.
    W().TapeFiles().RememberFolderOf(QDir::current().absoluteFilePath(QStringLiteral("tapes/x.txt")));
    QStringList filters;
    QString filter, folder, name;
    auto done = AnswerNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      // The values are copied out and compared later. A QCOMPARE that failed in here would return
      // from the lambda before reject() and leave the dialog open.
      if (dialog) {
        filters = dialog->nameFilters();
        filter = dialog->selectedNameFilter();
        // Canonical paths on both sides compare equal even when the temporary directory is reached
        // through a symbolic link.
        folder = QDir(dialog->directory()).canonicalPath();
        name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
      }
      static_cast<QDialog*>(modal)->reject();
    });
    W().MenuAction(CommandId::MenuSaveTape)->trigger();
    QVERIFY(*done);
    QCOMPARE(filters, (QStringList{"Text files (*.txt)", "Quorix tapes (*.qtape)", "All files (*.*)"}));
    QCOMPARE(filter, QStringLiteral("Text files (*.txt)"));
    QCOMPARE(folder, QDir(QStringLiteral("tapes")).canonicalPath());
    QCOMPARE(name, QStringLiteral("Tape %1.txt").arg(Today()));

    // The Quorix tape type: the suggested name follows it, and so does what is written.
    SaveThroughDialog(QStringLiteral("Quorix tapes (*.qtape)"), {}, QStringLiteral("save_dialog_file_types"));
    const QString qtape = QDir(QStringLiteral("tapes")).absoluteFilePath(QStringLiteral("Tape %1.qtape").arg(Today()));
    QVERIFY2(QFile::exists(qtape), qPrintable(qtape));
    QVERIFY(ReadFile(qtape).startsWith(QStringLiteral("Quorix tape 1\n")));
    QCOMPARE(W().windowTitle(), QStringLiteral("Tape %1.qtape - Quorix").arg(Today()));
    SaveScreenshot(W(), QStringLiteral("title_names_the_tape"));
    QApplication::setPalette(DarkPalette());
    QApplication::processEvents();
    SaveScreenshot(W(), QStringLiteral("title_names_the_tape_dark"));
    QApplication::setPalette(QApplication::style()->standardPalette());

    // The text type writes the tape text file, as before.
    SaveThroughDialog({}, QStringLiteral("monday"));
    // "monday" was typed without an ending, so the .txt comes from the file type. No type was
    // picked either: the new dialog is back on text files although the last save was a Quorix
    // tape.
    QVERIFY(ReadFile(QDir(QStringLiteral("tapes")).absoluteFilePath(QStringLiteral("monday.txt")))
                .contains(QStringLiteral("Tape Report (")));
    QCOMPARE(W().windowTitle(), QStringLiteral("monday.txt - Quorix"));
  }

  void quorixTapeInANewWindowCorrectsAsBeforeSaving() {
    Type(QStringLiteral("1 2 + 3 0 + 4 * 2 Enter 7 +"));
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("work.qtape"));
    AnswerNextModal([](QWidget* box) { qobject_cast<QMessageBox*>(box)->accept(); });
    // Saved before the correction, so the file holds 30 while the lines compared below hold 31.
    QVERIFY(W().TapeFiles().SaveTo(path, TapeFileKind::QuorixTape));
    // The same correction made before the save, for comparison.
    QVERIFY(session_->corrections.CorrectEntry(1, "31").ok);
    const QStringList corrected = Lines(T());
    const QString display = Display();

    Close();
    Open();
    Type(QStringLiteral("9 +"));
    const std::size_t before = T().Count();
    W().LoadTapeFile(path);
    QCOMPARE(W().windowTitle(), QStringLiteral("work.qtape - Quorix"));
    // The 9 typed before the load can no longer be corrected, while the loaded entries after it
    // can.
    QVERIFY(session_->corrections.EntryAtLine(0).access == Corrections::EntryAccess::NotRecorded);
    QVERIFY(session_->corrections.CorrectEntry(before + 1, "31").ok);
    QCOMPARE(Lines(T(), before), corrected);
    QCOMPARE(Display(), display);
    // Typing goes on from the file's calculation, still open.
    Type(QStringLiteral("Enter"));
    // One more line follows the one with the equals sign, so that one is next to last.
    QVERIFY(ToQString(T().Line(T().Count() - 2)).endsWith(QStringLiteral(" =")));

    // A damaged one is refused with a message that says why, and nothing changes.
    QFile damaged(QStringLiteral("damaged.qtape"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // Keeps the first 400 characters, so the file begins as a Quorix tape does but breaks off.
    damaged.write(ReadFile(path).left(400).toLatin1());
    damaged.close();
    const QStringList lines = Lines(T());
    QString said;
    AnswerNextModal([&](QWidget* box) {
      QCOMPARE(box->objectName(), QStringLiteral("LoadTapeFailed"));
      said = qobject_cast<QMessageBox*>(box)->text();
      qobject_cast<QMessageBox*>(box)->accept();
    });
    W().LoadTapeFile(QStringLiteral("damaged.qtape"));
    QVERIFY2(said.contains(QStringLiteral("damaged")), qPrintable(said));
    QCOMPARE(Lines(T()), lines);
    // A refused load leaves the title with the tape loaded before it.
    QCOMPARE(W().windowTitle(), QStringLiteral("work.qtape - Quorix"));
  }

  void recentTapesListTheLastEightAndDropAMissingOne() {
    // An empty list still has one item, a placeholder.
    QCOMPARE(RecentItems(), QStringList{"(none)"});
    Type(QStringLiteral("4 + 4 Enter"));
    for (int i = 1; i <= 9; ++i) {
      AnswerNextModal([](QWidget* box) { qobject_cast<QMessageBox*>(box)->accept(); });
      QVERIFY(W().TapeFiles().SaveTo(QStringLiteral("t%1.txt").arg(i)));
    }
    W().LoadTapeFile(QStringLiteral("t3.txt"));  // a load counts too, and moves it to the top
    // The nine saves leave t9 down to t2, as t1 is pushed out by the limit of eight. Loading t3
    // then lifts it from seventh place to first, and t9 to t4 each move down one.
    const QStringList eight{"&1 t3.txt", "&2 t9.txt", "&3 t8.txt", "&4 t7.txt",
                            "&5 t6.txt", "&6 t5.txt", "&7 t4.txt", "&8 t2.txt"};
    QCOMPARE(RecentItems(), eight);
    QMenu* file = W().MenuAction(CommandId::MenuFile)->menu();
    // popup() returns at once, unlike exec(), so the file menu and its submenu can be open
    // together for the pictures.
    file->popup(W().mapToGlobal(QPoint(0, 20)));
    W().RecentTapes().Menu()->popup(file->geometry().topRight());
    QTRY_VERIFY(W().RecentTapes().Menu()->isVisible());
    SaveScreenshot(*file, QStringLiteral("file_menu"));
    SaveScreenshot(*W().RecentTapes().Menu(), QStringLiteral("recent_tapes_menu"));
    W().RecentTapes().Menu()->hide();
    file->hide();
    // Kept in the settings file: a new window lists them too.
    Close();
    Open();
    QCOMPARE(RecentItems(), eight);

    // Choosing one loads it as Load Tape does.
    const std::size_t before = T().Count();
    // Index 2 is "&3 t8.txt", in the menu that RecentItems() has just filled for the new window.
    W().RecentTapes().Menu()->actions().at(2)->trigger();
    QVERIFY(T().Count() > before);
    QCOMPARE(W().windowTitle(), QStringLiteral("t8.txt - Quorix"));

    // One that is gone is taken off the list, with a message.
    QVERIFY(QFile::remove(QStringLiteral("t9.txt")));
    QString said;
    auto done = AnswerNextModal([&](QWidget* box) {
      QCOMPARE(box->objectName(), QStringLiteral("RecentTapeMissing"));
      said = qobject_cast<QMessageBox*>(box)->text();
      qobject_cast<QMessageBox*>(box)->accept();
    });
    // Loading t8 moved it to the top, so the order is now t8, t3, t9 and the missing file is at
    // index 2.
    W().RecentTapes().Fill();
    QAction* gone = W().RecentTapes().Menu()->actions().at(2);
    QCOMPARE(gone->text(), QStringLiteral("&3 t9.txt"));
    gone->trigger();
    QVERIFY(*done);
    // The message gives the full path, although the file was saved under a relative name.
    QVERIFY(said.contains(QDir::current().absoluteFilePath(QStringLiteral("t9.txt"))));
    // Seven are left: t1, pushed out earlier, does not come back to fill the gap.
    QCOMPARE(RecentItems(), (QStringList{"&1 t8.txt", "&2 t3.txt", "&3 t7.txt", "&4 t6.txt", "&5 t5.txt",
                                         "&6 t4.txt", "&7 t2.txt"}));
  }

  void aDroppedTapeFileIsLoaded() {
    Type(QStringLiteral("2 + 2 Enter"));
    AnswerNextModal([](QWidget* box) { qobject_cast<QMessageBox*>(box)->accept(); });
    QVERIFY(W().TapeFiles().SaveTo(QStringLiteral("dropped.qtape"), TapeFileKind::QuorixTape));
    const QStringList saved = Lines(T());
    Close();
    Open();
    QCOMPARE(W().windowTitle(), QStringLiteral("Quorix"));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("dropped.qtape")))});
    const QPoint at = W().rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // No real drag takes place, so the enter and drop events are sent by hand in the order Qt
    // would deliver them.
    QApplication::sendEvent(&W(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&W(), &drop);
    // Keeps trying for a while, so the load may finish after the drop event has returned.
    QTRY_COMPARE(Lines(T()), saved);
    QCOMPARE(W().windowTitle(), QStringLiteral("dropped.qtape - Quorix"));
    QVERIFY(session_->corrections.EntryAtLine(0).access == Corrections::EntryAccess::Correctable);

    // Text that is not a file is not taken.
    QMimeData text;
    text.setText(QStringLiteral("12"));
    QDragEnterEvent other(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Starts out as not accepted, so only the window itself could make the check below fail.
    other.setAccepted(false);
    QApplication::sendEvent(&W(), &other);
    QVERIFY(!other.isAccepted());
  }
};

QTEST_MAIN(TapeFilesTest)
#include "tape_files_test.moc"
