/*
 * Runs the area and the volume calculator as one dialog whose controls come from a table of places
 * chosen by MeasureKind. The constructor builds the controls, opens the form from the settings and
 * shows it. Typed texts reach form_ when a field is left, but unit choices reach it only through
 * TakeControls, which therefore runs before a calculation or a change of system. ShowForm and
 * ShowLists carry the form's state back to the controls. Slots without a control, such as Depth in
 * the area window, stay null and the loops skip them.
 */
#include "ui/windows/measure_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <span>

#include "core/settings/ini_file.h"
#include "core/tape/tape.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/font_cache.h"
#include "ui/toolkit/hand_exclusive_radio_button.h"
#include "ui/toolkit/text_codec.h"
#include "ui/toolkit/translations.h"
#include "ui/windows/form_fields.h"
#include "ui/windows/window_pictures.h"

namespace quorix {
namespace {

constexpr const char* kFont = "Tahoma,-12,0,0,0,400,0,0,0,0,3,2,1,34";
constexpr const char* kExampleFont = "Tahoma,-9,0,0,0,400,0,0,0,0,3,2,1,34";

// Client sizes: the outer sizes 386 x 239 and 386 x 259 less a sizing frame and caption.
constexpr QSize kAreaClient(378, 209);
// The volume window is 20 pixels taller: its depth row moves the result from y 116 to 136 and the
// buttons from 164 to 184.
constexpr QSize kVolumeClient(378, 229);

// Names a control in the place tables. The order here has no effect; the tables decide what is
// created and when. BuildControls needs a case for each item, because it positions the control
// after the switch without a null check.
enum class Item {
  Frame,
  LengthField,
  WidthField,
  DepthField,
  ResultField,
  LengthList,
  WidthList,
  DepthList,
  ResultList,
  Standard,
  Metric,
  Close,
  Calculate,
  Clear,
  Example,
  LengthLabel,
  WidthLabel,
  DepthLabel,
  ResultLabel,
};

// The rectangle is x, y, width and height within the client area.
struct Place {
  Item item;
  QRect rect;
};

// Creation order, which is the Tab order.
constexpr Place kAreaPlaces[] = {
    {Item::Frame, {16, 4, 152, 32}},        {Item::LengthField, {68, 48, 144, 22}},
    {Item::WidthField, {68, 72, 144, 22}},  {Item::LengthList, {244, 48, 116, 22}},
    {Item::WidthList, {244, 72, 116, 22}},  {Item::ResultList, {244, 116, 116, 22}},
    {Item::Standard, {24, 16, 72, 16}},     {Item::Metric, {104, 16, 56, 16}},
    {Item::Close, {232, 164, 60, 28}},      {Item::LengthLabel, {16, 48, 44, 20}},
    {Item::WidthLabel, {16, 72, 44, 20}},   {Item::ResultLabel, {16, 116, 44, 20}},
    {Item::ResultField, {68, 116, 144, 22}}, {Item::Calculate, {300, 164, 60, 28}},
    {Item::Clear, {164, 164, 60, 28}},
};

// The order differs from the area table beyond the added depth and example: here the result field
// comes before its list and Calculate before the radio buttons. Moving an entry changes where Tab
// goes.
constexpr Place kVolumePlaces[] = {
    {Item::Frame, {16, 4, 152, 32}},         {Item::LengthField, {68, 48, 144, 22}},
    {Item::WidthField, {68, 72, 144, 22}},   {Item::DepthField, {68, 96, 144, 22}},
    {Item::LengthList, {244, 48, 116, 22}},  {Item::WidthList, {244, 72, 116, 22}},
    {Item::DepthList, {244, 96, 116, 22}},   {Item::ResultField, {68, 136, 144, 22}},
    {Item::ResultList, {244, 136, 116, 22}}, {Item::Calculate, {300, 184, 60, 28}},
    {Item::Standard, {24, 16, 72, 16}},      {Item::Close, {232, 184, 60, 28}},
    {Item::Metric, {104, 16, 56, 16}},       {Item::Clear, {164, 184, 60, 28}},
    {Item::Example, {16, 168, 140, 44}},     {Item::LengthLabel, {16, 48, 44, 20}},
    {Item::WidthLabel, {16, 72, 44, 20}},    {Item::DepthLabel, {16, 96, 44, 20}},
    {Item::ResultLabel, {16, 136, 44, 20}},
};

// A free function has no tr(), so the context is spelled out to match the one tr() uses inside
// MeasureWindow. The default case serves ResultLabel, whose caption is the only one that depends
// on the kind.
QString LabelText(Item item, MeasureKind kind) {
  switch (item) {
    case Item::LengthLabel: return QCoreApplication::translate("quorix::MeasureWindow", "Length");
    case Item::WidthLabel: return QCoreApplication::translate("quorix::MeasureWindow", "Width");
    case Item::DepthLabel: return QCoreApplication::translate("quorix::MeasureWindow", "Depth");
    default: return kind == MeasureKind::Area ? QCoreApplication::translate("quorix::MeasureWindow", "Area")
                                             : QCoreApplication::translate("quorix::MeasureWindow", "Volume");
  }
}

QPushButton* MakeButton(const QString& text, const char* name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

}  // namespace

// The order matters: form_ takes the kind in the initialiser list, because sizeHint() and
// BuildControls() ask it for the layout, and the controls must exist before ShowForm() fills them.
MeasureWindow::MeasureWindow(MeasureKind kind, IniFile& ini, Tape& tape, QWidget* parent)
    : QDialog(parent), form_(kind), ini_(ini), tape_(tape) {
  const bool area = kind == MeasureKind::Area;
  setObjectName(area ? QStringLiteral("QUORIX_FORM6") : QStringLiteral("QUORIX_FORM5"));
  setWindowTitle(area ? tr("Area Calculator") : tr("Volume Calculator"));
  setWindowIcon(SecondaryWindowIcon(area ? "area" : "volume"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  // Set on the window so that the controls inherit it; only the example label sets a font of its
  // own.
  setFont(FontFromDescriptor(kFont));
  resize(sizeHint());
  BuildControls();

  form_.Open(ini_);
  ShowForm();
  // Only the volume table has an Example entry, so this is null in the area window. The text is
  // looked up with its line ends unchanged and they are converted afterwards, as the lookup goes
  // by the original text.
  if (example_) {
    const QString example = TranslatedText("Measure", kVolumeExampleText);
    example_->setText(QString(example).replace(QLatin1String("\r\n"), QLatin1String("\n")));
  }
}

QSize MeasureWindow::sizeHint() const { return form_.HasDepth() ? kVolumeClient : kAreaClient; }

void MeasureWindow::BuildControls() {
  const MeasureKind kind = form_.Kind();
  // The two tables are arrays of different lengths and so of different types; turning each into a
  // span gives the conditional one common type.
  const std::span<const Place> places =
      kind == MeasureKind::Area ? std::span<const Place>(kAreaPlaces) : std::span<const Place>(kVolumePlaces);
  for (const Place& place : places) {
    QWidget* control = nullptr;
    switch (place.item) {
      // The radio buttons are children of the window, not of this frame, and lie inside its
      // rectangle. The frame has to be created before them, or it would be stacked on top and take
      // their clicks.
      case Item::Frame: {
        auto* frame = new QGroupBox(this);
        frame->setObjectName(QStringLiteral("SystemFrame"));
        frame->setFocusPolicy(Qt::NoFocus);
        control = frame;
        break;
      }
      case Item::LengthField: control = AddField(MeasureField::Length, false); break;
      case Item::WidthField: control = AddField(MeasureField::Width, false); break;
      case Item::DepthField: control = AddField(MeasureField::Depth, false); break;
      case Item::ResultField: control = AddField(MeasureField::Result, true); break;
      case Item::LengthList: control = AddList(MeasureList::Length); break;
      case Item::WidthList: control = AddList(MeasureList::Width); break;
      case Item::DepthList: control = AddList(MeasureList::Depth); break;
      case Item::ResultList: control = AddList(MeasureList::Result); break;
      case Item::Standard:
      case Item::Metric: {
        const bool metric = place.item == Item::Metric;
        // Both buttons are tab stops; the window keeps exactly one of them checked.
        auto* button = new HandExclusiveRadioButton(metric ? tr("Metric") : tr("Standard"), this);
        button->setObjectName(metric ? QStringLiteral("Metric") : QStringLiteral("Standard"));
        // A click runs the switch even on the button already checked, as it writes the system.
        connect(button, &QRadioButton::clicked, this, [this, metric] { SwitchSystem(metric); });
        (metric ? metric_ : standard_) = button;
        control = button;
        break;
      }
      case Item::Close:
        close_ = MakeButton(tr("Close"), "Close", this);
        connect(close_, &QPushButton::clicked, this, &QDialog::reject);
        control = close_;
        break;
      case Item::Calculate:
        calculate_ = MakeButton(tr("Calculate"), "Calculate", this);
        calculate_->setDefault(true);
        connect(calculate_, &QPushButton::clicked, this, &MeasureWindow::Calculate);
        control = calculate_;
        break;
      case Item::Clear:
        clear_ = MakeButton(tr("Clear"), "Clear", this);
        connect(clear_, &QPushButton::clicked, this, &MeasureWindow::Clear);
        control = clear_;
        break;
      case Item::Example:
        example_ = new QLabel(this);
        example_->setObjectName(QStringLiteral("Example"));
        example_->setFont(FontFromDescriptor(kExampleFont));
        example_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        example_->setWordWrap(true);
        control = example_;
        break;
      case Item::LengthLabel:
      case Item::WidthLabel:
      case Item::DepthLabel:
      case Item::ResultLabel: {
        auto* label = new QLabel(LabelText(place.item, kind), this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        control = label;
        break;
      }
    }
    control->setGeometry(place.rect);
  }
  // Every focusable control in creation order.
  QWidget* previous = nullptr;
  // Links each focusable child to the one before it. Children are listed in creation order, and
  // only direct ones are taken, so widgets inside a combo box stay out of the chain. Focus
  // policies have to be final by now: a control with NoFocus, such as the frame or a label, is
  // passed over.
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child->focusPolicy() == Qt::NoFocus) continue;
    if (previous) setTabOrder(previous, child);
    previous = child;
  }
}

// Creates the control for one slot and stores it in fields_. The names are indexed by the enum
// value, so they must keep the order of MeasureField: value 0 gives "LengthField". A read-only
// field gets no Left handler, as the user cannot edit it.
QLineEdit* MeasureWindow::AddField(MeasureField field, bool readOnly) {
  static constexpr const char* kNames[] = {"Length", "Width", "Depth", "Result"};
  QLineEdit* edit = nullptr;
  if (readOnly) {
    edit = new ResultField(this);
    edit->setFocusPolicy(Qt::StrongFocus);  // the result is a tab stop here
  } else {
    auto* input = new InputField(this);
    connect(input, &InputField::Left, this, [this, field] { LeaveField(field); });
    edit = input;
  }
  edit->setObjectName(QStringLiteral("%1Field").arg(QLatin1String(kNames[static_cast<std::size_t>(field)])));
  fields_[static_cast<std::size_t>(field)] = edit;
  return edit;
}

// The list starts empty; ShowLists fills it once the form is open. No signal is connected, so a
// new choice stays in the combo box until TakeControls reads it.
QComboBox* MeasureWindow::AddList(MeasureList list) {
  static constexpr const char* kNames[] = {"Length", "Width", "Depth", "Result"};
  auto* combo = new QComboBox(this);
  combo->setObjectName(QStringLiteral("%1Unit").arg(QLatin1String(kNames[static_cast<std::size_t>(list)])));
  combo->setEditable(false);
  combo->setMaxVisibleItems(kMeasureUnitCount);
  SetControlColours(*combo, QPalette::Text, QPalette::Base);
  lists_[static_cast<std::size_t>(list)] = combo;
  return combo;
}

void MeasureWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Further show events come when the window is hidden and shown again or restored; the focus then
  // stays where the user left it.
  if (opened_) return;
  opened_ = true;
  FocusLength();
}

void MeasureWindow::Calculate() {
  // Taking the focus first formats the field being edited before anything is read (also
  // when the window is not active and so gets no focus events).
  if (auto* editing = qobject_cast<InputField*>(focusWidget())) editing->Leave();
  calculate_->setFocus(Qt::OtherFocusReason);
  TakeControls();
  // When the form returns false nothing is written back, and the fields keep what was typed.
  if (form_.Calculate(ini_, tape_)) ShowForm();
  FocusLength();
}

// The controls hold the window's state; the form reads it from them.
void MeasureWindow::TakeControls() {
  // Null slots are passed over, and so are read-only fields: the result goes from the form to its
  // control and not back.
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    QLineEdit* edit = fields_[i];
    if (edit && !edit->isReadOnly()) form_.SetText(static_cast<MeasureField>(i), ToCp1252(edit->text()));
  }
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    if (lists_[i]) form_.SetListIndex(static_cast<MeasureList>(i), lists_[i]->currentIndex());
  }
}

