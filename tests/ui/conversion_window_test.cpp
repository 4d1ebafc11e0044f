// The conversion popup through the main window: placement, tree, converting once by click or
// arrow keys, and closing without converting.
#include <QLineEdit>
#include <QTreeWidget>

#include "ui/themed_button/themed_button.h"
#include "ui/windows/conversion_window.h"
#include "modal_window_fixture.h"

using namespace quorix;
using namespace quorix::test;

namespace {

const QString kPopup = QStringLiteral("QUORIX_FORM7");
// The tape prints this rule of 26 dashes between a conversion's header and its results.
const QString kRule(26, QLatin1Char('-'));

// Looks through the top level only, since findItems does not descend without Qt::MatchRecursive; a
// unit's name is therefore not found here. Gives null when nothing matches.
QTreeWidgetItem* TopItem(ConversionWindow& popup, const QString& text) {
  const QList<QTreeWidgetItem*> found = popup.Tree()->findItems(text, Qt::MatchExactly);
  return found.isEmpty() ? nullptr : found.first();
}

// An unknown category gives a null parent, which skips the loop, so a wrong category and a wrong
// unit both return null.
QTreeWidgetItem* UnitItem(ConversionWindow& popup, const QString& category, const QString& unit) {
  QTreeWidgetItem* parent = TopItem(popup, category);
  for (int i = 0; parent && i < parent->childCount(); ++i) {
    if (parent->child(i)->text(0) == unit) return parent->child(i);
  }
  return nullptr;
}

void ClickItem(QTreeWidget& tree, QTreeWidgetItem& item) {
  // Scrolling comes first because the item's rectangle is in viewport coordinates and changes with
  // the scroll position; a row out of sight could not be clicked at its centre.
  tree.scrollToItem(&item);
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(&item).center());
}

}  // namespace

