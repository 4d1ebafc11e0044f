// The help window: opened by the Help key, F1 and the Help menu, modeless and several at
// once, the topic tree and texts, the start topics, and closing with the main window.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

#include "core/help/help_topics.h"
#include "core/version.h"
#include "modal_window_fixture.h"
#include "ui/themed_button/themed_button.h"
#include "ui/windows/help_window.h"

using namespace quorix;
using namespace quorix::test;

namespace {

const QString kHelp = QStringLiteral("QUORIX_FORM8");

// QPlainTextEdit::toPlainText() separates lines with a bare \n, so each \r\n in the stored topic
// text is reduced to that before the two are compared.
QString TopicText(int topic) { return ToQString(HelpTopicText(topic)).replace(QLatin1String("\r\n"), QLatin1String("\n")); }

}  // namespace

// Every test starts from a fresh Rig, opens help through the main window or builds a HelpWindow
// itself, and reads the result back through SelectedTopic(), Tree() and TextArea(). Topics are
// identified by number, and TopicText() supplies the text expected for one.
class HelpWindowTest : public QObject {
  Q_OBJECT

 private:
  // Rebuilt for each test so that no open help window or display content carries over. Resetting
  // it takes down the main window too, which destroyingTheMainWindowDeletesThem() uses in
  // mid-test.
  std::unique_ptr<Rig> rig_;

  // Returns null when no help window is found, so callers check the result first. A window that is
  // not active after 5 seconds only causes a warning; the focus and key checks that depend on
  // activation then show the failure themselves.
  HelpWindow* Newest() {
    HelpWindow* help = FindWindow<HelpWindow>(kHelp);
    if (help && !QTest::qWaitFor([help] { return help->isActiveWindow(); }, 5000)) qWarning("help window not active");
    return help;
  }

 private slots:
  // When the check in init() fails, Qt Test does not run the test function, so the tests can use
  // rig_ without checking it again.
  void init() {
    rig_ = std::make_unique<Rig>();
    QVERIFY(rig_->Ready());
  }
  void cleanup() { rig_.reset(); }

