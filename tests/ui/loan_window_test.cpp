// The loan window through the main window: layout and keys, the worked loan from an empty
// settings file and again on reopening, Clear, the leave-field formatting and bad input.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/themed_button/themed_button.h"
#include "ui/windows/loan_window.h"
#include "modal_window_fixture.h"

using namespace quorix;
using namespace quorix::test;

namespace {

const QString kLoan = QStringLiteral("QUORIX_FORM4");
constexpr std::string_view kSection = "Loan Settings";

// The worked loan: 250000 at 8.25 % over 30 years.
const QStringList kWorkedResults = {"$1,878.17",  "360",         "$22,538.00", "$250,000.00",
                                    "$426,139.94", "$676,139.94", "$250,000.00"};
// Sums are rounded only for display: 12 x 1,878.17 would be 22,538.04, yet the yearly figure is
// 22,538.00 because the payment behind it is about 1,878.1665. The total cost is 250,000.00 +
// 426,139.94. The blank lines count too, which makes 16 lines, and the payments line ends in a
// space because that field was left empty.
const QStringList kWorkedReport = {"Loan Analysis...",
                                   "Amount Financed: $250,000.00",
                                   "Annual Interest: 8.25%",
                                   "Duration in Years: 30",
                                   "",
                                   "Monthly Payments: $1,878.17",
                                   "Total # Payments: 360",
                                   "Yearly Prin + Int: $22,538.00",
                                   "",
                                   "Principal Amount: $250,000.00",
                                   "Finance Charges: $426,139.94",
                                   "Total Cost: $676,139.94",
                                   "",
                                   "# of Payments Made: ",
                                   "Payoff Balance: $250,000.00",
                                   ""};

// The order must match kWorkedResults entry by entry, since Results() collects the texts in this
// order and the lists are compared by position.
constexpr LoanField kResults[] = {LoanField::MonthlyPayments, LoanField::TotalPayments,
                                  LoanField::YearlyPrincipalInterest, LoanField::PrincipalAmount,
                                  LoanField::FinanceCharges, LoanField::TotalCost, LoanField::PayoffBalance};

QString Text(LoanWindow& window, LoanField field) { return window.Field(field)->text(); }

QStringList Results(LoanWindow& window) {
  QStringList texts;
  for (const LoanField field : kResults) texts << Text(window, field);
  return texts;
}

// Gives the field the focus as a click would, replaces its text by typing, and leaves it by Tab.
void TypeInto(LoanWindow& window, LoanField field, const QString& text, bool leave = true) {
  QLineEdit* edit = window.Field(field);
  edit->setFocus(Qt::TabFocusReason);
  edit->selectAll();
  // Typing an empty string sends no keys and would leave the selected text in place, so Delete
  // clears the field instead.
  if (text.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Delete);
  } else {
    QTest::keyClicks(edit, text);
  }
  // With leave set to false the focus stays in the field, for callers that press Enter or Esc
  // there next.
  if (leave) QTest::keyClick(edit, Qt::Key_Tab);
}

// Compares the whole text, double spaces included, and returns the first match, or null when there
// is none.
QLabel* LabelWithText(QWidget& window, const QString& text) {
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text() == text) return label;
  }
  return nullptr;
}

}  // namespace

