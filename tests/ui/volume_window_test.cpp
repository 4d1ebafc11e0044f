// The volume calculator through the main window: its layout and example label, the worked
// example, the system switch over four lists, and a zero depth.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/settings/settings.h"
#include "modal_window_fixture.h"
#include "ui/themed_button/themed_button.h"
#include "ui/windows/measure_window.h"

using namespace quorix;
using namespace quorix::test;

namespace {

// Drives the volume calculator with key and mouse events from the main window and compares what it
// shows, prints and stores. A test passes its steps as a callback to OpenVolume, which clicks the
// main window's key and runs them while the modal window is open. Checks on the window's own
// widgets therefore belong inside the callback; the tape and the settings are reached through rig_
// and are mostly checked once the window has closed. The rig is rebuilt around every test function
// and data row.
const QString kVolume = QStringLiteral("QUORIX_FORM5");

// Selecting everything first makes the typed text replace the old content. An empty text sends no
// keys, so the field then keeps what it had.
void Type(QLineEdit* field, const QString& text) {
  field->setFocus(Qt::TabFocusReason);
  field->selectAll();
  QTest::keyClicks(field, text);
}

// The texts as typed, then the row to select in each unit list. A row's meaning depends on the
// system: depth row 0 is inches in one and millimeters in the other. The tests fill this by
// position, so the member order matters.
struct Dimensions {
  QString length, width, depth;
  int lengthUnit, widthUnit, depthUnit, volumeUnit;
};

// Rows are taken from the lists as they stand, so a test that wants metric units switches before
// calling this. The focus ends in the depth field, the last one typed into.
void Enter(MeasureWindow& w, const Dimensions& d) {
  w.List(MeasureList::Length)->setCurrentIndex(d.lengthUnit);
  w.List(MeasureList::Width)->setCurrentIndex(d.widthUnit);
  w.List(MeasureList::Depth)->setCurrentIndex(d.depthUnit);
  w.List(MeasureList::Result)->setCurrentIndex(d.volumeUnit);
  Type(w.Field(MeasureField::Length), d.length);
  Type(w.Field(MeasureField::Width), d.width);
  Type(w.Field(MeasureField::Depth), d.depth);
}

}  // namespace

