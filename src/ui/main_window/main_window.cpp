#include "ui/main_window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QRadioButton>
#include <qdrawutil.h>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

#include "core/engine/added_keys.h"
#include "core/engine/keyboard.h"
#include "core/files/file_lock.h"
#include "core/settings/settings.h"
#include "ui/main_window/key_mapping.h"
#include "ui/main_window/key_table.h"
#include "ui/main_window/keyboard_input.h"
#include "ui/main_window/locale_rules.h"
#include "ui/main_window/num_lock.h"
#include "ui/main_window/status_bar.h"
#include "ui/main_window/tape_commands.h"
#include "ui/main_window/remember_tape.h"
#include "ui/main_window/tape_corrections.h"
#include "ui/main_window/tape_document_commands.h"
#include "ui/main_window/tape_view.h"
#include "ui/main_window/window_commands.h"
#include "ui/themed_button/themed_button.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/font_cache.h"
#include "ui/toolkit/modal.h"
#include "ui/toolkit/text_codec.h"

// The program's icon lives in this static library: registering it here keeps it linked in.
static void RegisterApplicationIcon() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(quorix);
    return true;
  }();
  (void)registered;
}

namespace quorix {
namespace {

using Repaint = ThemedButton::Repaint;

// The application icon at 16 to 64 pixels; the window manager takes it from the main window.
QIcon ApplicationIcon() {
  RegisterApplicationIcon();
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64}) icon.addFile(QStringLiteral(":/icons/quorix-%1.png").arg(size));
  return icon;
}

// The frame round the number-system options: an untitled group box, an etched rectangle
// (a shadow line with a light line beside it) whose top runs half a text height below the
// control's top. It is drawn here rather than by the style, which places a group box's frame
// below room for a title and would leave only a band at the bottom of this 28-pixel control.
// It takes no clicks.
class OptionsFrame : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, fontMetrics().height() / 2, 0, 0);
    qDrawShadeRect(&painter, frame, palette(), true, 1, 0);
  }
};

struct MenuItem {
  CommandId id;
  const char* caption;  // with the mnemonic mark
  int depth;            // 0 top menu, 1 item, 2 item of the Decimals submenu
  bool checkable = false;
  QKeySequence::StandardKey shortcut = QKeySequence::UnknownKey;
  const char* keys = nullptr;  // a shortcut given as text
};

// The menu, in order; CommandId::None is a separator.
const MenuItem kMenu[] = {
    {CommandId::MenuFile, "&File", 0},
    {CommandId::MenuSaveTape, "&Save Tape", 1, false, QKeySequence::Save},
    {CommandId::MenuLoadTape, "&Load Tape", 1, false, QKeySequence::Open},
    {CommandId::MenuExportTape, "&Export Tape...", 1},
    {CommandId::MenuPrintTape, "&Print Tape", 1, false, QKeySequence::Print},
    {CommandId::MenuRememberTape, "&Remember Tape", 1, true},
    {CommandId::MenuOptions, "&Options", 1},
    {CommandId::MenuExit, "E&xit", 1, false, QKeySequence::UnknownKey, "Ctrl+Q"},
    {CommandId::MenuEdit, "&Edit", 0},
    {CommandId::MenuCopy, "&Copy", 1, false, QKeySequence::UnknownKey, "Ctrl+C"},
    {CommandId::MenuPaste, "&Paste", 1, false, QKeySequence::UnknownKey, "Ctrl+V"},
    {CommandId::MenuCopyLine, "Copy &Line", 1, false, QKeySequence::UnknownKey, "Ctrl+Shift+L"},
    {CommandId::MenuCopyTape, "Copy &Tape", 1},
    {CommandId::MenuUseNumber, "U&se Number", 1, false, QKeySequence::UnknownKey, "Ctrl+U"},
    {CommandId::None, nullptr, 1},
    {CommandId::MenuFind, "&Find...", 1, false, QKeySequence::UnknownKey, "Ctrl+F"},
    {CommandId::MenuFindNext, "Find &Next", 1, false, QKeySequence::UnknownKey, "F3"},
    {CommandId::MenuFindPrevious, "Find Pre&vious", 1, false, QKeySequence::UnknownKey, "Shift+F3"},
    {CommandId::None, nullptr, 1},
    {CommandId::MenuCorrectEntry, "Correct &Entry...", 1, false, QKeySequence::UnknownKey, "F2"},
    {CommandId::MenuUndoCorrection, "&Undo Correction", 1, false, QKeySequence::UnknownKey, "Ctrl+Z"},
    {CommandId::MenuView, "&View", 0},
    {CommandId::MenuDigitGrouping, "Digit &grouping", 1, true},
    {CommandId::None, nullptr, 1},
    {CommandId::MenuDecimals, "&Decimals", 1},
    {CommandId::MenuFloating, "&Floating", 2, true},
    {CommandId::MenuDecimal0, "&0 Decimal", 2, true},
    {CommandId::MenuDecimal1, "&1 Decimal", 2, true},
    {CommandId::MenuDecimal2, "&2 Decimal", 2, true},
    {CommandId::MenuDecimal3, "&3 Decimal", 2, true},
    {CommandId::MenuDecimal4, "&4 Decimal", 2, true},
    {CommandId::None, nullptr, 2},
    {CommandId::MenuAutoDecimal, "&Auto Decimal", 2, true},
    {CommandId::MenuHelp, "&Help", 0},
    {CommandId::MenuHelpTopics, "&Help Topics", 1, false, QKeySequence::UnknownKey, "F1"},
    {CommandId::MenuKeyboardEquivalents, "&Keyboard Equivalents", 1},
    {CommandId::None, nullptr, 1},
    {CommandId::MenuAbout, "&About", 1},
};

