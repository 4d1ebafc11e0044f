/*
 * Turns a flat table into the menu bar and keeps each command's action for later lookup. The
 * constructor reads the rows in order, with the latest top menu and submenu as the places where
 * following rows go. Choosing an item calls the runner with its command; ticks travel the other
 * way, from the caller's state through ShowChecks to the actions.
 */
#include "ui/main_window/main_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace quorix {
namespace {

// The context must be the one in the table's QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation. It runs while the menu is built, so a translator has to be installed by then.
QString Caption(const char* caption) { return QCoreApplication::translate("MainMenu", caption); }

// One row of the table. Rows nest by position: an item belongs to the nearest top menu above it,
// and a depth 2 row needs the Decimals row before it. Separators need the right depth as well.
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
    {CommandId::MenuFile, QT_TRANSLATE_NOOP("MainMenu", "&File"), 0},
    {CommandId::MenuSaveTape, QT_TRANSLATE_NOOP("MainMenu", "&Save Tape"), 1, false, QKeySequence::Save},
    {CommandId::MenuLoadTape, QT_TRANSLATE_NOOP("MainMenu", "&Load Tape"), 1, false, QKeySequence::Open},
    {CommandId::MenuExportTape, QT_TRANSLATE_NOOP("MainMenu", "&Export Tape..."), 1},
    {CommandId::MenuPrintTape, QT_TRANSLATE_NOOP("MainMenu", "&Print Tape"), 1, false, QKeySequence::Print},
    {CommandId::MenuRememberTape, QT_TRANSLATE_NOOP("MainMenu", "&Remember Tape"), 1, true},
    {CommandId::MenuOptions, QT_TRANSLATE_NOOP("MainMenu", "&Options"), 1},
    {CommandId::MenuExit, QT_TRANSLATE_NOOP("MainMenu", "E&xit"), 1, false, QKeySequence::UnknownKey, "Ctrl+Q"},
    {CommandId::MenuEdit, QT_TRANSLATE_NOOP("MainMenu", "&Edit"), 0},
    {CommandId::MenuCopy, QT_TRANSLATE_NOOP("MainMenu", "&Copy"), 1, false, QKeySequence::UnknownKey, "Ctrl+C"},
    {CommandId::MenuPaste, QT_TRANSLATE_NOOP("MainMenu", "&Paste"), 1, false, QKeySequence::UnknownKey, "Ctrl+V"},
    {CommandId::MenuCopyLine, QT_TRANSLATE_NOOP("MainMenu", "Copy &Line"),
     1, false, QKeySequence::UnknownKey, "Ctrl+Shift+L"},
    {CommandId::MenuCopyTape, QT_TRANSLATE_NOOP("MainMenu", "Copy &Tape"), 1},
    {CommandId::MenuUseNumber, QT_TRANSLATE_NOOP("MainMenu", "U&se Number"),
     1, false, QKeySequence::UnknownKey, "Ctrl+U"},
    {CommandId::MenuNote, QT_TRANSLATE_NOOP("MainMenu", "N&ote..."), 1, false, QKeySequence::UnknownKey, "Ctrl+Shift+N"},
    {CommandId::None, nullptr, 1},
    {CommandId::MenuFind, QT_TRANSLATE_NOOP("MainMenu", "&Find..."), 1, false, QKeySequence::UnknownKey, "Ctrl+F"},
    {CommandId::MenuFindNext, QT_TRANSLATE_NOOP("MainMenu", "Find &Next"), 1, false, QKeySequence::UnknownKey, "F3"},
    {CommandId::MenuFindPrevious, QT_TRANSLATE_NOOP("MainMenu", "Find Pre&vious"),
     1, false, QKeySequence::UnknownKey, "Shift+F3"},
    {CommandId::None, nullptr, 1},
    {CommandId::MenuCorrectEntry, QT_TRANSLATE_NOOP("MainMenu", "Correct &Entry..."),
     1, false, QKeySequence::UnknownKey, "F2"},
    {CommandId::MenuUndoCorrection, QT_TRANSLATE_NOOP("MainMenu", "&Undo Correction"),
     1, false, QKeySequence::UnknownKey, "Ctrl+Z"},
    {CommandId::MenuView, QT_TRANSLATE_NOOP("MainMenu", "&View"), 0},
    {CommandId::MenuDigitGrouping, QT_TRANSLATE_NOOP("MainMenu", "Digit &grouping"), 1, true},
    {CommandId::None, nullptr, 1},
    {CommandId::MenuDecimals, QT_TRANSLATE_NOOP("MainMenu", "&Decimals"), 1},
    {CommandId::MenuFloating, QT_TRANSLATE_NOOP("MainMenu", "&Floating"), 2, true},
    {CommandId::MenuDecimal0, QT_TRANSLATE_NOOP("MainMenu", "&0 Decimal"), 2, true},
    {CommandId::MenuDecimal1, QT_TRANSLATE_NOOP("MainMenu", "&1 Decimal"), 2, true},
    {CommandId::MenuDecimal2, QT_TRANSLATE_NOOP("MainMenu", "&2 Decimal"), 2, true},
    {CommandId::MenuDecimal3, QT_TRANSLATE_NOOP("MainMenu", "&3 Decimal"), 2, true},
    {CommandId::MenuDecimal4, QT_TRANSLATE_NOOP("MainMenu", "&4 Decimal"), 2, true},
    {CommandId::None, nullptr, 2},
    {CommandId::MenuAutoDecimal, QT_TRANSLATE_NOOP("MainMenu", "&Auto Decimal"), 2, true},
    {CommandId::None, nullptr, 1},
    {CommandId::MenuLocalNumberFormat, QT_TRANSLATE_NOOP("MainMenu", "&Local Number Format"), 1, true},
    {CommandId::MenuHelp, QT_TRANSLATE_NOOP("MainMenu", "&Help"), 0},
    {CommandId::MenuHelpTopics, QT_TRANSLATE_NOOP("MainMenu", "&Help Topics"),
     1, false, QKeySequence::UnknownKey, "F1"},
    {CommandId::MenuKeyboardEquivalents, QT_TRANSLATE_NOOP("MainMenu", "&Keyboard Equivalents"), 1},
    {CommandId::None, nullptr, 1},
    {CommandId::MenuAbout, QT_TRANSLATE_NOOP("MainMenu", "&About"), 1},
};

}  // namespace

