// The main window end to end: layout, keys, keyboard, menu, tape, files, printing, clipboard.
#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>
#include <functional>
#include <memory>

#include "core/engine/added_keys.h"
#include "core/settings/settings.h"
#include "ui/main_window/keyboard_input.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/status_bar.h"
#include "ui/main_window/tape_view.h"
#include "ui/themed_button/themed_button.h"
#include "ui/toolkit/text_codec.h"
#include "main_window_fixture.h"
#include "ui_test_support.h"

using namespace quorix;
using namespace quorix::test;

// These tests drive a real calculator window as a user would, with key events, mouse clicks and
// menu triggers, and then read the outcome back from the display, the tape, the status bar, the
// settings and the files on disk. Each test gets a new temporary folder and a window opened on it,
// and both are torn down afterwards, so no settings carry over. Where a command opens a dialog,
// the handler that will answer it is set up first, because the command does not come back until
// the dialog is closed. The flag the handler returns is checked afterwards to show that the dialog
// really came.
Q_DECLARE_METATYPE(quorix::CommandId)

namespace {

// Tape listings are compared whole, so this must match the line the tape draws above a total to
// the exact width.
const QString kRule(26, QLatin1Char('-'));

// The file is opened without QIODevice::Text, so line endings arrive exactly as written and can be
// compared. A file that can't be opened gives an empty string, which makes the callers' searches
// fail rather than crash.
QString ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return ToQString(file.readAll().toStdString());
}

}  // namespace

// QTest runs the private slots as tests, in the order declared, with init and cleanup around each
// test and around each data row. Helpers therefore belong in the plain private section above the
// slots, or they would be run as tests themselves. A slot ending in _data supplies the rows for
// the test of the same name.
class MainWindowTest : public MainWindowFixture {
  Q_OBJECT

 private:

