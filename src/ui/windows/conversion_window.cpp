#include "ui/windows/conversion_window.h"

#include <QKeyEvent>
#include <QTreeWidget>

#include "core/tape/tape.h"
#include "ui/toolkit/font_cache.h"
#include "ui/toolkit/text_codec.h"
#include "ui/toolkit/translations.h"
#include "ui/toolkit/tree_lines.h"

namespace quorix {
namespace {

constexpr int kTagRole = Qt::UserRole;
// The unit's name as the tape writes it, whatever the language the tree shows it in.
constexpr int kNameRole = Qt::UserRole + 1;

}  // namespace

ConversionWindow::ConversionWindow(Tape& tape, std::string_view displayText, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint), tape_(tape), model_(BuildConversionTree(displayText)) {
  setObjectName(QStringLiteral("QUORIX_FORM7"));
  setWindowTitle(QStringLiteral("Form7"));
  setFixedSize(kWidth, kHeight);

  tree_ = new QTreeWidget(this);
  ShowTreeLines(*tree_);
  tree_->setObjectName(QStringLiteral("UnitTree"));
  tree_->setGeometry(0, 0, kWidth, kHeight);
  // The desktop's default control font (8 points, 11 pixels, of Tahoma).
  tree_->setFont(FontFromDescriptor("Tahoma,-11,0,0,0,400,0,0,0,0,3,2,1,34"));
  tree_->setHeaderHidden(true);
  tree_->setColumnCount(1);
  tree_->setRootIsDecorated(true);
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A raised double edge, so the popup stands out from whatever lies under it.
  tree_->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
  // Black on white whatever the desktop's colours.
  QPalette palette = tree_->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, Qt::white);
    palette.setColor(group, QPalette::Text, Qt::black);
  }
  tree_->setPalette(palette);

  new QTreeWidgetItem(tree_, QStringList(tr("Convert from %1").arg(ToQString(model_.fromText))));
  for (const ConversionCategoryItem& category : model_.categories) {
    auto* categoryItem = new QTreeWidgetItem(tree_, QStringList(TranslatedText("Units", category.name)));
    for (const ConversionUnitItem& unit : category.units) {
      auto* unitItem = new QTreeWidgetItem(categoryItem, QStringList(TranslatedText("Units", unit.name)));
      unitItem->setData(0, kTagRole, static_cast<quint32>(unit.tag));
      unitItem->setData(0, kNameRole, ToQString(unit.name));
    }
  }
  tree_->collapseAll();
  tree_->setFocus(Qt::OtherFocusReason);
  connect(tree_, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current, QTreeWidgetItem* /*previous*/) { OnCurrentItem(current); });
}

void ConversionWindow::OnCurrentItem(QTreeWidgetItem* item) {
  // Only units sit below the top level: the "Convert from" line and the categories convert nothing.
  if (!item || converted_ || !item->parent()) return;
  const auto tag = static_cast<std::uint32_t>(item->data(0, kTagRole).toUInt());
  ConvertToAllUnits(tape_, tag, ToCp1252(item->data(0, kNameRole).toString()), model_.fromText);
  converted_ = true;
  armed_ = false;
  accept();
}

bool ConversionWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    armed_ = true;
  } else if (event->type() == QEvent::WindowDeactivate && armed_) {
    // Another window was activated: the popup goes without converting.
    armed_ = false;
    reject();
  }
  return QDialog::event(event);
}

void ConversionWindow::showEvent(QShowEvent* event) {
  // Shown centred first by the modal pattern, then moved beside the key before it appears.
  if (placement_) move(*placement_);
  QDialog::showEvent(event);
  // It takes the keyboard at once, even where tool windows are not activated by showing them.
  activateWindow();
}

void ConversionWindow::keyPressEvent(QKeyEvent* event) {
  // Alt+F4 closes without converting even where no window manager frames the popup.
  if (event->key() == Qt::Key_F4 && event->modifiers().testFlag(Qt::AltModifier)) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace quorix
