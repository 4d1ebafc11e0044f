#include "ui/themed_button/themed_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "ui/toolkit/colours.h"
#include "ui/toolkit/program_style.h"
#include "ui/toolkit/text_codec.h"

namespace quorix {
namespace {

constexpr std::string_view kGroup1[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                        "A", "B", "C", "D", "E", "F", "+/-", "."};
constexpr std::string_view kGroup2[] = {"Back", "Clear", "CE",  "CT",  "\xF7", "\xD7", "=",   "%",  "-",   "+Tax",
                                        "Chg",  "M+",    "MS",  "MR",  "2nd",  "MC",   "1/x", "+"};
constexpr std::string_view kGroup3[] = {"Cnv", "Area", "Vol", "Cem", "Loan"};
constexpr std::string_view kBrown[] = {"Feed", "Help"};

template <std::size_t N>
bool In(const std::string_view (&table)[N], std::string_view caption) {
  for (const auto entry : table) {
    if (entry == caption) return true;
  }
  return false;
}

// One 3-D edge of a classic window element: two 1-pixel rings, outer and inner.
void DrawRing(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  p.setPen(topLeft);
  p.drawLine(r.left(), r.bottom() - 1, r.left(), r.top());
  p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
  p.setPen(bottomRight);
  p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  p.drawLine(r.right(), r.bottom(), r.right(), r.top());
}

// A raised or sunken edge with filled middle; soft uses the lighter rings of a soft edge.
void DrawEdge(QPainter& p, const QRect& r, const QPalette& pal, bool sunken, bool soft) {
  p.fillRect(r, pal.button());
  if (sunken) {
    DrawRing(p, r, pal.color(QPalette::Dark), pal.color(QPalette::Light));
    DrawRing(p, r.adjusted(1, 1, -1, -1), pal.color(QPalette::Shadow), pal.color(QPalette::Midlight));
  } else {
    DrawRing(p, r, pal.color(soft ? QPalette::Light : QPalette::Midlight), pal.color(QPalette::Shadow));
    DrawRing(p, r.adjusted(1, 1, -1, -1), pal.color(soft ? QPalette::Midlight : QPalette::Light),
             pal.color(QPalette::Dark));
  }
}

}  // namespace

CaptionGroup GroupOfCaption(std::string_view caption) {
  if (In(kGroup1, caption)) return CaptionGroup::Group1;
  if (In(kGroup2, caption)) return CaptionGroup::Group2;
  if (In(kGroup3, caption)) return CaptionGroup::Group3;
  if (In(kBrown, caption)) return CaptionGroup::Brown;
  return CaptionGroup::System;
}

ThemedButton::ThemedButton(CommandId id, std::string caption, QWidget* parent)
    : QAbstractButton(parent), id_(id), caption_(std::move(caption)) {
  setObjectName(QStringLiteral("XP_PUSHBUTTON"));
  setText(ToQString(caption_));
  setAccessibleName(text());
  setFocusPolicy(Qt::ClickFocus);
  setCursor(Qt::ArrowCursor);
  themed_ = DrawingStyle(QApplication::style())->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0;
}

void ThemedButton::SetLatchMode(bool on, Repaint when) {
  latchMode_ = on;
  if (when == Repaint::NextFrame) update();
}

void ThemedButton::SetLatched(bool on, Repaint when) {
  latched_ = on;
  if (when == Repaint::NextFrame) update();
}

void ThemedButton::SetGroupColours(const std::array<std::uint32_t, 3>& colours) {
  groupColours_ = colours;
  update();
}

QColor ThemedButton::CaptionColour() const {
  QColor fixed;
  switch (GroupOfCaption(caption_)) {
    case CaptionGroup::Group1: fixed = ColourFromRef(groupColours_[0]); break;
    case CaptionGroup::Group2: fixed = ColourFromRef(groupColours_[1]); break;
    case CaptionGroup::Group3: fixed = ColourFromRef(groupColours_[2]); break;
    case CaptionGroup::Brown: fixed = QColor(128, 64, 0); break;
    case CaptionGroup::System: return palette().color(QPalette::ButtonText);
  }
  return ReadableOn(fixed, FaceColour(), palette());
}

QColor ThemedButton::FaceColour() const {
  return face_.isValid() ? face_ : KeyPalette(palette()).color(QPalette::Button);
}

QColor ThemedButton::DarkestFaceColour() const { return darkestFace_.isValid() ? darkestFace_ : FaceColour(); }

QRect ThemedButton::TabMarkRect() const { return themed_ ? rect().adjusted(2, 2, -2, -2) : rect().adjusted(3, 3, -3, -3); }

QColor ThemedButton::TabMarkColour() const {
  return MarkColourOn({FaceColour(), DarkestFaceColour(), palette().color(QPalette::Window)}, palette());
}

// The face is measured on every palette: on a dark one the captions are lightened against it,
// and the Tab mark stands out from it on all.
void ThemedButton::MeasureFace(const QStyleOptionButton& option, const QRect& captionRect) {
  const qint64 key = palette().cacheKey() ^ (static_cast<qint64>(option.state.toInt()) << 40) ^
                     (static_cast<qint64>(width()) << 20) ^ height();
  for (const FaceMeasure& measure : measures_) {
    if (measure.lightest.isValid() && measure.key == key) {
      face_ = measure.lightest;
      darkestFace_ = measure.darkest;
      return;
    }
  }
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(option.palette.color(QPalette::Button));
  {
    QPainter painter(&image);
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
  }
  // The lightest face pixel down the middle of the caption is the one the caption must
  // stand out from.
  QColor lightest = option.palette.color(QPalette::Button), darkest = lightest;
  const QRect area = captionRect.intersected(image.rect().adjusted(2, 2, -2, -2));
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const QColor pixel = image.pixelColor(image.width() / 2, y);
    if (pixel.lightnessF() > lightest.lightnessF()) lightest = pixel;
    if (pixel.lightnessF() < darkest.lightnessF()) darkest = pixel;
  }
  face_ = lightest;
  darkestFace_ = darkest;
  measures_[nextMeasure_] = {key, lightest, darkest};
  nextMeasure_ = (nextMeasure_ + 1) % measures_.size();
}

