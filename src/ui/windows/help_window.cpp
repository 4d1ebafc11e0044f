/*
 * Shows help topics as a tree beside the text of the current one. The constructor makes one tree
 * item per topic and stores the topic's number in it; from then on each change of the current item
 * leads through ShowTopic, which fetches, translates and displays the text. The opening topic
 * takes the same path, so the signal is connected before an item is made current. The window has
 * no parent and follows its owner through an event filter instead. Colours are set apart from the
 * layout, so that they can be applied again when the application's palette changes.
 */
#include "ui/windows/help_window.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTreeWidget>
#include <map>

#include "core/help/help_topics.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/font_cache.h"
#include "ui/toolkit/text_codec.h"
#include "ui/toolkit/translations.h"
#include "ui/toolkit/tree_lines.h"
#include "ui/windows/window_pictures.h"

namespace quorix {
namespace {

constexpr const char* kFontTree = "Tahoma,-12,0,0,0,400,0,0,0,0,3,2,1,34";
constexpr const char* kFontText = "Arial,-12,0,0,0,400,0,0,0,0,3,2,1,34";
constexpr const char* kFontVersion = "Tahoma,-11,0,0,0,400,0,0,0,0,3,2,1,34";
constexpr const char* kFontName = "Tahoma,-24,0,0,0,400,0,0,0,0,3,2,1,34";

// Client size: the outer 548 x 357 less a sizing frame and caption.
constexpr QSize kClient(540, 327);

constexpr int kTopicRole = Qt::UserRole;

// The read-only topic text: looks like an input (not greyed), shows a caret, and on focus
// from the keyboard puts it at the end without scrolling away from what is being read.
class TopicText : public QPlainTextEdit {
 public:
  // setReadOnly sets interaction flags of its own, so the wider flags must come after it; keyboard
  // selection is what gives the text a caret. The vertical bar is always on, so the wrapping width
  // is the same for short and long topics.
  explicit TopicText(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  }

 protected:
  // After a mouse click the caret belongs where the user clicked. For any other reason it goes to
  // the end, and as moving it scrolls the view there, the old scroll position is saved first and
  // put back.
  void focusInEvent(QFocusEvent* event) override {
    QPlainTextEdit::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason) return;
    const int scrolled = verticalScrollBar()->value();
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
    verticalScrollBar()->setValue(scrolled);
  }
};

QLabel* MakeLabel(const char* name, const QRect& place, const char* font, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(place);
  label->setFont(FontFromDescriptor(font));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

// Must be created with new, since closing deletes it; callers should not keep a plain pointer to
// it beyond that. The owner is held in a QPointer, which turns null if the owner is destroyed
// first.
HelpWindow::HelpWindow(int startTopic, QWidget* owner) : QWidget(nullptr, Qt::Window), owner_(owner) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("QUORIX_FORM8"));
  setWindowTitle(tr("Quorix Help"));
  setWindowIcon(SecondaryWindowIcon("help"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  resize(kClient);
  // Closing the owner closes its help windows with it.
  if (owner) owner->installEventFilter(this);

  tree_ = new QTreeWidget(this);
  ShowTreeLines(*tree_);
  tree_->setObjectName(QStringLiteral("TopicTree"));
  tree_->setGeometry(4, 56, 204, 264);
  tree_->setFont(FontFromDescriptor(kFontTree));
  tree_->setHeaderHidden(true);
  tree_->setColumnCount(1);
  tree_->setRootIsDecorated(true);
  tree_->setIndentation(16);
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  tree_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);

  text_ = new TopicText(this);
  text_->setObjectName(QStringLiteral("TopicText"));
  text_->setGeometry(212, 4, 324, 316);
  // The font comes before the tab stops, which are measured with it: an average width of 6 pixels
  // would give stops 48 pixels apart.
  text_->setFont(FontFromDescriptor(kFontText));
  // Tab stops every eight average characters, as a plain edit control places them.
  text_->setTabStopDistance(8 * text_->fontMetrics().averageCharWidth());

  auto* header = new QLabel(this);
  header->setObjectName(QStringLiteral("HeaderIcon"));
  header->setGeometry(4, 4, 60, 48);
  header->setFrameStyle(QFrame::Box | QFrame::Plain);
  header->setLineWidth(1);
  header->setAlignment(Qt::AlignCenter);
  header->setPixmap(HeaderPicture("help_header"));

  version_ = MakeLabel("VersionLine", {68, 36, 140, 16}, kFontVersion, this);
  SetFixedTextColour(*version_, QColor(196, 0, 0), QPalette::Window);
  QLabel* name = MakeLabel("ProgramName", {68, 4, 76, 32}, kFontName, this);
  name->setText(QStringLiteral("Quorix"));
  SetFixedTextColour(*name, QColor(0, 0, 255), QPalette::Window);
  // Needs both tree_ and text_ to exist, as it sets the palette of each.
  ShowColours();

  version_->setText(ToQString(HelpVersionLine()).replace(QLatin1String("Version "), tr("Version ")));

  // Finds items by topic number while the tree is being built. A parent has to come before its
  // children in HelpTopics(): a topic whose parent is not in the map yet becomes a top-level item.
  std::map<int, QTreeWidgetItem*> items;
  for (const HelpTopic& topic : HelpTopics()) {
    const auto parent = items.find(topic.parent);
    auto* item = parent != items.end() ? new QTreeWidgetItem(parent->second) : new QTreeWidgetItem(tree_);
    item->setText(0, TranslatedText("Help", topic.title));
    item->setData(0, kTopicRole, topic.number);
    items[topic.number] = item;
  }
  connect(tree_, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current, QTreeWidgetItem*) { ShowTopic(current); });
  // A start topic with no item in the map makes nothing current here, so ShowTopic is not called
  // at this point.
  const auto start = items.find(HelpStartItem(startTopic));
  if (start != items.end()) tree_->setCurrentItem(start->second);
}

