/*
 * Draws the calculator's keys, through the application's style or with classic 3-D edges of its
 * own, and turns mouse and keyboard input into press, hold and click. Finished faces are kept in a
 * file between runs: LoadFaces reads it, paintEvent shows a face whose key matches and lists those
 * it lacks, and SaveFaces draws the listed ones and rewrites the file. The store is one static
 * shared by all keys and has no lock, so it belongs to the GUI thread. Caption and Tab mark take
 * their colours from the measured face, so the face is painted before them.
 */
#include "ui/themed_button/themed_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/files/file_path.h"
#include "core/files/file_reading.h"
#include "core/files/file_replacement.h"
#include "core/version.h"
#include "ui/toolkit/cached_panel_style.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/font_cache.h"
#include "ui/toolkit/program_style.h"
#include "ui/toolkit/text_codec.h"

namespace quorix {
namespace {

constexpr std::string_view kGroup1[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                        "A", "B", "C", "D", "E", "F", "+/-", "."};
// Captions are compared byte for byte, before any conversion to QString. The two escaped entries
// are therefore single bytes, not UTF-8 sequences.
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
  // The first two lines stop one pixel short, so the bottom left and top right corners belong to
  // the second colour. On a 10 x 10 rectangle at the origin, (0, 9) and (9, 0) are drawn in
  // bottomRight.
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
    // Soft swaps the two light tones between the outer and the inner ring. It makes no difference
    // to a sunken edge.
    DrawRing(p, r, pal.color(soft ? QPalette::Light : QPalette::Midlight), pal.color(QPalette::Shadow));
    DrawRing(p, r.adjusted(1, 1, -1, -1), pal.color(soft ? QPalette::Midlight : QPalette::Light),
             pal.color(QPalette::Dark));
  }
}

// The kept faces. The file: a header (magic, format, the hash of the program's and Qt's
// versions, the count of faces, a checksum of the rest), then each face: its key, the measured
// face colours, width and height, and its pixels (32-bit RGB, rows unpadded).
struct Face {
  // A face read from the file has no pixels of its own: its image points into Faces::bytes. One
  // drawn in this run owns its pixels.
  QImage image;
  QRgb lightest = 0, darkest = 0;
  // Shown or drawn in this run. SaveFaces writes just these, so faces of old sizes or colours drop
  // out when the file is next rewritten.
  bool used = false;
};
// Copied to and from the file as raw memory, in the machine's own byte order. The zero fields fill
// what would otherwise be padding, so every byte is defined: 32 bytes here and 24 in FaceHeader. A
// change to either layout needs a new kFormat.
struct Header {
  char magic[4];
  std::uint32_t format;
  std::uint64_t versions;
  std::uint32_t count, zero;
  std::uint64_t checksum;
};
struct FaceHeader {
  std::uint64_t key;
  QRgb lightest, darkest;
  std::uint16_t width, height;
  std::uint32_t zero;
};
constexpr char kMagic[4] = {'Q', 'X', 'K', 'F'};
// These limits bind both sides: ReadFaces rejects a whole file that breaks one, so SaveFaces must
// not write past them. A side of 1024 also fits the 16-bit fields of FaceHeader.
constexpr std::uint32_t kFormat = 1, kMostFaces = 512, kMostSide = 1024;
constexpr std::size_t kMostFileBytes = std::size_t{16} << 20;

struct Faces {
  // Must stay unchanged for as long as kept holds images that were read from it.
  std::string path, bytes;  // the file read (the images point into bytes)
  std::unordered_map<std::uint64_t, Face> kept;
  // Keys painted without a kept face, with the face key they had then. The QPointer is needed
  // because a button may be gone before SaveFaces runs.
  std::vector<std::pair<QPointer<ThemedButton>, std::uint64_t>> missing;
  bool gathering = false;  // between LoadFaces and SaveFaces
};
Faces& KeptFaces() {
  static Faces faces;
  return faces;
}