// The tests prepare the display or the settings, work on the loan window inside WithLoan(), and
// afterwards check what is left behind: tape lines, the settings section and the focus. A failed
// QVERIFY or QCOMPARE inside such a lambda returns from the lambda only; the failure is recorded,
// but the code after WithLoan() still runs.
class LoanWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Rig> rig_;

  MainWindow& Main() { return rig_->Main(); }
  // Shows a number in the main display, then presses Loan and runs `action` while it is open.
  bool WithLoan(std::function<void(LoanWindow&)> action) {
    // The action is registered before the click because ran is read as soon as the click returns.
    // The result is false if the action never ran, which is why callers wrap the call in QVERIFY.
    const auto ran = DuringModal<LoanWindow>(kLoan, std::move(action));
    QTest::mouseClick(Main().Key(CommandId::KeyLoan), Qt::LeftButton);
    return *ran;
  }
  // The keys are written with spaces between them: "2 5 0 0 0 0" puts 250000 in the display, which
  // the loan window takes as its amount when no loan is stored.
  void ShowNumber(const QString& keys) { TypeScript(Main().Input(), keys); }
  // The worked loan, calculated with Enter from the Duration field.
  static void EnterWorkedLoan(LoanWindow& window) {
    // The amount is not typed here, so the caller must have put 250000 in the display before
    // opening the window. The interest is left by Tab and thereby formatted, while the duration
    // keeps the focus for the Enter that follows.
    TypeInto(window, LoanField::AnnualInterest, QStringLiteral("8.25"));
    TypeInto(window, LoanField::Duration, QStringLiteral("30"), false);
    QTest::keyClick(window.Field(LoanField::Duration), Qt::Key_Return);
  }

 private slots:
  // Tests rely on the new Rig having an empty tape and no stored loan, as the checks for
  // "(missing)" and a line count of 0 show.
  void init() {
    rig_ = std::make_unique<Rig>();
    QVERIFY(rig_->Ready());
  }
  void cleanup() {
    rig_.reset();
    // The clipboard outlives the Rig, and aLongPasteStaysUsable() leaves 10000 digits in it.
    QGuiApplication::clipboard()->clear();
  }

  void opensWithTheWrittenLayout() {
    ShowNumber("2 5 0 0 0 0");
    QVERIFY(WithLoan([&](LoanWindow& window) {
      QCOMPARE(window.windowTitle(), QStringLiteral("Loan Calculator"));
      QVERIFY(!window.windowIcon().isNull());
      QCOMPARE(window.size(), QSize(LoanWindow::kClientWidth, LoanWindow::kClientHeight));
      QCOMPARE(QApplication::activeModalWidget(), &window);
      QCOMPARE(window.windowModality(), Qt::WindowModal);

      const std::pair<LoanField, QRect> fields[] = {
          {LoanField::AmountFinanced, {172, 8, 100, 20}},   {LoanField::AnnualInterest, {172, 32, 100, 20}},
          {LoanField::Duration, {172, 56, 100, 20}},        {LoanField::PaymentsMade, {172, 260, 100, 20}},
          {LoanField::MonthlyPayments, {172, 92, 100, 20}}, {LoanField::TotalPayments, {172, 116, 100, 20}},
          {LoanField::YearlyPrincipalInterest, {172, 140, 100, 20}},
          {LoanField::PrincipalAmount, {172, 176, 100, 20}}, {LoanField::FinanceCharges, {172, 200, 100, 20}},
          {LoanField::TotalCost, {172, 224, 100, 20}},      {LoanField::PayoffBalance, {172, 284, 100, 20}},
      };
      for (const auto& [field, rect] : fields) {
        QLineEdit* edit = window.Field(field);
        QCOMPARE(edit->geometry(), rect);
        QCOMPARE(edit->font().pixelSize(), 12);
        // IsLoanInput() decides both properties: inputs can be edited and reached by Tab, while
        // results are read-only and left out of the Tab order.
        QCOMPARE(edit->isReadOnly(), !IsLoanInput(field));
        QCOMPARE(bool(edit->focusPolicy() & Qt::TabFocus), IsLoanInput(field));
      }
      // The texts are matched exactly, so the two spaces in "Principal/Payoff  Balance" matter.
      const std::pair<const char*, QRect> labels[] = {
          {"Total Number of Payments", {8, 120, 152, 16}},    {"Yearly Principal + Interest", {8, 144, 148, 16}},
          {"Principal Amount", {8, 180, 140, 16}},            {"Finance Charges", {8, 204, 140, 16}},
          {"Total Cost", {8, 228, 100, 16}},                  {"(optional)", {276, 264, 56, 12}},
          {"Principal/Payoff  Balance", {8, 288, 136, 16}},   {"Number of Payments made", {8, 264, 156, 16}},
          {"Annual Interest (e.g., 8.25)", {8, 36, 160, 16}}, {"Amount Financed", {8, 12, 100, 16}},
          {"Monthly Payments", {8, 96, 112, 16}},             {"Duration of Loan (in Years)", {8, 60, 156, 16}},
      };
      for (const auto& [text, rect] : labels) {
        QLabel* label = LabelWithText(window, QString::fromLatin1(text));
        QVERIFY2(label, text);
        QCOMPARE(label->geometry(), rect);
        // Each label's text fits its box.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= rect.width(), text);
        QVERIFY2(label->fontMetrics().height() <= rect.height(), text);
      }
      // The loop above has already found this label, so the result is used without a null check.
      QFont optional = LabelWithText(window, QStringLiteral("(optional)"))->font();
      QVERIFY(optional.italic());
      QCOMPARE(optional.pixelSize(), 11);
      QCOMPARE(window.CalculateButton()->geometry(), QRect(304, 316, 60, 28));
      QCOMPARE(window.CloseButton()->geometry(), QRect(228, 316, 60, 28));
      QCOMPARE(window.ClearButton()->geometry(), QRect(304, 28, 60, 28));
      // Enter in a dialog's field presses the default button, which is how EnterWorkedLoan()
      // calculates.
      QVERIFY(window.CalculateButton()->isDefault());

      // Tab runs through the inputs and the buttons in creation order, and round again.
      QList<QWidget*> order;
      // The list begins with the widget that has the focus on opening. Seven Tabs add seven more
      // entries: the other three inputs, the three buttons, and the amount again as the eighth,
      // which proves the round trip.
      order << QApplication::focusWidget();
      for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget();
      }
      const QList<QWidget*> expected = {window.Field(LoanField::AmountFinanced), window.Field(LoanField::AnnualInterest),
                                        window.Field(LoanField::Duration),       window.Field(LoanField::PaymentsMade),
                                        window.CalculateButton(),                window.CloseButton(),
                                        window.ClearButton(),                    window.Field(LoanField::AmountFinanced)};
      QCOMPARE(order, expected);

      // Input fields select everything they get the focus with; results put the caret at the end.
      QLineEdit* amount = window.Field(LoanField::AmountFinanced);
      // The last Tab above brought the focus back to this field, so the selection seen here comes
      // from that focus change.
      QCOMPARE(amount->selectedText(), amount->text());
      QLineEdit* principal = window.Field(LoanField::PrincipalAmount);
      // Some text is needed to tell the caret positions apart, since in an empty field start and
      // end are both 0. "$1.00" has five characters, so position 5 is the end.
      principal->setText(QStringLiteral("$1.00"));
      principal->setFocus(Qt::OtherFocusReason);
      QCOMPARE(principal->cursorPosition(), 5);
      QVERIFY(!principal->hasSelectedText());
      // Results sit on the button face, inputs on the window background.
      QCOMPARE(principal->palette().color(QPalette::Base), window.palette().color(QPalette::Button));
      QCOMPARE(amount->palette().color(QPalette::Base), window.palette().color(QPalette::Base));
      QTest::mouseClick(window.CloseButton(), Qt::LeftButton);
      QVERIFY(!window.isVisible());
    }));
    QVERIFY(rig_->InputHasFocus());
  }

  void resultFieldsFollowTheButtonFace() {
    QVERIFY(WithLoan([&](LoanWindow& window) {
      const QLineEdit* result = window.Field(LoanField::TotalCost);
      // Reads the palette afresh on every call, so the waits below see a change as soon as it
      // arrives.
      const auto base = [&] { return result->palette().color(QPalette::Base); };
      const QPalette before = QApplication::palette();
      QPalette changed = before;
      changed.setColor(QPalette::Button, QColor(10, 120, 30));
      QApplication::setPalette(changed);
      // The outcome is stored, not verified at once: a failing QVERIFY would return before the old
      // palette is restored, and the changed colour would reach the tests that follow.
      const bool followed = QTest::qWaitFor([&] { return base() == QColor(10, 120, 30); }, 1000);
      QApplication::setPalette(before);
      QVERIFY(followed);
      QVERIFY(QTest::qWaitFor([&] { return base() == before.color(QPalette::Button); }, 1000));
    }));
  }

  void workedLoanFromAnEmptySettingsFileThenReopened() {
    ShowNumber("2 5 0 0 0 0");
    QVERIFY(WithLoan([&](LoanWindow& window) {
      QCOMPARE(Text(window, LoanField::AmountFinanced), QStringLiteral("$250,000.00"));
      for (const LoanField field : {LoanField::AnnualInterest, LoanField::Duration, LoanField::PaymentsMade}) {
        QCOMPARE(Text(window, field), QString());
      }
      // Without a stored loan, opening the window calculates nothing, even though the amount is
      // already filled in.
      QCOMPARE(Results(window), QStringList(7, QString()));
      QCOMPARE(QApplication::focusWidget(), window.Field(LoanField::AmountFinanced));
      QCOMPARE(window.Field(LoanField::AmountFinanced)->selectedText(), QStringLiteral("$250,000.00"));
      QVERIFY(SaveScreenshot(window, QStringLiteral("loan_window_empty")));
      QCOMPARE(rig_->TapeModel().Count(), std::size_t{0});
      // "(missing)" is what the fixture gives for a key that is not there, so opening the window
      // has not written anything yet.
      QCOMPARE(rig_->Setting(kSection, "Principal"), QStringLiteral("(missing)"));

      EnterWorkedLoan(window);
      QVERIFY(window.isVisible());
      QCOMPARE(Text(window, LoanField::AnnualInterest), QStringLiteral("8.25%"));
      QCOMPARE(Results(window), kWorkedResults);
      QCOMPARE(rig_->TapeLines(), kWorkedReport);
      QCOMPARE(QApplication::focusWidget(), window.Field(LoanField::AmountFinanced));
      QVERIFY(SaveScreenshot(window, QStringLiteral("loan_window_calculated")));
      // Esc is pressed after the calculation, so closing this way must not undo what the
      // calculation stored.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }));
    // The settings hold plain numbers, not the formatted texts: "$250,000.00" is stored as 250000
    // and "8.25%" as 8.25. The empty payments field is stored as 0, and reopening shows that 0 as
    // an empty field again.
    QCOMPARE(rig_->Setting(kSection, "Principal"), QStringLiteral("250000"));
    QCOMPARE(rig_->Setting(kSection, "Interest"), QStringLiteral("8.25"));
    QCOMPARE(rig_->Setting(kSection, "Years"), QStringLiteral("30"));
    QCOMPARE(rig_->Setting(kSection, "Payments Made"), QStringLiteral("0"));
    QVERIFY(rig_->InputHasFocus());

    // Reopening shows the same loan, already calculated, and writes no tape lines; the
    // display's number plays no part now.
    ShowNumber("7");
    QVERIFY(WithLoan([&](LoanWindow& window) {
      QCOMPARE(Text(window, LoanField::AmountFinanced), QStringLiteral("$250,000.00"));
      QCOMPARE(Text(window, LoanField::AnnualInterest), QStringLiteral("8.25%"));
      QCOMPARE(Text(window, LoanField::Duration), QStringLiteral("30"));
      QCOMPARE(Text(window, LoanField::PaymentsMade), QString());
      QCOMPARE(Results(window), kWorkedResults);
      window.close();  // the close box
      QVERIFY(!window.isVisible());
    }));
    // Still the 16 lines of the one calculation; a report written on reopening would have doubled
    // them.
    QCOMPARE(rig_->TapeModel().Count(), std::size_t{16});
    QVERIFY(rig_->InputHasFocus());
  }

  void paymentsMadeGiveThePayoffBalance() {
    ShowNumber("1 0 0 0 0 0");
    QVERIFY(WithLoan([&](LoanWindow& window) {
      TypeInto(window, LoanField::AnnualInterest, QStringLiteral("8.25"));
      // The calculation uses whole years: 2.5 counts as 2, and 2 x 12 gives the 24 payments
      // checked below. The field and the tape keep the 2.5 as typed, while the settings store 2.
      TypeInto(window, LoanField::Duration, QStringLiteral("2.5"));
      TypeInto(window, LoanField::PaymentsMade, QStringLiteral("12"), false);
      QTest::mouseClick(window.CalculateButton(), Qt::LeftButton);
      QCOMPARE(Text(window, LoanField::TotalPayments), QStringLiteral("24"));
      QCOMPARE(Text(window, LoanField::Duration), QStringLiteral("2.5"));  // reported as typed
      QCOMPARE(QApplication::focusWidget(), window.Field(LoanField::AmountFinanced));
    }));
    const QStringList lines = rig_->TapeLines();
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines[3], QStringLiteral("Duration in Years: 2.5"));
    QCOMPARE(lines[13], QStringLiteral("# of Payments Made: 12"));
    QCOMPARE(rig_->Setting(kSection, "Years"), QStringLiteral("2"));
    QCOMPARE(rig_->Setting(kSection, "Payments Made"), QStringLiteral("12"));
  }

  void clearForgetsTheLoan() {
    // The loan is planted in the settings directly. "Payments Made" is left out, and the window
    // must still open with the loan calculated.
    rig_->Session().ini.WriteValue(kSection, "Principal", "100000");
    rig_->Session().ini.WriteValue(kSection, "Interest", "8.25");
    rig_->Session().ini.WriteValue(kSection, "Years", "30");
    ShowNumber("4 2");
    QVERIFY(WithLoan([&](LoanWindow& window) {
      // The amount is 0.4 of the worked loan at the same interest and duration, so the payment is
      // 0.4 x 1,878.1665, or 751.27. It also shows that the stored loan took precedence over the
      // 42 in the display.
      QCOMPARE(Text(window, LoanField::MonthlyPayments), QStringLiteral("$751.27"));
      QTest::mouseClick(window.ClearButton(), Qt::LeftButton);
      QCOMPARE(Text(window, LoanField::AmountFinanced), QStringLiteral("$42.00"));
      // Starting at 1 skips AmountFinanced, which holds the display's number after Clear. The loop
      // therefore needs that enumerator to stay the first one and the others to follow without
      // gaps.
      for (std::size_t i = 1; i < kLoanFieldCount; ++i) QCOMPARE(Text(window, static_cast<LoanField>(i)), QString());
      QCOMPARE(QApplication::focusWidget(), window.Field(LoanField::AmountFinanced));
      QTest::mouseClick(window.CloseButton(), Qt::LeftButton);
    }));
    // Clear removes the whole section, not just its values, so the second opening falls back to
    // the display as if no loan had ever been stored.
    QVERIFY(!rig_->SettingsText().contains(QStringLiteral("[Loan Settings]")));
    QVERIFY(WithLoan([&](LoanWindow& window) {
      QCOMPARE(Text(window, LoanField::AmountFinanced), QStringLiteral("$42.00"));
      QCOMPARE(Text(window, LoanField::AnnualInterest), QString());
    }));
    // The first opening calculated the stored loan, yet only the Calculate button writes a report
    // to the tape.
    QCOMPARE(rig_->TapeModel().Count(), std::size_t{0});
  }

  void leavingAFieldFormatsIt_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The fields travel through the data table as int, which needs no metatype registration for
    // the enum, and are cast back in the test.
    const int amount = int(LoanField::AmountFinanced);
    const int interest = int(LoanField::AnnualInterest);
    QTest::newRow("amount") << amount << "1234.5" << "$1,234.50";
    QTest::newRow("amount with symbols") << amount << "$5,000" << "$5,000.00";
    // Unreadable or empty amounts become $0.00, while an empty interest further down stays empty.
    QTest::newRow("amount letters") << amount << "abc" << "$0.00";
    QTest::newRow("amount empty") << amount << "" << "$0.00";
    QTest::newRow("interest") << interest << "7" << "7.00%";
    QTest::newRow("interest with percent") << interest << "8.25%" << "8.25%";
    // Interest gets at least two decimals, so 7 turns into 7.00%, but a third one is kept and not
    // rounded to 6.88%.
    QTest::newRow("interest eighths") << interest << "6.875" << "6.875%";
    QTest::newRow("interest empty") << interest << "" << "";
    QTest::newRow("interest negative") << interest << "-3" << "-3.00%";
    // Duration and payments made are not reformatted on leaving, not even when the text is no
    // number.
    QTest::newRow("duration as typed") << int(LoanField::Duration) << "2.5" << "2.5";
    QTest::newRow("payments as typed") << int(LoanField::PaymentsMade) << "abc" << "abc";
  }
  void leavingAFieldFormatsIt() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QVERIFY(WithLoan([&](LoanWindow& window) {
      // TypeInto() leaves the field by Tab here, and that is what sets off the formatting.
      TypeInto(window, static_cast<LoanField>(field), typed);
      QCOMPARE(Text(window, static_cast<LoanField>(field)), shown);
    }));
    QCOMPARE(rig_->TapeModel().Count(), std::size_t{0});
  }

  void enterOnCloseAndEscCloseWithoutSaving_data() {
    QTest::addColumn<bool>("esc");
    QTest::newRow("Enter on Close") << false;
    QTest::newRow("Esc") << true;
  }
  void enterOnCloseAndEscCloseWithoutSaving() {
    QFETCH(bool, esc);
    ShowNumber("5 0 0");
    QVERIFY(WithLoan([&](LoanWindow& window) {
      TypeInto(window, LoanField::AnnualInterest, QStringLiteral("5"));
      TypeInto(window, LoanField::Duration, QStringLiteral("3"), false);
      if (esc) {
        QTest::keyClick(window.Field(LoanField::Duration), Qt::Key_Escape);
      } else {
        // With the focus on Close, Enter must press that button and not the default Calculate,
        // which would store the loan and write to the tape.
        window.CloseButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.CloseButton(), Qt::Key_Return);
      }
      QVERIFY(!window.isVisible());
    }));
    QCOMPARE(rig_->TapeModel().Count(), std::size_t{0});
    // Interest and duration were complete, so a calculation would have succeeded and stored a
    // principal; the missing key shows that closing did not start one.
    QCOMPARE(rig_->Setting(kSection, "Principal"), QStringLiteral("(missing)"));
    QVERIFY(rig_->InputHasFocus());
  }

  void badInputChangesNothing_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("interest");
    QTest::addColumn<QString>("duration");
    QTest::newRow("letters in the interest") << "250000" << "abc" << "30";
    QTest::newRow("empty interest") << "250000" << "" << "30";
    QTest::newRow("empty duration") << "250000" << "8.25" << "";
    // As the calculation works with whole years, 0.5 becomes 0 years and leaves no payments to
    // divide the loan into.
    QTest::newRow("duration rounding to 0") << "250000" << "8.25" << "0.5";
    QTest::newRow("negative amount") << "-250000" << "8.25" << "30";
    QTest::newRow("negative interest") << "250000" << "-8.25" << "30";
    QTest::newRow("negative duration") << "250000" << "8.25" << "-30";
    // 400 digits exceed the largest double, about 1.8e308. The 1e300 in the next row still fits a
    // double but is far beyond any integer type for the years.
    QTest::newRow("huge amount") << QString(400, QLatin1Char('9')) << "8.25" << "30";
    QTest::newRow("huge duration") << "250000" << "8.25" << "1e300";
    QTest::newRow("letters in the duration") << "250000" << "8.25" << "thirty";
  }
  void badInputChangesNothing() {
    QFETCH(QString, amount);
    QFETCH(QString, interest);
    QFETCH(QString, duration);
    ShowNumber("2 5 0 0 0 0");
    QVERIFY(WithLoan([&](LoanWindow& window) {
      // A good calculation comes first, so that there are results, settings and tape lines which
      // the bad input could damage.
      EnterWorkedLoan(window);
      QCOMPARE(Results(window), kWorkedResults);
      const QString settings = rig_->SettingsText();
      const std::size_t lines = rig_->TapeModel().Count();

      TypeInto(window, LoanField::AmountFinanced, amount);
      TypeInto(window, LoanField::AnnualInterest, interest);
      // The duration is typed last and keeps the focus, so the Enter below calculates with all
      // three values of the row.
      TypeInto(window, LoanField::Duration, duration, false);
      QTest::keyClick(window.Field(LoanField::Duration), Qt::Key_Return);
      QVERIFY(window.isVisible());
      // The old results stay on show although the inputs above them have changed; they are neither
      // cleared nor partly updated.
      QCOMPARE(Results(window), kWorkedResults);
      QCOMPARE(rig_->TapeModel().Count(), lines);
      // The whole settings text is compared, so a change to any key would show, not just one to
      // the loan's own.
      QCOMPARE(rig_->SettingsText(), settings);
    }));
  }

  void aLongPasteStaysUsable() {
    QVERIFY(WithLoan([&](LoanWindow& window) {
      QGuiApplication::clipboard()->setText(QString(10000, QLatin1Char('9')));
      for (const LoanField field : {LoanField::AmountFinanced, LoanField::AnnualInterest, LoanField::Duration,
                                    LoanField::PaymentsMade}) {
        QLineEdit* edit = window.Field(field);
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // Checked before the Tab, while the field still shows the raw paste. QLineEdit accepts
        // 32767 characters by default, so all 10000 must arrive unless a field sets a lower limit.
        QCOMPARE(edit->text().size(), 10000);
        // Leaving the field runs its formatting on the 10000 digits, which has to cope with a
        // number of that size.
        QTest::keyClick(edit, Qt::Key_Tab);
      }
      QTest::mouseClick(window.CalculateButton(), Qt::LeftButton);
      QVERIFY(window.isVisible());
      // The window had no results before, so a rejected calculation leaves all seven fields empty;
      // the checks after closing show that it also wrote neither tape lines nor a principal.
      QCOMPARE(Results(window), QStringList(7, QString()));
    }));
    QCOMPARE(rig_->TapeModel().Count(), std::size_t{0});
    QCOMPARE(rig_->Setting(kSection, "Principal"), QStringLiteral("(missing)"));
  }
};

QTEST_MAIN(LoanWindowTest)
#include "loan_window_test.moc"