constexpr CommandId kOptionIds[] = {CommandId::OptionDec, CommandId::OptionHex, CommandId::OptionBin,
                                    CommandId::OptionOct};

// The places a window can take beside the ones already running.
constexpr int kWindowPlaces = 16;

bool IsLockKey(int key) {
  return key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_Insert || key == Qt::Key_ScrollLock;
}

}  // namespace

MainWindow::MainWindow(CalculatorSession& session, QWidget* parent)
    : QMainWindow(parent),
      session_(session),
      windows_(std::make_unique<WindowCommands>(*this, session)),
      tapeCommands_(std::make_unique<TapeCommands>(*this, session)) {
  setObjectName(QStringLiteral("QUORIX_FORM1"));
  setWindowTitle(QStringLiteral("Quorix"));
  setWindowIcon(ApplicationIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  InstallApplicationFonts();
  BuildControls();
  remember_ = std::make_unique<RememberTape>(*this, session_, *statusBar_);
  corrections_ = std::make_unique<TapeCorrections>(*this, session_, *tapeView_, *statusBar_, [this] { ShowDate(); });
  document_ = std::make_unique<TapeDocumentCommands>(
      *this, session_.calculator, *tapeView_, ConventionOf(QLocale()),
      TapeExport::Folders{[this] { return tapeCommands_->StartFolder(); },
                          [this](const QString& file) { tapeCommands_->RememberFolderOf(file); }},
      [this] { GiveFocusBack(); });
  connect(tapeView_, &TapeView::RowActivated, this, [this](std::size_t row) {
    corrections_->CorrectLine(row);
    ShowCalculator();
    GiveFocusBack();
  });
  // Ctrl+Up and Ctrl+Down move the line picked for a correction.
  for (const auto& [keys, step] : {std::pair{"Ctrl+Up", -1}, std::pair{"Ctrl+Down", 1}}) {
    auto* move = new QAction(this);
    move->setShortcut(QKeySequence(QString::fromLatin1(keys)));
    move->setShortcutContext(Qt::WindowShortcut);
    connect(move, &QAction::triggered, this, [this, step = step] { corrections_->MoveSelection(step); });
    addAction(move);
  }
  ConnectEngine();
  clock_ = new QTimer(this);
  clock_->setInterval(1000);
  connect(clock_, &QTimer::timeout, this, &MainWindow::ShowDate);
  clock_->start();
  ShowDate();
  ShowNumLock(QueryNumLock());
  LoadSettings();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow() {
  // The child widgets outlive this object's own part: the focus leaving the input while they are
  // destroyed must not call back into a window that is no longer there.
  input_->SetKeyHandler(nullptr);
  input_->SetFocusHandler(nullptr);
  session_.calculator.SetObserver(nullptr);
  session_.calculator.SetQuestion(nullptr);
}

void MainWindow::BuildControls() {
  statusBar_ = new StatusBar(this);
  statusBar_->setFont(FontFromDescriptor(kFontStatus));
  statusBar_->SetPartText(0, QStringLiteral("Mem 1"));
  statusBar_->SetPartText(1, QStringLiteral("Mem 2 "));
  statusBar_->SetPartText(2, QStringLiteral("0 Items"));
  setStatusBar(statusBar_);
  BuildMenu();

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("Client"));
  client->setFixedSize(kClientWidth, kControlsHeight);
  setCentralWidget(client);

  input_ = new KeyboardInput(client);
  input_->setGeometry(188, 0, 52, 16);
  input_->setFont(FontFromDescriptor(kFontTahoma12));
  input_->SetKeyHandler([this](QKeyEvent& event, bool down) { OnKey(event, down); });
  input_->SetFocusHandler([this](bool in) { OnInputFocus(in); });

  display_ = new QLineEdit(QStringLiteral("0"), client);
  display_->setObjectName(QStringLiteral("MainDisplay"));
  display_->setGeometry(12, 8, 252, 20);
  display_->setFont(FontFromDescriptor(kFontTahoma12));
  display_->setReadOnly(true);
  display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  display_->setFocusPolicy(Qt::ClickFocus);
  display_->setAccessibleName(QStringLiteral("Display"));
  display_->setContextMenuPolicy(Qt::NoContextMenu);
  display_->installEventFilter(this);
  SetControlColours(*display_, QPalette::Text, QPalette::Base);

  tapeView_ = new TapeView(session_.tape, client);
  tapeView_->setObjectName(QStringLiteral("TapeList"));
  tapeView_->setFont(FontFromDescriptor(kFontTape));
  tapeView_->setGeometry(276, 8, 224, 232);
  tapeView_->SetFocusTarget(input_);

  // Each option reaches to the next one (the last to the frame's edge): at the written 36
  // pixels a Qt style's larger indicator would cut the captions.
  const auto makeOption = [&](int index, const char* caption, int x) {
    auto* option = new QRadioButton(QString::fromLatin1(caption), client);
    option->setObjectName(QStringLiteral("Option%1").arg(QString::fromLatin1(caption)));
    option->setGeometry(x, 34, index == 3 ? 40 : 44, 16);
    option->setFont(FontFromDescriptor(kFontTahoma11));
    option->setFocusPolicy(Qt::ClickFocus);
    SetControlColours(*option, QPalette::WindowText, QPalette::Window);
    options_[static_cast<std::size_t>(index)] = option;
    connect(option, &QRadioButton::clicked, this, [this, index] { Run(kOptionIds[index]); });
  };
  makeOption(0, "Dec", 20);
  makeOption(3, "Oct", 152);
  makeOption(1, "Hex", 64);
  auto* frame = new OptionsFrame(client);
  frame->setObjectName(QStringLiteral("OptionsFrame"));
  frame->setGeometry(12, 25, 184, 28);
  frame->setFont(FontFromDescriptor(kFontTahoma12));
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  makeOption(2, "Bin", 108);

  for (const KeySpec& entry : kKeys) {
    auto* key = new ThemedButton(entry.id, std::string(entry.caption), client);
    key->setGeometry(entry.x, entry.y, entry.width, entry.height);
    key->setFont(FontFromDescriptor(entry.font));
    keyButtons_[entry.id] = key;
    connect(key, &ThemedButton::clicked, this, [this, id = entry.id] { Run(id); });
  }
  Key(CommandId::KeySecond)->SetLatchMode(true, Repaint::Later);

  mem2Label_ = new QLabel(QStringLiteral("Mem2"), client);
  mem2Label_->setObjectName(QStringLiteral("Mem2Label"));
  mem2Label_->setGeometry(44, 88, 32, 12);
  mem2Label_->setAlignment(Qt::AlignCenter);
  mem2Label_->setFont(FontFromDescriptor(kFontTahoma11));
  SetFixedTextColour(*mem2Label_, QColor(196, 0, 0), QPalette::Window);
  mem2Label_->hide();
  NameControls();

  input_->setFocus(Qt::OtherFocusReason);
}

// What a screen reader says of each control, and the order it reads them in: the menu, the
// display, the number systems left to right, the keys row by row, the tape, the status bar.
// (Stacking each control on top in that order also makes it the order of the accessible
// children; none of them overlaps another.)
void MainWindow::NameControls() {
  input_->setAccessibleName(QStringLiteral("Calculator keyboard"));
  input_->setAccessibleDescription(
      QStringLiteral("Type numbers and operators. Tab moves to the keys, Esc comes back here."));
  display_->setAccessibleDescription(QStringLiteral("The number shown"));
  mem2Label_->setAccessibleName(QStringLiteral("Second memory bank in use"));
  QWidget* client = centralWidget();
  QWidget* frame = client->findChild<QWidget*>(QStringLiteral("OptionsFrame"));
  frame->setAccessibleName(QStringLiteral("Number system"));
  input_->raise();
  display_->raise();
  for (const KeyDescription& entry : KeyDescriptions()) {
    QWidget* control = nullptr;
    if (ThemedButton* key = Key(entry.id)) {
      control = key;
      key->setAccessibleDescription(QStringLiteral("Keyboard: %1").arg(QLatin1String(entry.keyboard)));
    } else {
      for (std::size_t i = 0; i < options_.size(); ++i) {
        if (kOptionIds[i] == entry.id) control = options_[i];
      }
      control->setAccessibleDescription(
          QStringLiteral("Number system. Keyboard: %1").arg(QLatin1String(entry.keyboard)));
    }
    if (entry.id == CommandId::KeyCnv) mem2Label_->raise();  // it stands above the second row
    control->setAccessibleName(QLatin1String(entry.spokenName));
    control->raise();
    control->installEventFilter(this);
    tabRing_.append(control);
  }
  tapeView_->raise();
  menuBar()->raise();
  client->raise();
  statusBar_->raise();
}

void MainWindow::BuildMenu() {
  QMenu* top = nullptr;
  QMenu* sub = nullptr;
  for (const MenuItem& item : kMenu) {
    if (item.depth == 0) {
      top = menuBar()->addMenu(QString::fromLatin1(item.caption));
      top->menuAction()->setData(static_cast<int>(item.id));
      actions_[item.id] = top->menuAction();
      continue;
    }
    QMenu* menu = item.depth == 2 ? sub : top;
    if (item.id == CommandId::None) {
      menu->addSeparator();
      continue;
    }
    if (item.id == CommandId::MenuDecimals) {
      sub = top->addMenu(QString::fromLatin1(item.caption));
      sub->menuAction()->setData(static_cast<int>(item.id));
      actions_[item.id] = sub->menuAction();
      continue;
    }
    QAction* action = menu->addAction(QString::fromLatin1(item.caption));
    action->setData(static_cast<int>(item.id));
    action->setCheckable(item.checkable);
    if (item.shortcut != QKeySequence::UnknownKey) action->setShortcut(item.shortcut);
    if (item.keys) action->setShortcut(QKeySequence(QString::fromLatin1(item.keys)));
    actions_[item.id] = action;
    connect(action, &QAction::triggered, this, [this, id = item.id] { Run(id); });
  }
}

void MainWindow::ConnectEngine() {
  Calculator& calculator = session_.calculator;
  const NumberConvention convention = ConventionOf(QLocale());
  decimalComma_ = convention.decimalComma;
  calculator.SetNumberConvention(convention);
  calculator.SetObserver([this] { ShowCalculator(); });
  calculator.SetSettingWriter([this](const std::string& key, const std::string& value) {
    session_.ini.WriteValue(kMainSection, key, value);
  });
  calculator.SetQuestion([this](const std::string& title, const std::string& text) {
    QString body = ToQString(text);
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::Question, ToQString(title), body, QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("ClearTapeQuestion"));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
  });
}