// Folds the bytes into h one by one, so the order of the bytes counts and a hash begun elsewhere
// can be carried on, as Checksum does for its tail.
std::uint64_t Hash(std::uint64_t h, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001b3ULL;
  return h;
}
// Eight bytes at a time: the pixels are most of the file.
std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word = 0;
    // Copied and not read through a pointer, as the bytes need not be aligned for a 64-bit word.
    std::memcpy(&word, bytes.data() + i, 8);
    h = (h ^ word) * 0x100000001b3ULL;
    // Multiplying carries changes upwards only; this brings the high bits back down so that they
    // reach the whole word.
    h ^= h >> 29;
  }
  // The rest that fills no word: of 20 bytes, two words are taken above and the last 4 here.
  return Hash(h, bytes.data() + i, bytes.size() - i);
}
std::uint64_t Versions() {
  // Worked out on the first call and then fixed, so a change of fonts during the run does not
  // alter the keys.
  static const std::uint64_t versions = [] {
    // The fonts too: a face drawn with another font file or other rendering rules is not kept.
    const std::string text =
        std::string(QUORIX_VERSION_TEXT) + '/' + qVersion() + '/' + std::to_string(FontSetupStamp());
    return Hash(0xcbf29ce484222325ULL, text.data(), text.size());
  }();
  return versions;
}

// The folder is the user's own and no link.
bool OwnFolder(const std::string& folder) {
  struct stat st {};
  // lstat looks at a link itself, so a link that leads to a folder fails S_ISDIR.
  return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

// The faces of a file's bytes, or none when anything in it is out of place.
void ReadFaces(Faces& faces) {
  const std::string_view bytes = faces.bytes;
  Header header{};
  if (bytes.size() < sizeof header) return;
  std::memcpy(&header, bytes.data(), sizeof header);
  if (std::memcmp(header.magic, kMagic, 4) != 0 || header.format != kFormat || header.versions != Versions() ||
      header.count > kMostFaces || header.checksum != Checksum(bytes.substr(sizeof header))) {
    return;
  }
  // Collected apart and handed over at the very end, so a file that breaks off halfway leaves no
  // faces rather than some.
  std::unordered_map<std::uint64_t, Face> kept;
  std::size_t at = sizeof header;
  for (std::uint32_t i = 0; i < header.count; ++i) {
    FaceHeader face{};
    // Written as a subtraction because at never passes the size, whereas adding to at could be
    // made to wrap.
    if (bytes.size() - at < sizeof face) return;
    std::memcpy(&face, bytes.data() + at, sizeof face);
    at += sizeof face;
    // A face of 40 x 30 pixels takes 40 * 30 * 4 = 4800 bytes. The sides are tested before this
    // size is relied on.
    const std::size_t size = std::size_t{face.width} * face.height * 4;
    if (face.width == 0 || face.height == 0 || face.width > kMostSide || face.height > kMostSide ||
        bytes.size() - at < size) {
      return;
    }
    // The image uses the bytes in place without copying them. QImage wants rows on 4-byte
    // boundaries, and the offsets keep to that: 32 for the header, 24 for each face header, and
    // pixels in fours.
    kept[face.key] = {QImage(reinterpret_cast<const uchar*>(bytes.data() + at), face.width, face.height,
                             face.width * 4, QImage::Format_RGB32),
                      face.lightest, face.darkest};
    at += size;
  }
  // Bytes left over after the last face also count as damage.
  if (at == bytes.size()) faces.kept = std::move(kept);
}

}  // namespace

// Starts the store anew and opens the time of gathering. Until this is called the path is empty
// and paintEvent draws directly. Gathering begins even when no file can be read, which is how the
// first file comes about.
void ThemedButton::LoadFaces(const std::string& path) {
  Faces& faces = KeptFaces();
  faces = Faces{};
  faces.path = path;
  faces.gathering = true;
  if (OwnFolder(FolderOf(path)) &&
      ReadWholeFile(path, {kMostFileBytes, true, true}, faces.bytes) == 0) {
    ReadFaces(faces);
  }
}