  QString StatusPart(int part) { return W().Status()->PartText(part); }
  // The script is a list of keys separated by blanks: "1 2 + 3 Enter" is five key presses. Keys
  // without a character of their own go by name, such as Del, Back or KP5 for the 5 on the numeric
  // pad.
  void Type(const QString& script) { TypeScript(W().Input(), script); }
  void Click(CommandId id) { QTest::mouseClick(W().Key(id), Qt::LeftButton); }
  // Asks the session's own settings object, not the file. The default "(missing)" keeps an absent
  // key apart from one that holds an empty value.
  QString Setting(const char* key) {
    return QString::fromStdString(session_->ini.ReadValue(kMainSection, key, "(missing)"));
  }
  // Index 0 is decimal, 1 hexadecimal, 2 binary and 3 octal. The click goes near the top left
  // corner, where the round mark is, because a radio button reacts only on its mark and label, and
  // the default position, the centre, could miss both.
  void SelectSystem(int index) { QTest::mouseClick(W().Option(index), Qt::LeftButton, {}, QPoint(6, 6)); }
  // The keyboard input control has the focus, or gets it as soon as the window is active again
  // (after a modal window the window system activates it a moment later).
  bool InputHasFocus() {
    // A timeout only logs which window and control are active. It does not decide the result: that
    // is the focus comparison below, made in either case.
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &W(); }, 2000)) {
      qWarning("active window: %s, focus: %s",
               QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->objectName()) : "none",
               QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "none");
    }
    return QApplication::focusWidget() == W().Input();
  }
  // Skips the blank lines that follow a result: for "12  ", "3 +", the rule, "15 =", "" it gives
  // "15 =". The index runs one ahead of the line it reads, so the unsigned counter can stop at 0
  // without wrapping. A tape that is empty or all blank gives an empty string, which several rows
  // of keyboardTable expect.
  QString LastWrittenLine() {
    for (std::size_t i = T().Count(); i > 0; --i) {
      if (!T().Line(i - 1).empty()) return ToQString(T().Line(i - 1));
    }
    return {};
  }

 private slots:
  // The folder has to come first, since Open looks for the settings in the current folder. Being
  // new, it holds no Quorix.ini, so the window starts from the defaults.
  void init() {
    dir_ = std::make_unique<TemporaryCurrentDir>();
    Open();
  }
  // The window and session go before the folder they work in. The clipboard belongs to the whole
  // application, so it is emptied here, or a copied text would still be there in the next test.
  void cleanup() {
    Close();
    QGuiApplication::clipboard()->clear();
    dir_.reset();
  }

  void startsWithTheWrittenLayout() {
    QCOMPARE(W().objectName(), QStringLiteral("QUORIX_FORM1"));
    QCOMPARE(W().windowTitle(), QStringLiteral("Quorix"));
    QVERIFY(!(W().windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(W().centralWidget()->width(), MainWindow::kClientWidth);
    // Equal minimum and maximum sizes mean that the window can't be resized.
    QCOMPARE(W().minimumSize(), W().maximumSize());
    QVERIFY(InputHasFocus());
    QCOMPARE(W().Input()->geometry(), QRect(188, 0, 52, 16));
    QCOMPARE(W().Display()->geometry(), QRect(12, 8, 252, 20));
    QCOMPARE(W().TapeList()->geometry(), QRect(276, 8, 224, 232));
    QCOMPARE(W().Mem2Label()->geometry(), QRect(44, 88, 32, 12));
    QVERIFY(!W().Mem2Label()->isVisible());
    QCOMPARE(Display(), QStringLiteral("0"));
    QVERIFY(W().Option(0)->isChecked());
    // Blanks count here: "Mem 2 " ends in one, and the first "0 Items" has none in front, while
    // the text set after a command does, as in " 2 Items".
    const QStringList expected = {"Mem 1", "Mem 2 ", "0 Items"};
    for (int part = 0; part < 3; ++part) QCOMPARE(StatusPart(part), expected[part]);
    QCOMPARE(StatusPart(3), QLocale::system().toString(QDate::currentDate(), QStringLiteral("MMM dd, yyyy")));
    QCOMPARE(StatusPart(4), QString());  // no Num Lock state offscreen
    for (int part = 0; part < 5; ++part) {
      // right() is the last pixel inside a rectangle, not the one after it, so a part that ends
      // just before its edge passes with a strict "less than".
      QVERIFY(W().Status()->Part(part)->geometry().right() < StatusBar::kRightEdges[static_cast<std::size_t>(part)]);
    }
    QCOMPARE(W().Status()->Part(4)->geometry().right() + 3, 510);
    // 42 keys, each a themed button named for a screen reader.
    const auto keys = W().centralWidget()->findChildren<ThemedButton*>();
    QCOMPARE(keys.size(), 42);
    for (ThemedButton* key : keys) {
      QCOMPARE(key->objectName(), QStringLiteral("XP_PUSHBUTTON"));
      QCOMPARE(key->accessibleName(), QLatin1String(DescriptionOf(key->Command())->spokenName));
      QCOMPARE(key->property("commandId").toInt(), static_cast<int>(key->Command()));
    }
    QCOMPARE(W().Key(CommandId::KeyDivide)->text(), QString(QChar(0xF7)));
    QCOMPARE(W().Key(CommandId::KeyMultiply)->text(), QString(QChar(0xD7)));
    QCOMPARE(W().Key(CommandId::KeyAdd)->geometry(), QRect(172, 160, 28, 52));
    QCOMPARE(W().Key(CommandId::KeyBack)->geometry(), QRect(12, 56, 60, 24));
    QVERIFY(W().Key(CommandId::KeySecond)->LatchMode());
    // The first start writes every key of "Main Settings", in order.
    const QString ini = ReadFile(dir_->File("Quorix.ini"));
    // One unbroken piece of text is searched for, so the order of the keys is tested together with
    // their values. The two spellings differ only in the line ending, either of which is accepted.
    QVERIFY2(ini.contains(QStringLiteral("Group 1 Color=16711680\r\nGroup 2 Color=255\r\nGroup 3 Color=16711935\r\n"
                                         "Digit Grouping=1\r\nDecimal Setting1=10\r\nDecimal Setting2=10\r\n"
                                         "Auto Decimal=0\r\nTaxRate=0")) ||
                 ini.contains(QStringLiteral("Group 1 Color=16711680\nGroup 2 Color=255\nGroup 3 Color=16711935\n"
                                             "Digit Grouping=1\nDecimal Setting1=10\nDecimal Setting2=10\n"
                                             "Auto Decimal=0\nTaxRate=0")),
             qPrintable(ini));
  }

  void menuHasEveryItemWithMnemonicsAndShortcuts() {
    const struct {
      CommandId id;
      const char* text;
    } items[] = {{CommandId::MenuSaveTape, "Save Tape"},     {CommandId::MenuLoadTape, "Load Tape"},
                 {CommandId::MenuPrintTape, "Print Tape"},   {CommandId::MenuOptions, "Options"},
                 {CommandId::MenuExit, "Exit"},              {CommandId::MenuCopy, "Copy"},
                 {CommandId::MenuPaste, "Paste"},            {CommandId::MenuDigitGrouping, "Digit grouping"},
                 {CommandId::MenuDecimals, "Decimals"},      {CommandId::MenuFloating, "Floating"},
                 {CommandId::MenuDecimal0, "0 Decimal"},     {CommandId::MenuDecimal4, "4 Decimal"},
                 {CommandId::MenuAutoDecimal, "Auto Decimal"}, {CommandId::MenuHelpTopics, "Help Topics"},
                 {CommandId::MenuKeyboardEquivalents, "Keyboard Equivalents"}, {CommandId::MenuAbout, "About"},
                 {CommandId::MenuFile, "File"},              {CommandId::MenuEdit, "Edit"},
                 {CommandId::MenuView, "View"},              {CommandId::MenuHelp, "Help"}};
    for (const auto& item : items) {
      QAction* action = W().MenuAction(item.id);
      QVERIFY2(action, item.text);
      // The "&" that marks a mnemonic is taken out before comparing, so this loop accepts any
      // mnemonic letter or none. The letter itself is pinned for File only, below.
      QCOMPARE(action->text().remove(QLatin1Char('&')), QString::fromLatin1(item.text));
      QCOMPARE(action->data().toInt(), static_cast<int>(item.id));
    }
    QCOMPARE(W().MenuAction(CommandId::MenuFile)->text(), QStringLiteral("&File"));
    // Save, Open and Print are compared with Qt's standard keys, which follow the platform, but
    // Exit with a fixed Ctrl+Q.
    QCOMPARE(W().MenuAction(CommandId::MenuSaveTape)->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(W().MenuAction(CommandId::MenuLoadTape)->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(W().MenuAction(CommandId::MenuPrintTape)->shortcut(), QKeySequence(QKeySequence::Print));
    QCOMPARE(W().MenuAction(CommandId::MenuExit)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    // Start-up checks follow the settings: grouping on, floating decimals, no auto decimal.
    QVERIFY(W().MenuAction(CommandId::MenuDigitGrouping)->isChecked());
    QVERIFY(W().MenuAction(CommandId::MenuFloating)->isChecked());
    QVERIFY(!W().MenuAction(CommandId::MenuAutoDecimal)->isChecked());
  }

  // 12 + 3 = by keyboard and by mouse.
  void workedExampleByKeyboardAndByMouse() {
    Type(QStringLiteral("1 2 + 3 Enter"));
    QCOMPARE(Display(), QStringLiteral("15"));
    // An operator stands on the line of the number it applies to. The first number has none yet,
    // so it is followed by blanks: "12  ", then "3 +". The last, empty line is the gap after a
    // result.
    QCOMPARE(Lines(T()), (QStringList{"12  ", "3 +", kRule, "15 =", ""}));
    QCOMPARE(StatusPart(2), QStringLiteral(" 2 Items"));
    QVERIFY(InputHasFocus());
    // The second run adds to the same tape, so its lines are compared from here on. The display
    // would read 15 even if the clicks did nothing; the new lines show that they worked.
    const std::size_t before = T().Count();
    for (CommandId id : {CommandId::Key1, CommandId::Key2, CommandId::KeyAdd, CommandId::Key3, CommandId::KeyEquals}) {
      Click(id);
      QVERIFY(InputHasFocus());
    }
    QCOMPARE(Display(), QStringLiteral("15"));
    QCOMPARE(Lines(T(), before), (QStringList{"12  ", "3 +", kRule, "15 =", ""}));
    // Still 2 and not 4: the count covers the numbers of the current sum, without the rule, the
    // total or the sum before it.
    QCOMPARE(StatusPart(2), QStringLiteral(" 2 Items"));
    Type(QStringLiteral("Up"));
    // Five lines from the clicked sum and one blank line from the feed make six.
    QCOMPARE(T().Count(), before + 6);
    QCOMPARE(T().Line(T().Count() - 1), std::string());
    SaveScreenshot(W(), QStringLiteral("main_window_worked_example"));
  }

  // lastLine is the last tape line that isn't blank. It is empty where the keys only edit the
  // entry, since digits, the point, CE, Back and the sign write nothing to the tape.
  void keyboardTable_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("Shift+= adds") << 0 << "1 2 + 3 =" << "15" << "15 =";
    QTest::newRow("numeric pad") << 0 << "KP1 KP2 KP+ KP3 KP. KP5 KPEnter" << "15.5" << "15.5 =";
    // No Enter is needed: percent takes 10% of 200, adds the 20 and ends the sum, so the tape
    // already shows "220 =".
    QTest::newRow("Shift+5 is percent") << 0 << "2 0 0 + 1 0 %" << "220" << "220 =";
    QTest::newRow("5 alone is a digit") << 0 << "5" << "5" << "";
    QTest::newRow("Shift+8 multiplies") << 0 << "6 * 7 Enter" << "42" << "42 =";
    QTest::newRow("pad * and -") << 0 << "KP8 KP* KP2 KP- KP6 Enter" << "10" << "10 =";
    QTest::newRow("slash and pad slash divide") << 0 << "8 / 2 KP/ 2 Enter" << "2" << "2 =";
    QTest::newRow("minus key subtracts") << 0 << "9 - 4 Enter" << "5" << "5 =";
    QTest::newRow("full stop") << 0 << "1 . 5" << "1.5" << "";
    QTest::newRow("Delete is CE") << 0 << "1 2 Del 3" << "3" << "";
    QTest::newRow("Backspace is Back") << 0 << "1 2 3 Back" << "12" << "";
    QTest::newRow("Esc is Clear") << 0 << "1 2 + 5 Esc" << "0" << "Clear";
    QTest::newRow("Up feeds") << 0 << "7 + Up" << "7" << "7  ";
    QTest::newRow("F9 changes the sign") << 0 << "5 F9" << "-5" << "";
    QTest::newRow("R takes the reciprocal") << 0 << "4 R" << "0.25" << "";
    // The first start writes TaxRate=0, so the amount stays at 100 and only the "Tx" line shows
    // that the key worked.
    QTest::newRow("T adds tax") << 0 << "1 0 0 T" << "100" << "100 Tx";
    QTest::newRow("letters only in hex: decimal") << 0 << "1 A B C D E F" << "1" << "";
    // Choosing a number system writes its name to the tape. Digits add no line after it, so
    // "(Hex)" is still the last one. The same holds for the binary and octal rows that do no sum.
    QTest::newRow("hex letters") << 1 << "A B C D E F" << "ABCDEF" << "(Hex)";
    QTest::newRow("hex: Shift+5 does nothing") << 1 << "1 %" << "1" << "(Hex)";
    QTest::newRow("hex: R, T, G, F9 do nothing") << 1 << "1 R T G F9" << "1" << "(Hex)";
    QTest::newRow("binary: only 0 and 1") << 2 << "1 0 2 3 4 5 6 7 8 9 1" << "101" << "(Bin)";
    // 11 times 10 in binary is 3 times 2, and 6 is written 110. Outside decimal the result line
    // carries the name of the system in front.
    QTest::newRow("binary: Shift+8 multiplies") << 2 << "1 1 * 1 0 Enter" << "110" << "(Bin) 110 =";
    QTest::newRow("octal: 8 and 9 do nothing") << 3 << "7 8 9 1" << "71" << "(Oct)";
    QTest::newRow("Tab marks a key, typing still reaches the calculator") << 0 << "1 Tab 2" << "12" << "";
  }
  void keyboardTable() {
    QFETCH(int, system);
    QFETCH(QString, script);
    QFETCH(QString, display);
    QFETCH(QString, lastLine);
    // A new window is already in decimal, so only the other systems need a click.
    if (system != 0) SelectSystem(system);
    Type(script);
    QCOMPARE(Display(), display);
    QCOMPARE(LastWrittenLine(), lastLine);
    // Only the Tab row leaves the focus elsewhere: Tab moves it to the first option, yet the 2
    // typed after it still joins the 1 to make 12.
    if (script.contains(QLatin1String("Tab"))) {
      QCOMPARE(QApplication::focusWidget(), W().Option(0));  // the mark is on the first control
    } else {
      QVERIFY(InputHasFocus());
    }
  }

  void shiftEscAsksBeforeClearingTheTape() {
    Type(QStringLiteral("5 + 3 Enter"));
    const std::size_t lines = T().Count();
    QString asked;
    // Must be set up before the keys are typed, because typing them opens the question and waits
    // for its answer. A failed QVERIFY inside the handler leaves only the handler, not the test,
    // so the box would then stay unanswered by it.
    auto answered = AnswerNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box);
      asked = box->windowTitle() + QLatin1Char('|') + box->text();
      box->button(QMessageBox::No)->click();
    });
    Type(QStringLiteral("Shift+Esc"));
    QVERIFY(*answered);
    // Only the beginning is compared, so the box may say more after the question.
    QVERIFY(asked.startsWith(QStringLiteral("Calculator|Clear tape history?  This also clears current calculations!")));
    QCOMPARE(T().Count(), lines);
    // The same question again, now answered with Yes, so that the two answers can be told apart:
    // No left every line in place, Yes leaves none.
    answered = AnswerNextModal([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); });
    Type(QStringLiteral("Shift+Esc"));
    QVERIFY(*answered);
    QCOMPARE(T().Count(), std::size_t{0});
    QCOMPARE(StatusPart(2), QStringLiteral(" 0 Items"));
    QVERIFY(InputHasFocus());
    // The CT question held the keys; Shift was let go meanwhile, so Esc clears.
    Type(QStringLiteral("Esc"));
    QCOMPARE(Lines(T()), QStringList{QStringLiteral("Clear")});
  }

  void heldKeyDrawsItsCalculatorKeyPressed() {
    ThemedButton* five = W().Key(CommandId::Key5);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    // sendEvent delivers at once, so the drawing state can be checked on the next line without
    // running the event loop.
    QApplication::sendEvent(W().Input(), &down);
    QCOMPARE(five->CurrentDrawState(), ThemedButton::DrawState::Pressed);
    // Auto-repeat: more key-downs, each typing again, and Qt's repeat releases change nothing:
    // between the release and the press of a pair the key stays drawn down.
    const std::string& entry = session_->calculator.State().entryText;
    for (int i = 0; i < 200; ++i) {
      QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"), true);
      QApplication::sendEvent(W().Input(), &repeatUp);
      QCOMPARE(five->CurrentDrawState(), ThemedButton::DrawState::Pressed);
      QKeyEvent repeatDown(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"), true);
      QApplication::sendEvent(W().Input(), &repeatDown);
      // The first press typed one digit, so repeat 0 makes two and repeat 16 makes 18. From then
      // on the entry is full and the remaining repeats add nothing.
      QCOMPARE(entry.size(), std::min<std::size_t>(i + 2, 18));
    }
    QCOMPARE(five->CurrentDrawState(), ThemedButton::DrawState::Pressed);
    // 18 digits in groups of three need 5 commas, which makes 23 characters.
    QCOMPARE(Display().size(), 18 + 5);  // the entry limit of 18 digits, grouped
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QApplication::sendEvent(W().Input(), &up);
    QCOMPARE(five->CurrentDrawState(), ThemedButton::DrawState::Normal);
    // Shift+5 held: % drawn pressed; Shift let go first, then 5: % is released all the same.
    Type(QStringLiteral("Esc 2 0 0 + 1 0"));
    ThemedButton* percent = W().Key(CommandId::KeyPercent);
    ModifierKey(W().Input(), Qt::Key_Shift, true, Qt::ShiftModifier);
    QKeyEvent percentDown(QEvent::KeyPress, Qt::Key_Percent, Qt::ShiftModifier, QStringLiteral("%"));
    QApplication::sendEvent(W().Input(), &percentDown);
    QCOMPARE(percent->CurrentDrawState(), ThemedButton::DrawState::Pressed);
    ModifierKey(W().Input(), Qt::Key_Shift, false, Qt::NoModifier);
    // The release comes without the Shift that the press had, so the drawn key can't be found
    // again by asking for the same modifiers. If it were, % would stay drawn down.
    QKeyEvent percentUp(QEvent::KeyRelease, Qt::Key_Percent, Qt::NoModifier, QStringLiteral("%"));
    QApplication::sendEvent(W().Input(), &percentUp);
    QCOMPARE(percent->CurrentDrawState(), ThemedButton::DrawState::Normal);
    QCOMPARE(Display(), QStringLiteral("220"));
    // An operator held: each repeat runs it again, as a key-down does ("5 + + +").
    Type(QStringLiteral("Esc 5"));
    ThemedButton* plus = W().Key(CommandId::KeyAdd);
    ModifierKey(W().Input(), Qt::Key_Shift, true, Qt::ShiftModifier);
    QKeyEvent plusDown(QEvent::KeyPress, Qt::Key_Plus, Qt::ShiftModifier, QStringLiteral("+"));
    QApplication::sendEvent(W().Input(), &plusDown);
    // With the first press this makes three pluses. The first enters 5, and each repeat adds the
    // shown number again: 5 + 5 is 10, and 10 + 5 is 15.
    for (int i = 0; i < 2; ++i) {
      QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Plus, Qt::ShiftModifier, QStringLiteral("+"), true);
      QApplication::sendEvent(W().Input(), &repeatUp);
      QCOMPARE(plus->CurrentDrawState(), ThemedButton::DrawState::Pressed);
      QKeyEvent repeatDown(QEvent::KeyPress, Qt::Key_Plus, Qt::ShiftModifier, QStringLiteral("+"), true);
      QApplication::sendEvent(W().Input(), &repeatDown);
    }
    QKeyEvent plusUp(QEvent::KeyRelease, Qt::Key_Plus, Qt::ShiftModifier, QStringLiteral("+"));
    QApplication::sendEvent(W().Input(), &plusUp);
    ModifierKey(W().Input(), Qt::Key_Shift, false, Qt::NoModifier);
    QCOMPARE(plus->CurrentDrawState(), ThemedButton::DrawState::Normal);
    QCOMPARE(Display(), QStringLiteral("15"));
    // Only the last three lines count, since the tape still holds what the earlier parts of this
    // test wrote.
    QCOMPARE(Lines(T()).mid(Lines(T()).size() - 3), QStringList({"5  ", "5 +", "5 +"}));
  }

  void otherLayoutsTypeWhatTheyShow() {
    // "%" and "+" typed without Shift, a digit typed with Shift.
    PressKey(W().Input(), Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    PressKey(W().Input(), Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
    PressKey(W().Input(), Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
    PressKey(W().Input(), Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
    ModifierKey(W().Input(), Qt::Key_Shift, true, Qt::ShiftModifier);
    PressKey(W().Input(), Qt::Key_1, Qt::ShiftModifier, QStringLiteral("1"));
    // On the layout in keyboardTable Shift+5 gives percent. Here the same key and modifier carry
    // the text "5" and must type a digit, so the text decides and not the modifier.
    PressKey(W().Input(), Qt::Key_5, Qt::ShiftModifier, QStringLiteral("5"));
    ModifierKey(W().Input(), Qt::Key_Shift, false, Qt::NoModifier);
    QCOMPARE(Display(), QStringLiteral("15"));
    PressKey(W().Input(), Qt::Key_Percent, Qt::NoModifier, QStringLiteral("%"));
    // 15% of 200 is 30, and 200 + 30 is 230. Had Shift+5 been taken for percent, the entry would
    // never have reached 15.
    QCOMPARE(Display(), QStringLiteral("230"));
    PressKey(W().Input(), Qt::Key_Asterisk, Qt::NoModifier, QStringLiteral("*"));
    PressKey(W().Input(), Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    // "=" with Shift held ends the sum, 230 times 2, while the same key with the text "+" would
    // add.
    PressKey(W().Input(), Qt::Key_Equal, Qt::ShiftModifier, QStringLiteral("="));
    QCOMPARE(Display(), QStringLiteral("460"));
  }

  // The digits column is the base of the system, which is also the number of digit keys that stay
  // enabled.
  void keysDisabledInEachNumberSystem_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("digits");
    QTest::newRow("decimal") << 0 << "decimal" << 10;
    QTest::newRow("hexadecimal") << 1 << "hexadecimal" << 16;
    QTest::newRow("binary") << 2 << "binary" << 2;
    QTest::newRow("octal") << 3 << "octal" << 8;
  }
  void keysDisabledInEachNumberSystem() {
    QFETCH(int, system);
    QFETCH(QString, name);
    QFETCH(int, digits);
    Type(QStringLiteral("1 0"));
    SelectSystem(system);
    QVERIFY(W().Option(system)->isChecked());
    QVERIFY(InputHasFocus());
    for (int value = 0; value < 16; ++value) {
      // The digit keys stand for 0 to 15, so a key is enabled exactly when its value is below the
      // base: in octal 7 is and 8 is not.
      QCOMPARE(W().Key(DigitKey(value))->isEnabled(), value < digits);
    }
    const bool decimal = system == 0;
    // These keys work in decimal only. The next group has to stay enabled in every system.
    for (CommandId id : {CommandId::KeySign, CommandId::KeyPoint, CommandId::KeyPercent, CommandId::KeyTax,
                         CommandId::KeyReciprocal, CommandId::KeyChg, CommandId::KeyCnv, CommandId::KeyArea,
                         CommandId::KeyVol, CommandId::KeyLoan}) {
      QCOMPARE(W().Key(id)->isEnabled(), decimal);
    }
    for (CommandId id : {CommandId::KeyAdd, CommandId::KeyEquals, CommandId::KeyCT, CommandId::KeySecond,
                         CommandId::KeyMS, CommandId::KeyFeed, CommandId::KeyHelp}) {
      QVERIFY(W().Key(id)->isEnabled());
    }
    // A disabled key sends nothing.
    const QString before = Display();
    QTest::mouseClick(W().Key(CommandId::KeyPoint), Qt::LeftButton);
    // One line covers both cases. In decimal the point key is enabled and the click must change
    // the display; in the other systems the display must stay as it was.
    QCOMPARE(Display() == before, !decimal);
    // The chosen system is stored in the same setting as the decimals: 11 for hexadecimal, 12 for
    // binary, 13 for octal, and 10 for decimal with floating decimals.
    QCOMPARE(Setting("Decimal Setting1"), QString::number(decimal ? 10 : 10 + system));
    SaveScreenshot(W(), QStringLiteral("main_window_") + name);
  }

  void viewCommandsCheckAndWriteOnlyInDecimal() {
    W().MenuAction(CommandId::MenuDigitGrouping)->trigger();
    QVERIFY(!W().MenuAction(CommandId::MenuDigitGrouping)->isChecked());
    QCOMPARE(Setting("Digit Grouping"), QStringLiteral("0"));
    W().MenuAction(CommandId::MenuDecimal2)->trigger();
    QCOMPARE(Setting("Decimal Setting1"), QStringLiteral("2"));
    QCOMPARE(Setting("Decimal Setting2"), QStringLiteral("2"));
    // The six decimal settings exclude each other, so exactly one may be checked after any choice.
    for (CommandId id : {CommandId::MenuFloating, CommandId::MenuDecimal0, CommandId::MenuDecimal1,
                         CommandId::MenuDecimal2, CommandId::MenuDecimal3, CommandId::MenuDecimal4}) {
      QCOMPARE(W().MenuAction(id)->isChecked(), id == CommandId::MenuDecimal2);
    }
    QCOMPARE(Display(), QStringLiteral("0.00"));
    W().MenuAction(CommandId::MenuAutoDecimal)->trigger();
    QVERIFY(W().MenuAction(CommandId::MenuAutoDecimal)->isChecked());
    QCOMPARE(Setting("Auto Decimal"), QStringLiteral("1"));
    QVERIFY(InputHasFocus());
    // Outside decimal nothing changes, not even the check mark Qt would toggle by itself.
    SelectSystem(1);
    // Qt flips a checkable item before it reports the trigger, so the window has to put the old
    // check mark back when it refuses the command.
    W().MenuAction(CommandId::MenuDecimal4)->trigger();
    W().MenuAction(CommandId::MenuDigitGrouping)->trigger();
    W().MenuAction(CommandId::MenuAutoDecimal)->trigger();
    QVERIFY(W().MenuAction(CommandId::MenuDecimal2)->isChecked());
    QVERIFY(!W().MenuAction(CommandId::MenuDecimal4)->isChecked());
    QVERIFY(!W().MenuAction(CommandId::MenuDigitGrouping)->isChecked());
    QVERIFY(W().MenuAction(CommandId::MenuAutoDecimal)->isChecked());
    // Decimal Setting1 is left out on purpose: choosing hexadecimal has already changed it.
    // Decimal Setting2 keeps the 2 chosen in decimal.
    QCOMPARE(Setting("Decimal Setting2"), QStringLiteral("2"));
    QCOMPARE(Setting("Digit Grouping"), QStringLiteral("0"));
    QCOMPARE(Setting("Auto Decimal"), QStringLiteral("1"));
  }

  void secondKeyLatchesAndShowsMem2() {
    ThemedButton* second = W().Key(CommandId::KeySecond);
    Click(CommandId::KeySecond);
    QVERIFY(second->Latched());
    QCOMPARE(second->CurrentDrawState(), ThemedButton::DrawState::Pressed);
    QVERIFY(W().Mem2Label()->isVisible());
    Type(QStringLiteral("7"));
    Click(CommandId::KeyMS);
    QVERIFY(InputHasFocus());
    SaveScreenshot(W(), QStringLiteral("main_window_mem2"));
    // The 7 and MS left the latch on, so this second click is what releases it. Had either of them
    // released it, the click would latch the key again and the next check would fail.
    Click(CommandId::KeySecond);
    QVERIFY(!second->Latched());
    // The pointer is still over the key, so any state but pressed is accepted.
    QVERIFY(second->CurrentDrawState() != ThemedButton::DrawState::Pressed);
    QVERIFY(!W().Mem2Label()->isVisible());
  }

  void focusReturnsToTheKeyboardInput() {
    // In a Qt scroll area the viewport receives the mouse events, so the click is sent there and
    // not to the list itself.
    QTest::mouseClick(W().TapeList()->viewport(), Qt::LeftButton);
    QVERIFY(InputHasFocus());
    // A key pressed in the display goes to the calculator and the focus comes back.
    W().Display()->setFocus();
    // Shows that the focus really left. Without this the checks after the key press would pass
    // even if nothing had to bring it back.
    QVERIFY(!InputHasFocus());
    PressKey(W().Display(), Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
    QVERIFY(InputHasFocus());
    QCOMPARE(Display(), QStringLiteral("4"));
    W().MenuAction(CommandId::MenuFloating)->trigger();
    QVERIFY(InputHasFocus());
    SelectSystem(0);
    QVERIFY(InputHasFocus());
    QTest::mouseClick(W().Key(CommandId::KeyHelp), Qt::LeftButton);  // its window comes later
    QVERIFY(InputHasFocus());
  }

  void eachCommandRefreshesTheWindowOnce() {
    // A typed key, a clicked key, a menu item and a number-system option: one refresh each,
    // whether the engine ran an operation or not (the second Dec changes nothing).
    const struct {
      const char* what;
      std::function<void()> act;
    } cases[] = {
        {"typed 7", [&] { Type(QStringLiteral("7")); }},
        {"typed +", [&] { Type(QStringLiteral("+")); }},
        {"clicked 2", [&] { Click(CommandId::Key2); }},
        {"menu Floating", [&] { W().MenuAction(CommandId::MenuFloating)->trigger(); }},
        {"option Dec", [&] { SelectSystem(0); }},
    };
    for (const auto& c : cases) {
      const int before = W().Refreshes();
      c.act();
      // Exactly one more: a command that forgets to refresh fails here just like one that
      // refreshes twice.
      QVERIFY2(W().Refreshes() == before + 1, c.what);
    }
    // 7, + and then 2 leave 2 as the entry, and neither the menu item nor the option changes it.
    QCOMPARE(Display(), QStringLiteral("2"));
  }

  void copyAndPasteThroughTheClipboard() {
    Type(QStringLiteral("1 2 3 4 . 5"));
    Type(QStringLiteral("Ctrl+C"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1,234.5"));
    QCOMPARE(ToQString(T().Line(T().Count() - 1)), QStringLiteral("Copy (1,234.5)"));
    QGuiApplication::clipboard()->setText(QStringLiteral("1,234.56"));
    Type(QStringLiteral("Ctrl+V"));
    QCOMPARE(Display(), QStringLiteral("1,234.56"));
    // The pasted number counts as an entry in progress, so a digit typed next is added at its end.
    Type(QStringLiteral("7"));
    QCOMPARE(Display(), QStringLiteral("1,234.567"));
    // Windows-1252 both ways; what the code page lacks arrives as "?".
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\u20AC5 \u2713"));
    W().MenuAction(CommandId::MenuPaste)->trigger();
    QCOMPARE(Display(), QString::fromUtf8("\u20AC5 ?"));
    // The calculator keeps its text in Windows-1252, where the euro sign is the single byte 0x80.
    // The literal is split in two because "\x805" would be read as one longer escape.
    QCOMPARE(session_->calculator.DisplayText(), std::string("\x80" "5 ?"));
    W().MenuAction(CommandId::MenuCopy)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8("\u20AC5 ?"));
    // In hexadecimal Ctrl+C copies and C alone is a digit.
    SelectSystem(1);
    Type(QStringLiteral("C Ctrl+C"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("C"));
    QVERIFY(InputHasFocus());
    // An empty clipboard empties the display.
    QGuiApplication::clipboard()->clear();
    Type(QStringLiteral("Ctrl+V"));
    QCOMPARE(Display(), QString());
  }

  void hostilePastesStayUsable() {
    QGuiApplication::clipboard()->setText(QString(10 * 1024 * 1024, QLatin1Char('7')));
    Type(QStringLiteral("Ctrl+V"));
    // The paste is cut twice: the calculator keeps at most kMaxDisplayBytes, and the window shows
    // at most kMostShownBytes of that.
    QCOMPARE(session_->calculator.DisplayText().size(), Calculator::kMaxDisplayBytes);
    QCOMPARE(Display().size(), static_cast<qsizetype>(MainWindow::kMostShownBytes));
    Type(QStringLiteral("+ 1 Enter"));
    QVERIFY(!Display().isEmpty());
    // Binary junk: text ends at the first zero byte, the rest is shown as it is.
    QString junk;
    // Gives values from 1 to 0xD7FF, so there is no zero and no surrogate, and each one is a whole
    // character. The largest product, 99999 times 7919, still fits in an int.
    for (int i = 0; i < 100000; ++i) junk += QChar(static_cast<char16_t>((i * 7919) % 0xD7FF + 1));
    junk.insert(3000, QChar(0));
    QGuiApplication::clipboard()->setText(junk);
    Type(QStringLiteral("Ctrl+V"));
    // The zero stands at position 3000, so 3000 characters come before it. Each becomes one byte,
    // as those the code page lacks turn into "?".
    QCOMPARE(session_->calculator.DisplayText().size(), std::size_t{3000});
    Type(QStringLiteral("Ctrl+C + 2 Enter"));
    QVERIFY(InputHasFocus());
  }

  void longTapeStaysAtItsNewestLine() {
    // The lines go straight to the tape, past the window. The feed typed next is what makes the
    // window catch up with them.
    for (int i = 0; i < 100000; ++i) T().AppendTapeLine(std::to_string(i), "+");
    Type(QStringLiteral("Up"));
    QApplication::processEvents();
    TapeView* view = W().TapeList();
    // The first row shown plus the rows that fit equals the number of lines only when the newest
    // line is the last one in view.
    QCOMPARE(view->TopRow() + static_cast<std::size_t>(view->FullyVisibleRows()), T().Count());
    QCOMPARE(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
    QVERIFY(!view->grab().isNull());
  }

  void saveAndLoadThroughTheDialogs() {
    Type(QStringLiteral("5 + 3 Enter"));
    QVERIFY(T().HasUnsavedLines());
    QString saved;
    auto dialogDone = AnswerNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QStringLiteral("Save File As"));
      QCOMPARE(dialog->nameFilters(),
               (QStringList{"Text files (*.txt)", "Quorix tapes (*.qtape)", "All files (*.*)"}));
      QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Text files (*.txt)"));
      QCOMPARE(dialog->defaultSuffix(), QStringLiteral("txt"));
      QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir::current().canonicalPath());
      // fileNameEdit is the name of the input line in Qt's own file dialog; a native dialog has no
      // such child. The name is given without an ending, so the default suffix has to make it
      // monday.txt.
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("monday"));
      // The message follows once the dialog is gone.
      AnswerNextModal([&](QWidget* box) {
        saved = qobject_cast<QMessageBox*>(box)->text();
        qobject_cast<QMessageBox*>(box)->accept();
      }, dialog);
      // QFileDialog declares accept protected while it is public in QDialog, hence the cast. The
      // call is virtual, so the file dialog's own version still runs.
      static_cast<QDialog*>(dialog)->accept();
    });
    W().MenuAction(CommandId::MenuSaveTape)->trigger();
    QVERIFY(*dialogDone);
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("monday.txt"));
    QCOMPARE(saved, QStringLiteral("File was saved as: ") + path);
    QVERIFY(!T().HasUnsavedLines());
    const QString text = ReadFile(path);
    QVERIFY(text.contains(QStringLiteral("Tape Report (")));
    QVERIFY(text.endsWith(QStringLiteral("** 8\r\n***  8\r\n")) || text.endsWith(QStringLiteral("***  8")));
    QVERIFY(InputHasFocus());

    // A new run loads it back.
    Close();
    // The temporary folder stays in place through Close and Open, so the new session finds the
    // same settings and the file just saved.
    Open();
    dialogDone = AnswerNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QStringLiteral("Open Tape File"));
      QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("monday.txt"));
      static_cast<QDialog*>(dialog)->accept();
    });
    W().MenuAction(CommandId::MenuLoadTape)->trigger();
    QVERIFY(*dialogDone);
    QCOMPARE(Lines(T()), (QStringList{"5  ", "3 +", kRule, "8 =", "", ""}));
    QCOMPARE(Display(), QStringLiteral("8"));
    QVERIFY(!T().HasUnsavedLines());
    Type(QStringLiteral("Enter"));
    // A result is followed by a blank line, so the total is the last line but one. It shows that
    // the loaded 8 can be worked with and is not just displayed.
    QCOMPARE(ToQString(T().Line(T().Count() - 2)), QStringLiteral("8 ="));
    QVERIFY(InputHasFocus());
  }

  void failedSaveIsShownAndTheTapeKept() {
    Type(QStringLiteral("4 + 4 Enter"));
    const QStringList before = Lines(T());
    QString error;
    auto done = AnswerNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      // Nobody, not even root, can create a file directly in /proc, so the save fails whatever
      // rights the test runs with.
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("/proc/quorix-tape.txt"));
      AnswerNextModal([&](QWidget* box) {
        error = qobject_cast<QMessageBox*>(box)->text();
        qobject_cast<QMessageBox*>(box)->accept();
      }, dialog);
      static_cast<QDialog*>(dialog)->accept();
    });
    W().MenuAction(CommandId::MenuSaveTape)->trigger();
    QVERIFY(*done);
    QVERIFY2(error.startsWith(QStringLiteral("The tape could not be saved to /proc/quorix-tape.txt:\n")), qPrintable(error));
    // Longer than the fixed text means that a reason follows after the line break. Its wording
    // comes from the system, so it isn't compared.
    QVERIFY(error.size() > QStringLiteral("The tape could not be saved to /proc/quorix-tape.txt:\n").size());
    QCOMPARE(Lines(T()), before);
    QVERIFY(T().HasUnsavedLines());
  }

  void printsToAPdf() {
    // Accepting the dialog with a printer installed would print on paper. Without one the output
    // goes to a PDF file in the current folder.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a printer is installed; the test prints to a file");
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdftotext.isEmpty() || pdfinfo.isEmpty()) QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
    Type(QStringLiteral("1 2 + 3 - 2 0 Enter"));
    auto done = AnswerNextModal([](QWidget* modal) {
      QVERIFY(modal->inherits("QPrintDialog") || modal->inherits("QUnixPrintDialog") ||
              modal->inherits("QAbstractPrintDialog"));
      qobject_cast<QDialog*>(modal)->accept();
    });
    W().MenuAction(CommandId::MenuPrintTape)->trigger();
    QVERIFY(*done);
    const QString pdf = QDir::current().absoluteFilePath(QStringLiteral("Quorix tape.pdf"));
    QVERIFY(QFile::exists(pdf));
    QProcess process;
    // The final "-" sends the text to standard output, and -layout keeps each number and its
    // operator together on one line.
    process.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(text.contains(QStringLiteral("Tape Report (")), qPrintable(text));
    // 12 + 3 - 20 is -5, so the four texts cover a first number, both operators and the total.
    for (const char* line : {"12", "3 +", "20 -", "-5 ="}) QVERIFY2(text.contains(QLatin1String(line)), line);
    QProcess info;
    info.start(pdfinfo, {pdf});
    QVERIFY(info.waitForFinished(30000));
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(infoText.contains(QStringLiteral("Print job")), qPrintable(infoText));
    QVERIFY(InputHasFocus());
  }

  void clicksDoNothingWhileADialogIsOpen() {
    Type(QStringLiteral("9"));
    QWindow* main = W().windowHandle();
    const QPoint onKey1 = W().Key(CommandId::Key1)->mapTo(&W(), QPoint(10, 10));
    auto done = AnswerNextModal([&](QWidget* modal) {
      // The events go to the window and not to a widget, because Qt holds back input for a modal
      // dialog at the window level. An event sent straight to the key would get past that.
      QTest::mouseClick(main, Qt::LeftButton, {}, onKey1);
      QTest::keyClick(main, Qt::Key_2);
      QCOMPARE(Display(), QStringLiteral("9"));
      qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
    });
    Click(CommandId::KeyCT);
    QVERIFY(*done);
    QCOMPARE(Display(), QStringLiteral("9"));
    // The same click at the same point now types a 1. This proves that the point does lie on the
    // key, so the unchanged 9 above was due to the dialog.
    QTest::mouseClick(main, Qt::LeftButton, {}, onKey1);
    QCOMPARE(Display(), QStringLiteral("91"));
  }

  void closingAsksOnlyWhenTheTapeHasNewLines() {
    // Empty tape: closes at once.
    QVERIFY(W().close());
    Close();
    Open();
    Type(QStringLiteral("2 + 2 Enter"));
    // Answers the question with `button`, then hands the next modal window to `next`.
    const auto answer = [](QMessageBox::StandardButton button, std::function<void(QWidget*)> next = {}) {
      return AnswerNextModal([button, next](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Save the tape before closing?"));
        // Has to come before the click, since the click closes the question and lets the next
        // dialog open.
        if (next) AnswerNextModal(next, box);
        box->button(button)->click();
      });
    };
    auto done = answer(QMessageBox::Cancel);
    QVERIFY(!W().close());
    QVERIFY(*done);
    QVERIFY(W().isVisible());
    QVERIFY(InputHasFocus());
    // Yes, then the save dialog cancelled: still open.
    auto cancelled = std::make_shared<bool>(false);
    done = answer(QMessageBox::Yes, [cancelled](QWidget* dialog) {
      *cancelled = qobject_cast<QFileDialog*>(dialog) != nullptr;
      qobject_cast<QDialog*>(dialog)->reject();
    });
    // Leaves through the menu this time, where the case above used close(), so both ways out are
    // shown to ask.
    W().MenuAction(CommandId::MenuExit)->trigger();
    QVERIFY(*done);
    QVERIFY(*cancelled);
    QVERIFY(W().isVisible());
    done = answer(QMessageBox::No);
    QVERIFY(W().close());
    QVERIFY(*done);
    // Yes and a completed save: the tape is written, then the window closes.
    Close();
    Open();
    Type(QStringLiteral("6 + 1 Enter"));
    done = answer(QMessageBox::Yes, [](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("closing"));
      AnswerNextModal([](QWidget* box) { qobject_cast<QMessageBox*>(box)->accept(); }, dialog);
      static_cast<QDialog*>(dialog)->accept();
    });
    QVERIFY(W().close());
    QVERIFY(*done);
    // The question was about 6 + 1, so the total on disk must be 7. The dialog was given just
    // "closing", and the default suffix made it closing.txt.
    QVERIFY(ReadFile(dir_->File(QStringLiteral("closing.txt"))).contains(QStringLiteral("7 =")));
  }

  void classicLookUnderTheWindowsStyle() {
    const QString previous = QApplication::style()->name();
    Close();
    // The style belongs to the whole application, so it is changed while no window is open, and
    // the old one is put back by name at the end for the tests that follow.
    QApplication::setStyle(QStringLiteral("Windows"));
    Open();
    QVERIFY(!W().Key(CommandId::Key1)->Themed());
    Type(QStringLiteral("1 2 + 3 Enter"));
    SaveScreenshot(W(), QStringLiteral("main_window_classic"));
    Close();
    QApplication::setStyle(previous);
    Open();
  }

  void withoutADisplayTheProgramSaysSo() {
    const QString program = QDir(QStringLiteral(QUORIX_SCREENSHOT_DIR)).absoluteFilePath(QStringLiteral("../src/app/quorix"));
    if (!QFile::exists(program)) QSKIP("the quorix program is not built");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With all three gone the program can find neither an X11 nor a Wayland display, and it can't
    // inherit a platform such as offscreen from the test run.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(program, {});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 1);
    const QString message = QString::fromUtf8(process.readAllStandardError());
    // One line break means one line: nothing else may reach standard error along with the message.
    QCOMPARE(message.count(QLatin1Char('\n')), 1);
    QCOMPARE(message, QStringLiteral("quorix: cannot open a display (DISPLAY is not set)\n"));
  }
};

// Supplies main with a QApplication. The .moc file has to be included below because the class with
// Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