// Needs no TakeControls, because the form is reset and its state then replaces what the controls
// hold.
void MeasureWindow::Clear() {
  form_.Clear(ini_);
  ShowForm();
  FocusLength();
}

void MeasureWindow::SwitchSystem(bool metric) {
  // Must come before the switch: ShowLists below refills the lists from the form, so a unit picked
  // since the last call would otherwise be lost.
  TakeControls();
  form_.SwitchSystem(ini_, metric);
  // Only the lists and radio buttons are refreshed; the text in the fields stays as it is. This
  // also unchecks the other radio button.
  ShowLists();
  FocusLength();
}

// Copies the typed text into the form, lets the form tidy it and shows the outcome. The control is
// written only when the text differs, since setText would move the cursor and drop the undo
// history.
void MeasureWindow::LeaveField(MeasureField field) {
  QLineEdit* edit = Field(field);
  if (!edit) return;
  if (!edit->isReadOnly()) form_.SetText(field, ToCp1252(edit->text()));
  form_.LeaveField(field);
  const QString shown = ToQString(form_.Text(field));
  if (edit->text() != shown) edit->setText(shown);
}

void MeasureWindow::ShowForm() {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (QLineEdit* edit = fields_[i]) {
      const QString shown = ToQString(form_.Text(static_cast<MeasureField>(i)));
      if (edit->text() != shown) edit->setText(shown);
    }
  }
  ShowLists();
}

void MeasureWindow::ShowLists() {
  // setChecked does not emit clicked, so this does not start SwitchSystem again.
  standard_->setChecked(!form_.Metric());
  metric_->setChecked(form_.Metric());
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    QComboBox* combo = lists_[i];
    if (!combo) continue;
    const auto list = static_cast<MeasureList>(i);
    // Clearing and refilling move the current index several times; the blocker keeps those steps
    // from being signalled as choices. It ends with each pass of the loop.
    const QSignalBlocker quiet(combo);
    combo->clear();
    // Only the shown text is translated. The form is told the index, so items must stay in the
    // order ListTexts gives them.
    for (std::string_view text : form_.ListTexts(list)) combo->addItem(TranslatedText("Units", text));
    combo->setCurrentIndex(form_.ListIndex(list));
  }
}

// Both tables contain a LengthField, so no null check is needed once the controls are built.
void MeasureWindow::FocusLength() { Field(MeasureField::Length)->setFocus(Qt::OtherFocusReason); }

}  // namespace quorix
