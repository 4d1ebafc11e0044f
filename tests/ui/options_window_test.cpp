// The options window through File > Options: layout and keys, Ok storing the tax rate that
// +Tax then adds, Cancel changing nothing, and the field's length limit.
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/settings/settings.h"
#include "ui/themed_button/themed_button.h"
#include "ui/windows/options_window.h"
#include "modal_window_fixture.h"

using namespace quorix;
using namespace quorix::test;

namespace {

const QString kOptions = QStringLiteral("QUORIX_FORM2");

// Replaces the field's text by typing.
void TypeRate(OptionsWindow& window, const QString& text) {
  // Typing goes through the field's own key handling, as setText would not, so the length limit
  // applies and the field may end up with less than `text`.
  QLineEdit* field = window.RateField();
  field->setFocus(Qt::TabFocusReason);
  field->selectAll();
  // Emptying the field first matters for an empty `text`: keyClicks then sends no key, and the old
  // rate would otherwise still stand there.
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

}  // namespace

class OptionsWindowTest : public QObject {
  Q_OBJECT

 private:
  // Rebuilt by init for each test function and each data row; null between them.
  std::unique_ptr<Rig> rig_;

  MainWindow& Main() { return rig_->Main(); }
  // The rate the running calculator uses, while StoredRate reads the one in the settings;
  // okStoresTheRate checks that Ok changes both.
  float Rate() { return rig_->Session().calculator.State().taxRate; }
  QString StoredRate() { return rig_->Setting(kMainSection, "TaxRate"); }
  // Opens the window from the menu and runs `action` on it. The action has to be set up before the
  // trigger, because `*ran` is read as soon as trigger returns. The result tells only that the
  // action ran: a QCOMPARE failing inside the lambda marks the test failed but returns from the
  // lambda alone.
  bool WithOptions(std::function<void(OptionsWindow&)> action) {
    const auto ran = DuringModal<OptionsWindow>(kOptions, std::move(action));
    Main().MenuAction(CommandId::MenuOptions)->trigger();
    return *ran;
  }
  // A rate already in use, as Ok leaves it.
  void UseRate(const char* text) {
    // A failure here returns from UseRate only, so the calling test still goes on to its next
    // step.
    QVERIFY(WithOptions([&](OptionsWindow& window) {
      TypeRate(window, QString::fromLatin1(text));
      QTest::mouseClick(window.OkButton(), Qt::LeftButton);
    }));
  }

 private slots:
  void init() {
    rig_ = std::make_unique<Rig>();
    QVERIFY(rig_->Ready());
  }
  void cleanup() {
    rig_.reset();
    // The clipboard outlives the rig, and theFieldTakesSevenCharacters leaves 10000 characters on
    // it.
    QGuiApplication::clipboard()->clear();
  }

