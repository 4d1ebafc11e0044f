// The About window through Help > About: layout, fonts and colours, Ok/Enter/close box, Esc
// doing nothing, the web link and "View EULA" opening help windows beside it.
#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include "core/version.h"
#include "modal_window_fixture.h"
#include "ui/windows/about_window.h"
#include "ui/windows/help_window.h"

using namespace quorix;
using namespace quorix::test;

namespace {

// Runs the About window as a user meets it and checks its layout, the ways it closes and where its
// links lead. Each test hands its checks to OpenAbout as a lambda, which runs while the modal
// window is up; afterwards no such window may be left. Web addresses go to a catcher object
// instead of the desktop, so a click on the link is recorded and compared. The address itself
// belongs to the AboutWindow class, not to one window: it is set once for the run, and a test that
// changes it has to put it back.
const QString kAbout = QStringLiteral("QUORIX_FORM3");
const QString kHelp = QStringLiteral("QUORIX_FORM8");

}  // namespace

// Takes the addresses the desktop would be asked to open.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  // QDesktopServices finds this by the name "Open" and calls it with the address, so it has to
  // stay a slot that takes one QUrl.
  void Open(const QUrl& url) { opened << url; }
};

class AboutWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Rig> rig_;
  UrlCatcher urls_;

  // The action is handed over before the menu entry is triggered, as it must be in place when the
  // modal window comes up. `ran` is read after trigger(), so a window that never opened fails here
  // instead of passing with its checks skipped.
  void OpenAbout(std::function<void(AboutWindow&)> action) {
    const auto ran = DuringModal<AboutWindow>(kAbout, std::move(action));
    rig_->Main().MenuAction(CommandId::MenuAbout)->trigger();
    QVERIFY2(*ran, "the about window did not open");
    QVERIFY(!FindWindow(kAbout));
  }

 private slots:
  void initTestCase() {
    for (const char* scheme : {"http", "https"}) QDesktopServices::setUrlHandler(QLatin1String(scheme), &urls_, "Open");
    // A build that names its web site (the default build names none: see withoutAnAddressNoLink).
    AboutWindow::SetWebAddress(QStringLiteral("https://quorix.example.org/"));
  }
  // The handlers point at urls_, a member of this object, so they are removed before it is
  // destroyed.
  void cleanupTestCase() {
    for (const char* scheme : {"http", "https"}) QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
  }
  void init() {
    rig_ = std::make_unique<Rig>();
    QVERIFY(rig_->Ready());
    // The catcher is shared by the whole run, unlike the rig, so addresses from an earlier test
    // must be dropped here.
    urls_.opened.clear();
  }
  void cleanup() { rig_.reset(); }

  void showsNameVersionAndLinks() {
    OpenAbout([&](AboutWindow& w) {
      QCOMPARE(w.windowTitle(), QStringLiteral("About Quorix"));
      QCOMPARE(w.windowModality(), Qt::WindowModal);
      QCOMPARE(QApplication::activeModalWidget(), &w);
      QCOMPARE(w.size(), QSize(312, 217));
      // Equal minimum and maximum sizes mean that the user cannot resize the window.
      QCOMPARE(w.minimumSize(), w.maximumSize());
      QVERIFY(!w.windowIcon().pixmap(32, 32).isNull());
      QCOMPARE(QApplication::focusWidget(), w.HeaderIcon());
      QCOMPARE(w.HeaderIcon()->geometry(), QRect(4, 12, 28, 32));
      QCOMPARE(w.HeaderIcon()->pixmap().size(), QSize(28, 32));
      QCOMPARE(w.OkButton()->geometry(), QRect(228, 176, 64, 24));
      QVERIFY(w.OkButton()->isDefault());
      QCOMPARE(w.VersionLine()->text(), QStringLiteral("Version " QUORIX_VERSION_TEXT));
      QCOMPARE(w.VersionLine()->palette().color(QPalette::WindowText), QColor(196, 0, 0));
      QCOMPARE(w.LicenceLink()->text(), QStringLiteral("View EULA"));
      QCOMPARE(w.LicenceLink()->geometry(), QRect(232, 104, 56, 16));
      QVERIFY(w.LicenceLink()->font().italic() && w.LicenceLink()->font().underline());
      QCOMPARE(w.LicenceLink()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
      QCOMPARE(w.WebLink()->geometry(), QRect(76, 76, 164, 16));
      QVERIFY(w.WebLink()->font().underline());
      QCOMPARE(w.WebLink()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
      QVERIFY(!w.WebLink()->text().isEmpty());
      QVERIFY(w.WebLink()->fontMetrics().horizontalAdvance(w.WebLink()->text()) <= w.WebLink()->width());
      // A long address may be shown cut short with an ellipsis. Without that character the rest
      // must be one unbroken piece of the address, so a cut at either end passes and one in the
      // middle does not. The check for empty text above is needed because any string contains the
      // empty one.
      QVERIFY(AboutWindow::WebAddress().contains(w.WebLink()->text().remove(QStringLiteral("\u2026"))));
      QCOMPARE(w.WebLink()->cursor().shape(), Qt::PointingHandCursor);
      QCOMPARE(w.LicenceLink()->cursor().shape(), Qt::PointingHandCursor);
      QVERIFY(w.NoticeLine()->font().italic());
      QVERIFY(w.NoticeLine()->fontMetrics().horizontalAdvance(w.NoticeLine()->text()) <= w.NoticeLine()->width());
      auto* name = w.findChild<QLabel*>(QStringLiteral("ProgramName"));
      QVERIFY(name);
      QCOMPARE(name->text(), QStringLiteral("Quorix"));
      QCOMPARE(name->font().pixelSize(), 24);
      QVERIFY(SaveScreenshot(w, QStringLiteral("about_window")));
      // The icon and Ok are the only tab stops.
      QTest::keyClick(w.HeaderIcon(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), w.OkButton());
      QTest::keyClick(w.OkButton(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), w.HeaderIcon());
      QTest::mouseClick(w.OkButton(), Qt::LeftButton);
      QVERIFY(!w.isVisible());
    });
    QVERIFY(rig_->InputHasFocus());
  }

  void keysAndCloseBox_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Enter on the icon") << "enter" << true;
    QTest::newRow("Enter on the keypad") << "keypad enter" << true;
    QTest::newRow("Esc does nothing") << "esc" << false;
    QTest::newRow("close box") << "box" << true;
  }
  void keysAndCloseBox() {
    QFETCH(QString, how);
    QFETCH(bool, closes);
    bool stillOpen = false;
    OpenAbout([&](AboutWindow& w) {
      // Whatever has the focus on opening gets the key; that is the icon, not Ok, so Enter has to
      // reach the default button from there.
      QWidget* focus = QApplication::focusWidget();
      if (how == QLatin1String("enter")) {
        QTest::keyClick(focus, Qt::Key_Return);
      } else if (how == QLatin1String("keypad enter")) {
        QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
      } else if (how == QLatin1String("esc")) {
        QTest::keyClick(focus, Qt::Key_Escape);
      } else {
        w.close();
      }
      // Read inside the action, because OpenAbout requires the window to be gone afterwards, in
      // the Esc row too.
      stillOpen = w.isVisible();
    });
    QCOMPARE(stillOpen, !closes);
    QVERIFY(rig_->InputHasFocus());
  }

  void webLinkOpensTheAddressAndStaysOpen() {
    OpenAbout([&](AboutWindow& w) {
      QTest::mouseClick(w.WebLink(), Qt::LeftButton);
      QVERIFY(w.isVisible());
    });
    QCOMPARE(urls_.opened, QList<QUrl>({QUrl(AboutWindow::WebAddress())}));
  }

  void withoutAnAddressNoLink() {
    // The address is shared by the class, so it is saved here and restored below. The restoring
    // line is reached even when a check in the lambda fails, since QVERIFY returns from the lambda
    // alone.
    const QString configured = AboutWindow::WebAddress();
    AboutWindow::SetWebAddress(QString());
    OpenAbout([&](AboutWindow& w) {
      QVERIFY(!w.WebLink()->isVisible());
      QVERIFY(!w.WebLabel()->isVisible());
      QVERIFY(w.LicenceLink()->isVisible());
      QCOMPARE(w.VersionLine()->text(), QStringLiteral("Version " QUORIX_VERSION_TEXT));
      // The window closes up: the licence link takes the place of the hidden line, and the
      // separator, the notice and Ok move up as far, in a window as much shorter.
      QCOMPARE(w.LicenceLink()->geometry(), QRect(232, 76, 56, 16));
      // Everything below the hidden line moves by the same 28 pixels: the link from 104 to 76, Ok
      // from 176 to 148, and the height from 217 to 189.
      QCOMPARE(w.OkButton()->geometry(), QRect(228, 148, 64, 24));
      QCOMPARE(w.NoticeLine()->y(), 152);
      QCOMPARE(w.findChild<QFrame*>(QStringLiteral("Separator"))->y(), 136);
      QCOMPARE(w.size(), QSize(312, 189));
      QVERIFY(SaveScreenshot(w, QStringLiteral("about_window_no_address")));
      QTest::mouseClick(w.OkButton(), Qt::LeftButton);
    });
    AboutWindow::SetWebAddress(configured);
    QVERIFY(urls_.opened.isEmpty());
  }

  void viewEulaOpensHelpWindowsBesideIt() {
    OpenAbout([&](AboutWindow& w) {
      QTest::mouseClick(w.LicenceLink(), Qt::LeftButton);
      QTest::mouseClick(w.LicenceLink(), Qt::LeftButton);
      // Two clicks give two windows: an open help window is not reused. Their owner is the main
      // window, which is what lets them outlive the About window.
      const QList<HelpWindow*> helps = FindWindows<HelpWindow>(kHelp);
      QCOMPARE(helps.size(), 2);
      for (HelpWindow* help : helps) {
        QCOMPARE(help->Owner(), &rig_->Main());
        QCOMPARE(help->SelectedTopic(), 900);
      }
      // The help window is usable while the About window is open.
      HelpWindow* help = helps.first();
      help->activateWindow();
      // Activation is up to the window system and comes later, so it is waited for before the key
      // is sent.
      QVERIFY(QTest::qWaitFor([help] { return help->isActiveWindow(); }, 5000));
      QTest::keyClick(help->windowHandle(), Qt::Key_Up);
      QCOMPARE(help->SelectedTopic(), 500);
      QVERIFY(w.isVisible());
    });
    // Owned by the main window, they stay open after the About window has closed.
    QCOMPARE(FindWindows<HelpWindow>(kHelp).size(), 2);
    QVERIFY(rig_->Main().isEnabled());
  }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
