// File > Recent Tapes: the last eight tapes loaded or saved (core/settings/recent_tapes.h),
// read from the settings file when the menu opens. Choosing one loads it as Load Tape does; one
// that is no longer there is taken off the list, with a message.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class QMenu;
class QWidget;

namespace quorix {

class IniFile;

class RecentTapesMenu {
  Q_DECLARE_TR_FUNCTIONS(RecentTapesMenu)

 public:
  using Loader = std::function<void(const QString& path)>;
  // Adds the submenu to `file` after its Load Tape item.
  RecentTapesMenu(QWidget& owner, QMenu& file, IniFile& ini, Loader load);
  RecentTapesMenu(const RecentTapesMenu&) = delete;
  RecentTapesMenu& operator=(const RecentTapesMenu&) = delete;

  // A tape file was loaded or saved: it goes to the top of the list.
  void Used(const QString& path);
  // Loads the file as Load Tape does, or, when it is no longer there, takes it off the list and
  // says so.
  void Open(const QString& path);
  QMenu* Menu() const { return menu_; }
  // Fills the submenu from the settings file (done each time it opens).
  void Fill();

 private:
  QWidget& owner_;
  IniFile& ini_;
  Loader load_;
  QMenu* menu_ = nullptr;
};

}  // namespace quorix