void MainWindow::LoadSettings() {
  const MainSettings settings = LoadMainSettings(session_.ini);
  for (auto& [id, key] : keyButtons_) key->SetGroupColours(settings.groupColor);
  session_.calculator.ApplySettings(CalculatorSettings{settings.digitGrouping, settings.decimalSetting1,
                                                       settings.decimalSetting2, settings.autoDecimal,
                                                       settings.taxRate});
  ShowCalculator();
}

ThemedButton* MainWindow::Key(CommandId id) const {
  const auto found = keyButtons_.find(id);
  return found == keyButtons_.end() ? nullptr : found->second;
}

QAction* MainWindow::MenuAction(CommandId id) const {
  const auto found = actions_.find(id);
  return found == actions_.end() ? nullptr : found->second;
}

void MainWindow::Run(CommandId id) {
  // The engine shows its own changes once per operation; a command that ran none (a window
  // that was opened and closed) is shown here, so every command refreshes the window once.
  const int before = refreshes_;
  Dispatch(id, session_.calculator, *this);
  if (refreshes_ == before) ShowCalculator();
  GiveFocusBack();
}

void MainWindow::LoadTapeFile(const QString& path) {
  const int before = refreshes_;
  tapeCommands_->LoadFrom(path);
  if (refreshes_ == before) ShowCalculator();
  GiveFocusBack();
}

