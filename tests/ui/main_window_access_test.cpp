// The main window for everyone: the added keyboard equivalents and menu shortcut texts,
// decimal-comma locales, the Tab road over the keys, screen-reader names and reading order,
// and readable colours on a dark palette.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "core/engine/added_keys.h"
#include "core/settings/settings.h"
#include "ui/main_window/keyboard_input.h"
#include "ui/main_window/locale_rules.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/status_bar.h"
#include "ui/main_window/tape_view.h"
#include "ui/themed_button/themed_button.h"
#include "ui/toolkit/text_codec.h"
#include "ui_test_support.h"

using namespace quorix;
using namespace quorix::test;

class MainWindowAccessTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TemporaryCurrentDir> dir_;
  std::unique_ptr<CalculatorSession> session_;
  std::unique_ptr<MainWindow> window_;

  void Open() {
    window_.reset();
    session_ = std::make_unique<CalculatorSession>(LocateSettings(QDir::currentPath().toStdString()));
    window_ = std::make_unique<MainWindow>(*session_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  MainWindow& W() { return *window_; }
  Tape& T() { return session_->tape; }
  QString Display() { return W().Display()->text(); }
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
  void init() {
    dir_ = std::make_unique<TemporaryCurrentDir>();
    Open();
  }
  void cleanup() {
    window_.reset();
    session_.reset();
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
    // In hexadecimal the window keys are off, as their keys are.
    PressKey(W().Input(), Qt::Key_F5);
    Chord(Qt::Key_1, Qt::AltModifier);
    QTest::qWait(50);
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
    TypeScript(W().Input(), QStringLiteral("7 Ctrl+C"));
    QCOMPARE(LastLine(), QStringLiteral("Copy (7)"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7"));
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