// Ends the gathering, so a second call does nothing. Returns 0 when the file was written or there
// was nothing new to write, else an error number.
int ThemedButton::SaveFaces() {
  Faces& faces = KeptFaces();
  if (!faces.gathering) return 0;
  faces.gathering = false;
  bool drawn = false;
  for (const auto& [button, key] : faces.missing) {
    // Passes over a button that is gone, one whose looks have changed since it was listed, and one
    // whose face an equal button has just supplied.
    if (!button || button->FaceKey() != key || faces.kept.count(key)) continue;
    const qreal ratio = button->devicePixelRatioF();
    // The ratio is a whole number here, because FaceKey gives 0 for others and paintEvent does not
    // list those.
    QImage image(button->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // RGB32 has no transparency, so whatever the face leaves open, such as round corners, must
    // already show the colour behind the button.
    image.fill(BackgroundBehind(*button).color());
    {
      QPainter painter(&image);
      // This also sets the measured colours that FaceColour and DarkestFaceColour return below, so
      // it has to come before they are read.
      button->PaintFace(painter);
    }
    if (image.width() > int{kMostSide} || image.height() > int{kMostSide}) continue;
    faces.kept[key] = {image, button->FaceColour().rgba(), button->DarkestFaceColour().rgba(), true};
    drawn = true;
  }
  faces.missing.clear();
  // With nothing new the file on disk stays as it is, even if some of its faces were not used this
  // time.
  if (!drawn) return 0;
  std::string body;
  std::uint32_t count = 0;
  for (const auto& [key, face] : faces.kept) {
    if (!face.used || count == kMostFaces) continue;
    const FaceHeader header{key, face.lightest, face.darkest, static_cast<std::uint16_t>(face.image.width()),
                            static_cast<std::uint16_t>(face.image.height()), 0};
    body.append(reinterpret_cast<const char*>(&header), sizeof header);
    for (int y = 0; y < face.image.height(); ++y) {
      // Row by row, since a row in memory may be longer than its pixels while the file has no
      // padding. constScanLine reads without making the image copy itself.
      body.append(reinterpret_cast<const char*>(face.image.constScanLine(y)), std::size_t(face.image.width()) * 4);
    }
    ++count;
  }
  // The checksum covers everything after the header, so the body has to be complete by now.
  Header header{{}, kFormat, Versions(), count, 0, Checksum(body)};
  std::memcpy(header.magic, kMagic, 4);
  const std::string folder = FolderOf(faces.path);
  if (const int error = MakePrivateFolders(folder); error != 0) return error;
  // Checked again after the folders are made, since LoadFaces may have run before the folder
  // existed.
  if (!OwnFolder(folder)) return ELOOP;
  FileReplacement file(faces.path, ".quorix-faces-", FileReplacement::Kind::ProgramsOwn);
  file.Write(std::string_view(reinterpret_cast<const char*>(&header), sizeof header));
  file.Write(body);
  return file.Commit(FileReplacement::FolderSync::Skip);
}

// Hashes what the look of the key depends on; 0 means that the face cannot be kept. Anything new
// that changes the drawing must go in here too, or a kept face with the old look would be shown in
// its place.
std::uint64_t ThemedButton::FaceKey() const {
  const qreal ratio = devicePixelRatioF();
  const QBrush behind = BackgroundBehind(*this);
  // SaveFaces fills the image with one plain colour, which cannot stand for a pattern behind the
  // key. A fractional scale may not end on whole pixels: 33 * 1.25 = 41.25.
  if (behind.style() != Qt::SolidPattern || ratio != std::floor(ratio)) return 0;
  // The null characters keep the parts apart; without them "ab" + "c" and "a" + "bc" would hash
  // alike.
  const QString texts = text() + QChar() + font().key() + QChar() + style()->name();
  std::uint64_t h = Versions() ^ Checksum({reinterpret_cast<const char*>(texts.constData()),
                                           static_cast<std::size_t>(texts.size()) * sizeof(QChar)});
  // Whether the window is active counts where it changes the colours: a window manager may make
  // it active between the first frame and the writing of the file.
  const QPalette& pal = palette();
  const bool active = isActiveWindow() && !pal.isEqual(QPalette::Active, QPalette::Inactive);
  // One bit for each condition, with the layout direction last as it may need more than one. An
  // enabled, hot, themed key under the pointer, laid out left to right and with no other bit set,
  // gives 1 + 4 + 64 + 128 = 197.
  const std::uint32_t flags = (isEnabled() << 0) | (held_ << 1) | (hot_ << 2) | (hasFocus() << 3) |
                              (latchMode_ << 4) | (latched_ << 5) | (themed_ << 6) | (underMouse() << 7) |
                              (active << 8) | (static_cast<std::uint32_t>(layoutDirection()) << 9);
  // Eight single values come first and the palette's colours follow from index 8, so a further
  // value means raising both eights. The elements are plain 32-bit numbers without padding, so
  // hashing their raw bytes is well defined.
  std::array<QRgb, int{QPalette::NColorGroups} * int{QPalette::NColorRoles} + 8> values{
      flags, QRgb(width()), QRgb(height()), QRgb(ratio), groupColours_[0], groupColours_[1], groupColours_[2],
      behind.color().rgba()};
  std::size_t at = 8;
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      values[at++] = pal.color(static_cast<QPalette::ColorGroup>(group), static_cast<QPalette::ColorRole>(role)).rgba();
    }
  }
  h = (h ^ Checksum({reinterpret_cast<const char*>(values.data()), sizeof values})) * 0x100000001b3ULL;
  return h | 1;  // never 0
}