void MainWindow::ShowAtStart(const QString& tapeFile) {
  // The places are bytes of a lock file in the session's runtime folder: the first free one is
  // this window's while it runs.
  int place = 0;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
    place_ = std::make_unique<FileLock>(std::string(runtime) + "/quorix-windows.lock");
    place = place_->TakeFirstFree(kWindowPlaces);
    if (place < 0) place = kWindowPlaces;
  }
  show();
  CascadeOnScreen(*this, place);
  // Started once the window has been drawn, after its first expose (which comes later, through
  // the event loop).
  startFile_ = tapeFile;
  windowHandle()->installEventFilter(this);
}

void MainWindow::Start(const QString& tapeFile) {
  remember_->RestoreAtStart();
  ShowCalculator();
  if (!tapeFile.isEmpty()) LoadTapeFile(tapeFile);
}

void MainWindow::GiveFocusBack() {
  if (!isVisible()) return;
  // A modal window that just closed hands the activation back to its owner.
  const QWidget* active = QApplication::activeWindow();
  if (active == nullptr || !active->isVisible()) activateWindow();
  if (document_ && document_->HoldsFocus()) return;  // typing goes on in the find bar
  // While the user walks the keys with Tab, the mark stays where it is.
  if (marked_ && marked_->isEnabled()) {
    marked_->setFocus(Qt::TabFocusReason);
    return;
  }
  marked_ = nullptr;
  input_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::MoveMark(int step) {
  if (tabRing_.isEmpty()) return;
  int at = marked_ ? static_cast<int>(tabRing_.indexOf(marked_.data())) : -1;
  if (at < 0) at = step > 0 ? -1 : 0;
  const int count = static_cast<int>(tabRing_.size());
  for (int tries = 0; tries < count; ++tries) {
    at = (at + step + count) % count;
    if (tabRing_[at]->isEnabled()) break;
  }
  marked_ = tabRing_[at];
  marked_->setFocus(Qt::TabFocusReason);
}

void MainWindow::LeaveMark() {
  marked_ = nullptr;
  input_->setFocus(Qt::OtherFocusReason);
}

// Keys reaching a marked key or option: Tab and Shift+Tab move the mark, Esc puts it away,
// Space and Enter press the marked control; every other key goes to the calculator.
bool MainWindow::FilterMarkedKey(QWidget* control, QKeyEvent& key) {
  const bool press = key.type() == QEvent::KeyPress;
  const bool plain = !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      if (!plain) break;
      if (press) MoveMark(key.key() == Qt::Key_Backtab || key.modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1);
      return true;
    case Qt::Key_Escape:
      if (press) LeaveMark();
      return true;
    case Qt::Key_Space: return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (auto* option = qobject_cast<QRadioButton*>(control)) {
        if (press && !key.isAutoRepeat()) option->click();
        return true;
      }
      return false;
    default: break;
  }
  input_->Deliver(key, press);
  return true;
}

