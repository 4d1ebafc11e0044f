// The key colours on light and dark palettes: every caption reads on its own face, the four
// colour groups (blue digits, red operators, magenta windows, brown Feed and Help) stay apart from
// each other and from the plain text, and the Tab mark stands out from the key and the window.
#include <QTest>
#include <map>
#include <memory>

#include "ui/main_window/keyboard_input.h"
#include "ui/main_window/main_window.h"
#include "ui/themed_button/themed_button.h"
#include "ui/toolkit/colours.h"
#include "ui/windows/conversion_window.h"
#include "ui/windows/correct_entry_window.h"
#include "ui/windows/loan_window.h"
#include "colour_difference.h"
#include "main_window_fixture.h"
#include "ui_test_support.h"

using namespace quorix;
using namespace quorix::test;

namespace {

QPalette LightPalette() {
  static const QPalette palette = QApplication::palette();
  return palette;
}

// A palette as qt6ct keeps one: the colours of the roles in their order, for all three groups.
QPalette QtctPalette(const QString& colours, const QString& disabled) {
  QPalette palette;
  const QStringList active = colours.split(QStringLiteral(", "));
  const QStringList off = disabled.split(QStringLiteral(", "));
  for (int role = 0; role < active.size(); ++role) {
    const auto r = static_cast<QPalette::ColorRole>(role);
    if (r == QPalette::NoRole) continue;
    palette.setColor(QPalette::Active, r, QColor(active[role]));
    palette.setColor(QPalette::Inactive, r, QColor(active[role]));
    palette.setColor(QPalette::Disabled, r, QColor(off[role]));
  }
  return palette;
}

// qt6ct's "darker" scheme.
QPalette Darker() {
  return QtctPalette(
      QStringLiteral("#ffffffff, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffffffff, #ffffffff, "
                     "#ffffffff, #ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #fff9f9f9, #ff0986d3, #ffa70b06, "
                     "#ff5c5b5a, #ffffffff, #ff3f3f36, #ffffffff, #80ffffff"),
      QStringLiteral("#ff808080, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ff808080, #ffffffff, "
                     "#ff808080, #ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #ff808080, #ff0986d3, #ffa70b06, "
                     "#ff5c5b5a, #ffffffff, #ff3f3f36, #ffffffff, #80ffffff"));
}

QString Hex(const QColor& c) { return c.name().toUpper(); }

const char* GroupName(CaptionGroup group) {
  switch (group) {
    case CaptionGroup::Group1: return "blue digits";
    case CaptionGroup::Group2: return "red operators";
    case CaptionGroup::Group3: return "magenta windows";
    case CaptionGroup::Brown: return "brown Feed/Help";
    case CaptionGroup::System: break;
  }
  return "plain text";
}

}  // namespace

