// The area calculator through the main window: opening, layout, the worked examples, the
// system switch, Clear, the ways to close it, and bad input.
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/settings/settings.h"
#include "modal_window_fixture.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/status_bar.h"
#include "ui/themed_button/themed_button.h"
#include "ui/windows/measure_window.h"

using namespace quorix;
using namespace quorix::test;

namespace {

// Drives the area calculator from the main window's Area key and checks the fields, the tape
// report and the stored settings together. Each test passes its steps to OpenArea, which runs them
// while the modal window is open; what was saved is then read from the rig or by opening the
// window again. Calculate is what writes the numbers, rows and tape report, while the
// Standard/Metric choice is stored without it. Several tests therefore close without calculating
// and expect the other keys to be absent.
const QString kArea = QStringLiteral("QUORIX_FORM6");

// Replaces the field's text as a user would. Taking the focus also ends the visit to the field
// that had it, which formats that one, so the order of two calls decides which field is still
// unformatted. An empty `text` types nothing and leaves the old text selected; to empty a filled
// field, use setText.
void Type(QLineEdit* field, const QString& text) {
  field->setFocus(Qt::TabFocusReason);
  field->selectAll();
  QTest::keyClicks(field, text);
}

QStringList ListTexts(const QComboBox* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
  return texts;
}

// A clean calculation's settings, for comparing files before and after.
void Calculate12By10(MeasureWindow& w) {
  // The lists are left alone, so the result depends on the rows chosen before: 120 with the
  // default Feet, but 12,000 when Length is in meters and Width in centimeters.
  Type(w.Field(MeasureField::Length), QStringLiteral("12"));
  Type(w.Field(MeasureField::Width), QStringLiteral("10"));
  QTest::mouseClick(w.CalculateButton(), Qt::LeftButton);
}

}  // namespace

class AreaWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Rig> rig_;

  // Clicks the Area key and runs `action` on the window while it is open.
  void OpenArea(std::function<void(MeasureWindow&)> action) {
    // The action has to be registered before the click that opens the window. A test may call
    // OpenArea several times; settings and tape carry over between the openings because the rig
    // stays the same.
    const auto ran = DuringModal<MeasureWindow>(kArea, std::move(action));
    QTest::mouseClick(rig_->Main().Key(CommandId::KeyArea), Qt::LeftButton);
    QVERIFY2(*ran, "the area window did not open");
    QVERIFY(!FindWindow(kArea));
  }

 private slots:
  // Qt Test runs this before each row of a data-driven test too, so a row never sees the settings
  // or tape lines of the row before. The checks for "(missing)" keys and an empty tape rely on
  // that.
  void init() {
    rig_ = std::make_unique<Rig>();
    QVERIFY(rig_->Ready());
  }
  void cleanup() { rig_.reset(); }

  void opensModallyWithItsLayoutAndDefaults() {
    // Kept outside the lambda because the timer's slot refers to it. The clock belongs to the main
    // window and outlives the area window, so that connection is tied to `w` and ends with it.
    int ticks = 0;
    ClickThroughWindowSystem(*rig_->Main().Key(CommandId::Key1));
    // Shows that this kind of click does reach a key while nothing blocks it. Without this, the
    // unchanged display after the click on 5 below would prove nothing.
    QCOMPARE(rig_->Main().Display()->text(), QStringLiteral("1"));
    OpenArea([&](MeasureWindow& w) {
      QCOMPARE(w.windowTitle(), QStringLiteral("Area Calculator"));
      QCOMPARE(w.windowModality(), Qt::WindowModal);
      QCOMPARE(QApplication::activeModalWidget(), &w);
      QCOMPARE(w.size(), QSize(378, 209));
      QVERIFY(!w.windowIcon().pixmap(32, 32).isNull());
      // Client places of the controls.
      QCOMPARE(w.Field(MeasureField::Length)->geometry(), QRect(68, 48, 144, 22));
      QCOMPARE(w.Field(MeasureField::Width)->geometry(), QRect(68, 72, 144, 22));
      QCOMPARE(w.Field(MeasureField::Result)->geometry(), QRect(68, 116, 144, 22));
      QCOMPARE(w.List(MeasureList::Result)->geometry(), QRect(244, 116, 116, 22));
      QCOMPARE(w.CalculateButton()->geometry(), QRect(300, 164, 60, 28));
      QCOMPARE(w.ClearButton()->geometry(), QRect(164, 164, 60, 28));
      QCOMPARE(w.CloseButton()->geometry(), QRect(232, 164, 60, 28));
      QCOMPARE(w.StandardButton()->geometry(), QRect(24, 16, 72, 16));
      QCOMPARE(w.MetricButton()->geometry(), QRect(104, 16, 56, 16));
      QVERIFY(IsRadioButtonToAssistiveTechnology(w.StandardButton(), QSize(72, 16)));
      QVERIFY(IsRadioButtonToAssistiveTechnology(w.MetricButton(), QSize(56, 16)));
      QCOMPARE(w.Field(MeasureField::Length)->font().pixelSize(), 12);
      QVERIFY(w.Field(MeasureField::Result)->isReadOnly());
      QCOMPARE(w.Field(MeasureField::Result)->palette().color(QPalette::Base), QPalette().color(QPalette::Button));
      // Field() gives a null pointer for a field that this window does not have.
      QVERIFY(w.Field(MeasureField::Depth) == nullptr);
      // First opening: empty fields, Standard, Feet, Feet, Sq.Feet.
      QVERIFY(w.Field(MeasureField::Length)->text().isEmpty());
      QVERIFY(w.Field(MeasureField::Width)->text().isEmpty());
      QVERIFY(w.Field(MeasureField::Result)->text().isEmpty());
      QVERIFY(w.StandardButton()->isChecked());
      QCOMPARE(ListTexts(w.List(MeasureList::Length)),
               QStringList({"Inches", "Feet", "Yards", "Miles"}));
      QCOMPARE(ListTexts(w.List(MeasureList::Result)),
               QStringList({"Sq.Inches", "Sq.Feet", "Sq.Yards", "Sq.Miles"}));
      QCOMPARE(w.List(MeasureList::Length)->currentText(), QStringLiteral("Feet"));
      QCOMPARE(w.List(MeasureList::Width)->currentText(), QStringLiteral("Feet"));
      QCOMPARE(w.List(MeasureList::Result)->currentText(), QStringLiteral("Sq.Feet"));
      QCOMPARE(QApplication::focusWidget(), w.Field(MeasureField::Length));
      QVERIFY(w.CalculateButton()->isDefault());
      // The main window cannot be used; its clock keeps ticking.
      ClickThroughWindowSystem(*rig_->Main().Key(CommandId::Key5));
      QCOMPARE(rig_->Main().Display()->text(), QStringLiteral("1"));
      // The clock has no name to look up, so it is recognised as the running timer with a
      // one-second interval. Changing that interval in the main window means changing it here, and
      // in the line that restores it.
      QTimer* clock = nullptr;
      for (QTimer* timer : rig_->Main().findChildren<QTimer*>()) {
        if (timer->interval() == 1000 && timer->isActive()) clock = timer;
      }
      QVERIFY(clock);
      // Driven: the clock ticks every 10 ms for a moment, and its tick writes the date.
      connect(clock, &QTimer::timeout, &w, [&] { ++ticks; });
      // The date is wiped first, so any text found there after the tick must have been written
      // since. The interval is shortened to 10 ms just for the wait.
      rig_->Main().Status()->SetPartText(3, QString());
      clock->setInterval(10);
      QVERIFY(QTest::qWaitFor([&] { return ticks >= 1; }, 5000));
      clock->setInterval(1000);
      QVERIFY(!rig_->Main().Status()->PartText(3).isEmpty());
      QVERIFY(SaveScreenshot(w, QStringLiteral("area_window_empty")));
    });
    QVERIFY(ticks >= 1);
    QVERIFY(rig_->InputHasFocus());
    // Opening and closing is enough to store the system, and Metric comes directly after the
    // section's header. Nothing else is expected of a visit without a calculation, least of all a
    // tape line.
    QCOMPARE(rig_->SettingsText().contains(QLatin1String("[Area Settings]\r\nMetric=0\r\n")), true);
    QVERIFY(rig_->TapeLines().isEmpty());
  }

  void tabOrderIsCreationOrder() {
    QStringList order;
    OpenArea([&](MeasureWindow&) {
      // There are 11 stops. The focus is noted before each Tab, so the twelfth note, taken after
      // the loop, shows where the eleventh Tab led: back to LengthField, which proves that the
      // order closes into a ring.
      for (int i = 0; i < 11; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      order << QApplication::focusWidget()->objectName();
    });
    QCOMPARE(order, QStringList({"LengthField", "WidthField", "LengthUnit", "WidthUnit", "ResultUnit", "Standard",
                                 "Metric", "Close", "ResultField", "Calculate", "Clear", "LengthField"}));
  }

  void workedExamples_data() {
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("length");
    // The unit columns are list rows, not units. Rows 0 to 3 are Inches, Feet, Yards and Miles in
    // Standard, and Millimeters, Centimeters, Meters and Kilometers in Metric; the area list has
    // the squares in the same order.
    QTest::addColumn<int>("lengthUnit");
    QTest::addColumn<QString>("width");
    QTest::addColumn<int>("widthUnit");
    QTest::addColumn<int>("areaUnit");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("tape");
    QTest::newRow("12 x 10 Feet in Sq.Feet") << false << "12" << 1 << "10" << 1 << 1 << "120"
        << QStringList({"Area Calculation...", "Length: 12 ft", "Width: 10 ft", "Result = 120 sq.ft", ""});
    // Mixed units: 1 yd is 3 ft and 18 in is 1.5 ft, so the area is 3 x 1.5 = 4.5 sq.ft.
    QTest::newRow("1 yd x 18 in in Sq.Feet") << false << "1" << 2 << "18" << 0 << 1 << "4.5"
        << QStringList({"Area Calculation...", "Length: 1 yd", "Width: 18 in", "Result = 4.5 sq.ft", ""});
    // 10,000 sq.ft at 144 sq.in each make 1,440,000, which also shows the grouping in the result
    // and on the tape.
    QTest::newRow("100 x 100 Feet in Sq.Inches") << false << "100" << 1 << "100" << 1 << 0 << "1,440,000"
        << QStringList({"Area Calculation...", "Length: 100 ft", "Width: 100 ft", "Result = 1,440,000 sq.in", ""});
    // 50 cm is 0.5 m, so 2 x 0.5 = 1 sq.m.
    QTest::newRow("2 m x 50 cm in Sq.Meters") << true << "2" << 2 << "50" << 1 << 2 << "1"
        << QStringList({"Area Calculation...", "Length: 2 m", "Width: 50 cm", "Result = 1 sq.m", ""});
    // 1/144 is 0.00694..., shown with four decimals as 0.0069.
    QTest::newRow("1 x 1 Inches in Sq.Feet") << false << "1" << 0 << "1" << 0 << 1 << "0.0069"
        << QStringList({"Area Calculation...", "Length: 1 in", "Width: 1 in", "Result = 0.0069 sq.ft", ""});
    // A negative length is calculated like any other and keeps its sign; it does not count as bad
    // input.
    QTest::newRow("negative -2 x 3 Feet") << false << "-2" << 1 << "3" << 1 << 1 << "-6"
        << QStringList({"Area Calculation...", "Length: -2 ft", "Width: 3 ft", "Result = -6 sq.ft", ""});
    QTest::newRow("grouped 1,234 x 1") << false << "1,234" << 1 << "1" << 1 << 1 << "1,234"
        << QStringList({"Area Calculation...", "Length: 1,234 ft", "Width: 1 ft", "Result = 1,234 sq.ft", ""});
  }
  void workedExamples() {
    QFETCH(bool, metric);
    QFETCH(QString, length);
    QFETCH(int, lengthUnit);
    QFETCH(QString, width);
    QFETCH(int, widthUnit);
    QFETCH(int, areaUnit);
    QFETCH(QString, result);
    QFETCH(QStringList, tape);
    OpenArea([&](MeasureWindow& w) {
      // The system is chosen before the rows, and Width is typed last so that the focus is still
      // there, with its text unformatted, when Enter is pressed.
      if (metric) QTest::mouseClick(w.MetricButton(), Qt::LeftButton);
      w.List(MeasureList::Length)->setCurrentIndex(lengthUnit);
      w.List(MeasureList::Width)->setCurrentIndex(widthUnit);
      w.List(MeasureList::Result)->setCurrentIndex(areaUnit);
      Type(w.Field(MeasureField::Length), length);
      Type(w.Field(MeasureField::Width), width);
      // Enter while still in Width: Width is formatted, then the calculation runs.
      QTest::keyClick(w.Field(MeasureField::Width), Qt::Key_Return);
      QCOMPARE(w.Field(MeasureField::Result)->text(), result);
      QCOMPARE(QApplication::focusWidget(), w.Field(MeasureField::Length));
      QVERIFY(w.isVisible());
      if (QTest::currentDataTag() == QLatin1String("12 x 10 Feet in Sq.Feet"))
        QVERIFY(SaveScreenshot(w, QStringLiteral("area_window_12_by_10")));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      QVERIFY(!w.isVisible());
    });
    // The whole tape is compared, so the closing empty line counts and any extra line fails the
    // row.
    QCOMPARE(rig_->TapeLines(), tape);
    QVERIFY(rig_->InputHasFocus());
    // The keys in the order Calculate writes them.
    const QString section = rig_->SettingsText().section(QStringLiteral("[Area Settings]\r\n"), 1);
    // arg() fills the lowest-numbered markers still left, so the calls must stay in this order.
    // The row of 2 m by 50 cm gives Metric=1, Length=2, Width=50, Result=1, L1=2, W1=1, R1=2.
    const QString expected = QStringLiteral("Metric=%1\r\nLength=%2\r\nWidth=%3\r\nResult=%4\r\nL1=%5\r\nW1=%6\r\nR1=%7\r\n")
                                 .arg(metric ? 1 : 0)
                                 .arg(length, width, result)
                                 .arg(lengthUnit)
                                 .arg(widthUnit)
                                 .arg(areaUnit);
    QCOMPARE(section.left(expected.size()), expected);

    // Reopening shows the last calculation.
    OpenArea([&](MeasureWindow& w) {
      QCOMPARE(w.Field(MeasureField::Result)->text(), result);
      QCOMPARE(w.MetricButton()->isChecked(), metric);
      QCOMPARE(w.List(MeasureList::Length)->currentIndex(), lengthUnit);
      QCOMPARE(w.List(MeasureList::Width)->currentIndex(), widthUnit);
      QCOMPARE(w.List(MeasureList::Result)->currentIndex(), areaUnit);
      QCOMPARE(w.Field(MeasureField::Width)->text(), width);
      // The whole text is selected on reopening, so typing replaces the old length.
      QCOMPARE(w.Field(MeasureField::Length)->selectedText(), w.Field(MeasureField::Length)->text());
    });
  }

  void leavingAFieldFormatsIt_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("grouping") << "1234.5" << "1,234.5";
    QTest::newRow("four decimals") << "0.123456" << "0.1235";
    QTest::newRow("grouped input") << "1,234" << "1,234";
    QTest::newRow("letters") << "abc" << "0";
    QTest::newRow("empty") << "" << "0";
    QTest::newRow("negative") << "-7.5" << "-7.5";
  }
  void leavingAFieldFormatsIt() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    OpenArea([&](MeasureWindow& w) {
      Type(w.Field(MeasureField::Length), typed);
      // Tab ends the visit to the field, and that is when it is formatted. Text that holds no
      // number, or none at all, becomes 0 rather than staying as it was.
      QTest::keyClick(w.Field(MeasureField::Length), Qt::Key_Tab);
      QCOMPARE(w.Field(MeasureField::Length)->text(), shown);
      QCOMPARE(QApplication::focusWidget(), w.Field(MeasureField::Width));
    });
    // Closing saves nothing.
    QCOMPARE(rig_->Setting(kAreaSection, "Length"), QStringLiteral("(missing)"));
  }

  void systemSwitchKeepsTheRowsAndTheNumbers() {
    OpenArea([&](MeasureWindow& w) {
      Type(w.Field(MeasureField::Length), QStringLiteral("3"));
      // Three different rows, none of them the default 1, so a switch that reset the lists or
      // mixed them up would show.
      w.List(MeasureList::Length)->setCurrentIndex(2);
      w.List(MeasureList::Width)->setCurrentIndex(0);
      w.List(MeasureList::Result)->setCurrentIndex(3);
      QTest::mouseClick(w.MetricButton(), Qt::LeftButton);
      QCOMPARE(w.List(MeasureList::Length)->currentText(), QStringLiteral("Meters"));
      QCOMPARE(w.List(MeasureList::Width)->currentText(), QStringLiteral("Millimeters"));
      QCOMPARE(w.List(MeasureList::Result)->currentText(), QStringLiteral("Sq.Kilometers"));
      // The number is not converted: 3 yards become 3 meters.
      QCOMPARE(w.Field(MeasureField::Length)->text(), QStringLiteral("3"));
      QCOMPARE(QApplication::focusWidget(), w.Field(MeasureField::Length));
      // Stored by the click itself, with the window still open and nothing calculated.
      QCOMPARE(rig_->Setting(kAreaSection, "Metric"), QStringLiteral("1"));
      QVERIFY(SaveScreenshot(w, QStringLiteral("area_window_metric")));
      QTest::mouseClick(w.StandardButton(), Qt::LeftButton);
      QCOMPARE(w.List(MeasureList::Length)->currentText(), QStringLiteral("Yards"));
      QCOMPARE(rig_->Setting(kAreaSection, "Metric"), QStringLiteral("0"));
      // A screen reader's toggle action switches as a click does.
      QAccessibleInterface* metric = QAccessible::queryAccessibleInterface(w.MetricButton());
      QVERIFY(metric && metric->actionInterface());
      QVERIFY(metric->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
      metric->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
      QVERIFY(w.MetricButton()->isChecked() && !w.StandardButton()->isChecked());
      QCOMPARE(rig_->Setting(kAreaSection, "Metric"), QStringLiteral("1"));
    });
    // The system is kept; the rows are not (no Calculate).
    OpenArea([&](MeasureWindow& w) {
      QVERIFY(w.MetricButton()->isChecked());
      // Row 1 again, the default, although rows 2 and 3 were chosen for Length and Result in the
      // last visit.
      QCOMPARE(w.List(MeasureList::Length)->currentText(), QStringLiteral("Centimeters"));
      QCOMPARE(w.List(MeasureList::Result)->currentText(), QStringLiteral("Sq.Centimeters"));
    });
    QVERIFY(rig_->TapeLines().isEmpty());
  }

  void clearForgetsTheInputsButKeepsTheSystem() {
    // Used twice: right after Clear, for the controls, and on the next opening, which fills them
    // from the settings. The second use fails if Clear empties the window but leaves the stored
    // keys.
    const auto showsCleared = [](MeasureWindow& w) {
      for (const auto field : {MeasureField::Length, MeasureField::Width, MeasureField::Result})
        QVERIFY(w.Field(field)->text().isEmpty());
      for (const auto list : {MeasureList::Length, MeasureList::Width, MeasureList::Result})
        QCOMPARE(w.List(list)->currentIndex(), 1);
      QVERIFY(w.MetricButton()->isChecked());
      QCOMPARE(w.List(MeasureList::Result)->currentText(), QStringLiteral("Sq.Centimeters"));
    };
    OpenArea([&](MeasureWindow& w) {
      QTest::mouseClick(w.MetricButton(), Qt::LeftButton);
      // Width stays on its default row, so the sum is 12 m = 1,200 cm times 10 cm, giving 12,000
      // in the default Sq.Centimeters.
      w.List(MeasureList::Length)->setCurrentIndex(2);
      Calculate12By10(w);  // 12 m by 10 cm
      QCOMPARE(w.Field(MeasureField::Result)->text(), QStringLiteral("12,000"));
      // Makes sure that there is a stored row for Clear to remove; otherwise the "(missing)"
      // checks below could pass without it doing anything.
      QCOMPARE(rig_->Setting(kAreaSection, "L1"), QStringLiteral("2"));
      QTest::mouseClick(w.ClearButton(), Qt::LeftButton);
      showsCleared(w);
      QCOMPARE(QApplication::focusWidget(), w.Field(MeasureField::Length));
    });
    QCOMPARE(rig_->TapeLines().size(), 5);  // the calculation's report, nothing from Clear
    QVERIFY(rig_->SettingsText().contains(QLatin1String("[Area Settings]\r\nMetric=1\r\n")));
    for (const char* key : {"Length", "Width", "Result", "L1", "W1", "R1"})
      QCOMPARE(rig_->Setting(kAreaSection, key), QStringLiteral("(missing)"));
    OpenArea(showsCleared);
  }

  // Calculate by a click while another window is active: the field being edited gets no
  // focus events then, and is still formatted before it is read.
  void calculateWhileInactiveFormatsTheField() {
    // It has no parent, and the area window is modal to its own parent windows alone, so this one
    // can still be activated.
    QWidget other;
    OpenArea([&](MeasureWindow& w) {
      // Width goes first, so Length is the field still being edited, with its raw text, when the
      // other window takes over.
      Type(w.Field(MeasureField::Width), QStringLiteral("10"));
      Type(w.Field(MeasureField::Length), QStringLiteral("012abc"));
      other.show();
      other.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&other));
      QVERIFY(!w.isActiveWindow());
      // click() presses the button directly and moves no focus, so the formatting cannot come from
      // a focus change. "012abc" is read up to the first letter, giving 12, and 12 x 10 ft is 120.
      w.CalculateButton()->click();
      QCOMPARE(w.Field(MeasureField::Length)->text(), QStringLiteral("12"));
      QCOMPARE(w.Field(MeasureField::Result)->text(), QStringLiteral("120"));
      // Also when there is nothing to calculate (no width), which shows no new result.
      w.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&w));
      // setText, because Type() with an empty text would leave the 10 in place. Width does not
      // have the focus here, so nothing turns the empty text into 0.
      w.Field(MeasureField::Width)->setText(QString());
      Type(w.Field(MeasureField::Length), QStringLiteral("0x5"));
      other.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&other));
      w.CalculateButton()->click();
      // "0x5" is read as 0, not as a hexadecimal 5. The old result stays, since there was nothing
      // to calculate.
      QCOMPARE(w.Field(MeasureField::Length)->text(), QStringLiteral("0"));
      QCOMPARE(w.Field(MeasureField::Result)->text(), QStringLiteral("120"));
      other.hide();
      w.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&w));
      QTest::mouseClick(w.CloseButton(), Qt::LeftButton);
    });
    // Still the length of the first calculation: the second click, with Length at 0, stored
    // nothing.
    QCOMPARE(rig_->Setting(kAreaSection, "Length"), QStringLiteral("12"));
  }

  // The field's own context menu takes the focus for a moment; that does not end the visit,
  // so the text stays as typed. Leaving the field formats it.
  void contextMenuDoesNotReformatTheField() {
    OpenArea([&](MeasureWindow& w) {
      QLineEdit* length = w.Field(MeasureField::Length);
      // A text that formatting would visibly change, to 7, so each comparison below tells whether
      // the field has been formatted yet.
      Type(length, QStringLiteral("007"));
      QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(5, 5), length->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(length, &menu);
      // The menu opens and closes through the event loop, so both changes are waited for.
      QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000));
      QCOMPARE(length->text(), QStringLiteral("007"));
      QApplication::activePopupWidget()->close();
      QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 5000));
      QCOMPARE(length->text(), QStringLiteral("007"));
      QCOMPARE(QApplication::focusWidget(), length);
      QTest::keyClick(length, Qt::Key_Tab);
      QCOMPARE(length->text(), QStringLiteral("7"));
      QTest::mouseClick(w.CloseButton(), Qt::LeftButton);
    });
  }

  void closingWays_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Close button") << "button";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("Enter on Close") << "enter";
    QTest::newRow("close box") << "box";
  }
  void closingWays() {
    QFETCH(QString, how);
    OpenArea([&](MeasureWindow& w) {
      // Valid numbers that are never calculated: whichever way the window closes, they must reach
      // neither the tape nor the settings.
      Type(w.Field(MeasureField::Length), QStringLiteral("5"));
      Type(w.Field(MeasureField::Width), QStringLiteral("6"));
      if (how == QLatin1String("button")) {
        QTest::mouseClick(w.CloseButton(), Qt::LeftButton);
      } else if (how == QLatin1String("esc")) {
        QTest::keyClick(w.Field(MeasureField::Width), Qt::Key_Escape);
      } else if (how == QLatin1String("enter")) {
        // Calculate is the window's default button, so Close must have the focus for Enter to mean
        // closing. A calculation started by mistake would show on the tape below.
        w.CloseButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.CloseButton(), Qt::Key_Return);
      } else {
        w.close();
      }
      QVERIFY(!w.isVisible());
    });
    QVERIFY(rig_->TapeLines().isEmpty());
    QCOMPARE(rig_->Setting(kAreaSection, "Length"), QStringLiteral("(missing)"));
    QVERIFY(rig_->InputHasFocus());
  }

  void badInputIsQuiet_data() {
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::newRow("zero length") << "0" << "5";
    QTest::newRow("empty length") << "" << "5";
    QTest::newRow("letters only") << "abc" << "5";
    QTest::newRow("empty width") << "5" << "";
    QTest::newRow("number too large to hold") << QString(400, QLatin1Char('9')) << "5";
    QTest::newRow("10,000-character paste") << QString(10000, QLatin1Char('x')) << "5";
  }
  void badInputIsQuiet() {
    QFETCH(QString, length);
    QFETCH(QString, width);
    // A good calculation comes first, so there is a result, a report and a set of stored keys that
    // the bad input could spoil. The next opening loads it again, which is why the result field is
    // expected to read 120 throughout.
    OpenArea([&](MeasureWindow& w) { Calculate12By10(w); });
    const QString before = rig_->SettingsText();
    const QStringList tape = rig_->TapeLines();
    OpenArea([&](MeasureWindow& w) {
      // As a paste puts them there.
      w.Field(MeasureField::Width)->setText(width);
      // Length gets the focus before its text is set, so it is the field being edited when
      // Calculate is clicked, while Width is filled without ever being visited.
      w.Field(MeasureField::Length)->setFocus(Qt::TabFocusReason);
      w.Field(MeasureField::Length)->setText(length);
      QTest::mouseClick(w.CalculateButton(), Qt::LeftButton);
      QCOMPARE(w.Field(MeasureField::Result)->text(), QStringLiteral("120"));
      QCOMPARE(QApplication::focusWidget(), w.Field(MeasureField::Length));
    });
    QCOMPARE(rig_->TapeLines(), tape);
    // The complete settings text is compared, so rewriting even one key with the bad input would
    // fail.
    QCOMPARE(rig_->SettingsText(), before);
  }

  void hugeAreaDoesNotCrash() {
    OpenArea([&](MeasureWindow& w) {
      // At 63,360 inches to the mile this is about 4 x 10^39 sq.in, far beyond a 64-bit integer.
      // The exact text is left open: some result and the usual five-line report are enough.
      Type(w.Field(MeasureField::Length), QStringLiteral("999999999999999"));
      Type(w.Field(MeasureField::Width), QStringLiteral("999999999999999"));
      w.List(MeasureList::Length)->setCurrentIndex(3);
      w.List(MeasureList::Width)->setCurrentIndex(3);
      w.List(MeasureList::Result)->setCurrentIndex(0);
      QTest::mouseClick(w.CalculateButton(), Qt::LeftButton);
      QVERIFY(!w.Field(MeasureField::Result)->text().isEmpty());
      qInfo() << "huge area shows" << w.Field(MeasureField::Result)->text();
    });
    QCOMPARE(rig_->TapeLines().size(), 5);
  }

  void storedRowOutsideTheListMeansNoUnit() {
    // Written before the window opens, because that is when the rows are loaded. The list has rows
    // 0 to 3, so 7 selects nothing and the index is -1.
    QVERIFY(rig_->Session().ini.WriteValue(kAreaSection, "R1", "7"));
    OpenArea([&](MeasureWindow& w) {
      QCOMPARE(w.List(MeasureList::Result)->currentIndex(), -1);
      Type(w.Field(MeasureField::Length), QStringLiteral("2"));
      Type(w.Field(MeasureField::Width), QStringLiteral("3"));
      // Both lengths in Inches, so 2 x 3 gives a plain 6, which goes on the tape with no unit
      // after it.
      w.List(MeasureList::Length)->setCurrentIndex(0);
      w.List(MeasureList::Width)->setCurrentIndex(0);
      QTest::mouseClick(w.CalculateButton(), Qt::LeftButton);
      QCOMPARE(w.Field(MeasureField::Result)->text(), QStringLiteral("6"));
    });
    // The fourth of the report's lines. value() gives an empty string if the tape is shorter, so
    // the comparison fails instead of reading past the end.
    QCOMPARE(rig_->TapeLines().value(3), QStringLiteral("Result = 6"));
    // Calculate stores the list's current index, so the 7 is replaced by -1.
    QCOMPARE(rig_->Setting(kAreaSection, "R1"), QStringLiteral("-1"));
  }
};

QTEST_MAIN(AreaWindowTest)
#include "area_window_test.moc"