void MainWindow::ShowCalculator() {
  ++refreshes_;
  const Calculator& calculator = session_.calculator;
  const std::string& shown = calculator.DisplayText();
  const QString text =
      ToQString(shown.size() > kMostShownBytes ? std::string_view(shown).substr(0, kMostShownBytes) : shown);
  if (display_->text() != text) display_->setText(text);
  for (int part = 0; part < 3; ++part) statusBar_->SetPartText(part, ToQString(calculator.StatusText(part)));
  for (auto& [id, key] : keyButtons_) key->setEnabled(calculator.KeyEnabled(id));
  ThemedButton* second = Key(CommandId::KeySecond);
  if (second->Latched() != calculator.Mem2Visible()) second->SetLatched(calculator.Mem2Visible(), Repaint::Now);
  mem2Label_->setVisible(calculator.Mem2Visible());
  const int base = calculator.SelectedBase();
  for (std::size_t i = 0; i < options_.size(); ++i) {
    QRadioButton* option = options_[i];
    const bool checked = static_cast<int>(i) == base;
    if (option->isChecked() != checked) {
      option->setAutoExclusive(false);
      option->setChecked(checked);
      option->setAutoExclusive(true);
    }
  }
  for (const MenuItem& item : kMenu) {
    if (!item.checkable) continue;
    QAction* action = MenuAction(item.id);
    const bool checked =
        item.id == CommandId::MenuRememberTape ? remember_->On() : calculator.MenuChecked(item.id);
    if (action->isChecked() != checked) action->setChecked(checked);
  }
  if (QAction* undo = MenuAction(CommandId::MenuUndoCorrection)) undo->setEnabled(calculator.CanUndoCorrection());
}