// No caption stands in two tables, so the order of the tests does not matter. An unlisted caption
// falls to System and takes the palette's button text colour.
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
  // caption_ keeps the raw bytes for the group tables; the converted text is what is drawn and
  // read out.
  setText(ToQString(caption_));
  setAccessibleName(text());
  setFocusPolicy(Qt::ClickFocus);
  setCursor(Qt::ArrowCursor);
  // Under the "windows" style PaintClassic draws the edges itself; under others PaintThemed leaves
  // the bevel to the style.
  themed_ = DrawingStyle(QApplication::style())->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0;
}

// With a value other than NextFrame nothing is repainted here, and the key shows its old face
// until something else repaints it. SetLatched does the same.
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

// Depends on the face colour, so in painting it is called after the face has been drawn or
// measured. The System group skips the contrast adjustment and returns the palette's colour
// directly.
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
  // Until a face has been measured or taken from the store, the plain button colour stands in.
  return face_.isValid() ? face_ : KeyPalette(palette()).color(QPalette::Button);
}

QColor ThemedButton::DarkestFaceColour() const { return darkestFace_.isValid() ? darkestFace_ : FaceColour(); }

// The classic face needs one pixel more: the focus outline takes 1 and the two rings of the edge
// take 2, so the mark begins at 3.
QRect ThemedButton::TabMarkRect() const { return themed_ ? rect().adjusted(2, 2, -2, -2) : rect().adjusted(3, 3, -3, -3); }

QColor ThemedButton::TabMarkColour() const {
  return MarkColourOn({FaceColour(), DarkestFaceColour(), palette().color(QPalette::Window)}, palette());
}

// The face is measured on every palette: on a dark one the captions are lightened against it,
// and the Tab mark stands out from it on all.
void ThemedButton::MeasureFace(const QStyleOptionButton& option, const QRect& captionRect) {
  // Painting happens often and measuring means drawing the bevel a second time, so results are
  // kept per palette, state and size. Width and height share the lower bits without overlap while
  // the height stays below 2^20.
  const qint64 key = palette().cacheKey() ^ (static_cast<qint64>(option.state.toInt()) << 40) ^
                     (static_cast<qint64>(width()) << 20) ^ height();
  for (const FaceMeasure& measure : measures_) {
    // An invalid colour marks a slot that has not been filled yet.
    if (measure.lightest.isValid() && measure.key == key) {
      face_ = measure.lightest;
      darkestFace_ = measure.darkest;
      return;
    }
  }
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  // Where the style leaves the bevel transparent, the plain button colour is measured.
  image.fill(option.palette.color(QPalette::Button));
  {
    QPainter painter(&image);
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
  }
  // The lightest face pixel down the middle of the caption is the one the caption must
  // stand out from.
  QColor lightest = option.palette.color(QPalette::Button), darkest = lightest;
  // Two pixels at the rim are left out so that the border does not count as face. On a key too
  // small for that the area is empty, the loop does not run and both colours stay the button
  // colour.
  const QRect area = captionRect.intersected(image.rect().adjusted(2, 2, -2, -2));
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const QColor pixel = image.pixelColor(image.width() / 2, y);
    if (pixel.lightnessF() > lightest.lightnessF()) lightest = pixel;
    if (pixel.lightnessF() < darkest.lightnessF()) darkest = pixel;
  }
  face_ = lightest;
  darkestFace_ = darkest;
  // The slots are filled in turn, so the oldest measurement gives way.
  measures_[nextMeasure_] = {key, lightest, darkest};
  nextMeasure_ = (nextMeasure_ + 1) % measures_.size();
}

// Disabled beats held, held beats hot, and hot beats focus. A latched key in latch mode comes last
// and overrides them all, so it looks pressed even when disabled.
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
  // Flips on each press whether or not the key is in latch mode; CurrentDrawState looks at it in
  // latch mode only. There a first press leaves the key down after its release and a second one
  // lets it up.
  latched_ = !latched_;
  held_ = true;
  update();
}

