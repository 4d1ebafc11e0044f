// The calculator key control: clicks, latching, keyboard presses, draw states and colours.
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "ui/themed_button/themed_button.h"
#include "ui_test_support.h"

using namespace quorix;
using DrawState = ThemedButton::DrawState;

namespace {

// How many pixels of a colour (within a small tolerance) a picture holds.
int CountColour(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // The differences of the three channels are added up. Against pure blue, (20, 20, 240) is 20
      // + 20 + 15 = 55 away and counts, while (30, 30, 255) is 60 away and does not.
      if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 60) {
        ++count;
      }
    }
  }
  return count;
}

// A file that cannot be opened gives an empty string.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The old name is removed first, so the bytes go into a new file and not through a link or into
// the old one. The stream is a temporary, so the file is closed by the time this returns.
void Put(const std::string& path, const std::string& bytes) {
  ::unlink(path.c_str());
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

// Each test makes its keys as children of a fresh parent_, and cleanup() deletes them along with
// it.
class ThemedButtonTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QWidget> parent_;
  // parent_ owns the key, so the pointer is good until cleanup(). All keys get the same place; a
  // test that shows two at once has to move one.
  ThemedButton* Make(const char* caption, CommandId id = CommandId::Key1) {
    auto* button = new ThemedButton(id, caption, parent_.get());
    button->setGeometry(10, 10, 40, 30);
    QFont font = button->font();
    // A size in pixels keeps the pixel counts independent of the screen's resolution setting.
    font.setPixelSize(16);
    font.setBold(true);
    button->setFont(font);
    button->show();
    return button;
  }

 private slots:
  void init() {
    parent_ = std::make_unique<QWidget>();
    parent_->resize(200, 100);
    parent_->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent_.get()));
  }
  void cleanup() { parent_.reset(); }

  void pressDragOffAndReleaseStillClicks() {
    ThemedButton* button = Make("7", CommandId::Key7);
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(button->Held());
    QVERIFY(button->hasFocus());
    QCOMPARE(button->CurrentDrawState(), DrawState::Pressed);
    // The key is 40 by 30, so (150, 80) is well outside it. The release there must still count as
    // a click.
    QTest::mouseMove(button, QPoint(150, 80));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(150, 80));
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!button->Held());
    QCOMPARE(button->Command(), CommandId::Key7);
    // A double click counts as a second press: two presses, two clicks.
    const QPointF at(5, 5), global = button->mapToGlobal(at);
    // Qt reports a double click as press, release, double click, release, with no second press
    // event. The key has to treat the third event as a press.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, global, Qt::LeftButton,
                        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(button, &event);
    }
    // One click from the drag above and two from this loop.
    QCOMPARE(clicks.count(), 3);
  }

  void latchedFlipsOnEveryPressAndShowsOnlyInLatchMode() {
    ThemedButton* button = Make("2nd", CommandId::KeySecond);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->Latched());
    // Only Pressed is ruled out, because the click may have left the key with focus and drawn
    // another way.
    QVERIFY(button->CurrentDrawState() != DrawState::Pressed);
    // The latch was already set by the click; turning the mode on makes it visible without another
    // press.
    button->SetLatchMode(true, ThemedButton::Repaint::NextFrame);
    QCOMPARE(button->CurrentDrawState(), DrawState::Pressed);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!button->Latched());
    QVERIFY(button->CurrentDrawState() != DrawState::Pressed);
    button->SetLatched(true, ThemedButton::Repaint::NextFrame);
    QCOMPARE(button->CurrentDrawState(), DrawState::Pressed);
  }

  void enterAndSpacePressAndAnyKeyUpClicks() {
    ThemedButton* button = Make("=", CommandId::KeyEquals);
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    button->setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
      QTest::keyPress(button, key);
      QVERIFY(button->Held());
      QTest::keyPress(button, key, Qt::NoModifier, -1);  // auto-repeat keeps it down
      // Releasing a key that was never pressed, A, still ends the hold and gives the click.
      QTest::keyRelease(button, Qt::Key_A);
      QVERIFY(!button->Held());
    }
    // One click for each of the three keys; the repeated press adds none.
    QCOMPARE(clicks.count(), 3);
    QTest::keyClick(button, Qt::Key_X);  // other keys do nothing
    QCOMPARE(clicks.count(), 3);
  }

  // The steps build on each other, each adding a state that must win over the one before.
  void drawStates() {
    ThemedButton* button = Make("5");
    QCOMPARE(button->CurrentDrawState(), DrawState::Normal);
    button->setFocus();
    QCOMPARE(button->CurrentDrawState(), DrawState::Defaulted);
    // The points are local, scene and global. The key sits at (10, 10) in its parent, so (5, 5) in
    // the key is (15, 15) there.
    QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
    QApplication::sendEvent(button, &enter);
    QCOMPARE(button->property("HOT").toInt(), 1);
    QCOMPARE(button->CurrentDrawState(), DrawState::Hot);  // hot wins over focus
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    // Leaving removes the property altogether rather than setting it to 0.
    QVERIFY(!button->property("HOT").isValid());
    button->setEnabled(false);
    QCOMPARE(button->CurrentDrawState(), DrawState::Disabled);
    button->SetLatchMode(true, ThemedButton::Repaint::Later);
    button->SetLatched(true, ThemedButton::Repaint::Later);
    QCOMPARE(button->CurrentDrawState(), DrawState::Pressed);  // latched wins over everything
  }

  void disabledKeyDrawsEmbossedAndSendsNothing() {
    ThemedButton* button = Make("8");
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    // Taken while the key is enabled, as the reference for both pictures.
    const QColor blue = button->CaptionColour();
    QVERIFY(CountColour(button->grab().toImage(), blue) > 10);
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 0);
    const QImage disabled = button->grab().toImage();
    // Not even a pixel close to the caption's colour may be left, since the count has a tolerance.
    QCOMPARE(CountColour(disabled, blue), 0);
    QVERIFY(CountColour(disabled, button->palette().color(QPalette::Dark)) > 10);
    test::SaveScreenshot(*parent_, QStringLiteral("themed_button_disabled"));
  }

  // Qt Test runs captionColourTable() once for each row here. An invalid QColor() stands for the
  // palette's button text colour. "\xF7" is a single byte, the division sign in Latin-1, and "77"
  // shows that a caption is not matched by its first character.
  void captionColourTable_data() {
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("digit, group 1") << QByteArray("7") << QColor(0, 0, 255);
    QTest::newRow("sign, group 1") << QByteArray("+/-") << QColor(0, 0, 255);
    QTest::newRow("divide, group 2") << QByteArray("\xF7") << QColor(255, 0, 0);
    QTest::newRow("2nd, group 2") << QByteArray("2nd") << QColor(255, 0, 0);
    QTest::newRow("Cnv, group 3") << QByteArray("Cnv") << QColor(255, 0, 255);
    QTest::newRow("Feed, brown") << QByteArray("Feed") << QColor(128, 64, 0);
    QTest::newRow("unknown, button text") << QByteArray("Xyz") << QColor();
    QTest::newRow("compared whole") << QByteArray("77") << QColor();
  }
  void captionColourTable() {
    QFETCH(QByteArray, caption);
    QFETCH(QColor, colour);
    ThemedButton* button = Make(caption.constData());
    QCOMPARE(button->CaptionColour(), colour.isValid() ? colour : button->palette().color(QPalette::ButtonText));
  }

  void groupColoursComeFromTheSettings() {
    ThemedButton* digit = Make("3");
    // 65280 is 255 * 256, so only the middle byte, green, is set. The digit takes the first
    // colour, 0 or black, and the minus sign takes the second.
    digit->SetGroupColours({0u, 65280u, 16711935u});
    QCOMPARE(digit->CaptionColour(), QColor(0, 0, 0));
    ThemedButton* minus = Make("-", CommandId::KeySubtract);
    minus->SetGroupColours({0u, 65280u, 16711935u});
    QCOMPARE(minus->CaptionColour(), QColor(0, 255, 0));
    // A minus sign covers few pixels, hence the low limit.
    QVERIFY(CountColour(minus->grab().toImage(), QColor(0, 255, 0)) > 3);
  }

  // Declared among the private slots so that Qt Test runs it; the body follows the class.
  void keptFacesEqualLiveOnesAndBadFilesAreRewritten();
  void classicLookUnderTheWindowsStyle() {
    QStyle* previous = QApplication::style();
    // setStyle() deletes the style it replaces, so the old pointer cannot be used to go back. The
    // name is kept and a new style is created from it.
    const QString previousName = previous->name();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    ThemedButton* classic = Make("9");
    QApplication::setStyle(QStyleFactory::create(previousName));
    // The application's style has been put back by now, yet this key is still classic: what counts
    // is the style in force when the key was made.
    QVERIFY(!classic->Themed());
    ThemedButton* themed = Make("9");
    themed->move(60, 10);
    // If the run itself uses the Windows style, the second key is expected to be classic too.
    QCOMPARE(themed->Themed(), previousName.compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0);
    // Classic: raised edge with a white top-left and a black bottom-right; sunken when latched.
    const QImage up = classic->grab().toImage();
    QCOMPARE(up.pixelColor(0, 0).rgb(), classic->palette().color(QPalette::Midlight).rgb());
    QCOMPARE(up.pixelColor(up.width() - 1, up.height() - 1).rgb(), classic->palette().color(QPalette::Shadow).rgb());
    classic->SetLatchMode(true, ThemedButton::Repaint::Later);
    classic->SetLatched(true, ThemedButton::Repaint::NextFrame);
    const QImage down = classic->grab().toImage();
    QCOMPARE(down.pixelColor(0, 0).rgb(), classic->palette().color(QPalette::Dark).rgb());
    test::SaveScreenshot(*parent_, QStringLiteral("themed_button_classic"));
  }
};