void MainWindow::ShowDate() {
  if (corrections_ && corrections_->MessageShown()) return;
  statusBar_->SetPartText(3, StatusDate(QLocale(), QDate::currentDate()));
}

void MainWindow::ShowNumLock(std::optional<bool> on) {
  statusBar_->SetPartText(4, on.value_or(false) ? QStringLiteral("NUM") : QString());
}

namespace {

// Runs fn(state) with Shift as `shift` says for this one key (when it says): the held
// state's Shift stays as it was, whatever else the key changes is kept.
template <typename Fn>
auto WithShift(KeyboardState& held, std::optional<bool> shift, Fn fn) {
  if (!shift.has_value() || *shift == held.shiftDown) return fn(held);
  KeyboardState once = held;
  once.shiftDown = *shift;
  auto result = fn(once);
  held.ctrlDown = once.ctrlDown;
  return result;
}

}  // namespace

void MainWindow::OnKey(QKeyEvent& event, bool down) {
  if (down && IsLockKey(event.key())) ShowNumLock(NumLockAfterKey(event));
  if ((event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) &&
      !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    if (down) MoveMark(event.key() == Qt::Key_Backtab || event.modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1);
    return;
  }
  const auto mapped = MapKey(event, decimalComma_);
  if (!mapped) return;
  const quint32 identity = event.nativeScanCode() != 0 ? 0x10000u + event.nativeScanCode()
                                                       : static_cast<quint32>(mapped->code);
  if (down) {
    const NumberBase system = NumberSystemOf(session_.calculator.State().displayState);
    // The added equivalents first (Ctrl+R is MR before R is 1/x); Alt combinations are
    // system keys, which the classic table never sees.
    const HeldModifiers held{keys_.ctrlDown, mapped->shift.value_or(keys_.shiftDown),
                             event.modifiers().testFlag(Qt::AltModifier)};
    KeyAction action = AddedKeyDown(mapped->code, held, system);
    if (action.command == CommandId::None && !held.alt) {
      action =
          WithShift(keys_, mapped->shift, [&](KeyboardState& keys) { return KeyDown(keys, system, mapped->code); });
    }
    if (ThemedButton* key = Key(action.pressedKey)) {
      key->SetLatchMode(true, Repaint::Later);
      key->SetLatched(true, Repaint::Now);
      heldKeys_[identity] = action.pressedKey;
    }
    if (action.command != CommandId::None) Run(action.command);
    return;
  }
  if (event.isAutoRepeat()) return;  // the key is still down
  CommandId released =
      WithShift(keys_, mapped->shift, [&](KeyboardState& keys) { return KeyUp(keys, mapped->code); });
  if (const auto held = heldKeys_.find(identity); held != heldKeys_.end()) {
    released = held->second;
    heldKeys_.erase(held);
  }
  if (ThemedButton* key = Key(released)) key->SetLatchMode(released == CommandId::KeySecond, Repaint::Now);
}

