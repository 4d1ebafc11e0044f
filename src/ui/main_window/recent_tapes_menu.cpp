/*
 * Keeps a submenu of tape files in step with the list in the settings file. That stored list is
 * the only state: Fill rebuilds the items from it whenever the menu is about to show, so Used and
 * Open change the list and leave the items alone. A chosen item goes through Open, which hands the
 * path to the loader given at construction or drops the entry.
 */
#include "ui/main_window/recent_tapes_menu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include "core/engine/command_id.h"
#include "core/settings/recent_tapes.h"

namespace quorix {

RecentTapesMenu::RecentTapesMenu(QWidget& owner, QMenu& file, IniFile& ini, Loader load)
    : owner_(owner), ini_(ini), load_(std::move(load)) {
  menu_ = new QMenu(tr("Recent &Tapes"), &file);
  menu_->setObjectName(QStringLiteral("RecentTapesMenu"));
  // The item after Load Tape (known by its command, its caption is translated); the list is
  // read only when the menu opens.
  QAction* before = nullptr;
  const QList<QAction*> items = file.actions();
  // Stops one short of the end so that items[i + 1] exists; with Load Tape last or absent, before
  // stays null and insertMenu appends.
  for (qsizetype i = 0; i + 1 < items.size(); ++i) {
    if (items[i]->data() == QVariant(static_cast<int>(CommandId::MenuLoadTape))) before = items[i + 1];
  }
  file.insertMenu(before, menu_);
  QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] { Fill(); });
}

void RecentTapesMenu::Fill() {
  menu_->clear();
  const std::vector<std::string> list = ReadRecentTapes(ini_);
  int number = 0;
  for (const std::string& name : list) {
    const QString path = QFile::decodeName(QByteArray::fromStdString(name));
    // "&1 monday.txt", the whole path in the status tip.
    QString caption = QFileInfo(path).fileName();
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The caption goes in last, so a "%1" inside a file name is not taken for a place marker.
    QAction* item = menu_->addAction(QStringLiteral("&%1 %2").arg(++number).arg(caption));
    item->setStatusTip(QDir::toNativeSeparators(path));
    item->setToolTip(QDir::toNativeSeparators(path));
    item->setData(path);
    QObject::connect(item, &QAction::triggered, menu_, [this, path] { Open(path); });
  }
  if (list.empty()) menu_->addAction(tr("(none)"))->setEnabled(false);
}

void RecentTapesMenu::Used(const QString& path) {
  // Made absolute, so the entry still holds when a later run starts in another folder.
  AddRecentTape(ini_, QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString());
}

void RecentTapesMenu::Open(const QString& path) {
  if (!QFileInfo::exists(path)) {
    RemoveRecentTape(ini_, QFile::encodeName(path).toStdString());
    QMessageBox box(QMessageBox::Warning, tr("Recent Tapes"),
                    tr("The tape file is no longer there:\n%1\n\nIt has been taken off the list.")
                        .arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Ok, &owner_);
    box.setObjectName(QStringLiteral("RecentTapeMissing"));
    box.exec();
    return;
  }
  load_(path);
}

}  // namespace quorix