// The actions belong to the menus under bar, so bar must outlive any use of the pointers kept
// here.
MainMenu::MainMenu(QMenuBar& bar, const Runner& run) {
  QMenu* top = nullptr;
  QMenu* sub = nullptr;
  for (const MenuItem& item : kMenu) {
    if (item.depth == 0) {
      top = bar.addMenu(Caption(item.caption));
      top->menuAction()->setData(static_cast<int>(item.id));
      actions_[item.id] = top->menuAction();
      continue;
    }
    // Depth alone picks the target. After Auto Decimal, the separator of depth 1 therefore lands
    // in View again, below the submenu.
    QMenu* menu = item.depth == 2 ? sub : top;
    // Separators are left out of actions_, so Action(CommandId::None) gives null.
    if (item.id == CommandId::None) {
      menu->addSeparator();
      continue;
    }
    // The submenu is known by its command, not its depth. Like a top menu it only opens, so it is
    // not connected to the runner.
    if (item.id == CommandId::MenuDecimals) {
      sub = top->addMenu(Caption(item.caption));
      sub->menuAction()->setData(static_cast<int>(item.id));
      actions_[item.id] = sub->menuAction();
      continue;
    }
    QAction* action = menu->addAction(Caption(item.caption));
    action->setData(static_cast<int>(item.id));
    action->setCheckable(item.checkable);
    // A standard key becomes the platform's own binding. Text in keys is applied second and would
    // replace it if a row had both.
    if (item.shortcut != QKeySequence::UnknownKey) action->setShortcut(item.shortcut);
    if (item.keys) action->setShortcut(QKeySequence(QString::fromLatin1(item.keys)));
    actions_[item.id] = action;
    // The runner is copied because the constructor's argument may be a temporary. The signal is
    // triggered, not toggled: setChecked does not emit it, so ShowChecks can set ticks without
    // running commands.
    QObject::connect(action, &QAction::triggered, &bar, [run, id = item.id] { run(id); });
  }
}

// Gives null for a command that has no menu item, such as KeyBack.
QAction* MainMenu::Action(CommandId id) const {
  const auto found = actions_.find(id);
  return found == actions_.end() ? nullptr : found->second;
}

// Must follow each command, because Qt flips a checkable item's tick by itself when it is chosen.
// Choosing 2 Decimal while it is already ticked clears the tick, and this puts it back if checked
// still says true. The action is not tested for null, since the constructor stores one for every
// checkable row.
void MainMenu::ShowChecks(const std::function<bool(CommandId id)>& checked) const {
  for (const MenuItem& item : kMenu) {
    if (!item.checkable) continue;
    QAction* action = Action(item.id);
    const bool on = checked(item.id);
    if (action->isChecked() != on) action->setChecked(on);
  }
}

}  // namespace quorix
