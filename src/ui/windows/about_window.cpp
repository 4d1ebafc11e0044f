/*
 * Builds the fixed-size About dialog and handles its two clickable texts. The constructor lays
 * everything out once from fixed rectangles, reading the configured web address a single time.
 * That address is shared by all windows of the process, so a change to it reaches later windows
 * and leaves open ones as they are. When it is empty the web line is hidden and the rest moves up.
 * After that only three events matter: Esc is swallowed, the first show places the focus, and a
 * palette change redraws the header picture.
 */
#include "ui/windows/about_window.h"

#include <QDesktopServices>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include "core/help/help_topics.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/font_cache.h"
#include "ui/toolkit/text_codec.h"
#include "ui/windows/window_pictures.h"

#ifndef QUORIX_WEB_ADDRESS
// Has to be a plain string literal, since QStringLiteral takes it in at compile time.
#define QUORIX_WEB_ADDRESS ""
#endif

namespace quorix {
namespace {

constexpr const char* kFontButton = "Tahoma,-11,0,0,0,400,0,0,0,1,0,0,0,0";
constexpr const char* kFontWeb = "Tahoma,-12,0,0,0,400,0,0,0,0,3,2,1,34";
constexpr const char* kFontLicence = "Tahoma,-11,0,0,0,400,1,1,0,0,3,2,1,34";
constexpr const char* kFontWebLink = "Tahoma,-12,0,0,0,400,0,1,0,0,3,2,1,34";
constexpr const char* kFontNotice = "Tahoma,-11,0,0,0,400,1,0,0,0,3,2,1,34";
constexpr const char* kFontName = "Tahoma,-24,0,0,0,400,0,0,0,0,3,2,1,34";
constexpr const char* kFontVersion = "Tahoma,-11,0,0,0,400,0,0,0,1,0,0,0,0";

// The macro only marks the text for translation and returns it unchanged; tr(kNotice) looks it up
// when the window is built. The context named here must stay the class's full name, or the lookup
// misses.
constexpr const char* kNotice = QT_TRANSLATE_NOOP("quorix::AboutWindow", "Free software under the MIT licence");

// Client size: the outer 318 x 242 less a fixed frame and caption.
constexpr QSize kClient(312, 217);

// A static text that reports clicks and shows the hand pointer over it.
class LinkLabel : public QLabel {
 public:
  LinkLabel(const QString& text, std::function<void()> onClick, QWidget* parent)
      : QLabel(text, parent), onClick_(std::move(onClick)) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  // A click counts on release of the left button inside the label, so pressing and then dragging
  // off cancels it. The callback may be empty, and calling an empty std::function would throw.
  void mouseReleaseEvent(QMouseEvent* event) override {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick_) onClick_();
  }