// The faces kept between runs: a kept face is the very pixels drawn live; a file that is not a
// whole one of this program, or one reached through a link, is ignored and written anew; a face
// drawn otherwise (another palette) is drawn live.
void ThemedButtonTest::keptFacesEqualLiveOnesAndBadFilesAreRewritten() {
  QTemporaryDir dir;
  // The folder does not exist yet, so SaveFaces() has to create it as well as the file.
  const std::string folder = dir.path().toStdString() + "/Quorix", path = folder + "/Key faces";
  ThemedButton* button = Make("7", CommandId::Key7);
  // Each round is LoadFaces(), a shot, then SaveFaces(): the drawing in between is what gives
  // SaveFaces() a face to keep.
  const auto shot = [&] { return parent_->grab(button->geometry()).toImage(); };
  // The inode number tells whether the file was replaced by a new one, which equal bytes would not
  // show. A missing file gives 0.
  const auto inode = [](const std::string& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  ThemedButton::LoadFaces(path);
  const QImage live = shot();
  QCOMPARE(ThemedButton::SaveFaces(), 0);
  struct stat st {};
  QCOMPARE(::lstat(path.c_str(), &st), 0);
  // The mask keeps the permission bits and drops the file type. The file may be read and written
  // by its owner only, and the folder opened by its owner only.
  QCOMPARE(st.st_mode & 07777, 0600u);
  QCOMPARE(::lstat(folder.c_str(), &st), 0);
  QCOMPARE(st.st_mode & 07777, 0700u);
  const std::string good = Bytes(path);
  const auto kept = inode(path);

  // Read back: drawn from the file (which is not written again), pixel for pixel the live face.
  ThemedButton::LoadFaces(path);
  QCOMPARE(shot(), live);
  QCOMPARE(ThemedButton::SaveFaces(), 0);
  QCOMPARE(inode(path), kept);

  std::string flipped = good, foreignVersion = good;
  // Changes a single bit and leaves the length alone, so a check of the size would not notice it.
  flipped[flipped.size() / 2] ^= 0x20;
  foreignVersion[8] ^= 1;
  // Cut short by 7 bytes, cut to 20, one bit changed in the middle, one changed in byte 8, one
  // byte too many, other text, and nothing at all.
  const std::string bad[] = {good.substr(0, good.size() - 7), good.substr(0, 20), flipped, foreignVersion,
                             good + "x", "[Main Settings]\n", ""};
  for (const std::string& bytes : bad) {
    Put(path, bytes);
    ThemedButton::LoadFaces(path);
    QCOMPARE(shot(), live);
    QCOMPARE(ThemedButton::SaveFaces(), 0);
    // The same face gives the same bytes each time, so the rewritten file can be compared whole
    // with the first one.
    QCOMPARE(Bytes(path), good);
  }

  // A link planted at the file's place is neither read nor written through.
  const std::string elsewhere = dir.path().toStdString() + "/elsewhere";
  Put(elsewhere, good);
  ::unlink(path.c_str());
  QCOMPARE(::symlink(elsewhere.c_str(), path.c_str()), 0);
  ThemedButton::LoadFaces(path);
  QCOMPARE(shot(), live);
  QCOMPARE(ThemedButton::SaveFaces(), 0);
  // lstat() does not follow links, so a regular file here means that the link itself was replaced.
  QCOMPARE(::lstat(path.c_str(), &st), 0);
  QVERIFY(S_ISREG(st.st_mode));
  QCOMPARE(Bytes(path), good);
  QCOMPARE(Bytes(elsewhere), good);

  // Another palette: drawn live (not the kept face) and kept anew.
  QPalette palette = button->palette();
  palette.setColor(QPalette::Button, QColor(200, 120, 40));
  button->setPalette(palette);
  ThemedButton::LoadFaces("");
  const QImage otherLive = shot();
  // The two faces must differ, or the next comparison could not tell a live face from the kept
  // one.
  QVERIFY(otherLive != live);
  ThemedButton::LoadFaces(path);
  // The file still holds the face for the old palette at this point, so a match means it was not
  // used.
  QCOMPARE(shot(), otherLive);
  QCOMPARE(ThemedButton::SaveFaces(), 0);
  QVERIFY(Bytes(path) != good);
  ThemedButton::LoadFaces(path);
  QCOMPARE(shot(), otherLive);
  ThemedButton::LoadFaces("");
}

// Supplies main() with a QApplication, which widgets need, and runs the private slots.
QTEST_MAIN(ThemedButtonTest)
#include "themed_button_test.moc"