class ColourGroupsTest : public MainWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { LightPalette(); }
  void init() { dir_ = std::make_unique<TemporaryCurrentDir>(); }
  void cleanup() {
    Close();
    QApplication::setPalette(LightPalette());
    dir_.reset();
  }

  // The measure itself, on pairs whose distances are known (published CIEDE2000 test data).
  void distanceOfKnownPairs() {
    const struct {
      Lab one, two;
      double distance;
    } pairs[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, -1.0, 2.0}, {50.0, 0.0, 0.0}, 2.3669},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{50.0, 2.5, 0.0}, {56.0, -27.0, -3.0}, 31.9030},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const auto& pair : pairs) {
      QVERIFY2(std::abs(Ciede2000(pair.one, pair.two) - pair.distance) < 1e-4,
               qPrintable(QString::number(Ciede2000(pair.one, pair.two), 'f', 4)));
      QVERIFY(std::abs(Ciede2000(pair.two, pair.one) - pair.distance) < 1e-4);
    }
  }

  void groupsStayApartOnEveryPalette_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << LightPalette();
    QTest::newRow("dark grey (qt6ct darker)") << Darker();
    QTest::newRow("near black") << DarkPalette(QColor(30, 30, 30), QColor(18, 18, 18));
  }
  void groupsStayApartOnEveryPalette() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    Open();
    const bool dark = IsDarkPalette(W().palette());
    // A group's colours: its keys of other sizes may have faces of their own, and so shades of
    // their own.
    std::map<CaptionGroup, QList<QColor>> colours;
    std::map<CaptionGroup, double> leastContrast;
    for (ThemedButton* key : W().centralWidget()->findChildren<ThemedButton*>()) {
      const CaptionGroup group = GroupOfCaption(key->Caption());
      if (group == CaptionGroup::System || !key->isEnabled()) continue;
      key->repaint();  // the face is measured as the key is drawn
      const QColor colour = key->CaptionColour();
      const double contrast = ContrastRatio(colour, key->FaceColour());
      leastContrast[group] = colours.count(group) == 0 ? contrast : std::min(leastContrast[group], contrast);
      if (!colours[group].contains(colour)) colours[group] << colour;
    }
    QCOMPARE(colours.size(), std::size_t{4});
    colours[CaptionGroup::System] << W().Key(CommandId::Key1)->palette().color(QPalette::ButtonText);
    QStringList table;
    double least = 100;
    for (const auto& [group, shades] : colours) {
      double nearest = 100;
      CaptionGroup nearestGroup = group;
      for (const auto& [other, otherShades] : colours) {
        if (other == group) continue;
        for (const QColor& colour : shades) {
          for (const QColor& otherColour : otherShades) {
            const double distance = Ciede2000(colour, otherColour);
            if (distance < nearest) nearest = distance, nearestGroup = other;
          }
        }
      }
      least = std::min(least, nearest);
      QStringList names;
      for (const QColor& colour : shades) names << Hex(colour);
      table << QStringLiteral("%1 | %2 | %3 | %4 (%5)")
                   .arg(QString::fromLatin1(GroupName(group)), names.join(QLatin1Char(' ')))
                   .arg(group == CaptionGroup::System ? QStringLiteral("-")
                                                      : QString::number(leastContrast[group], 'f', 2))
                   .arg(nearest, 0, 'f', 1)
                   .arg(QString::fromLatin1(GroupName(nearestGroup)));
    }
    qInfo("%s (group | colour | least contrast on its face | nearest CIEDE2000):\n%s", QTest::currentDataTag(),
          qPrintable(table.join(QLatin1Char('\n'))));
    for (const auto& [group, contrast] : leastContrast) {
      if (dark) QVERIFY2(contrast >= kReadableContrast, GroupName(group));
    }
    QVERIFY2(least >= 20.0, qPrintable(table.join(QLatin1Char('\n'))));

    // The Tab mark, as drawn on a key of each group and size: against the face behind the
    // caption (its lightest and darkest) and the window round the key.
    const QColor window = W().palette().color(QPalette::Window);
    QStringList marks;
    for (const CommandId id : {CommandId::Key7, CommandId::KeyAdd, CommandId::KeyEquals, CommandId::KeyCnv, CommandId::KeyFeed}) {
      ThemedButton* key = W().Key(id);
      key->setFocus(Qt::TabFocusReason);
      QVERIFY(key->hasFocus());
      const QImage shot = key->grab().toImage();
      const QRect ring = key->TabMarkRect();
      const QColor mark = key->TabMarkColour();
      for (const QPoint at : {QPoint(ring.center().x(), ring.top()), QPoint(ring.left() + 1, ring.center().y()),
                              QPoint(ring.right(), ring.center().y()), QPoint(ring.center().x(), ring.bottom() - 1)}) {
        QCOMPARE(shot.pixelColor(at), mark);
      }
      const double onFace = std::min(ContrastRatio(mark, key->FaceColour()), ContrastRatio(mark, key->DarkestFaceColour()));
      const double onWindow = ContrastRatio(mark, window);
      marks << QStringLiteral("%1 | %2 | %3 | %4")
                   .arg(key->accessibleName(), Hex(mark))
                   .arg(onFace, 0, 'f', 2)
                   .arg(onWindow, 0, 'f', 2);
      QVERIFY2(onFace >= kMarkContrast && onWindow >= kMarkContrast, qPrintable(marks.last()));
    }
    qInfo("%s Tab mark (key | colour | on the face | on the window):\n%s", QTest::currentDataTag(),
          qPrintable(marks.join(QLatin1Char('\n'))));
    // For a person to look at: the main window with a tape and the Tab mark, and the windows
    // that show colours of their own, on this palette.
    TypeScript(W().Input(), QStringLiteral("1 2 + 3 + 5 - 2 0 ="));
    W().Key(CommandId::Key7)->setFocus(Qt::TabFocusReason);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 0, 1).replace(QLatin1Char(' '), QLatin1Char('_'));
    QVERIFY(SaveScreenshot(W(), QStringLiteral("colours_main_%1").arg(tag)));
    ConversionWindow converter(T(), "12", &W());
    LoanWindow loan(session_->ini, T(), "0", &W());
    CorrectEntryWindow correction(QStringLiteral("3 +"), QStringLiteral("3"), QString(), [](const QString&) { return true; },
                                  &W());
    for (const auto& [window, name] : {std::pair<QWidget*, const char*>{&converter, "converter"},
                                       std::pair<QWidget*, const char*>{&loan, "loan"},
                                       std::pair<QWidget*, const char*>{&correction, "correction"}}) {
      window->show();
      QVERIFY(QTest::qWaitForWindowExposed(window));
      QVERIFY(SaveScreenshot(*window, QStringLiteral("colours_%1_%2").arg(QLatin1String(name), tag)));
      window->close();
    }
  }
};

QTEST_MAIN(ColourGroupsTest)
#include "colour_groups_test.moc"
