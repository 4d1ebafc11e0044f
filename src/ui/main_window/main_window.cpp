#include "ui/main_window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QImageReader>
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
#include <cstring>

#include "core/engine/added_keys.h"
#include "core/files/file_lock.h"
#include "core/settings/settings.h"
#include "ui/main_window/key_presses.h"
#include "ui/main_window/key_table.h"
#include "ui/main_window/keyboard_input.h"
#include "ui/main_window/locale_rules.h"
#include "ui/main_window/main_menu.h"
#include "ui/main_window/num_lock.h"
#include "ui/main_window/recent_tapes_menu.h"
#include "ui/main_window/remember_tape.h"
#include "ui/main_window/status_bar.h"
#include "ui/main_window/tab_mark.h"
#include "ui/main_window/tape_commands.h"
#include "ui/main_window/tape_corrections.h"
#include "ui/main_window/tape_document_commands.h"
#include "ui/main_window/tape_view.h"
#include "ui/main_window/window_commands.h"
#include "ui/main_window/window_journal.h"
#include "ui/themed_button/themed_button.h"
#include "ui/toolkit/cached_panel_style.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/font_cache.h"
#include "ui/toolkit/modal.h"
#include "ui/toolkit/text_codec.h"
#include "ui/toolkit/translations.h"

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
// Read by the PNG reader Qt has built in: a reader left to find the format itself (as
// QIcon::addFile's is) first loads every image-format plug-in to ask it.
QIcon ApplicationIcon() {
  RegisterApplicationIcon();
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64}) {
    QImageReader reader(QStringLiteral(":/icons/quorix-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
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

constexpr CommandId kOptionIds[] = {CommandId::OptionDec, CommandId::OptionHex, CommandId::OptionBin,
                                    CommandId::OptionOct};

// The number systems' spoken names (core/number keeps them), translated in "Keys" as the keys' are.
[[maybe_unused]] constexpr const char* kSystemNames[] = {
    QT_TRANSLATE_NOOP("Keys", "Decimal"), QT_TRANSLATE_NOOP("Keys", "Hexadecimal"),
    QT_TRANSLATE_NOOP("Keys", "Binary"), QT_TRANSLATE_NOOP("Keys", "Octal")};

// A status bar part as the engine words it, its item count in the user's language
// ("12 Items"; the memory banks keep their names, which the tape shows too).
QString StatusText(const std::string& text, int part) {
  for (const char* count : {" Items", " Item"}) {
    if (part == 2 && text.ends_with(count)) {
      return ToQString(std::string_view(text).substr(0, text.size() - std::strlen(count))) +
             TranslatedText("Calculator", count);
    }
  }
  return ToQString(text);
}

// The places a window can take beside the ones already running.
constexpr int kWindowPlaces = 16;

}  // namespace

MainWindow::MainWindow(CalculatorSession& session, QWidget* parent)
    : QMainWindow(parent),
      session_(session),
      tapeCommands_(std::make_unique<TapeCommands>(*this, session)) {
  setObjectName(QStringLiteral("QUORIX_FORM1"));
  setWindowTitle(QStringLiteral("Quorix"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  InstallApplicationFonts();
  BuildControls();
  windows_ = std::make_unique<WindowCommands>(*this, session_, *input_, Key(CommandId::KeyCnv));
  remember_ = std::make_unique<RememberTape>(*this, session_, *statusBar_);
  corrections_ = std::make_unique<TapeCorrections>(*this, session_, *tapeView_, *statusBar_, [this] { ShowDate(); });
  document_ = std::make_unique<TapeDocumentCommands>(
      *this, session_.calculator, *tapeView_, ConventionOf(QLocale()),
      TapeExport::Folders{[this] { return tapeCommands_->StartFolder(); },
                          [this](const QString& file) { tapeCommands_->RememberFolderOf(file); }},
      [this] { GiveFocusBack(); });
  connect(tapeView_, &TapeView::NoteRequested, this, [this] { Run(CommandId::MenuNote); });
  connect(tapeView_, &TapeView::RowActivated, this, [this](std::size_t row) {
    corrections_->CorrectLine(row);
    ShowCalculator();
    GiveFocusBack();
  });
  // Ctrl+Up and Ctrl+Down move the line picked for a correction over the lines with a number,
  // Ctrl+Home and Ctrl+End pick the first and the last of them.
  for (const auto& [keys, step] : {std::pair{"Ctrl+Up", PickStep::Previous}, std::pair{"Ctrl+Down", PickStep::Next},
                                   std::pair{"Ctrl+Home", PickStep::First}, std::pair{"Ctrl+End", PickStep::Last}}) {
    auto* move = new QAction(this);
    move->setShortcut(QKeySequence(QString::fromLatin1(keys)));
    move->setShortcutContext(Qt::WindowShortcut);
    connect(move, &QAction::triggered, this, [this, step = step] { corrections_->MoveSelection(step); });
    addAction(move);
  }
  recent_ = std::make_unique<RecentTapesMenu>(*this, *MenuAction(CommandId::MenuFile)->menu(), session_.ini,
                                              [this](const QString& path) { LoadTapeFile(path); });
  tapeCommands_->SetFileUsed([this](const QString& path) {
    recent_->Used(path);
    NameTapeFile(path);
  });
  setAcceptDrops(true);
  ConnectEngine();
  clock_ = new QTimer(this);
  clock_->setInterval(1000);
  connect(clock_, &QTimer::timeout, this, &MainWindow::ShowDate);
  clock_->start();
  ShowDate();
  ShowNumLock(QueryNumLock());
  LoadSettings();
  journal_ = std::make_unique<WindowJournal>(*this, session_.calculator, *statusBar_);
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

void MainWindow::PrepareStart() { PrepareFonts({kFontTape, kFontStatus}); }

void MainWindow::BuildControls() {
  statusBar_ = new StatusBar(this);
  statusBar_->setFont(FontFromDescriptor(kFontStatus));
  statusBar_->SetPartText(0, QStringLiteral("Mem 1"));
  statusBar_->SetPartText(1, QStringLiteral("Mem 2 "));
  statusBar_->SetPartText(2, QStringLiteral("0 Items"));
  setStatusBar(statusBar_);
  menu_ = std::make_unique<MainMenu>(*menuBar(), [this](CommandId id) { Run(id); });

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("Client"));
  client->setFixedSize(kClientWidth, kControlsHeight);
  setCentralWidget(client);

  input_ = new KeyboardInput(client);
  input_->setGeometry(188, 0, 52, 16);
  input_->setFont(FontFromDescriptor(kFontTahoma12));
  tabMark_ = std::make_unique<TabMark>(*input_);
  keyPresses_ = std::make_unique<KeyPresses>(
      session_.calculator, [this](CommandId id) { return Key(id); }, [this](CommandId id) { Run(id); }, *tabMark_,
      [this](std::optional<bool> on) { ShowNumLock(on); });
  input_->SetKeyHandler([this](QKeyEvent& event, bool down) { keyPresses_->OnKey(event, down); });
  input_->SetFocusHandler([this](bool in) { keyPresses_->OnFocus(in); });

  display_ = new QLineEdit(QStringLiteral("0"), client);
  display_->setObjectName(QStringLiteral("MainDisplay"));
  display_->setGeometry(12, 8, 252, 20);
  display_->setFont(FontFromDescriptor(kFontTahoma12));
  display_->setReadOnly(true);
  display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  display_->setFocusPolicy(Qt::ClickFocus);
  display_->setAccessibleName(tr("Display"));
  display_->setContextMenuPolicy(Qt::NoContextMenu);
  display_->installEventFilter(this);
  SetControlColours(*display_, QPalette::Text, QPalette::Base);
  // It changes with every key: its frame is drawn once and copied.
  auto* displayStyle = new CachedPanelStyle;
  displayStyle->setParent(this);  // after the display, which goes first
  display_->setStyle(displayStyle);

  tapeView_ = new TapeView(session_.tape, client);
  tapeView_->setObjectName(QStringLiteral("TapeList"));
  tapeView_->setFont(FontFromDescriptor(kFontTape));
  tapeView_->setGeometry(276, 8, 224, 232);
  tapeView_->SetFocusTarget(input_);

  // Each option reaches to the next one (the last to the frame's edge): at the written 36
  // pixels a Qt style's larger indicator would cut the captions.
  const auto makeOption = [&](int index, int x) {
    const std::string_view name = kNumberSystems[static_cast<std::size_t>(index)].name;
    const QString caption = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    auto* option = new QRadioButton(caption, client);
    option->setObjectName(QStringLiteral("Option%1").arg(caption));
    option->setGeometry(x, 34, index == 3 ? 40 : 44, 16);
    option->setFont(FontFromDescriptor(kFontTahoma11));
    option->setFocusPolicy(Qt::ClickFocus);
    SetControlColours(*option, QPalette::WindowText, QPalette::Window);
    options_[static_cast<std::size_t>(index)] = option;
    connect(option, &QRadioButton::clicked, this, [this, index] { Run(kOptionIds[index]); });
  };
  makeOption(0, 20);
  makeOption(3, 152);
  makeOption(1, 64);
  auto* frame = new OptionsFrame(client);
  frame->setObjectName(QStringLiteral("OptionsFrame"));
  frame->setGeometry(12, 25, 184, 28);
  frame->setFont(FontFromDescriptor(kFontTahoma12));
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  makeOption(2, 108);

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
  input_->setAccessibleName(tr("Calculator keyboard"));
  input_->setAccessibleDescription(
      tr("Type numbers and operators. Tab moves to the keys, Esc comes back here."));
  display_->setAccessibleDescription(tr("The number shown"));
  mem2Label_->setAccessibleName(tr("Second memory bank in use"));
  QWidget* client = centralWidget();
  QWidget* frame = client->findChild<QWidget*>(QStringLiteral("OptionsFrame"));
  frame->setAccessibleName(tr("Number system"));
  input_->raise();
  display_->raise();
  for (const KeyDescription& entry : KeyDescriptions()) {
    QWidget* control = nullptr;
    if (ThemedButton* key = Key(entry.id)) {
      control = key;
      key->setAccessibleDescription(tr("Keyboard: %1").arg(TranslatedText("Keys", entry.keyboard)));
    } else {
      for (std::size_t i = 0; i < options_.size(); ++i) {
        if (kOptionIds[i] == entry.id) control = options_[i];
      }
      control->setAccessibleDescription(
          tr("Number system. Keyboard: %1").arg(TranslatedText("Keys", entry.keyboard)));
    }
    if (entry.id == CommandId::KeyCnv) mem2Label_->raise();  // it stands above the second row
    control->setAccessibleName(TranslatedText("Keys", entry.spokenName));
    control->raise();
    control->installEventFilter(this);
    tabMark_->Add(*control);
  }
  tapeView_->raise();
  menuBar()->raise();
  client->raise();
  statusBar_->raise();
}

void MainWindow::ConnectEngine() {
  Calculator& calculator = session_.calculator;
  const NumberConvention convention = ConventionOf(QLocale());
  keyPresses_->SetDecimalComma(convention.decimalComma);
  calculator.SetNumberConvention(convention);
  calculator.SetObserver([this] { ShowCalculator(); });
  calculator.SetSettingWriter([this](const std::string& key, const std::string& value) {
    session_.ini.WriteValue(kMainSection, key, value);
  });
  calculator.SetQuestion([this](const std::string& title, const std::string& text) {
    QString body = TranslatedText("Calculator", text);
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::Question, TranslatedText("Calculator", title), body,
                    QMessageBox::Yes | QMessageBox::No, this);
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
  localNumbers_ = session_.ini.ReadValue(kMainSection, kLocalNumberFormatKey, "0") == "1";
  ShowSeparators();
}

ThemedButton* MainWindow::Key(CommandId id) const {
  const auto found = keyButtons_.find(id);
  return found == keyButtons_.end() ? nullptr : found->second;
}

QAction* MainWindow::MenuAction(CommandId id) const { return menu_->Action(id); }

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
  // The keys' drawn faces, kept from the last start ($XDG_CACHE_HOME, ignored unless absolute).
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  if (cache && *cache == '/') {
    ThemedButton::LoadFaces(std::string(cache) + "/Quorix/Key faces");
  } else if (home && *home == '/') {
    ThemedButton::LoadFaces(std::string(home) + "/.cache/Quorix/Key faces");
  }
  show();
  CascadeOnScreen(*this, place);
  // Started once the window has been drawn, after its first expose (which comes later, through
  // the event loop).
  startFile_ = tapeFile;
  windowHandle()->installEventFilter(this);
}

void MainWindow::ShowIcon() {
  const QIcon icon = ApplicationIcon();
  setWindowIcon(icon);
  QApplication::setWindowIcon(icon);  // the program's other windows
}

void MainWindow::Start(const QString& tapeFile) {
  remember_->RestoreAtStart();
  journal_->OfferLeftJournals();
  ShowCalculator();
  if (!tapeFile.isEmpty()) LoadTapeFile(tapeFile);
}

void MainWindow::GiveFocusBack() {
  if (!isVisible()) return;
  // A modal window that just closed hands the activation back to its owner.
  const QWidget* active = QApplication::activeWindow();
  if (active == nullptr || !active->isVisible()) activateWindow();
  if (document_ && document_->HoldsFocus()) return;  // typing goes on in the find bar
  tabMark_->GiveFocus();
}

void MainWindow::NameTapeFile(const QString& path) {
  setWindowTitle(tr("%1 - Quorix").arg(QFileInfo(path).fileName()));
}

namespace {
// The first local file among a drag's URLs, or an empty path.
QString DroppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}
}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString path = DroppedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // Loaded once the drop is over, so the program that dragged is not held up by a message.
  QTimer::singleShot(0, this, [this, path] { LoadTapeFile(path); });
}

void MainWindow::ShowCalculator() {
  ++refreshes_;
  if (journal_) journal_->Note();
  const Calculator& calculator = session_.calculator;
  const std::string& shown = calculator.DisplayText();
  const std::string_view kept = shown.size() > kMostShownBytes ? std::string_view(shown).substr(0, kMostShownBytes) : shown;
  const bool own = shownSeparators_.IsOwn();
  const QString text = own ? ToQString(kept) : ToQString(LocalNumberText(kept, shownSeparators_));
  if (display_->text() != text) display_->setText(text);
  for (int part = 0; part < 3; ++part) {
    const std::string& status = calculator.StatusText(part);
    statusBar_->SetPartText(part, StatusText(own ? status : LocalNumberText(status, shownSeparators_), part));
  }
  for (auto& [id, key] : keyButtons_) key->setEnabled(calculator.KeyEnabled(id));
  ThemedButton* second = Key(CommandId::KeySecond);
  if (second->Latched() != calculator.Mem2Visible()) second->SetLatched(calculator.Mem2Visible(), Repaint::NextFrame);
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
  menu_->ShowChecks([&](CommandId id) {
    if (id == CommandId::MenuLocalNumberFormat) return localNumbers_;
    return id == CommandId::MenuRememberTape ? remember_->On() : calculator.MenuChecked(id);
  });
  if (QAction* undo = MenuAction(CommandId::MenuUndoCorrection)) {
    undo->setEnabled(session_.corrections.CanUndoCorrection());
  }
}

void MainWindow::ShowDate() {
  if (corrections_ && corrections_->MessageShown()) return;
  statusBar_->SetPartText(3, StatusDate(QLocale(), QDate::currentDate()));
}

void MainWindow::ShowNumLock(std::optional<bool> on) {
  statusBar_->SetPartText(4, on.value_or(false) ? QStringLiteral("NUM") : QString());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (startFile_ && watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
    windowHandle()->removeEventFilter(this);
    // Posted, so that the window's own painting of this expose comes first. The icon comes
    // then too: nothing in the first frame needs it.
    QTimer::singleShot(0, this, [this, file = *startFile_] {
      // Posted too, so that it runs even while the start asks something.
      QTimer::singleShot(0, [] { ThemedButton::SaveFaces(); });
      ShowIcon();
      Start(file);
    });
    startFile_.reset();
    return false;
  }
  if (tabMark_->Filter(watched, event)) return true;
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
  journal_->Remove();
  event->accept();
}

void MainWindow::EndKeepingJournal() {
  journal_->Keep();
  QCoreApplication::exit(0);
}

void MainWindow::SaveTape() { tapeCommands_->Save(); }
void MainWindow::LoadTape() { tapeCommands_->Load(); }
void MainWindow::PrintTape() { tapeCommands_->Print(); }
void MainWindow::Exit() { close(); }

void MainWindow::PutClipboardText(const std::string& text) {
  // The text as the display shows it.
  QGuiApplication::clipboard()->setText(ToQString(LocalNumberText(text, shownSeparators_)));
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
  // A number as the display shows it reads as well as one in the program's own form.
  if (std::optional<std::string> own = FromLocalNumberText(text, shownSeparators_)) return *own;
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

void MainWindow::ToggleLocalNumberFormat() {
  localNumbers_ = !localNumbers_;
  session_.ini.WriteValue(kMainSection, kLocalNumberFormatKey, localNumbers_ ? "1" : "0");
  ShowSeparators();
}

void MainWindow::ShowSeparators() {
  shownSeparators_ = localNumbers_ ? SeparatorsOf(QLocale()) : NumberSeparators();
  tapeView_->SetNumberSeparators(shownSeparators_);
  ShowCalculator();
}
TapeDocumentSink* MainWindow::TapeDocument() { return document_.get(); }

}  // namespace quorix
