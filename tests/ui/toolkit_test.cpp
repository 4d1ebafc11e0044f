// The toolkit: Windows-1252 <-> QString, fonts from descriptors, stored colours, and the
// mapping of Qt key events to the keyboard table's virtual-key codes.
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QTest>

#include "core/engine/keyboard.h"
#include "ui/main_window/key_mapping.h"
#include "ui/toolkit/cached_panel_style.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/font_cache.h"
#include "ui/toolkit/text_codec.h"
#include "ui_test_support.h"

using namespace quorix;

// Checks four conversions against expected values written out by hand, then compares two ways of
// painting a line edit. Qt Test runs a function ending in _data first and then its namesake once
// for each row, with QFETCH reading the columns by name, so a column and its fetch must agree in
// name and type. The code page, descriptor and key tests follow that pattern; the others hold
// their few cases in the body. The painting test at the end is the one that shows a window, and it
// needs that window to become active.
class ToolkitTest : public QObject {
  Q_OBJECT

 private slots:
  void codePageBothWays_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("12 + 3") << QStringLiteral("12 + 3");
    QTest::newRow("times and divide") << QByteArray("\xD7\xF7") << QString::fromUtf8("\u00D7\u00F7");
    // Bytes 0x80 to 0x9F are where Windows-1252 parts from Latin-1: 0x80 is the euro sign U+20AC,
    // 0x93 and 0x94 are the curly quotes, 0x9F is U+0178. A plain Latin-1 conversion would fail
    // this row.
    QTest::newRow("euro and quotes") << QByteArray("\x80\x93\x94\x9F") << QString::fromUtf8("\u20AC\u201C\u201D\u0178");
    // Windows-1252 assigns no character to these five bytes. Each becomes the code point of the
    // same number, 0x81 to U+0081, so that it can be turned back into its byte.
    QTest::newRow("undefined bytes keep their number") << QByteArray("\x81\x8D\x8F\x90\x9D")
                                                       << QString::fromUtf8("\u0081\u008D\u008F\u0090\u009D");
    QTest::newRow("latin-1 half") << QByteArray("\xA0\xE9\xFF") << QString::fromUtf8("\u00A0\u00E9\u00FF");
    // The length 3 is given on both sides because a constructor that looks for the terminating
    // zero would stop after "a" and leave the zero byte untested.
    QTest::newRow("zero byte") << QByteArray("a\0b", 3) << QString::fromUtf16(u"a\0b", 3);
  }
  void codePageBothWays() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // Built from pointer and size, again so that a zero byte inside the row does not end the
    // string.
    const std::string cp1252(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    QCOMPARE(ToQString(cp1252), text);
    QCOMPARE(ToCp1252(text), cp1252);
  }

  void charactersTheCodePageLacksBecomeQuestionMarks() {
    // The space between the two unknown characters is kept, so four characters in give four bytes
    // out.
    QCOMPARE(ToCp1252(QString::fromUtf8("\u2713 \u4E2D\u0100")), std::string("? ??"));
    // U+1F600 takes two QChars in a QString, a surrogate pair, yet it must give one question mark,
    // not two.
    QCOMPARE(ToCp1252(QString::fromUtf8("\U0001F600x")), std::string("?x"));  // one per character
    // A high surrogate with no partner counts as one unknown character and must not swallow the x
    // behind it.
    QCOMPARE(ToCp1252(QString(QChar(0xD800)) + QLatin1Char('x')), std::string("?x"));  // lone surrogate
    // Every byte survives the round trip.
    std::string all;
    // Runs over all 256 values, the zero byte and the five unassigned ones included; the
    // comparison of std::strings covers the length as well.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    QCOMPARE(ToCp1252(ToQString(all)), all);
  }

  // In a descriptor the first field is the face, the second the height, the sixth the weight, and
  // the three after the weight switch on italic, underline and strike-out.
  void fontDescriptors_data() {
    QTest::addColumn<QString>("descriptor");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("strikeOut");
    QTest::newRow("12 normal") << "Tahoma,-12,0,0,0,400,0,0,0,0,3,2,1,34" << 12 << 400 << false << false << false;
    QTest::newRow("13 bold") << "Tahoma,-13,0,0,0,700,0,0,0,0,3,2,1,34" << 13 << 700 << false << false << false;
    // A negative height is in pixels, a positive one in points: 9 points at 96 dpi are 9 * 96 / 72
    // = 12 pixels.
    QTest::newRow("9 points at 96 dpi") << "Arial,9,0,0,0,400,0,0,0,0,3,2,1,34" << 12 << 400 << false << false << false;
    QTest::newRow("italic, underline, strike-out")
        << "Tahoma,-11,0,0,0,400,1,1,1,0,3,2,1,34" << 11 << 400 << true << true << true;
    // The descriptor ends early and its third field is no number. Face and height still count, and
    // the fields that are absent give weight 400 and no style.
    QTest::newRow("short and broken") << "Courier New,-12,x" << 12 << 400 << false << false << false;
  }
  void fontDescriptors() {
    QFETCH(QString, descriptor);
    QFETCH(int, pixels);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(bool, strikeOut);
    // The resolution is passed in, so the row in points gives 12 pixels whatever screen the test
    // runs on.
    const QFont font = ParseFontDescriptor(descriptor.toStdString(), 96.0);
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(static_cast<int>(font.weight()), weight);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(font.underline(), underline);
    QCOMPARE(font.strikeOut(), strikeOut);
  }

  void equalDescriptorsShareOneFontAndResolveToMetricFaces() {
    const QFont& a = FontFromDescriptor("Courier New,-12,0,0,0,400,0,0,0,0,3,2,1,49");
    const QFont& b = FontFromDescriptor("Courier New,-12,0,0,0,400,0,0,0,0,3,2,1,49");
    // Compares addresses, not values: the second call must hand out the very object the first one
    // did.
    QCOMPARE(&a, &b);
    QVERIFY2(QFontInfo(a).fixedPitch(), qPrintable(QFontInfo(a).family()));
    // A face that is not installed is asked for by the family that stands in for it, so Qt finds
    // it at once (rather than sorting every font for a stand-in); an installed face keeps its name.
    for (const char* descriptor : {"Courier New,-12,0,0,0,400,0,0,0,0,3,2,1,49", "Arial,9,0,0,0,400,0,0,0,0,3,2,1,34"}) {
      const QFont& font = FontFromDescriptor(descriptor);
      const QString written = QString::fromLatin1(descriptor).section(QLatin1Char(','), 0, 0);
      QVERIFY2(QFontDatabase::families().contains(font.family(), Qt::CaseInsensitive), qPrintable(font.family()));
      // Family asked for and family found are the same, which shows that Qt made no substitution
      // of its own.
      QCOMPARE(QFontInfo(font).family(), font.family());
      if (QFontDatabase::families().contains(written, Qt::CaseInsensitive)) QCOMPARE(font.family(), written);
    }
    // Looks for Tahoma under its own name only where this font file exists; elsewhere the check is
    // passed over.
    if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"))) {
      QCOMPARE(QFontInfo(FontFromDescriptor("Tahoma,-12,0,0,0,400,0,0,0,0,3,2,1,34")).family(), QStringLiteral("Tahoma"));
    }
  }

  void storedColoursHaveRedInTheLowestByte() {
    QCOMPARE(ColourFromRef(255u), QColor(255, 0, 0));
    // 16711680 is 0xFF0000, so the third byte is blue; 255 above fills the lowest byte, which is
    // red.
    QCOMPARE(ColourFromRef(16711680u), QColor(0, 0, 255));
    QCOMPARE(ColourFromRef(65280u), QColor(0, 255, 0));
    QCOMPARE(ColourFromRef(0xFF123456u), QColor(0x56, 0x34, 0x12));  // the top byte plays no part
  }

  void keyEventsMapToVirtualKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<uint>("scanCode");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("shift");  // -1 as tracked, 0 or 1 forced for this key
    const int none = Qt::NoModifier, shift = Qt::ShiftModifier, pad = Qt::KeypadModifier;
    QTest::newRow("digit") << int(Qt::Key_7) << none << 0u << 55 << -1;
    // Code 53 with Shift stands for the percent sign, as two rows further down show. The event
    // already says 5, so Shift is forced off although it is held.
    QTest::newRow("digit typed with Shift") << int(Qt::Key_5) << shift << 0u << 53 << 0;
    // Pad digits have codes of their own, 96 + 7 = 103, where the digit row gives 48 + 7 = 55.
    QTest::newRow("pad digit") << int(Qt::Key_7) << pad << 0u << 103 << 0;
    QTest::newRow("Shift+5 from X") << int(Qt::Key_Percent) << shift << 0u << 53 << 1;
    QTest::newRow("% without Shift") << int(Qt::Key_Percent) << none << 0u << 53 << 1;
    // Plus and equals share code 187 and differ only in the forced shift, 1 here and 0 for "=".
    // The pad's plus has its own code 107 and needs no forcing.
    QTest::newRow("Shift+=") << int(Qt::Key_Plus) << shift << 0u << 187 << 1;
    QTest::newRow("pad +") << int(Qt::Key_Plus) << pad << 0u << 107 << -1;
    QTest::newRow("=") << int(Qt::Key_Equal) << none << 0u << 187 << 0;
    QTest::newRow("Shift+8") << int(Qt::Key_Asterisk) << shift << 0u << 56 << 1;
    QTest::newRow("pad *") << int(Qt::Key_Asterisk) << pad << 0u << 106 << -1;
    QTest::newRow("full stop") << int(Qt::Key_Period) << none << 0u << 190 << -1;
    QTest::newRow("pad point") << int(Qt::Key_Period) << pad << 0u << 110 << -1;
    // The pad's decimal key sends a point or a comma depending on the layout; both end at code
    // 110.
    QTest::newRow("pad comma") << int(Qt::Key_Comma) << pad << 0u << 110 << -1;
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << 0u << 189 << -1;
    QTest::newRow("pad minus") << int(Qt::Key_Minus) << pad << 0u << 109 << -1;
    QTest::newRow("slash") << int(Qt::Key_Slash) << none << 0u << 191 << -1;
    QTest::newRow("pad slash") << int(Qt::Key_Slash) << pad << 0u << 111 << -1;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << 0u << 13 << -1;
    QTest::newRow("pad Enter") << int(Qt::Key_Enter) << pad << 0u << 13 << -1;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << shift << 0u << 27 << -1;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << 0u << 8 << -1;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << 0u << 46 << -1;
    QTest::newRow("Up") << int(Qt::Key_Up) << none << 0u << 38 << -1;
    QTest::newRow("F1") << int(Qt::Key_F1) << none << 0u << 112 << -1;
    QTest::newRow("F9") << int(Qt::Key_F9) << none << 0u << 120 << -1;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << shift << 0u << 16 << -1;
    QTest::newRow("Ctrl") << int(Qt::Key_Control) << int(Qt::ControlModifier) << 0u << 17 << -1;
    QTest::newRow("letter") << int(Qt::Key_G) << none << 0u << 71 << -1;
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << 0u << 86 << -1;
    // With a scan code the position on the digit row decides, not the sign printed there: 10 is
    // the key for 1 (code 49) and 19 the key for 0 (code 48).
    QTest::newRow("Shift+1 on the digit row") << int(Qt::Key_Exclam) << shift << 10u << 49 << -1;
    QTest::newRow("French row, key 0") << int(Qt::Key_Agrave) << none << 19u << 48 << -1;
  }
  void keyEventsMapToVirtualKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(uint, scanCode);
    QFETCH(int, code);
    QFETCH(int, shift);
    const auto mapped = MapKey(key, Qt::KeyboardModifiers(modifiers), 0, scanCode);
    // Must come before the dereferences below; a failed QVERIFY leaves the function.
    QVERIFY(mapped.has_value());
    QCOMPARE(mapped->code, code);
    // Flattens the optional into the column's three values: empty is -1, false 0, true 1.
    QCOMPARE(mapped->shift.has_value() ? (*mapped->shift ? 1 : 0) : -1, shift);
  }

  // Key_Exclam fails here because the scan code is 0; with scan code 10 it maps to the key for 1.
  // The last check passes no keypad modifier, yet keysym 0xFFB4 marks the pad, so Key_4 gives 96 +
  // 4 = 100.
  void keysOutsideTheTableMapToNothing() {
    for (int key : {int(Qt::Key_Exclam), int(Qt::Key_Comma), int(Qt::Key_Left), int(Qt::Key_F2), int(Qt::Key_Eacute)}) {
      QVERIFY(!MapKey(key, Qt::NoModifier, 0, 0).has_value());
    }
    // The numeric pad is also known by its X keysym.
    QCOMPARE(MapKey(Qt::Key_4, Qt::NoModifier, 0xFFB4, 83)->code, 100);
  }

  // A line edit's panel copied from the cache is the very panel the running style draws, on a
  // light and a dark palette, with and without the focus, drawn afresh and from the copy.
  void aCopiedPanelIsThePanelTheStyleDraws() {
    // setStyle does not take ownership. Locals go in reverse order, so the style, declared first,
    // is destroyed after the window and its line edits.
    quorix::CachedPanelStyle style;  // outlives the line edit that uses it
    QWidget window;
    window.resize(280, 70);
    // Both line edits come from here and differ only in their y, so their pictures can be compared
    // pixel by pixel. The window owns them.
    const auto make = [&](int y) {
      auto* edit = new QLineEdit(QStringLiteral("1,234.56"), &window);
      edit->setGeometry(12, y, 252, 20);
      edit->setReadOnly(true);
      edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      return edit;
    };
    QLineEdit* plain = make(8);
    QLineEdit* copied = make(40);
    copied->setStyle(&style);
    auto* elsewhere = new QLineEdit(&window);  // holds the focus when neither has it
    elsewhere->setGeometry(270, 0, 8, 8);
    window.show();
    // Keyboard focus takes effect only in an active window; without this wait the focused pictures
    // could show no focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (const bool dark : {false, true}) {
      // Set on the window, the palette reaches both line edits. It changes between the rounds
      // while the style stays the same, so a panel kept from the light round must not turn up in
      // the dark one.
      if (dark) window.setPalette(quorix::test::DarkPalette(QColor(53, 53, 53), QColor(42, 42, 42)));
      for (const bool focus : {false, true}) {
        (focus ? plain : elsewhere)->setFocus();
        // Only one widget can have the focus, so the plain edit is pictured first and the focus
        // then moves to the other.
        const QImage expected = window.grab(plain->geometry()).toImage();
        if (focus) copied->setFocus();
        for (int paint = 0; paint < 2; ++paint) {
          QVERIFY2(window.grab(copied->geometry()).toImage() == expected,
                   qPrintable(QStringLiteral("%1, %2, paint %3")
                                  .arg(QLatin1String(dark ? "dark" : "light"), QLatin1String(focus ? "focus" : "no focus"))
                                  .arg(paint)));
        }
      }
    }
  }
};

// Q_OBJECT is used in a .cpp file here, so moc's output for the class has to be included at the
// end of that same file.
QTEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
