// The main window's menu bar (File, Edit, View, Help), built from one table. Every item runs
// its command through the window's one road of commands.
#pragma once

#include <functional>
#include <map>

#include "core/engine/command_id.h"

class QAction;
class QMenuBar;

namespace quorix {

class MainMenu {
 public:
  using Runner = std::function<void(CommandId id)>;

  MainMenu(QMenuBar& bar, const Runner& run);

  // The item of a command (a top menu's or the Decimals submenu's own action for theirs).
  QAction* Action(CommandId id) const;
  // Ticks each checkable item as checked(its command) says.
  void ShowChecks(const std::function<bool(CommandId id)>& checked) const;

 private:
  std::map<CommandId, QAction*> actions_;
};

}  // namespace quorix
