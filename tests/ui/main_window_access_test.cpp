// The main window for everyone: the added keyboard equivalents and menu shortcut texts,
// decimal-comma locales, the Tab road over the keys, screen-reader names and reading order,
// and readable colours on a dark palette.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QPlainTextEdit>
#include <QTest>
#include <map>
#include <memory>

#include "core/engine/added_keys.h"
#include "core/settings/settings.h"
#include "ui/main_window/keyboard_input.h"
#include "ui/main_window/locale_rules.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/status_bar.h"
#include "ui/main_window/tape_view.h"
#include "ui/themed_button/themed_button.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/text_codec.h"
#include "ui/windows/about_window.h"
#include "ui/windows/help_window.h"
#include "ui/windows/loan_window.h"
#include "main_window_fixture.h"
#include "ui_test_support.h"

using namespace quorix;
using namespace quorix::test;

namespace {

// The face and the text colour of a rendered caption: the face is the commonest colour of
// the middle band, the text the pixel of that band farthest from it in contrast.
std::pair<QColor, QColor> FaceAndText(const QImage& image, const QRect& band) {
  std::map<QRgb, int> counts;
  for (int y = band.top(); y <= band.bottom(); ++y) {
    for (int x = band.left(); x <= band.right(); ++x) ++counts[image.pixel(x, y)];
  }
  QRgb face = 0;
  int most = -1;
  for (const auto& [colour, count] : counts) {
    if (count > most) most = count, face = colour;
  }
  QRgb text = face;
  double best = 1;
  for (const auto& [colour, count] : counts) {
    const double ratio = ContrastRatio(QColor(colour), QColor(face));
    if (ratio > best) best = ratio, text = colour;
  }
  return {QColor(face), QColor(text)};
}

// The desktop's own (light) palette, as the program started with it.
QPalette LightPalette() {
  static const QPalette palette = QApplication::palette();
  return palette;
}

QString Hex(const QColor& c) { return c.name().toUpper(); }

}  // namespace

class MainWindowAccessTest : public MainWindowFixture {
  Q_OBJECT

 private:

  QString LastLine() { return T().Count() == 0 ? QString() : ToQString(T().Line(T().Count() - 1)); }
  // One key with modifiers, as X delivers it: the modifier keys go down first.
  void Chord(Qt::Key key, Qt::KeyboardModifiers modifiers, QWidget* target = nullptr) {
    if (!target) target = W().Input();
    Qt::KeyboardModifiers held;
    for (const auto& [flag, modifierKey] : {std::pair{Qt::ControlModifier, Qt::Key_Control},
                                            std::pair{Qt::ShiftModifier, Qt::Key_Shift},
                                            std::pair{Qt::AltModifier, Qt::Key_Alt}}) {
      if (!modifiers.testFlag(flag)) continue;
      held |= flag;
      ModifierKey(target, modifierKey, true, held);
    }
    PressKey(target, key, modifiers);
    for (const auto& [flag, modifierKey] : {std::pair{Qt::AltModifier, Qt::Key_Alt},
                                            std::pair{Qt::ShiftModifier, Qt::Key_Shift},
                                            std::pair{Qt::ControlModifier, Qt::Key_Control}}) {
      if (!modifiers.testFlag(flag)) continue;
      held &= ~flag;
      ModifierKey(target, modifierKey, false, held);
    }
  }

 private slots:
  void initTestCase() { LightPalette(); }
  void init() {
    dir_ = std::make_unique<TemporaryCurrentDir>();
    Open();
  }
  void cleanup() {
    Close();
    QApplication::setPalette(LightPalette());
    QLocale::setDefault(QLocale::c());
    QGuiApplication::clipboard()->clear();
    dir_.reset();
  }

