// The main window: display, 42 keys, number-system options, tape, status bar and menu. It
// shows what the calculator says and forwards every click, menu item and key to it.
#pragma once

#include <QMainWindow>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/engine/calculator.h"
#include "core/engine/dispatcher.h"
#include "ui/main_window/calculator_session.h"

class QAction;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;

namespace quorix {

class FileLock;
class KeyboardInput;
class KeyPresses;
class MainMenu;
class RecentTapesMenu;
class RememberTape;
class StatusBar;
class TabMark;
class TapeCommands;
class TapeCorrections;
class TapeDocumentCommands;
class TapeView;
class ThemedButton;
class WindowCommands;
class WindowJournal;

class MainWindow : public QMainWindow, public CommandSink {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 511;
  static constexpr int kControlsHeight = 248;
  // The most of the display text the display widget is given (a pasted novel stays usable).
  static constexpr std::size_t kMostShownBytes = Calculator::kMaxDisplayBytes;

  // Builds the controls and the menu, starts the clock, loads "Main Settings" and selects
  // the stored number system.
  explicit MainWindow(CalculatorSession& session, QWidget* parent = nullptr);
  // Before the application is made: what the window's first frame needs that can be readied
  // meanwhile (the fonts).
  static void PrepareStart();
  ~MainWindow() override;

  // The one road of every command: runs it, shows the result, gives the focus back to the
  // keyboard input control.
  void Run(CommandId id);
  // File > Load Tape with the file already chosen (a file given on the command line): the
  // same loading, the same messages.
  void LoadTapeFile(const QString& path);
  // What a start of the program does with its window: shows it (centred, or beside the Quorix
  // windows already running), and once it is on the screen, Start.
  void ShowAtStart(const QString& tapeFile = {});
  // The start once the window is shown: the remembered tape comes back (Remember Tape), then
  // the file given on the command line, if any, is loaded.
  void Start(const QString& tapeFile = {});
  // The window's icon (and the program's), which ShowAtStart sets once the first frame is out.
  void ShowIcon();
  // SIGTERM or SIGHUP: the program ends at once, without a question; the journal is written
  // whole and kept, so that the next start offers the tape back.
  void EndKeepingJournal();

  CalculatorSession& Session() { return session_; }
  // The helpers, for the tests and benchmarks that drive one of them directly (a progress delay,
  // a file loaded without its dialog, a line corrected without a double-click); the window itself
  // reaches them only through its commands.
  TapeCommands& TapeFiles() { return *tapeCommands_; }
  TapeCorrections& Corrections() { return *corrections_; }
  RememberTape& Remembered() { return *remember_; }
  RecentTapesMenu& RecentTapes() { return *recent_; }
  TapeDocumentCommands& Document() { return *document_; }
  WindowJournal& Journal() { return *journal_; }
  QLineEdit* Display() const { return display_; }
  KeyboardInput* Input() const { return input_; }
  TapeView* TapeList() const { return tapeView_; }
  StatusBar* Status() const { return statusBar_; }
  QLabel* Mem2Label() const { return mem2Label_; }
  ThemedButton* Key(CommandId id) const;
  QRadioButton* Option(int index) const { return options_.at(static_cast<std::size_t>(index)); }
  QAction* MenuAction(CommandId id) const;
  // How often the window has copied the calculator's state into its controls.
  int Refreshes() const { return refreshes_; }

  // CommandSink.
  void SaveTape() override;
  void LoadTape() override;
  void PrintTape() override;
  void OpenOptions() override;
  void Exit() override;
  void PutClipboardText(const std::string& text) override;
  std::string ClipboardText() override;
  void OpenConversion() override;
  void OpenArea() override;
  void OpenVolume() override;
  void OpenLoan() override;
  void OpenHelp(HelpStart start) override;
  void OpenAbout() override;
  void CorrectEntry() override;
  void UndoCorrection() override;
  void ToggleRememberTape() override;
  void ToggleLocalNumberFormat() override;
  TapeDocumentSink* TapeDocument() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A tape file dropped on the window is loaded as Load Tape loads it.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildControls();
  void NameControls();
  void ConnectEngine();
  void LoadSettings();
  void ShowCalculator();
  void ShowDate();
  void ShowNumLock(std::optional<bool> on);
  void GiveFocusBack();
  // The title names the tape file last saved or loaded: "monday.txt - Quorix".
  void NameTapeFile(const QString& path);

  CalculatorSession& session_;
  std::unique_ptr<WindowCommands> windows_;
  std::unique_ptr<TapeCommands> tapeCommands_;
  std::unique_ptr<TapeCorrections> corrections_;
  std::unique_ptr<RememberTape> remember_;
  std::unique_ptr<TapeDocumentCommands> document_;  // find, export, a line's number copied or used
  std::unique_ptr<WindowJournal> journal_;
  std::unique_ptr<FileLock> place_;   // the place among the running windows, held while this one runs
  std::optional<QString> startFile_;  // until the window is first exposed: the start's file to load
  int refreshes_ = 0;
  // View > Local Number Format: the separators numbers are shown, copied and pasted with
  // (the program's own when off); what is kept in files never changes.
  bool localNumbers_ = false;
  NumberSeparators shownSeparators_;
  void ShowSeparators();
  std::unique_ptr<MainMenu> menu_;
  std::unique_ptr<RecentTapesMenu> recent_;
  std::unique_ptr<TabMark> tabMark_;
  std::unique_ptr<KeyPresses> keyPresses_;
  StatusBar* statusBar_ = nullptr;
  KeyboardInput* input_ = nullptr;
  QLineEdit* display_ = nullptr;
  TapeView* tapeView_ = nullptr;
  QLabel* mem2Label_ = nullptr;
  std::array<QRadioButton*, 4> options_{};
  std::map<CommandId, ThemedButton*> keyButtons_;
  QTimer* clock_ = nullptr;
};

}  // namespace quorix