// Each test sets the display by typing, works on the popup inside WithPopup, and then reads the
// tape and the display. A failed QVERIFY or QCOMPARE inside the action leaves only that lambda:
// the test is marked failed, but the code after WithPopup still runs.
class ConversionWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Rig> rig_;

  MainWindow& Main() { return rig_->Main(); }
  void Type(const QString& script) { TypeScript(Main().Input(), script); }
  QString Display() { return Main().Display()->text(); }
  // A click delivered as the window system delivers it, so a blocked window refuses it.
  void ClickThroughWindowSystem(CommandId key) {
    const ThemedButton* button = Main().Key(key);
    // The click goes to the QWindow and not to the key's widget, so the key's centre has to be
    // mapped to main window coordinates.
    QTest::mouseClick(Main().windowHandle(), Qt::LeftButton, {}, button->mapTo(&Main(), button->rect().center()));
  }
  // Presses Cnv and runs `action` on the popup while it is open.
  bool WithPopup(std::function<void(ConversionWindow&)> action) {
    // The action is set up before the click, because the popup opened by Cnv is modal and the
    // action has to run while it is up.
    const auto ran = DuringModal<ConversionWindow>(kPopup, std::move(action));
    QTest::mouseClick(Main().Key(CommandId::KeyCnv), Qt::LeftButton);
    // False means the action did not run, so callers wrap the call in QVERIFY; otherwise their
    // checks could be skipped unnoticed.
    return *ran;
  }

 private slots:
  void init() {
    // A new Rig for each test and each data row, so the tape and display of one cannot reach the
    // next.
    rig_ = std::make_unique<Rig>();
    QVERIFY(rig_->Ready());
  }
  void cleanup() { rig_.reset(); }

  void opensBesideTheCnvKeyOverABlockedMainWindow() {
    Type("1 2");
    const ThemedButton* cnv = Main().Key(CommandId::KeyCnv);
    // The popup's top left corner belongs two pixels to the right of the key, level with its top.
    const QPoint expected = cnv->mapToGlobal(QPoint(cnv->width() + 2, 0));
    QVERIFY(WithPopup([&](ConversionWindow& popup) {
      QCOMPARE(popup.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
      QCOMPARE(popup.frameGeometry(), QRect(expected, QSize(170, 270)));
      QCOMPARE(popup.Tree()->geometry(), QRect(0, 0, 170, 270));
      QCOMPARE(QApplication::activeModalWidget(), &popup);
      QCOMPARE(QApplication::focusWidget(), popup.Tree());
      QCOMPARE(popup.Tree()->palette().color(QPalette::Base), QColor(Qt::white));
      QCOMPARE(popup.Tree()->palette().color(QPalette::Text), QColor(Qt::black));
      // The main window takes no clicks meanwhile (sent the way the window system sends them).
      ClickThroughWindowSystem(CommandId::Key5);
      // Had the click on 5 got through, the display would read 125.
      QCOMPARE(Display(), QStringLiteral("12"));

      // The root line, then the seven categories, closed.
      QTreeWidget& tree = *popup.Tree();
      // The root line quotes the display, so its text depends on the 12 typed above.
      const QStringList top = {"Convert from 12", "Temperature", "Length", "Volume", "Weight",
                               "Area", "Speed", "Time"};
      QCOMPARE(tree.topLevelItemCount(), top.size());
      for (int i = 0; i < top.size(); ++i) {
        QCOMPARE(tree.topLevelItem(i)->text(0), top[i]);
        QVERIFY(!tree.topLevelItem(i)->isExpanded());
      }
      QCOMPARE(tree.topLevelItem(0)->childCount(), 0);
      // Index 0 is the root line, so 2 is Length and 3 is Volume. Their unit counts also set how
      // many tape lines a conversion prints.
      QCOMPARE(tree.topLevelItem(2)->childCount(), 10);
      QCOMPARE(tree.topLevelItem(3)->childCount(), 14);
      tree.expandItem(tree.topLevelItem(2));
      QVERIFY(SaveScreenshot(popup, QStringLiteral("conversion_window")));
      popup.reject();
    }));
    // Closing by reject() leaves nothing on the tape.
    QCOMPARE(rig_->TapeModel().Count(), std::size_t{0});
    QVERIFY(rig_->InputHasFocus());
    // Usable again: the same click reaches the key now.
    ClickThroughWindowSystem(CommandId::Key5);
    QCOMPARE(Display(), QStringLiteral("125"));
  }

  // The code is the category's place in the tree, from 1 for Temperature to 7 for Time. The starts
  // fit a step as wide as the category's unit count: with ten Length units Yards, the third, gives
  // 1 + 2 * 10 = 21, and the tenth gives 91. Volume begins at 101 and steps by 14, so 101 + 13 *
  // 14 = 283. Both Temperature rows expect 1.
  void everyUnitCarriesItsTag_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("rowStart");
    QTest::newRow("Fahrenheit") << "Temperature" << "Fahrenheit" << 1 << 1;
    QTest::newRow("Kelvin") << "Temperature" << "Kelvin" << 1 << 1;
    QTest::newRow("Inches") << "Length" << "Inches" << 2 << 1;
    QTest::newRow("Yards") << "Length" << "Yards" << 2 << 21;
    QTest::newRow("Light Years") << "Length" << "Light Years" << 2 << 91;
    QTest::newRow("Teaspoons") << "Volume" << "Teaspoons" << 3 << 101;
    QTest::newRow("Bushels") << "Volume" << "Bushels" << 3 << 283;
    QTest::newRow("last Time unit") << "Time" << "Years (365 Days)" << 7 << 620;
  }
  void everyUnitCarriesItsTag() {
    QFETCH(QString, category);
    QFETCH(QString, unit);
    QFETCH(int, code);
    QFETCH(int, rowStart);
    QVERIFY(WithPopup([&](ConversionWindow& popup) {
      QTreeWidgetItem* item = UnitItem(popup, category, unit);
      QVERIFY(item);
      // One unsigned number stored with the item holds both the category code and the row start;
      // the two helpers take it apart.
      const quint32 tag = item->data(0, Qt::UserRole).toUInt();
      QCOMPARE(int(UnitTagCode(tag)), code);
      QCOMPARE(int(UnitTagRowStart(tag)), rowStart);
    }));
    QCOMPARE(rig_->TapeModel().Count(), std::size_t{0});
  }

  void convertsTheFirstUnitClickedAndCloses() {
    Type("1 2");
    QVERIFY(WithPopup([&](ConversionWindow& popup) {
      QTreeWidget& tree = *popup.Tree();
      tree.expandItem(TopItem(popup, "Length"));
      ClickItem(tree, *UnitItem(popup, "Length", "Feet"));
      // The click alone closes the popup, with no button to confirm.
      QVERIFY(!popup.isVisible());
    }));
    const QStringList lines = rig_->TapeLines();
    // Ten Length units give twelve lines: the header, the rule, the nine other units and an empty
    // line.
    QCOMPARE(lines.size(), 12);
    // The unit converted from is left out of the results, so Yards follows Inches directly: 12
    // feet are 144 inches or 4 yards.
    QCOMPARE(lines.mid(0, 4), QStringList({"(Length) Feet: 12", kRule, "Inches: 144", "Yards: 4"}));
    QVERIFY(lines.filter(QStringLiteral("Feet:")).size() == 1);
    QCOMPARE(lines.last(), QString());
    QVERIFY(rig_->InputHasFocus());
    // The converted number is finished: the next digit starts a new one.
    Type("5");
    QCOMPARE(Display(), QStringLiteral("5"));
  }

  // Each row converts feet to inches: 5 gives 60, 1,234.5 gives 14,814 and -3 gives -36. The point
  // typed after the 5 is not carried into the root line or the header.
  void convertsFromTheDisplayAsShown_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("inches");
    QTest::newRow("trailing point") << "5 ." << "Convert from 5" << "(Length) Feet: 5" << "Inches: 60";
    QTest::newRow("grouping commas") << "1 2 3 4 . 5" << "Convert from 1,234.5" << "(Length) Feet: 1,234.5"
                                     << "Inches: 14,814";
    QTest::newRow("negative") << "3 F9" << "Convert from -3" << "(Length) Feet: -3" << "Inches: -36";
  }
  void convertsFromTheDisplayAsShown() {
    QFETCH(QString, keys);
    QFETCH(QString, root);
    QFETCH(QString, header);
    QFETCH(QString, inches);
    Type(keys);
    QVERIFY(WithPopup([&](ConversionWindow& popup) {
      QCOMPARE(popup.Tree()->topLevelItem(0)->text(0), root);
      popup.Tree()->expandItem(TopItem(popup, "Length"));
      ClickItem(*popup.Tree(), *UnitItem(popup, "Length", "Feet"));
    }));
    const QStringList lines = rig_->TapeLines();
    // Checked before indexing, so a short tape fails here and is not read past its end.
    QVERIFY(lines.size() == 12);
    QCOMPARE(lines[0], header);
    QCOMPARE(lines[2], inches);
  }

  // Moving the current item onto a unit is enough to convert, with no Enter. Someone using the
  // arrow keys therefore gets the first unit reached, here Fahrenheit.
  void arrowKeysConvertTheFirstUnitReached() {
    Type("2 1 2");
    QVERIFY(WithPopup([&](ConversionWindow& popup) {
      QTreeWidget& tree = *popup.Tree();
      // Onto "Temperature" (nothing happens), open it, then down onto its first unit.
      QTest::keyClick(&tree, Qt::Key_Home);
      QTest::keyClick(&tree, Qt::Key_Down);
      QCOMPARE(tree.currentItem()->text(0), QStringLiteral("Temperature"));
      QVERIFY(popup.isVisible());
      QTest::keyClick(&tree, Qt::Key_Right);
      QVERIFY(tree.currentItem()->isExpanded());
      QTest::keyClick(&tree, Qt::Key_Down);
      QVERIFY(!popup.isVisible());
    }));
    // (212 - 32) * 5 / 9 = 100, and 100 + 273.15 = 373.15. The whole result keeps its point, as
    // "100.".
    QCOMPARE(rig_->TapeLines(),
             QStringList({"(Temperature) Fahrenheit: 212", kRule, "Celsius: 100.", "Kelvin: 373.15", ""}));
    QVERIFY(rig_->InputHasFocus());
  }

  void rootAndCategoriesConvertNothing() {
    QVERIFY(WithPopup([&](ConversionWindow& popup) {
      QTreeWidget& tree = *popup.Tree();
      ClickItem(tree, *tree.topLevelItem(0));
      ClickItem(tree, *TopItem(popup, "Volume"));
      // A double click opens the category, which brings its units into view but must neither
      // convert nor close the popup.
      QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(TopItem(popup, "Volume")).center());
      QVERIFY(TopItem(popup, "Volume")->isExpanded());
      QVERIFY(popup.isVisible());
      QVERIFY(!popup.Converted());
      // A unit converts once, however the selection moves afterwards.
      ClickItem(tree, *UnitItem(popup, "Volume", "Cups"));
      QVERIFY(!popup.isVisible());
    }));
    const QStringList lines = rig_->TapeLines();
    // Fourteen Volume units: the header, the rule, thirteen results and an empty line. Nothing was
    // typed, so the header reads 0.
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines[0], QStringLiteral("(Volume) Cups: 0"));
    QCOMPARE(rig_->TapeModel().CurrentLine(), std::size_t{0});  // a Volume block selects its header
  }

  void closesWithoutConverting_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("another window activated") << "activate";
    QTest::newRow("Alt+F4") << "altf4";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("close request") << "close";
  }
  void closesWithoutConverting() {
    QFETCH(QString, how);
    Type("1 2");
    // A second top-level window for the "activate" row; the other rows leave it hidden.
    QWidget other;
    other.setObjectName(QStringLiteral("OtherWindow"));
    QVERIFY(WithPopup([&](ConversionWindow& popup) {
      popup.Tree()->expandItem(TopItem(popup, "Length"));
      // Makes a category current, so the popup is left with a selection that is not a unit.
      popup.Tree()->setCurrentItem(TopItem(popup, "Length"));
      if (how == "activate") {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
      } else if (how == "altf4") {
        QTest::keyClick(popup.Tree(), Qt::Key_F4, Qt::AltModifier);
      } else if (how == "esc") {
        QTest::keyClick(popup.Tree(), Qt::Key_Escape);
      } else {
        popup.close();
      }
      // Closing may follow only after further events, as when activation moves to another window,
      // so the test waits up to two seconds.
      QVERIFY(QTest::qWaitFor([&] { return !popup.isVisible(); }, 2000));
      QVERIFY(!popup.Converted());
    }));
    other.hide();
    // The main window has to be active again before the focus check below, since the "activate"
    // row gave activation to the other window.
    Main().activateWindow();
    QCOMPARE(rig_->TapeModel().Count(), std::size_t{0});
    // Nothing was converted, so the entry goes on.
    QVERIFY(rig_->InputHasFocus());
    Type("3");
    // The 3 joins the 12 still being entered; after a conversion it would have started a new
    // number.
    QCOMPARE(Display(), QStringLiteral("123"));
  }

  void aDisplayWithoutANumberConvertsZero() {
    // A pasted text that is no number stays in the display; its conversion reads 0.
    Main().Session().calculator.PressPaste("abc");
    QVERIFY(WithPopup([&](ConversionWindow& popup) {
      popup.Tree()->expandItem(TopItem(popup, "Weight"));
      // Top level item 4 is Weight, counting the root line as 0. The test takes whichever unit
      // comes first, so it checks only the header's beginning and the value of the first result.
      ClickItem(*popup.Tree(), *popup.Tree()->topLevelItem(4)->child(0));
    }));
    const QStringList lines = rig_->TapeLines();
    QVERIFY(lines.size() > 3);
    QVERIFY(lines[0].startsWith(QStringLiteral("(Weight) ")));
    QVERIFY(lines[2].endsWith(QStringLiteral(": 0")));
  }
};

// Supplies main() with a QApplication and runs the private slots as tests. The moc file is
// included after it because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(ConversionWindowTest)
#include "conversion_window_test.moc"