void ThemedButton::Release() {
  // Cleared before click(), so that whatever the click sets off finds the key up. The click comes
  // last and nothing here uses the button after it.
  held_ = false;
  update();
  if (isEnabled()) click();
}

void ThemedButton::SetHot(bool hot) {
  if (hot == hot_) return;
  hot_ = hot;
  // An invalid QVariant removes the dynamic property, so HOT exists only while the key is hot.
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

// Qt sends the second press of a quick pair as a double click; without this, typing the same digit
// twice quickly would lose one.
void ThemedButton::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void ThemedButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !held_) {
    event->ignore();
    return;
  }
  Release();
}

void ThemedButton::mouseMoveEvent(QMouseEvent* event) {
  // Makes the key hot again if it lost that while the pointer stayed on it; becoming cold is left
  // to leaveEvent.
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
    // Lets go of a key disabled while held, so the release that follows is ignored and does not
    // click.
    if (!isEnabled()) held_ = false;
    update();
  }
  QAbstractButton::changeEvent(event);
}

void ThemedButton::PaintThemed(QPainter& painter, QRect& captionRect) {
  QStyleOptionButton option;
  option.initFrom(this);
  option.palette = KeyPalette(palette());
  // Clears what Qt worked out for these flags, so that the style follows the key's own state as
  // CurrentDrawState ranks it.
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
  // A style may give no usable contents rectangle; the caption is then centred on the whole key.
  if (!captionRect.isValid()) captionRect = rect();
  MeasureFace(option, captionRect);
}

void ThemedButton::PaintClassic(QPainter& painter, QRect& captionRect) {
  const QPalette pal = KeyPalette(palette());
  QRect face = rect();
  captionRect = face;
  // A latch key loses its focus outline while it is held down.
  if (hasFocus() && !(latchMode_ && held_)) {
    painter.setPen(pal.color(QPalette::WindowText));
    // A one-pixel pen covers one pixel more than the rectangle's width, so 39 is passed for a key
    // 40 wide.
    painter.drawRect(face.adjusted(0, 0, -1, -1));
    face.adjust(1, 1, -1, -1);  // the face stays inside, so the outline shows as on a default button
  }
  if (latchMode_) {
    DrawEdge(painter, face, pal, CurrentDrawState() == DrawState::Pressed, true);
  } else {
    painter.fillRect(face, pal.button());
    // An ordinary key does not sink when held: it turns flat with a single dark border.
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
  Faces& faces = KeptFaces();
  if (!faces.path.empty()) {
    if (const std::uint64_t key = FaceKey(); key != 0) {
      if (const auto found = faces.kept.find(key); found != faces.kept.end()) {
        Face& face = found->second;
        face.used = true;
        // The measured colours come with the kept face, so FaceColour and the Tab mark stay right
        // though nothing was measured here.
        face_ = QColor::fromRgba(face.lightest);
        darkestFace_ = QColor::fromRgba(face.darkest);
        face.image.setDevicePixelRatio(devicePixelRatioF());
        painter.drawImage(QPoint(0, 0), face.image);
        return;
      }
      // One button may be listed several times as its state changes; SaveFaces keeps the entry
      // that still matches.
      if (faces.gathering) faces.missing.emplace_back(this, key);
    }
  }
  PaintFace(painter);
}

// Draws the complete key: face, caption and Tab mark. Both the screen and the kept images come
// from here, so a kept face needs nothing drawn over it.
void ThemedButton::PaintFace(QPainter& painter) {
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
    // A light copy one pixel down and to the right gives the engraved look; the dark text must
    // come second to lie on top.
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
    // QRect's bottom is the last row inside it, hence the + 1: with the top at 2, a height of 24
    // and a width of 2, bottom is 25 and the strip covers rows 24 and 25.
    painter.fillRect(QRect(ring.left(), ring.bottom() - w + 1, ring.width(), w), mark);
    // The upright strips leave out the corners that the level ones have filled: at a height of 24
    // and a width of 2 they are 20 high.
    painter.fillRect(QRect(ring.left(), ring.top() + w, w, ring.height() - 2 * w), mark);
    painter.fillRect(QRect(ring.right() - w + 1, ring.top() + w, w, ring.height() - 2 * w), mark);
  }
}

}  // namespace quorix