void MainWindow::OnInputFocus(bool in) {
  if (in) {
    // Shift or Ctrl may have been let go while another window had the keys.
    const Qt::KeyboardModifiers now = QGuiApplication::queryKeyboardModifiers();
    if (keys_.shiftDown && !now.testFlag(Qt::ShiftModifier)) KeyUp(keys_, vk::Shift);
    if (keys_.ctrlDown && !now.testFlag(Qt::ControlModifier)) KeyUp(keys_, vk::Control);
  } else {
    ReleaseHeldKeys();
  }
}

void MainWindow::ReleaseHeldKeys() {
  for (const auto& [identity, id] : heldKeys_) {
    if (ThemedButton* key = Key(id)) key->SetLatchMode(id == CommandId::KeySecond, Repaint::Now);
  }
  heldKeys_.clear();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (startFile_ && watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
    windowHandle()->removeEventFilter(this);
    // Posted, so that the window's own painting of this expose comes first.
    QTimer::singleShot(0, this, [this, file = *startFile_] { Start(file); });
    startFile_.reset();
    return false;
  }
  if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched->isWidgetType() &&
      tabRing_.contains(static_cast<QWidget*>(watched))) {
    return FilterMarkedKey(static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
  }
  if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
    marked_ = nullptr;  // a click is not a walk over the keys
  }
  if (watched == display_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    auto* key = static_cast<QKeyEvent*>(event);
    input_->setFocus(Qt::OtherFocusReason);
    input_->Deliver(*key, event->type() == QEvent::KeyPress);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A remembered tape loses nothing, so there is nothing to ask.
  const RememberTape::Closing closing = remember_->KeepAtClose([this] { return tapeCommands_->Save(); });
  if (closing == RememberTape::Closing::Stay ||
      (closing == RememberTape::Closing::Ask && !tapeCommands_->MayClose())) {
    event->ignore();
    GiveFocusBack();
    return;
  }
  clock_->stop();
  event->accept();
}

void MainWindow::SaveTape() { tapeCommands_->Save(); }
void MainWindow::LoadTape() { tapeCommands_->Load(); }
void MainWindow::PrintTape() { tapeCommands_->Print(); }
void MainWindow::Exit() { close(); }

void MainWindow::PutClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(ToQString(text));
}

std::string MainWindow::ClipboardText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasText()) return {};
  // The narrow and thin spaces that group digits in many locales (French among them) have no
  // Windows-1252 byte: they come in as the no-break space and the space.
  QString unicode = data->text();
  unicode.replace(QChar(0x202F), QChar(0x00A0)).replace(QChar(0x2009), QLatin1Char(' '));
  std::string text = ToCp1252(unicode);
  // Plain text ends at its first zero byte.
  if (const auto zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  return text;
}

void MainWindow::OpenOptions() { windows_->OpenOptions(); }
void MainWindow::OpenConversion() { windows_->OpenConversion(); }
void MainWindow::OpenArea() { windows_->OpenArea(); }
void MainWindow::OpenVolume() { windows_->OpenVolume(); }
void MainWindow::OpenLoan() { windows_->OpenLoan(); }
void MainWindow::OpenHelp(HelpStart start) { windows_->OpenHelp(start); }
void MainWindow::OpenAbout() { windows_->OpenAbout(); }
void MainWindow::CorrectEntry() { corrections_->Correct(); }
void MainWindow::UndoCorrection() { corrections_->Undo(); }
void MainWindow::ToggleRememberTape() { remember_->Toggle(); }
TapeDocumentSink* MainWindow::TapeDocument() { return document_.get(); }

}  // namespace quorix