 private:
  std::function<void()> onClick_;
};

// Takes a label already created, so that it serves QLabel and LinkLabel alike; the parent given at
// creation owns it.
QLabel* MakeLabel(QLabel* label, const char* name, const QRect& place, const char* font) {
  label->setObjectName(QLatin1String(name));
  label->setGeometry(place);
  label->setFont(FontFromDescriptor(font));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// The address as the link shows it: without the scheme and a final "/".
QString ShownAddress(QString address) {
  for (const char* scheme : {"https://", "http://"}) {
    if (address.startsWith(QLatin1String(scheme), Qt::CaseInsensitive)) {
      address.remove(0, static_cast<qsizetype>(qstrlen(scheme)));
      break;
    }
  }
  if (address.endsWith(QLatin1Char('/'))) address.chop(1);
  return address;
}

}  // namespace

namespace {

// Set up on first use and handed out by reference, so the getter and the setter work on the same
// string. Both ways in trim it, so an address of blanks alone counts as empty.
QString& ConfiguredAddress() {
  static QString address = QStringLiteral(QUORIX_WEB_ADDRESS).trimmed();
  return address;
}

}  // namespace

QString AboutWindow::WebAddress() { return ConfiguredAddress(); }

void AboutWindow::SetWebAddress(const QString& address) { ConfiguredAddress() = address.trimmed(); }

AboutWindow::AboutWindow(std::function<void()> openLicence, QWidget* parent)
    : QDialog(parent), openLicence_(std::move(openLicence)) {
  setObjectName(QStringLiteral("QUORIX_FORM3"));
  setWindowTitle(tr("About Quorix"));
  setWindowIcon(SecondaryWindowIcon("about"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kClient);

  headerIcon_ = new QLabel(this);
  headerIcon_->setObjectName(QStringLiteral("HeaderIcon"));
  headerIcon_->setGeometry(4, 12, 28, 32);
  // A label normally takes no focus; without this policy the setFocus in showEvent would have no
  // effect.
  headerIcon_->setFocusPolicy(Qt::StrongFocus);
  headerIcon_->setAlignment(Qt::AlignCenter);
  ShowHeaderPicture();

  ok_ = new QPushButton(tr("Ok"), this);
  ok_->setObjectName(QStringLiteral("Ok"));
  ok_->setGeometry(228, 176, 64, 24);
  ok_->setFont(FontFromDescriptor(kFontButton));
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  webLabel_ = MakeLabel(new QLabel(tr("Web:"), this), "WebLabel", {36, 76, 36, 16}, kFontWeb);
  SetControlColours(*webLabel_, QPalette::WindowText, QPalette::Window);

  licenceLink_ = MakeLabel(new LinkLabel(tr("View EULA"), [this] { if (openLicence_) openLicence_(); }, this),
                           "LicenceLink", {232, 104, 56, 16}, kFontLicence);
  SetFixedTextColour(*licenceLink_, QColor(0, 0, 128), QPalette::Window);

  // The link's closure keeps its own copy, so tooltip, shown text and opened address agree for
  // this window's whole life, even after SetWebAddress.
  const QString address = WebAddress();
  webLink_ = MakeLabel(new LinkLabel(QString(), [address] { QDesktopServices::openUrl(QUrl(address)); }, this),
                       "WebLink", {76, 76, 164, 16}, kFontWebLink);
  // Comes after MakeLabel because eliding measures with the label's final font. Text wider than
  // 164 pixels ends in an ellipsis, and the tooltip still gives the address in full.
  webLink_->setText(webLink_->fontMetrics().elidedText(ShownAddress(address), Qt::ElideRight, webLink_->width()));
  webLink_->setToolTip(address);
  SetFixedTextColour(*webLink_, QColor(0, 0, 255), QPalette::Window);
  // No address configured: no line that would lead nowhere.
  webLabel_->setVisible(!address.isEmpty());
  webLink_->setVisible(!address.isEmpty());

  auto* separator = new QFrame(this);
  separator->setObjectName(QStringLiteral("Separator"));
  separator->setGeometry(16, 164, 280, 2);
  separator->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  separator->setLineWidth(1);
  separator->setAutoFillBackground(true);
  QPalette grey = separator->palette();
  grey.setColor(QPalette::Window, QColor(128, 128, 128));
  separator->setPalette(grey);

  notice_ = MakeLabel(new QLabel(this), "Notice", {8, 180, 188, 16}, kFontNotice);
  SetFixedTextColour(*notice_, QColor(0, 0, 0), QPalette::Window);

  QLabel* name = MakeLabel(new QLabel(QStringLiteral("Quorix"), this), "ProgramName", {40, 8, 96, 32}, kFontName);
  SetFixedTextColour(*name, QColor(0, 0, 255), QPalette::Window);

  version_ = MakeLabel(new QLabel(this), "VersionLine", {40, 40, 120, 16}, kFontVersion);
  SetFixedTextColour(*version_, QColor(196, 0, 0), QPalette::Window);

  version_->setText(ToQString(AboutVersionLine()).replace(QLatin1String("Version "), tr("Version ")));
  notice_->setText(tr(kNotice));

  // Without the web line the window closes up: the licence link takes its place, and what is
  // below moves up as far, so no empty band is left.
  if (address.isEmpty()) {
    // The gap is 104 - 76 = 28 pixels: the licence link goes to 76, the separator to 136, the
    // notice to 152, Ok to 148, and the height falls from 217 to 189. A widget added below the web
    // line must join this list, or it stays behind.
    const int closeUp = licenceLink_->y() - webLabel_->y();
    for (QWidget* below : {static_cast<QWidget*>(licenceLink_), static_cast<QWidget*>(separator),
                           static_cast<QWidget*>(notice_), static_cast<QWidget*>(ok_)}) {
      below->move(below->x(), below->y() - closeUp);
    }
    setFixedSize(kClient.width(), kClient.height() - closeUp);
  }
}

// Follows the fixed size chosen in the constructor, so it is right for both the full and the
// closed-up window.
QSize AboutWindow::sizeHint() const { return size(); }

// QDialog would reject on Esc, so the plain key is stopped here. Other keys go on to the base
// class, which lets Enter press the default button.
void AboutWindow::keyPressEvent(QKeyEvent* event) {
  // The window has no Cancel button: Esc does nothing.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Show events can come again, for instance after the window is hidden and reshown; the flag keeps
// those from taking the focus from where the user left it.
void AboutWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (opened_) return;
  opened_ = true;
  headerIcon_->setFocus(Qt::OtherFocusReason);
}

void AboutWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) ShowHeaderPicture();
}

// Starts from the source picture each time, not from the pixmap on display, so repeated palette
// changes do not build on each other. The null check covers a palette change arriving before the
// label exists.
void AboutWindow::ShowHeaderPicture() {
  if (headerIcon_) headerIcon_->setPixmap(WithSystemGreys(HeaderPicture("about_header"), palette()));
}

}  // namespace quorix