ThemedButton::DrawState ThemedButton::CurrentDrawState() const {
  DrawState state = DrawState::Normal;
  if (!isEnabled()) {
    state = DrawState::Disabled;
  } else if (held_) {
    state = DrawState::Pressed;
  } else {
    if (hasFocus()) state = DrawState::Defaulted;
    if (hot_) state = DrawState::Hot;
  }
  if (latchMode_ && latched_) state = DrawState::Pressed;
  return state;
}

void ThemedButton::Press() {
  latched_ = !latched_;
  held_ = true;
  update();
}

void ThemedButton::Release() {
  held_ = false;
  update();
  if (isEnabled()) click();
}

void ThemedButton::SetHot(bool hot) {
  if (hot == hot_) return;
  hot_ = hot;
  setProperty("HOT", hot ? QVariant(1) : QVariant());
  update();
}

void ThemedButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
    event->ignore();
    return;
  }
  if (!hasFocus()) setFocus(Qt::MouseFocusReason);
  Press();
}

void ThemedButton::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void ThemedButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !held_) {
    event->ignore();
    return;
  }
  Release();
}

void ThemedButton::mouseMoveEvent(QMouseEvent* event) {
  if (!hot_ && rect().contains(event->position().toPoint())) SetHot(true);
}

void ThemedButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      Press();
      break;
    default:
      event->ignore();
  }
}

void ThemedButton::keyReleaseEvent(QKeyEvent* event) {
  // Qt reports auto-repeat as release + press pairs; the key is still down.
  if (!held_ || event->isAutoRepeat()) {
    event->ignore();
    return;
  }
  Release();
}

void ThemedButton::enterEvent(QEnterEvent* /*event*/) { SetHot(true); }
void ThemedButton::leaveEvent(QEvent* /*event*/) { SetHot(false); }
void ThemedButton::focusInEvent(QFocusEvent* /*event*/) { update(); }
void ThemedButton::focusOutEvent(QFocusEvent* /*event*/) { update(); }

void ThemedButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) {
    if (!isEnabled()) held_ = false;
    update();
  }
  QAbstractButton::changeEvent(event);
}

void ThemedButton::PaintThemed(QPainter& painter, QRect& captionRect) {
  QStyleOptionButton option;
  option.initFrom(this);
  option.palette = KeyPalette(palette());
  option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus | QStyle::State_Sunken | QStyle::State_On);
  option.features = QStyleOptionButton::None;
  switch (CurrentDrawState()) {
    case DrawState::Normal:
    case DrawState::Disabled: option.state |= QStyle::State_Raised; break;
    case DrawState::Hot: option.state |= QStyle::State_Raised | QStyle::State_MouseOver; break;
    case DrawState::Pressed: option.state |= QStyle::State_Sunken; break;
    case DrawState::Defaulted:
      option.state |= QStyle::State_Raised;
      option.features |= QStyleOptionButton::DefaultButton;
      break;
  }
  if (hasFocus()) option.state |= QStyle::State_HasFocus;
  style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
  captionRect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  if (!captionRect.isValid()) captionRect = rect();
  MeasureFace(option, captionRect);
}

void ThemedButton::PaintClassic(QPainter& painter, QRect& captionRect) {
  const QPalette pal = KeyPalette(palette());
  QRect face = rect();
  captionRect = face;
  if (hasFocus() && !(latchMode_ && held_)) {
    painter.setPen(pal.color(QPalette::WindowText));
    painter.drawRect(face.adjusted(0, 0, -1, -1));
    face.adjust(1, 1, -1, -1);  // the face stays inside, so the outline shows as on a default button
  }
  if (latchMode_) {
    DrawEdge(painter, face, pal, CurrentDrawState() == DrawState::Pressed, true);
  } else {
    painter.fillRect(face, pal.button());
    if (held_) {
      painter.setPen(pal.color(QPalette::Dark));
      painter.drawRect(face.adjusted(0, 0, -1, -1));
    } else {
      DrawEdge(painter, face, pal, false, false);
    }
  }
}

void ThemedButton::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QRect captionRect;
  if (themed_) {
    PaintThemed(painter, captionRect);
  } else {
    PaintClassic(painter, captionRect);
  }
  painter.setFont(font());
  const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip;
  if (isEnabled()) {
    painter.setPen(CaptionColour());
    painter.drawText(captionRect, flags, text());
  } else {
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(captionRect.translated(1, 1), flags, text());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawText(captionRect, flags, text());
  }
  if (hasFocus()) {
    // A solid ring, not the style's faint focus frame: keyboard users find the key by it.
    const QRect ring = TabMarkRect();
    const QColor mark = TabMarkColour();
    const int w = kTabMarkWidth;
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), w), mark);
    painter.fillRect(QRect(ring.left(), ring.bottom() - w + 1, ring.width(), w), mark);
    painter.fillRect(QRect(ring.left(), ring.top() + w, w, ring.height() - 2 * w), mark);
    painter.fillRect(QRect(ring.right() - w + 1, ring.top() + w, w, ring.height() - 2 * w), mark);
  }
}

}  // namespace quorix