QSize HelpWindow::sizeHint() const { return kClient; }

int HelpWindow::SelectedTopic() const {
  const QTreeWidgetItem* item = tree_->currentItem();
  return item ? item->data(0, kTopicRole).toInt() : 0;
}

// Without an item it shows the text of topic 0, matching what SelectedTopic() reports then. The
// text is translated as it was fetched and only afterwards gets single line feeds, so the lookup
// sees the original line ends. Setting the text also puts the caret back at the start.
void HelpWindow::ShowTopic(QTreeWidgetItem* item) {
  const int topic = item ? item->data(0, kTopicRole).toInt() : 0;
  QString text = TranslatedText("Help", HelpTopicText(topic));
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text_->setPlainText(text);
}

// On the first show only, the tree gets the keyboard, so the arrow keys move through the topics
// straight away; later shows leave the focus alone.
void HelpWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (opened_) return;
  opened_ = true;
  tree_->setFocus(Qt::OtherFocusReason);
}

// Never holds an event back: the base class returns false, so the owner handles its own events as
// usual. Going on after close() is possible because Qt deletes a window closed this way later,
// from the event loop.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  // A minimised owner still counts as visible; only a closed one takes its help along.
  if (watched == owner_ && event->type() == QEvent::Hide && !owner_->isVisible()) close();
  return QWidget::eventFilter(watched, event);
}

void HelpWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ApplicationPaletteChange) ShowColours();
}

// The tree is black on white whatever the system's colours; the topic text follows the
// system's window colours even though it is read-only.
void HelpWindow::ShowColours() {
  // Starts from the tree's own palette and replaces two roles in every colour group, so the tree
  // looks the same while its window is inactive.
  QPalette colours = tree_->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    colours.setColor(group, QPalette::Text, Qt::black);
    colours.setColor(group, QPalette::Base, Qt::white);
  }
  tree_->setPalette(colours);
  // A fresh palette, not the one text_ has, so nothing from an earlier call outlives a change of
  // the system's colours. The one role set by hand gives a disabled text area the background of an
  // active one.
  QPalette textColours = QPalette();
  textColours.setColor(QPalette::Disabled, QPalette::Base, textColours.color(QPalette::Active, QPalette::Base));
  text_->setPalette(textColours);
}

}  // namespace quorix
