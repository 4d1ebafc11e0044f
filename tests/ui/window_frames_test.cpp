// How two windows are drawn, on a light and a dark palette: the etched frame round the
// main window's number-system options, and the print dialog (printer choice only, wide
// enough for what it shows). Zoomed screenshots land in the build folder.
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <memory>

#include "core/settings/settings.h"
#include "ui/main_window/main_window.h"
#include "ui_test_support.h"

using namespace quorix;
using namespace quorix::test;

namespace {

QPalette DarkPalette() {
  QPalette dark(QColor(53, 53, 53), QColor(40, 40, 40));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  dark.setColor(QPalette::Base, QColor(25, 25, 25));
  return dark;
}

// The widget's picture, enlarged four times without smoothing, for a person to look at.
bool SaveZoomed(QWidget& widget, const QRect& area, const QString& name) {
  const QImage image = widget.grab(area).toImage();
  return image.scaled(image.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(ScreenshotPath(name));
}

}  // namespace

class WindowFramesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TemporaryCurrentDir> dir_;
  std::unique_ptr<CalculatorSession> session_;
  std::unique_ptr<MainWindow> window_;
  QPalette original_;

  void Open(const QPalette& palette) {
    window_.reset();
    QApplication::setPalette(palette);
    session_ = std::make_unique<CalculatorSession>(LocateSettings(QDir::currentPath().toStdString()));
    window_ = std::make_unique<MainWindow>(*session_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

 private slots:
  void initTestCase() { original_ = QApplication::palette(); }
  void init() { dir_ = std::make_unique<TemporaryCurrentDir>(); }
  void cleanup() {
    window_.reset();
    session_.reset();
    dir_.reset();
    QApplication::setPalette(original_);
  }

  void optionFrameIsAnEtchedRectangle_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
  }
  void optionFrameIsAnEtchedRectangle() {
    QFETCH(bool, dark);
    Open(dark ? DarkPalette() : original_);
    auto* frame = window_->findChild<QWidget*>(QStringLiteral("OptionsFrame"));
    QVERIFY(frame);
    QCOMPARE(frame->geometry(), QRect(12, 25, 184, 28));
    const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
    QVERIFY(SaveZoomed(*window_->centralWidget(), QRect(0, 16, 210, 44), QStringLiteral("option_frame") + suffix));

    const QImage image = frame->grab().toImage();
    const QRgb shadow = frame->palette().color(QPalette::Dark).rgb();
    const QRgb light = frame->palette().color(QPalette::Light).rgb();
    const int w = image.width(), h = image.height();
    const int top = frame->fontMetrics().height() / 2;
    QVERIFY(top >= 4 && top <= 10);
    const auto row = [&](int y, int from, int to, QRgb colour) {
      for (int x = from; x <= to; ++x) {
        if (image.pixel(x, y) != colour) return false;
      }
      return true;
    };
    const auto column = [&](int x, int from, int to, QRgb colour) {
      for (int y = from; y <= to; ++y) {
        if (image.pixel(x, y) != colour) return false;
      }
      return true;
    };
    // Shadow outside at the top and left and inside at the bottom and right, light beside it.
    QVERIFY(row(top, 0, w - 2, shadow));
    QVERIFY(row(top + 1, 1, w - 3, light));
    QVERIFY(column(0, top, h - 2, shadow));
    QVERIFY(column(1, top + 2, h - 3, light));
    QVERIFY(row(h - 2, 0, w - 2, shadow));
    QVERIFY(row(h - 1, 0, w - 1, light));
    QVERIFY(column(w - 2, top, h - 2, shadow));
    QVERIFY(column(w - 1, top, h - 1, light));
    // Above the line and inside the frame nothing of it is drawn (no band at the bottom).
    const QRgb background = frame->palette().color(QPalette::Window).rgb();
    QVERIFY(row(top - 1, 0, w - 1, background));
    for (int y = top + 2; y <= h - 3; ++y) QVERIFY2(row(y, 2, w - 3, background), qPrintable(QString::number(y)));
  }

  void printDialogOffersThePrinterOnly_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
  }
  void printDialogOffersThePrinterOnly() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a printer is installed; the dialog then differs");
    QFETCH(bool, dark);
    Open(dark ? DarkPalette() : original_);
    // What the dialog shows is gathered while it is open and checked after it has closed.
    QStringList shown, spinBoxes;
    QString printer, file;
    int printersWidth = 0, printersNeeded = 0, fileWidth = 0, fileNeeded = 0, dialogWidth = 0;
    auto done = AnswerNextModal([&](QWidget* dialog) {
      // The lower part too ("Options >>").
      for (auto* button : dialog->findChildren<QPushButton*>()) {
        if (button->text().contains(QLatin1String("Options"))) button->click();
      }
      // The part it shows is laid out before it is measured.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      for (QWidget* each : dialog->findChildren<QWidget*>()) {
        if (!each->isVisible()) continue;
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(each)) text = button->text();
        if (auto* label = qobject_cast<QLabel*>(each)) text = label->text();
        if (auto* group = qobject_cast<QGroupBox*>(each)) text = group->title();
        if (!text.isEmpty()) shown << text;
        if (qobject_cast<QSpinBox*>(each)) spinBoxes << each->objectName();
      }
      if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"))) {
        printer = printers->currentText();
        printersWidth = printers->width();
        printersNeeded = printers->sizeHint().width();
      }
      if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) {
        file = edit->text();
        fileWidth = edit->width();
        fileNeeded = edit->fontMetrics().horizontalAdvance(file) + 2 * edit->fontMetrics().averageCharWidth();
      }
      dialogWidth = dialog->frameGeometry().width();
      SaveScreenshot(*dialog, QStringLiteral("print_dialog") + (dark ? QStringLiteral("_dark") : QStringLiteral("_light")));
      qobject_cast<QDialog*>(dialog)->reject();
    });
    window_->MenuAction(CommandId::MenuPrintTape)->trigger();
    QVERIFY(*done);
    // Printer choice only: no page range, selection or page set.
    const QString texts = shown.join(QLatin1Char('|'));
    for (const char* absent : {"Print range", "Pages", "Selection", "Current Page", "Page Set"}) {
      QVERIFY2(!texts.contains(QLatin1String(absent)), qPrintable(texts));
    }
    QVERIFY2(texts.contains(QLatin1String("Copies:")), qPrintable(texts));
    QCOMPARE(spinBoxes, QStringList({"copies"}));
    // The printer's name and the output file are shown whole, in a dialog that fits a screen.
    QCOMPARE(printer, QStringLiteral("Print to File (PDF)"));
    QVERIFY2(printersWidth >= printersNeeded, qPrintable(QStringLiteral("%1 < %2").arg(printersWidth).arg(printersNeeded)));
    QVERIFY(file.endsWith(QStringLiteral("/Quorix tape.pdf")));
    QVERIFY2(fileWidth >= fileNeeded, qPrintable(QStringLiteral("%1 < %2").arg(fileWidth).arg(fileNeeded)));
    QVERIFY(dialogWidth <= 800);
  }
};

QTEST_MAIN(WindowFramesTest)
#include "window_frames_test.moc"