  void opensAtTheOverview_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Help key") << "key";
    QTest::newRow("F1") << "F1";
    QTest::newRow("Help > Help Topics") << "menu";
  }
  void opensAtTheOverview() {
    QFETCH(QString, how);
    if (how == QLatin1String("key")) {
      QTest::mouseClick(rig_->Main().Key(CommandId::KeyHelp), Qt::LeftButton);
    } else if (how == QLatin1String("F1")) {
      // The row's value doubles as the key script, so "F1" is passed on as it stands.
      TypeScript(rig_->Main().Input(), how);
    } else {
      rig_->Main().MenuAction(CommandId::MenuHelpTopics)->trigger();
    }
    HelpWindow* help = Newest();
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), QStringLiteral("Quorix Help"));
    QCOMPARE(help->windowModality(), Qt::NonModal);
    QCOMPARE(help->Owner(), &rig_->Main());
    // The checks from here pin the layout in pixels. The tree ends at 56 + 264 = 320 and the text
    // area at 4 + 316 = 320, so their lower edges line up, and the text area's right edge, 212 +
    // 324 = 536, leaves 4 pixels of the 540.
    QCOMPARE(help->size(), QSize(540, 327));
    QVERIFY(!help->windowIcon().pixmap(32, 32).isNull());
    QCOMPARE(help->Tree()->geometry(), QRect(4, 56, 204, 264));
    QCOMPARE(help->TextArea()->geometry(), QRect(212, 4, 324, 316));
    QCOMPARE(help->VersionLine()->geometry(), QRect(68, 36, 140, 16));
    // The literal pieces are joined at compile time, so the version macro must be a string
    // literal. The space at the end is part of the expected text.
    QCOMPARE(help->VersionLine()->text(), QStringLiteral("Version " QUORIX_VERSION_TEXT " "));
    const auto* header = help->findChild<QLabel*>(QStringLiteral("HeaderIcon"));
    QVERIFY(header);
    QCOMPARE(header->pixmap().size(), QSize(48, 48));
    QCOMPARE(help->VersionLine()->palette().color(QPalette::WindowText), QColor(196, 0, 0));
    QCOMPARE(help->Tree()->font().pixelSize(), 12);
    QCOMPARE(help->TextArea()->font().pixelSize(), 12);
    QCOMPARE(help->Tree()->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(help->Tree()->palette().color(QPalette::Text), QColor(Qt::black));
    // Read-only, but not greyed.
    QVERIFY(help->TextArea()->isReadOnly());
    // A default QPalette is the application's palette, so the text area must have the ordinary
    // background, while the tree above is held to fixed black on white.
    QCOMPARE(help->TextArea()->palette().color(QPalette::Base), QPalette().color(QPalette::Base));
    QCOMPARE(help->SelectedTopic(), 100);
    QCOMPARE(help->TextArea()->toPlainText(), TopicText(100));
    // QApplication::focusWidget() is null while no window of the application is active, which is
    // why Newest() waits for activation.
    QCOMPARE(QApplication::focusWidget(), help->Tree());
    // No item is expanded; the tree holds every topic.
    QCOMPARE(help->Tree()->topLevelItemCount(), 6);
    for (int i = 0; i < help->Tree()->topLevelItemCount(); ++i) QVERIFY(!help->Tree()->topLevelItem(i)->isExpanded());
    QCOMPARE(help->Tree()->topLevelItem(2)->text(0), QStringLiteral("Buttons"));
    QCOMPARE(help->Tree()->topLevelItem(2)->childCount(), 7);
    // Taken for one row only, as the three rows would write the same screenshot name.
    if (how == QLatin1String("key")) QVERIFY(SaveScreenshot(*help, QStringLiteral("help_window_overview")));
    // Modeless: the main window is still usable.
    ClickThroughWindowSystem(*rig_->Main().Key(CommandId::Key7));
    QCOMPARE(rig_->Main().Display()->text(), QStringLiteral("7"));
    // This asks the main window for its own focus child, which it keeps even when another window
    // is active.
    QCOMPARE(rig_->Main().focusWidget(), rig_->Main().Input());
    // Enter and Esc do nothing; the close box closes it and it is gone.
    QTest::keyClick(help->Tree(), Qt::Key_Escape);
    QTest::keyClick(help->Tree(), Qt::Key_Return);
    QVERIFY(help->isVisible());
    // The window must delete itself once closed, not just hide. QTRY_VERIFY runs the event loop
    // while it waits, so a deferred deletion can take place; the plain help pointer must not be
    // used after that.
    QPointer<HelpWindow> gone(help);
    help->close();
    QTRY_VERIFY(gone.isNull());
  }

  void keyboardEquivalentsThenHelpTopicsGiveTwoWindows() {
    rig_->Main().MenuAction(CommandId::MenuKeyboardEquivalents)->trigger();
    HelpWindow* keys = Newest();
    QVERIFY(keys);
    QCOMPARE(keys->SelectedTopic(), 500);
    QCOMPARE(keys->TextArea()->toPlainText(), TopicText(500));
    QVERIFY(keys->TextArea()->toPlainText().startsWith(QLatin1String("Button\tKeyboard\n")));
    QVERIFY(SaveScreenshot(*keys, QStringLiteral("help_window_keyboard")));
    rig_->Main().MenuAction(CommandId::MenuHelpTopics)->trigger();
    const QList<HelpWindow*> windows = FindWindows<HelpWindow>(kHelp);
    QCOMPARE(windows.size(), 2);
    // The order of the list is not relied on: this shows that the first window is still among the
    // two, and the next line takes whichever is not it.
    QCOMPARE(windows.count(keys), 1);
    HelpWindow* overview = windows[0] == keys ? windows[1] : windows[0];
    QCOMPARE(overview->SelectedTopic(), 100);
    // Opening the second window must leave the selection in the first one alone.
    QCOMPARE(keys->SelectedTopic(), 500);
  }

  void arrowKeysShowEveryTopicOnTheWay() {
    QTest::mouseClick(rig_->Main().Key(CommandId::KeyHelp), Qt::LeftButton);
    HelpWindow* help = Newest();
    QVERIFY(help);
    QTreeWidget* tree = help->Tree();
    QTest::keyClick(tree, Qt::Key_Down);
    QCOMPARE(help->SelectedTopic(), 200);
    QCOMPARE(help->TextArea()->toPlainText(), QStringLiteral("Expand and click on an item for instructions."));
    QTest::keyClick(tree, Qt::Key_Right);  // expands, the text stays
    QVERIFY(tree->currentItem()->isExpanded());
    QCOMPARE(help->SelectedTopic(), 200);
    QTest::keyClick(tree, Qt::Key_Down);
    QCOMPARE(help->SelectedTopic(), 210);
    QCOMPARE(help->TextArea()->toPlainText(), TopicText(210));
    // From 210 the four presses pass the three rows after it and land on 300.
    for (int i = 0; i < 4; ++i) QTest::keyClick(tree, Qt::Key_Down);
    QCOMPARE(help->SelectedTopic(), 300);
    // Topic 300 is deliberately compared with the text of 200: both show the same instruction to
    // expand the item and click.
    QCOMPARE(help->TextArea()->toPlainText(), TopicText(200));
    QTest::keyClick(tree, Qt::Key_Right);
    QTest::keyClick(tree, Qt::Key_Down);
    QTest::keyClick(tree, Qt::Key_Down);
    QCOMPARE(help->SelectedTopic(), 320);
    // The operator topic shows the real multiplication and division signs.
    QVERIFY(help->TextArea()->toPlainText().contains(QStringLiteral("+, -, \u00D7, \u00F7, and =")));
    // End jumps to the last visible row, whatever is expanded above it.
    QTest::keyClick(tree, Qt::Key_End);
    QCOMPARE(help->SelectedTopic(), 900);
    QVERIFY(!help->TextArea()->toPlainText().isEmpty());
    // Tab into the text: the caret goes to the end, nothing selected.
    QTest::keyClick(tree, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), help->TextArea());
    QVERIFY(!help->TextArea()->textCursor().hasSelection());
    QVERIFY(help->TextArea()->textCursor().atEnd());
    QVERIFY(SaveScreenshot(*help, QStringLiteral("help_window_licence")));
  }

  // A selected value of 0 means that no topic is selected. Start 0 falls back to topic 100,
  // whereas 210, a topic the tree does hold, is not accepted as a start and selects nothing.
  void startTopics_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("selected");
    QTest::newRow("0") << 0 << 100;
    QTest::newRow("500") << 500 << 500;
    QTest::newRow("900") << 900 << 900;
    QTest::newRow("another topic's number") << 210 << 0;
    QTest::newRow("negative") << -1 << 0;
  }
  void startTopics() {
    QFETCH(int, start);
    QFETCH(int, selected);
    // The window is never shown, so the constructor alone has to select the topic and fill in the
    // text. It leaves scope before cleanup() destroys its owner.
    HelpWindow help(start, &rig_->Main());
    QCOMPARE(help.SelectedTopic(), selected);
    QCOMPARE(help.TextArea()->toPlainText(), selected ? TopicText(selected) : QString());
  }

  void closingTheMainWindowClosesThem() {
    rig_->Main().MenuAction(CommandId::MenuHelpTopics)->trigger();
    rig_->Main().MenuAction(CommandId::MenuKeyboardEquivalents)->trigger();
    const QList<HelpWindow*> windows = FindWindows<HelpWindow>(kHelp);
    QCOMPARE(windows.size(), 2);
    QPointer<HelpWindow> first(windows[0]);
    QPointer<HelpWindow> second(windows[1]);
    QVERIFY(rig_->Main().close());
    // Both a deleted and a merely hidden window pass. The null test has to come first, as it keeps
    // isVisible() from being called on a deleted window.
    QTRY_VERIFY(first.isNull() || !first->isVisible());
    QTRY_VERIFY(second.isNull() || !second->isVisible());
  }

  void destroyingTheMainWindowDeletesThem() {
    QTest::mouseClick(rig_->Main().Key(CommandId::KeyHelp), Qt::LeftButton);
    QPointer<HelpWindow> help(FindWindow<HelpWindow>(kHelp));
    QVERIFY(help);
    rig_.reset();
    // No event loop runs between the reset and this check, so the help window must be deleted
    // together with the main window and not by a deferred delete. The later reset in cleanup()
    // then finds an empty pointer, which does nothing.
    QVERIFY(help.isNull());
  }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