// Qt Test runs the private slots as tests and pairs each with its "_data" slot; OpenVolume sits
// outside the slots section so that it isn't run as one.
class VolumeWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Rig> rig_;

  // The action has to be registered before the click, because the click returns only after the
  // modal window has closed. A failed check inside the action leaves just the action, and one in
  // here leaves just this helper, so the calling test carries on after either.
  void OpenVolume(std::function<void(MeasureWindow&)> action) {
    const auto ran = DuringModal<MeasureWindow>(kVolume, std::move(action));
    QTest::mouseClick(rig_->Main().Key(CommandId::KeyVol), Qt::LeftButton);
    QVERIFY2(*ran, "the volume window did not open");
    QVERIFY(!FindWindow(kVolume));
  }

 private slots:
  // If the rig isn't ready, the failed check here makes Qt Test skip the test function itself.
  void init() {
    rig_ = std::make_unique<Rig>();
    QVERIFY(rig_->Ready());
  }
  void cleanup() { rig_.reset(); }

  void opensWithItsLayoutDefaultsAndExample() {
    OpenVolume([&](MeasureWindow& w) {
      QCOMPARE(w.windowTitle(), QStringLiteral("Volume Calculator"));
      QCOMPARE(w.windowModality(), Qt::WindowModal);
      QCOMPARE(w.size(), QSize(378, 229));
      QVERIFY(!w.windowIcon().pixmap(32, 32).isNull());
      QCOMPARE(w.Field(MeasureField::Depth)->geometry(), QRect(68, 96, 144, 22));
      QCOMPARE(w.Field(MeasureField::Result)->geometry(), QRect(68, 136, 144, 22));
      QCOMPARE(w.List(MeasureList::Depth)->geometry(), QRect(244, 96, 116, 22));
      QCOMPARE(w.List(MeasureList::Result)->geometry(), QRect(244, 136, 116, 22));
      QCOMPARE(w.CalculateButton()->geometry(), QRect(300, 184, 60, 28));
      QCOMPARE(w.ExampleLabel()->geometry(), QRect(16, 168, 140, 44));
      QCOMPARE(w.ExampleLabel()->font().pixelSize(), 9);
      QCOMPARE(w.ExampleLabel()->text(),
               QStringLiteral("-Example-\nA 10' x 10' x 4\" area would require 1.24 Cu.Yards Of concrete."));
      for (const auto field : {MeasureField::Length, MeasureField::Width, MeasureField::Depth, MeasureField::Result})
        QVERIFY(w.Field(field)->text().isEmpty());
      QVERIFY(w.StandardButton()->isChecked());
      QCOMPARE(w.StandardButton()->geometry(), QRect(24, 16, 72, 16));
      QVERIFY(IsRadioButtonToAssistiveTechnology(w.StandardButton(), QSize(72, 16)));
      QVERIFY(IsRadioButtonToAssistiveTechnology(w.MetricButton(), QSize(56, 16)));
      QCOMPARE(w.List(MeasureList::Depth)->currentText(), QStringLiteral("Feet"));
      QCOMPARE(w.List(MeasureList::Result)->currentText(), QStringLiteral("Cu.Feet"));
      QCOMPARE(w.List(MeasureList::Result)->itemText(3), QStringLiteral("Cu.Miles"));
      QCOMPARE(QApplication::focusWidget(), w.Field(MeasureField::Length));
      QVERIFY(w.CalculateButton()->isDefault());
      QVERIFY(SaveScreenshot(w, QStringLiteral("volume_window_empty")));
      QTest::mouseClick(w.CloseButton(), Qt::LeftButton);
    });
    QVERIFY(rig_->InputHasFocus());
    // Opening and closing the window without calculating already stores the system.
    QCOMPARE(rig_->Setting(kVolumeSection, "Metric"), QStringLiteral("0"));
  }

  // Thirteen controls take the focus, so fourteen Tabs give fifteen names: the full round, then
  // the first two again, which shows that the order wraps.
  void tabOrderIsCreationOrder() {
    QStringList order;
    OpenVolume([&](MeasureWindow&) {
      for (int i = 0; i < 14; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      // The loop notes a name before each Tab, so the stop reached by the last one is read here.
      order << QApplication::focusWidget()->objectName();
    });
    QCOMPARE(order, QStringList({"LengthField", "WidthField", "DepthField", "LengthUnit", "WidthUnit", "DepthUnit",
                                 "ResultField", "ResultUnit", "Calculate", "Standard", "Close", "Metric", "Clear",
                                 "LengthField", "WidthField"}));
  }

  void workedExamples_data() {
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("depth");
    // Rows for length, width, depth and result, in that order.
    QTest::addColumn<QList<int>>("units");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("tape");
    // 10 ft x 10 ft x 4/12 ft is 33.333 cubic feet, and divided by 27 that is 1.2346 cubic yards.
    QTest::newRow("10' x 10' x 4\" in Cu.Yards")
        << false << "10" << "10" << "4" << QList<int>{1, 1, 0, 2} << "1.2346"
        << QStringList({"Volume Calculation...", "Length: 10 ft", "Width: 10 ft", "Depth: 4 in", "Result = 1.2346 cu.yd",
                        ""});
    // 100 x 100 x 100 cm, shown with thousands separators.
    QTest::newRow("1 m cubed in Cu.Centimeters")
        << true << "1" << "1" << "1" << QList<int>{2, 2, 2, 1} << "1,000,000"
        << QStringList({"Volume Calculation...", "Length: 1 m", "Width: 1 m", "Depth: 1 m", "Result = 1,000,000 cu.cm",
                        ""});
  }
  void workedExamples() {
    QFETCH(bool, metric);
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(QString, depth);
    QFETCH(QList<int>, units);
    QFETCH(QString, result);
    QFETCH(QStringList, tape);
    OpenVolume([&](MeasureWindow& w) {
      if (metric) QTest::mouseClick(w.MetricButton(), Qt::LeftButton);
      Enter(w, {length, width, depth, units[0], units[1], units[2], units[3]});
      QTest::keyClick(w.Field(MeasureField::Depth), Qt::Key_Return);
      QCOMPARE(w.Field(MeasureField::Result)->text(), result);
      QCOMPARE(QApplication::focusWidget(), w.Field(MeasureField::Length));
      if (!metric) QVERIFY(SaveScreenshot(w, QStringLiteral("volume_window_example")));
    });
    QCOMPARE(rig_->TapeLines(), tape);
    // Everything after the section header; only its beginning is compared, which fixes the order
    // of the nine keys and leaves what follows them open.
    const QString section = rig_->SettingsText().section(QStringLiteral("[Volume Settings]\r\n"), 1);
    const QString expected =
        QStringLiteral("Metric=%1\r\nLength=%2\r\nWidth=%3\r\nDepth=%4\r\nResult=%5\r\nL1=%6\r\nW1=%7\r\nH1=%8\r\nR1=%9\r\n")
            .arg(QString::number(metric ? 1 : 0), length, width, depth, result, QString::number(units[0]),
                 QString::number(units[1]), QString::number(units[2]), QString::number(units[3]));
    QCOMPARE(section.left(expected.size()), expected);
    // A second opening must bring back the entries, the unit and the result.
    OpenVolume([&](MeasureWindow& w) {
      QCOMPARE(w.Field(MeasureField::Depth)->text(), depth);
      QCOMPARE(w.List(MeasureList::Depth)->currentIndex(), units[2]);
      QCOMPARE(w.Field(MeasureField::Result)->text(), result);
    });
  }

  // Each list keeps its row while the units change under it, and the numbers aren't converted: 4
  // inches becomes 4 millimeters.
  void systemSwitchCarriesEveryRowOver() {
    OpenVolume([&](MeasureWindow& w) {
      Enter(w, {"10", "10", "4", 1, 1, 0, 2});
      QTest::mouseClick(w.MetricButton(), Qt::LeftButton);
      QCOMPARE(w.List(MeasureList::Length)->currentText(), QStringLiteral("Centimeters"));
      QCOMPARE(w.List(MeasureList::Width)->currentText(), QStringLiteral("Centimeters"));
      QCOMPARE(w.List(MeasureList::Depth)->currentText(), QStringLiteral("Millimeters"));
      QCOMPARE(w.List(MeasureList::Result)->currentText(), QStringLiteral("Cu.Meters"));
      QCOMPARE(w.Field(MeasureField::Depth)->text(), QStringLiteral("4"));
      // Read while the window is still open, so the switch itself must store the system.
      QCOMPARE(rig_->Setting(kVolumeSection, "Metric"), QStringLiteral("1"));
      QVERIFY(SaveScreenshot(w, QStringLiteral("volume_window_metric")));
    });
  }

  void zeroOrMissingDimensionIsQuiet_data() {
    QTest::addColumn<QString>("depth");
    QTest::newRow("zero depth") << "0";
    QTest::newRow("letters") << "deep";
    QTest::newRow("10,000-character paste") << QString(10000, QLatin1Char('7'));
  }
  void zeroOrMissingDimensionIsQuiet() {
    QFETCH(QString, depth);
    QString before;
    OpenVolume([&](MeasureWindow& w) {
      before = rig_->SettingsText();  // with the system the opening writes
      Enter(w, {"10", "10", "", 1, 1, 0, 2});
      // Set in one go, as a paste would arrive, instead of through thousands of key events.
      w.Field(MeasureField::Depth)->setText(depth);
      QTest::keyClick(w.Field(MeasureField::Depth), Qt::Key_Return);
      QVERIFY(w.Field(MeasureField::Result)->text().isEmpty());
      QCOMPARE(QApplication::focusWidget(), w.Field(MeasureField::Length));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QVERIFY(rig_->TapeLines().isEmpty());
    // The whole text is compared, so neither the failed calculation nor closing with Escape may
    // write anything.
    QCOMPARE(rig_->SettingsText(), before);
  }

  void clearEmptiesAllFourFields() {
    OpenVolume([&](MeasureWindow& w) {
      Enter(w, {"10", "10", "4", 1, 1, 0, 2});
      QTest::mouseClick(w.CalculateButton(), Qt::LeftButton);
      QTest::mouseClick(w.ClearButton(), Qt::LeftButton);
      for (const auto field : {MeasureField::Length, MeasureField::Width, MeasureField::Depth, MeasureField::Result})
        QVERIFY(w.Field(field)->text().isEmpty());
      // Depth goes from row 0 and the result from row 2 back to row 1.
      for (const auto list : {MeasureList::Length, MeasureList::Width, MeasureList::Depth, MeasureList::Result})
        QCOMPARE(w.List(list)->currentIndex(), 1);
    });
    // Clearing leaves the calculation's six tape lines, the blank one included, but removes its
    // stored depth and keeps the system.
    QCOMPARE(rig_->TapeLines().size(), 6);
    QCOMPARE(rig_->Setting(kVolumeSection, "Depth"), QStringLiteral("(missing)"));
    QCOMPARE(rig_->Setting(kVolumeSection, "Metric"), QStringLiteral("0"));
  }
};

QTEST_MAIN(VolumeWindowTest)
#include "volume_window_test.moc"
