/*
 * Lets the user edit the tax rate in one field and hands the outcome back through chosenRate_. The
 * constructor shows the current rate; Ok passes the typed text on to be applied to the settings
 * and then accepts, while Cancel rejects and leaves chosenRate_ empty.
 */
#include "ui/windows/options_window.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "core/settings/options_form.h"
#include "ui/toolkit/font_cache.h"
#include "ui/toolkit/text_codec.h"
#include "ui/windows/form_fields.h"
#include "ui/windows/window_pictures.h"

namespace quorix {
namespace {

constexpr std::string_view kFont = "Tahoma,-12,0,0,0,400,0,0,0,0,3,2,1,34";
constexpr std::string_view kSeparatorFont = "Tahoma,-11,0,0,0,400,0,0,0,1,0,0,0,0";

}  // namespace

OptionsWindow::OptionsWindow(IniFile& ini, float shownRate, QWidget* parent)
    : QDialog(parent), ini_(ini), shownRate_(shownRate) {
  setObjectName(QStringLiteral("QUORIX_FORM2"));
  setWindowTitle(tr("Quorix Options"));
  setWindowIcon(WindowIcon("options"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedSize(kClientWidth, kClientHeight);

  // Creation order is the Tab order: the field, Cancel, Ok.
  rate_ = new InputField(this);
  rate_->setObjectName(QStringLiteral("TaxRate"));
  rate_->setGeometry(88, 20, 44, 16);
  rate_->setFont(FontFromDescriptor(kFont));
  // At 16 pixels the style's frame leaves less than a line of text: let the text use the
  // frame's inner margin so digits are not cut.
  rate_->setTextMargins(0, -2, 0, -2);

  cancel_ = new QPushButton(tr("Cancel"), this);
  cancel_->setGeometry(260, 88, 68, 28);
  cancel_->setFont(FontFromDescriptor(kFont));
  ok_ = new QPushButton(tr("Ok"), this);
  ok_->setGeometry(188, 88, 68, 28);
  ok_->setFont(FontFromDescriptor(kFont));
  ok_->setDefault(true);

  auto* separator = new QLabel(this);
  separator->setObjectName(QStringLiteral("Separator"));
  separator->setGeometry(8, 80, 340, 2);
  separator->setFont(FontFromDescriptor(kSeparatorFont));
  // A label does not paint its own background by default; without this the grey line would not
  // show.
  separator->setAutoFillBackground(true);
  QPalette grey = separator->palette();
  // Set for each colour group so the line keeps its grey when the window is inactive.
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    grey.setColor(group, QPalette::Window, QColor(128, 128, 128));
  }
  separator->setPalette(grey);

  auto* label = new QLabel(tr("Tax Rate (%)"), this);
  label->setGeometry(8, 20, 80, 16);
  label->setFont(FontFromDescriptor(kFont));

  connect(ok_, &QPushButton::clicked, this, &OptionsWindow::Ok);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  // Typing stops at kTaxRateMaxLength characters; a longer stored rate is still shown whole
  // and can only get shorter.
  connect(rate_, &QLineEdit::textChanged, this, &OptionsWindow::KeepLimit);
  rate_->setMaxLength(kTaxRateMaxLength);
  const QString shown = ToQString(TaxRateFieldText(shownRate_));
  // The limit has to be raised before setText, which would cut a longer rate.
  rate_->setMaxLength(std::max<int>(kTaxRateMaxLength, static_cast<int>(shown.size())));
  rate_->setText(shown);
  rate_->setCursorPosition(0);
  rate_->setFocus(Qt::OtherFocusReason);
}

QLineEdit* OptionsWindow::RateField() const { return rate_; }

// Lowers the limit as the text shrinks, but not below kTaxRateMaxLength. If that were 6 and the
// stored text had 9 characters, the limit would start at 9, fall to 7 after two deletions and stop
// at 6. It never drops below the current length, so no text is cut.
void OptionsWindow::KeepLimit() {
  const int length = std::max<int>(kTaxRateMaxLength, static_cast<int>(rate_->text().size()));
  if (length < rate_->maxLength()) rate_->setMaxLength(length);
}

void OptionsWindow::Ok() {
  // Set before accept(), so the rate is ready when the caller learns that the dialog was accepted.
  chosenRate_ = ApplyTaxRateText(ini_, ToCp1252(rate_->text()), shownRate_);
  accept();
}

}  // namespace quorix