  void memoryKeysAndSecondBank() {
    TypeScript(W().Input(), QStringLiteral("4 2"));
    Chord(Qt::Key_M, Qt::ControlModifier);  // MS
    QCOMPARE(W().Status()->PartText(0), QStringLiteral("Mem 1 = 42"));
    TypeScript(W().Input(), QStringLiteral("8"));
    Chord(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);  // M+
    TypeScript(W().Input(), QStringLiteral("Esc"));
    Chord(Qt::Key_R, Qt::ControlModifier);  // MR
    QCOMPARE(Display(), QStringLiteral("50"));
    Chord(Qt::Key_L, Qt::ControlModifier);  // MC
    Chord(Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(Display(), QStringLiteral("0"));
    Chord(Qt::Key_N, Qt::ControlModifier);  // 2nd
    QVERIFY(W().Mem2Label()->isVisible());
    QVERIFY(W().Key(CommandId::KeySecond)->Latched());
    Chord(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(!W().Mem2Label()->isVisible());
    // R alone is still 1/x.
    TypeScript(W().Input(), QStringLiteral("4 R"));
    QCOMPARE(Display(), QStringLiteral("0.25"));
  }

  void numberSystemKeys() {
    TypeScript(W().Input(), QStringLiteral("2 5 5"));
    const struct {
      Qt::Key key;
      int option;
      const char* shown;
    } rows[] = {{Qt::Key_F5, 1, "FF"}, {Qt::Key_F8, 2, "11111111"}, {Qt::Key_F7, 3, "377"}, {Qt::Key_F6, 0, "255"}};
    for (const auto& row : rows) {
      PressKey(W().Input(), row.key);
      QVERIFY(W().Option(row.option)->isChecked());
      QCOMPARE(Display(), QString::fromLatin1(row.shown));
      QCOMPARE(QApplication::focusWidget(), W().Input());
    }
  }

  void windowKeysOpenTheirWindows() {
    const struct {
      Qt::Key key;
      const char* window;
    } rows[] = {{Qt::Key_1, "QUORIX_FORM7"}, {Qt::Key_2, "QUORIX_FORM6"}, {Qt::Key_3, "QUORIX_FORM5"},
                {Qt::Key_4, "QUORIX_FORM4"}};
    for (const auto& row : rows) {
      QString opened;
      const auto done = AnswerNextModal([&](QWidget* modal) {
        opened = modal->objectName();
        PressKey(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
      });
      Chord(row.key, Qt::AltModifier);
      QVERIFY(QTest::qWaitFor([&] { return *done; }, 5000));
      QCOMPARE(opened, QString::fromLatin1(row.window));
      QVERIFY(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }, 5000));
    }
    QCOMPARE(Display(), QStringLiteral("0"));  // Alt+digit types no digit
    // In hexadecimal the window keys are off, as their keys are: a window would have opened
    // (and been caught) while the key was handled.
    PressKey(W().Input(), Qt::Key_F5);
    const ModalCatcher catcher;
    Chord(Qt::Key_1, Qt::AltModifier);
    QVERIFY2(catcher.Caught().isEmpty(), qPrintable(catcher.Caught().join(QStringLiteral(", "))));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(Display(), QStringLiteral("0"));
  }

  void menuShowsTheKeys() {
    const struct {
      CommandId id;
      const char* keys;
    } rows[] = {{CommandId::MenuCopy, "Ctrl+C"},      {CommandId::MenuPaste, "Ctrl+V"},
                {CommandId::MenuHelpTopics, "F1"},    {CommandId::MenuSaveTape, "Ctrl+S"},
                {CommandId::MenuLoadTape, "Ctrl+O"},  {CommandId::MenuPrintTape, "Ctrl+P"},
                {CommandId::MenuExit, "Ctrl+Q"}};
    for (const auto& row : rows) {
      QCOMPARE(W().MenuAction(row.id)->shortcut().toString(), QString::fromLatin1(row.keys));
    }
    // The keyboard table still wins: F1 draws the Help key and opens one help window.
    const int before = static_cast<int>(QApplication::topLevelWidgets().size());
    PressKey(W().Input(), Qt::Key_F1);
    QTRY_COMPARE(static_cast<int>(QApplication::topLevelWidgets().size()), before + 1);
    // The same through the shortcut map, as a key from the window system comes: the Help key
    // is drawn pressed while F1 is held, and one more help window opens, none on the release.
    const auto helpWindows = [] {
      int count = 0;
      for (QWidget* widget : QApplication::topLevelWidgets()) count += qobject_cast<HelpWindow*>(widget) != nullptr;
      return count;
    };
    QCOMPARE(helpWindows(), 1);
    QVERIFY(QTest::qWaitForWindowActive(&W()));
    W().Input()->setFocus();
    QTest::keyPress(W().Input(), Qt::Key_F1);
    QCOMPARE(W().Key(CommandId::KeyHelp)->CurrentDrawState(), ThemedButton::DrawState::Pressed);
    QCOMPARE(helpWindows(), 2);
    QTest::keyRelease(W().Input(), Qt::Key_F1);
    QCOMPARE(W().Key(CommandId::KeyHelp)->CurrentDrawState(), ThemedButton::DrawState::Normal);
    QCOMPARE(helpWindows(), 2);
    TypeScript(W().Input(), QStringLiteral("7 Ctrl+C"));
    QCOMPARE(LastLine(), QStringLiteral("Copy (7)"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7"));
  }

  // Help > Keyboard Equivalents lists the added keys after the classic ones.
  void keyboardEquivalentsList() {
    W().MenuAction(CommandId::MenuKeyboardEquivalents)->trigger();
    HelpWindow* help = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<HelpWindow*>(top); found && found->isVisible()) help = found;
      }
      return help != nullptr;
    }, 5000));
    const QString text = help->TextArea()->toPlainText();
    for (const char* line : {"MC\tCtrl-L", "M+\tCtrl-Shift-P", "2nd\tCtrl-N", "Hex\tF5", "Loan\tAlt-4"}) {
      QVERIFY2(text.contains(QLatin1String(line)), line);
    }
    help->TextArea()->verticalScrollBar()->setValue(help->TextArea()->verticalScrollBar()->maximum());
    QVERIFY(SaveScreenshot(*help, QStringLiteral("access_keyboard_equivalents")));
    help->close();
  }

  void decimalCommaLocale() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Open();
    // The main-row comma and the numeric pad's separator both type the point.
    TypeScript(W().Input(), QStringLiteral("7"));
    PressKey(W().Input(), Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
    TypeScript(W().Input(), QStringLiteral("2 5 +"));
    QCOMPARE(ToQString(T().Line(0)), QStringLiteral("7.25  "));
    TypeScript(W().Input(), QStringLiteral("1"));
    PressKey(W().Input(), Qt::Key_Comma, Qt::KeypadModifier, QStringLiteral(","));
    TypeScript(W().Input(), QStringLiteral("5 ="));
    QCOMPARE(Display(), QStringLiteral("8.75"));
    // A pasted "7,25" is what is shown and what is used.
    QGuiApplication::clipboard()->setText(QStringLiteral("7,25"));
    TypeScript(W().Input(), QStringLiteral("Ctrl+V"));
    QCOMPARE(Display(), QStringLiteral("7.25"));
    TypeScript(W().Input(), QStringLiteral("+ 1 ="));
    QCOMPARE(Display(), QStringLiteral("8.25"));
    // The date is wholly German.
    QCOMPARE(W().Status()->PartText(3), QLocale().toString(QDate::currentDate(), QStringLiteral("dd.MM.yyyy")));

    // Where the point is the decimal separator, the comma key does nothing and "7,25" reads 725.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Open();
    TypeScript(W().Input(), QStringLiteral("7"));
    PressKey(W().Input(), Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
    TypeScript(W().Input(), QStringLiteral("2 5"));
    QCOMPARE(Display(), QStringLiteral("725"));
    TypeScript(W().Input(), QStringLiteral("Ctrl+V"));
    QCOMPARE(Display(), QStringLiteral("7,25"));
  }

  // Light: every colour exactly as written. Dark: each fixed colour turns into a lighter
  // variant of its hue that reads at 4.5:1 or more on its face, measured from the colours the
  // code draws with and from the pixels of the rendered window.
  void captionsAreReadableOnEveryPalette_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << LightPalette() << false;
    QTest::newRow("dark grey") << DarkPalette(QColor(53, 53, 53), QColor(42, 42, 42)) << true;
    QTest::newRow("near black") << DarkPalette(QColor(30, 30, 30), QColor(18, 18, 18)) << true;
  }
  void captionsAreReadableOnEveryPalette() {
    QFETCH(QPalette, palette);
    QFETCH(bool, dark);
    QApplication::setPalette(palette);
    Open();
    QCOMPARE(IsDarkPalette(W().palette()), dark);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    TypeScript(W().Input(), QStringLiteral("1 2 + 3 + 5 - 2 0 ="));
    Chord(Qt::Key_N, Qt::ControlModifier);  // show Mem2
    QVERIFY(SaveScreenshot(W(), QStringLiteral("access_main_%1").arg(tag)));
    const QImage shot = W().grab().toImage();
    QStringList table;
    for (ThemedButton* key : W().centralWidget()->findChildren<ThemedButton*>()) {
      const QColor written = [&] {
        switch (GroupOfCaption(key->Caption())) {
          case CaptionGroup::Group1: return QColor(0, 0, 255);
          case CaptionGroup::Group2: return QColor(255, 0, 0);
          case CaptionGroup::Group3: return QColor(255, 0, 255);
          case CaptionGroup::Brown: return QColor(128, 64, 0);
          case CaptionGroup::System: break;
        }
        return QColor();
      }();
      const QColor drawn = key->CaptionColour();
      const QColor face = key->FaceColour();
      // Pixels: the caption's middle band of the key as the window shows it.
      const QPoint origin = key->mapTo(&W(), QPoint(0, 0));
      const QRect band(origin.x() + 3, origin.y() + key->height() / 2 - 4, key->width() - 6, 8);
      const auto [pixelFace, pixelText] = FaceAndText(shot, band);
      const double pixelRatio = ContrastRatio(pixelFace, pixelText);
      table << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6 on %7")
                   .arg(key->accessibleName(), Hex(written), Hex(drawn))
                   .arg(ContrastRatio(drawn, face), 0, 'f', 2)
                   .arg(pixelRatio, 0, 'f', 2)
                   .arg(Hex(pixelText), Hex(pixelFace));
      if (!dark) {
        QCOMPARE(drawn, written);
        continue;
      }
      QVERIFY2(ContrastRatio(drawn, face) >= kReadableContrast, qPrintable(table.last()));
      if (key->isEnabled()) QVERIFY2(pixelRatio >= kReadableContrast, qPrintable(table.last()));
      // Same hue, never darker.
      QVERIFY(std::abs(drawn.toHsl().hslHue() - written.toHsl().hslHue()) <= 2 ||
              written.toHsl().hslSaturation() == 0);
      QVERIFY(drawn.toHsl().lightness() >= written.toHsl().lightness());
    }
    // The Mem2 label on the window face and the tape's colours on the tape's face.
    const QColor mem2 = W().Mem2Label()->palette().color(QPalette::WindowText);
    const QColor window = W().palette().color(QPalette::Window);
    table << QStringLiteral("Mem2 label | #C40000 | %1 | %2 | -").arg(Hex(mem2)).arg(ContrastRatio(mem2, window), 0, 'f', 2);
    const QColor base = W().TapeList()->palette().color(QPalette::Base);
    for (const auto& [colour, written, name] :
         {std::tuple{TapeColour::Default, QColor(0, 0, 0), "tape plain"}, std::tuple{TapeColour::Red, QColor(255, 0, 0), "tape red"},
          std::tuple{TapeColour::Blue, QColor(0, 0, 255), "tape blue"}}) {
      const QColor shown = W().TapeList()->ShownColour(colour);
      table << QStringLiteral("%1 | %2 | %3 | %4 | -")
                   .arg(QString::fromLatin1(name), Hex(written), Hex(shown))
                   .arg(ContrastRatio(shown, base), 0, 'f', 2);
      if (dark) {
        QVERIFY2(ContrastRatio(shown, base) >= kReadableContrast, qPrintable(table.last()));
      } else {
        QCOMPARE(shown, written);
      }
    }
    if (dark) {
      QVERIFY(ContrastRatio(mem2, window) >= kReadableContrast);
    } else {
      QCOMPARE(mem2, QColor(196, 0, 0));
    }
    // Tape pixels: "12  " is plain, the "5 -"... lines by the colour rule; every drawn row
    // reads at 4.5:1 or more.
    const QImage tape = W().TapeList()->viewport()->grab().toImage();
    for (std::size_t row = 0; row < T().Count(); ++row) {
      if (T().Line(row).empty()) continue;
      const QRect rowRect = W().TapeList()->RowRect(row).intersected(tape.rect());
      if (rowRect.height() < 4) continue;
      const auto [tapeFace, tapeText] = FaceAndText(tape, rowRect);
      const double ratio = ContrastRatio(tapeFace, tapeText);
      if (dark) QVERIFY2(ratio >= kReadableContrast, qPrintable(ToQString(T().Line(row))));
    }
    qInfo("%s contrast (name | written | drawn | colours | pixels):\n%s", QTest::currentDataTag(),
          qPrintable(table.join(QLatin1Char('\n'))));
    // Two secondary windows on the same palette, for a person to look at.
    LoanWindow loan(session_->ini, T(), "0", &W());
    loan.show();
    QVERIFY(QTest::qWaitForWindowExposed(&loan));
    QVERIFY(SaveScreenshot(loan, QStringLiteral("access_loan_%1").arg(tag)));
    loan.close();
    AboutWindow about([] {}, &W());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(SaveScreenshot(about, QStringLiteral("access_about_%1").arg(tag)));
    about.close();
  }

  // Tab walks a visible mark over the options and keys; Space and Enter press the marked
  // key and the mark stays; typed keys still reach the calculator; Esc puts the mark away.
  void tabWalksTheKeys() {
    QVERIFY(QApplication::focusWidget() == W().Input());
    // Shift+Tab from the keyboard input walks back from the last key (A to F are off), and on.
    PressKey(W().Input(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), W().Key(CommandId::KeyMPlus));
    PressKey(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), W().Key(CommandId::KeyHelp));
    PressKey(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), W().Input());
    PressKey(W().Input(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), W().Option(0));
    PressKey(W().Option(0), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), W().Key(CommandId::KeyMPlus));  // A to F are off in decimal
    for (int i = 0; i < 4; ++i) PressKey(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), W().Option(3));  // it wraps round
    PressKey(QApplication::focusWidget(), Qt::Key_Tab);  // Backspace
    for (int i = 0; i < 6; ++i) PressKey(QApplication::focusWidget(), Qt::Key_Tab);
    ThemedButton* seven = W().Key(CommandId::Key7);
    QCOMPARE(QApplication::focusWidget(), seven);
    QVERIFY(seven->hasFocus());
    QVERIFY(SaveScreenshot(W(), QStringLiteral("access_tab_mark")));
    PressKey(seven, Qt::Key_Space);
    QCOMPARE(Display(), QStringLiteral("7"));
    QCOMPARE(QApplication::focusWidget(), seven);
    TypeScript(seven, QStringLiteral("8"));  // typed digits reach the calculator
    PressKey(seven, Qt::Key_Return);
    QCOMPARE(Display(), QStringLiteral("787"));
    QCOMPARE(QApplication::focusWidget(), seven);
    // Enter selects a marked number system.
    PressKey(seven, Qt::Key_Backtab, Qt::ShiftModifier);
    for (int i = 0; i < 8; ++i) PressKey(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), W().Option(1));
    PressKey(W().Option(1), Qt::Key_Return);
    QVERIFY(W().Option(1)->isChecked());
    QCOMPARE(Display(), QStringLiteral("313"));
    PressKey(W().Option(1), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), W().Input());
    QCOMPARE(Display(), QStringLiteral("313"));  // Esc only put the mark away
    TypeScript(W().Input(), QStringLiteral("Esc"));
    QVERIFY(Display() != QStringLiteral("313"));  // the next Esc clears
    // A click is no walk: the focus goes back to the keyboard input.
    QTest::mouseClick(W().Key(CommandId::Key1), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), W().Input());
  }

  // Names and descriptions as a screen reader gets them, in the order of the screen.
  void screenReaderNamesAndOrder() {
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(W().centralWidget());
    QVERIFY(client);
    QStringList order;
    for (int i = 0; i < client->childCount(); ++i) {
      QAccessibleInterface* child = client->child(i);
      if (child && !child->state().invisible) order << child->text(QAccessible::Name);
    }
    const QStringList expected = {
        "Calculator keyboard", "Display", "Decimal", "Hexadecimal", "Binary", "Octal", "Backspace", "Clear entry",
        "Clear", "Clear tape", "Convert units", "Second memory bank", "7", "8", "9", "Percent", "Divide", "Feed tape",
        "Area calculator", "Memory clear", "4", "5", "6", "Minus", "Multiply", "Add tax", "Volume calculator",
        "Memory recall", "1", "2", "3", "Plus", "Equals", "Change", "Loan calculator", "Memory store",
        "Plus or minus", "0", "Decimal point", "Reciprocal", "Help", "Memory add", "A", "B", "C", "D", "E", "F",
        "Tape"};
    QStringList shown = order;
    shown.removeAll(QStringLiteral("Number system"));  // the frame round the options
    QCOMPARE(shown, expected);
    QCOMPARE(W().Key(CommandId::KeyMPlus)->accessibleDescription(), QStringLiteral("Keyboard: Ctrl+Shift+P"));
    QCOMPARE(W().Option(0)->accessibleDescription(), QStringLiteral("Number system. Keyboard: F6"));
    // Menu, client, status bar.
    QAccessibleInterface* main = QAccessible::queryAccessibleInterface(&W());
    QStringList top;
    for (int i = 0; i < main->childCount(); ++i) top << QString::number(main->child(i)->role());
    QCOMPARE(top.indexOf(QString::number(QAccessible::MenuBar)) < top.indexOf(QString::number(QAccessible::StatusBar)),
             true);
    // The status parts are read without the blanks that pad them.
    QCOMPARE(W().Status()->PartText(1), QStringLiteral("Mem 2 "));
    QCOMPARE(W().Status()->Part(1)->accessibleName(), QStringLiteral("Mem 2"));
    TypeScript(W().Input(), QStringLiteral("5 +"));
    QCOMPARE(W().Status()->Part(2)->accessibleName(), QStringLiteral("1 Item"));
    // The tape: its rows, and in its description the newest line written (not the empty
    // line a total ends with).
    QAccessibleInterface* tape = QAccessible::queryAccessibleInterface(W().TapeList());
    QVERIFY(tape);
    QCOMPARE(tape->text(QAccessible::Description), QStringLiteral("Newest line: 5"));
    TypeScript(W().Input(), QStringLiteral("="));
    QCOMPARE(tape->text(QAccessible::Name), QStringLiteral("Tape"));
    QCOMPARE(tape->text(QAccessible::Description), QStringLiteral("Newest line: total 5"));
    // Each row is read in words; its value is the line as shown.
    QStringList rows, values;
    for (int i = 0; i < tape->childCount(); ++i) {
      rows << tape->child(i)->text(QAccessible::Name);
      values << tape->child(i)->text(QAccessible::Value);
    }
    QCOMPARE(rows, QStringList({"5", "rule", "total 5", "blank"}));
    QCOMPARE(values, QStringList({"5", QString(26, QLatin1Char('-')), "5 =", ""}));
    QCOMPARE(tape->child(2)->role(), QAccessible::ListItem);
  }

  // The tape's rows as a screen reader reads them: in words, each kind of line; a line a
  // correction wrote again is described as corrected. (What is announced as lines are added
  // is heard through a real accessibility bus: tests/x11/atspi_test.py.)
  void tapeRowsInWords() {
    TypeScript(W().Input(), QStringLiteral("1 + 2 + 3 ="));
    QCOMPARE(Lines(T()), QStringList({"1  ", "2 +", "3 +", QString(26, QLatin1Char('-')), "6 =", ""}));
    QAccessibleInterface* tape = QAccessible::queryAccessibleInterface(W().TapeList());
    QStringList rows;
    for (int i = 0; i < tape->childCount(); ++i) rows << tape->child(i)->text(QAccessible::Name);
    QCOMPARE(rows, QStringList({"1", "2 plus", "3 plus", "rule", "total 6", "blank"}));
    QCOMPARE(tape->text(QAccessible::Description), QStringLiteral("Newest line: total 6"));
    QCOMPARE(tape->child(4)->text(QAccessible::Description), QString());
    T().SetLineFlags(4, kLineCorrected);
    QCOMPARE(tape->child(4)->text(QAccessible::Description), QStringLiteral("corrected"));
    QCOMPARE(tape->child(4)->text(QAccessible::Name), QStringLiteral("total 6"));
    QCOMPARE(tape->child(4)->text(QAccessible::Value), QStringLiteral("6 ="));
  }

  // Every field of the secondary windows has a name: the text of its own label.
  void windowFieldsAreNamed() {
    QStringList names;
    for (const auto& [key, window] : {std::pair{Qt::Key_2, "QUORIX_FORM6"}, std::pair{Qt::Key_3, "QUORIX_FORM5"},
                                      std::pair{Qt::Key_4, "QUORIX_FORM4"}}) {
      const auto done = AnswerNextModal([&, window = window](QWidget* modal) {
        QCOMPARE(modal->objectName(), QString::fromLatin1(window));
        for (QWidget* field : modal->findChildren<QWidget*>()) {
          if (!qobject_cast<QLineEdit*>(field) && !qobject_cast<QComboBox*>(field)) continue;
          if (qobject_cast<QComboBox*>(field->parentWidget())) continue;
          names << field->accessibleName();
          QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(field->objectName()));
        }
        PressKey(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
      });
      Chord(key, Qt::AltModifier);
      QVERIFY(QTest::qWaitFor([&] { return *done; }, 5000));
      QVERIFY(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }, 5000));
    }
    qInfo("field names: %s", qPrintable(names.join(QStringLiteral(" | "))));
    const QStringList expected = {
        // Area
        "Length", "Width", "Length unit", "Width unit", "Area unit", "Area",
        // Volume
        "Length", "Width", "Depth", "Length unit", "Width unit", "Depth unit", "Volume", "Volume unit",
        // Loan
        "Amount Financed", "Annual Interest (e.g., 8.25)", "Duration of Loan (in Years)", "Number of Payments made",
        "Monthly Payments", "Total Number of Payments", "Yearly Principal + Interest", "Principal Amount",
        "Finance Charges", "Total Cost", "Principal/Payoff Balance"};
    QCOMPARE(names, expected);
  }

  // Each secondary window: Alt+letter reaches every button and field (the captions keep
  // their written look, so the keys are told in each control's description); Esc closes.
  void windowsHaveAltKeys() {
    QStringList table, problems;
    for (const auto& [key, window] : {std::pair{Qt::Key_1, "QUORIX_FORM7"}, std::pair{Qt::Key_2, "QUORIX_FORM6"},
                                      std::pair{Qt::Key_3, "QUORIX_FORM5"}, std::pair{Qt::Key_4, "QUORIX_FORM4"}}) {
      const auto done = AnswerNextModal([&, window = window](QWidget* modal) {
        if (modal->objectName() != QLatin1String(window)) problems << modal->objectName();
        // The window's keys work once it is the active window.
        if (!QTest::qWaitForWindowActive(modal)) problems << QStringLiteral("%1 not active").arg(QLatin1String(window));
        QStringList keys;
        for (QWidget* control : modal->findChildren<QWidget*>()) {
          const bool field = qobject_cast<QLineEdit*>(control) && !qobject_cast<QComboBox*>(control->parentWidget()) &&
                             (control->focusPolicy() & Qt::TabFocus);
          const bool button = qobject_cast<QAbstractButton*>(control) != nullptr;
          if ((!field && !button) || !control->isVisible()) continue;
          const QString name = button ? static_cast<QAbstractButton*>(control)->text() : control->accessibleName();
          const QString description = control->accessibleDescription();
          const int at = description.indexOf(QStringLiteral("Alt+"));
          if (at < 0) {
            problems << QStringLiteral("%1: no key for %2").arg(QLatin1String(window), name);
            continue;
          }
          const QChar letter = description.at(at + 4);
          if (keys.contains(letter)) problems << QStringLiteral("%1: Alt+%2 twice").arg(QLatin1String(window), letter);
          keys << letter;
          table << QStringLiteral("%1: Alt+%2 %3").arg(QLatin1String(window), letter, name);
          if (!field) continue;
          // The field's key moves the focus there.
          QTest::keyClick(modal->focusWidget(), static_cast<Qt::Key>(letter.unicode()), Qt::AltModifier);
          if (modal->focusWidget() != control) {
            problems << QStringLiteral("Alt+%1 missed %2 (focus on %3 %4)")
                            .arg(letter, name, modal->focusWidget()->objectName(), modal->focusWidget()->accessibleName());
          }
        }
        SaveScreenshot(*modal, QStringLiteral("access_window_%1").arg(QLatin1String(window)));
        QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
      });
      Chord(key, Qt::AltModifier);
      QVERIFY(QTest::qWaitFor([&] { return *done; }, 5000));
      QVERIFY(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }, 5000));
    }
    qInfo("window keys:\n%s", qPrintable(table.join(QLatin1Char('\n'))));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
  }

  // How each desktop locale writes numbers, and a number it wrote pasted into the window: French
  // groups with a narrow no-break space, Russian with a no-break space (either, or a plain
  // space, may come in a paste).
  void numberConventionOfTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("decimalComma");
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<bool>("pasteReads");  // its own way of writing 1234.5 reads as that
    QTest::newRow("C") << QLocale::c() << false << QByteArray() << true;
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << false << QByteArray() << true;
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << true << QByteArray(".") << true;
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << true << QByteArray(" \xA0") << true;
    QTest::newRow("ru_RU") << QLocale(QLocale::Russian, QLocale::Russia) << true << QByteArray(" \xA0") << true;
    QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland) << false << QByteArray("'\x92")
                           << false;
  }
  void numberConventionOfTheLocale() {
    QFETCH(QLocale, locale);
    QFETCH(bool, decimalComma);
    QFETCH(QByteArray, groups);
    QFETCH(bool, pasteReads);
    const NumberConvention convention = ConventionOf(locale);
    QCOMPARE(convention.decimalComma, decimalComma);
    QCOMPARE(QByteArray::fromStdString(convention.groupSeparators), groups);
    if (!pasteReads) return;
    QLocale::setDefault(locale);
    Open();
    for (const QString& pasted : {locale.toString(1234.5, 'f', 1), locale.toString(-0.25, 'f', 2)}) {
      QGuiApplication::clipboard()->setText(pasted);
      TypeScript(W().Input(), QStringLiteral("Ctrl+V +"));
    }
    QCOMPARE(Lines(T()), QStringList({"1,234.5  ", "-0.25 +"}));
  }

  void statusDateIsOneFormat_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");
    QTest::newRow("C") << QLocale::c() << "Dec 20, 2026";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "Dec 20, 2026";
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "Dec 20, 2026";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "20.12.2026";
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << "20/12/2026";
    QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << "2026/12/20";
  }
  void statusDateIsOneFormat() {
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);
    QCOMPARE(StatusDate(locale, QDate(2026, 12, 20)), shown);
  }
};

QTEST_MAIN(MainWindowAccessTest)
#include "main_window_access_test.moc"
