#include "ui/main_window/main_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace quorix {
namespace {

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
    {CommandId::MenuNote, "N&ote...", 1, false, QKeySequence::UnknownKey, "Ctrl+Shift+N"},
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

}  // namespace

MainMenu::MainMenu(QMenuBar& bar, const Runner& run) {
  QMenu* top = nullptr;
  QMenu* sub = nullptr;
  for (const MenuItem& item : kMenu) {
    if (item.depth == 0) {
      top = bar.addMenu(QString::fromLatin1(item.caption));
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
    QObject::connect(action, &QAction::triggered, &bar, [run, id = item.id] { run(id); });
  }
}

QAction* MainMenu::Action(CommandId id) const {
  const auto found = actions_.find(id);
  return found == actions_.end() ? nullptr : found->second;
}

void MainMenu::ShowChecks(const std::function<bool(CommandId id)>& checked) const {
  for (const MenuItem& item : kMenu) {
    if (!item.checkable) continue;
    QAction* action = Action(item.id);
    const bool on = checked(item.id);
    if (action->isChecked() != on) action->setChecked(on);
  }
}

}  // namespace quorix