  void opensWithTheWrittenLayout() {
    QVERIFY(WithOptions([&](OptionsWindow& window) {
      QCOMPARE(window.windowTitle(), QStringLiteral("Quorix Options"));
      QVERIFY(!window.windowIcon().isNull());
      QCOMPARE(window.size(), QSize(OptionsWindow::kClientWidth, OptionsWindow::kClientHeight));
      // Equal minimum and maximum sizes mean that the window cannot be resized.
      QCOMPARE(window.minimumSize(), window.maximumSize());
      QCOMPARE(QApplication::activeModalWidget(), &window);
      QCOMPARE(window.windowModality(), Qt::WindowModal);
      QCOMPARE(window.RateField()->geometry(), QRect(88, 20, 44, 16));
      QCOMPARE(window.CancelButton()->geometry(), QRect(260, 88, 68, 28));
      QCOMPARE(window.OkButton()->geometry(), QRect(188, 88, 68, 28));
      QVERIFY(window.OkButton()->isDefault());
      QCOMPARE(window.CancelButton()->text(), QStringLiteral("Cancel"));
      QCOMPARE(window.OkButton()->text(), QStringLiteral("Ok"));
      auto* separator = window.findChild<QLabel*>(QStringLiteral("Separator"));
      QVERIFY(separator);
      QCOMPARE(separator->geometry(), QRect(8, 80, 340, 2));
      QCOMPARE(separator->palette().color(QPalette::Window), QColor(128, 128, 128));
      QLabel* label = nullptr;
      // The separator is a QLabel too, so the caption is picked out by its text.
      for (QLabel* each : window.findChildren<QLabel*>()) {
        if (each->text() == QStringLiteral("Tax Rate (%)")) label = each;
      }
      QVERIFY(label);
      QCOMPARE(label->geometry(), QRect(8, 20, 80, 16));
      QCOMPARE(label->font().pixelSize(), 12);
      QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= 80);

      // The current rate, selected; Tab goes field, Cancel, Ok and round.
      QCOMPARE(window.RateField()->text(), QStringLiteral("0"));
      QCOMPARE(QApplication::focusWidget(), window.RateField());
      QCOMPARE(window.RateField()->selectedText(), QStringLiteral("0"));
      // Starts with the focused field and adds one widget per Tab: three Tabs make four entries,
      // the last being the field again. Each key goes to whichever widget has the focus by then.
      QList<QWidget*> order{QApplication::focusWidget()};
      for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget();
      }
      QCOMPARE(order, (QList<QWidget*>{window.RateField(), window.CancelButton(), window.OkButton(),
                                       window.RateField()}));
      // Coming back by Tab selects the whole rate again, so typing replaces it.
      QCOMPARE(window.RateField()->selectedText(), QStringLiteral("0"));
      QVERIFY(SaveScreenshot(window, QStringLiteral("options_window")));
      QTest::mouseClick(window.CancelButton(), Qt::LeftButton);
      QVERIFY(!window.isVisible());
    }));
    QVERIFY(rig_->InputHasFocus());
  }

  void okStoresTheRate_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("stored");
    QTest::newRow("whole, by Ok") << "7" << false << 7.0f << "7";
    QTest::newRow("whole, by Enter") << "7" << true << 7.0f << "7";
    QTest::newRow("two decimals") << "10.75" << true << 10.75f << "10.75";
    QTest::newRow("three decimals") << "8.875" << false << 8.875f << "8.875";
    QTest::newRow("empty") << "" << true << 0.0f << "0";
    // Only the outcome is checked, not whether the field takes letters: text that gives no number
    // counts as 0.
    QTest::newRow("letters") << "abc" << true << 0.0f << "0";
    QTest::newRow("negative") << "-5" << false << -5.0f << "-5";
    // The largest float is about 3.4e38, so neither 9e99 nor -1e39 fits. The expected 3 is the
    // rate that UseRate sets before the row is typed.
    QTest::newRow("beyond a float: the old rate stays") << "9e99" << true << 3.0f << "3";
    QTest::newRow("beyond a float, negative") << "-1e39" << false << 3.0f << "3";
  }
  void okStoresTheRate() {
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(float, rate);
    QFETCH(QString, stored);
    // Starting from 3 rather than 0 shows that the empty and letters rows really store 0, and
    // gives the rows beyond a float an old rate to keep.
    UseRate("3");
    QVERIFY(WithOptions([&](OptionsWindow& window) {
      QCOMPARE(window.RateField()->text(), QStringLiteral("3"));
      TypeRate(window, typed);
      if (enter) {
        // The key goes to the field, not to a button; Ok takes it as the window's default button.
        QTest::keyClick(window.RateField(), Qt::Key_Return);
      } else {
        QTest::mouseClick(window.OkButton(), Qt::LeftButton);
      }
      QVERIFY(!window.isVisible());
    }));
    QCOMPARE(Rate(), rate);
    QCOMPARE(StoredRate(), stored);
    QVERIFY(rig_->InputHasFocus());
  }

  void plusTaxAddsTheNewRate() {
    UseRate("7");
    TypeScript(Main().Input(), "1 0 0");
    QTest::mouseClick(Main().Key(CommandId::KeyTax), Qt::LeftButton);
    // 7 percent of 100 is 7, and 100 + 7 = 107.
    QCOMPARE(Main().Display()->text(), QStringLiteral("107"));
  }

  void cancelChangesNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("Enter on Cancel") << "enter";
    QTest::newRow("close box") << "close";
  }
  void cancelChangesNothing() {
    QFETCH(QString, how);
    UseRate("8.25");
    // The whole settings text, taken once 8.25 is stored, so that a change to any other setting
    // would show as well.
    const QString settings = rig_->SettingsText();
    QVERIFY(WithOptions([&](OptionsWindow& window) {
      QCOMPARE(window.RateField()->text(), QStringLiteral("8.25"));
      TypeRate(window, QStringLiteral("99"));
      if (how == "cancel") {
        QTest::mouseClick(window.CancelButton(), Qt::LeftButton);
      } else if (how == "esc") {
        QTest::keyClick(window.RateField(), Qt::Key_Escape);
      } else if (how == "enter") {
        // One Tab leads from the field to Cancel. Return there has to press Cancel, although Ok is
        // the default button.
        QTest::keyClick(window.RateField(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.CancelButton());
        QTest::keyClick(window.CancelButton(), Qt::Key_Return);
      } else {
        window.close();
      }
      QVERIFY(!window.isVisible());
    }));
    QCOMPARE(Rate(), 8.25f);
    QCOMPARE(rig_->SettingsText(), settings);
    QVERIFY(rig_->InputHasFocus());
  }

  void theFieldTakesSevenCharacters() {
    QVERIFY(WithOptions([&](OptionsWindow& window) {
      QLineEdit* field = window.RateField();
      TypeRate(window, QStringLiteral("12.345678"));
      // The point counts as a character: "12.3456" makes seven, and the 7 and 8 typed after it are
      // dropped.
      QCOMPARE(field->text(), QStringLiteral("12.3456"));
      QVERIFY(SaveScreenshot(window, QStringLiteral("options_window_seven_characters")));
      // A paste takes what fits.
      QGuiApplication::clipboard()->setText(QString(10000, QLatin1Char('5')));
      field->selectAll();
      QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(field->text(), QStringLiteral("5555555"));
      QTest::keyClick(field, Qt::Key_Return);
    }));
    // A float holds whole numbers exactly up to 16777216, so 5555555 comes back with every digit.
    QCOMPARE(StoredRate(), QStringLiteral("5555555"));
  }

  void aLongerStoredRateIsShownWhole() {
    // A rate from the settings file or an earlier version may be longer than the field takes.
    rig_->Session().calculator.SetTaxRate(8.1234567f);
    QVERIFY(WithOptions([&](OptionsWindow& window) {
      QLineEdit* field = window.RateField();
      // Eight characters, one more than typing allows, so the limit must not cut the text the
      // window opens with.
      QCOMPARE(field->text(), QStringLiteral("8.123457"));
      // Moves the cursor to the end and drops the selection; with the rate still selected, the 1
      // would replace it instead of meeting the limit.
      field->end(false);
      QTest::keyClick(field, Qt::Key_1);
      QCOMPARE(field->text(), QStringLiteral("8.123457"));
      // It may get shorter, never longer than that.
      QTest::keyClick(field, Qt::Key_Backspace);
      // Two Backspaces leave "8.1234", six characters. The first 9 makes seven and the second is
      // refused, so the eighth place is not given back once the text has been shortened.
      QTest::keyClick(field, Qt::Key_Backspace);
      QTest::keyClicks(field, QStringLiteral("99"));
      QCOMPARE(field->text(), QStringLiteral("8.12349"));
      QTest::mouseClick(window.CancelButton(), Qt::LeftButton);
    }));
    QCOMPARE(Rate(), 8.1234567f);
  }
};

// The class with Q_OBJECT is defined in this .cpp, so its generated .moc has to be included here
// as well.
QTEST_MAIN(OptionsWindowTest)
#include "options_window_test.moc"
