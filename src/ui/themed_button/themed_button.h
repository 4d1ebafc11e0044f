// The calculator key: a push button that lights up under the mouse, can latch (stay drawn
// pressed), colours its caption by a fixed table of three groups, and clicks on every
// release of a press that began on it, wherever the pointer ends up.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/engine/command_id.h"

class QStyleOptionButton;

namespace quorix {

// Which colour a caption is drawn in (captions compared whole, byte for byte, Windows-1252).
enum class CaptionGroup { Group1, Group2, Group3, Brown, System };
CaptionGroup GroupOfCaption(std::string_view caption);

class ThemedButton : public QAbstractButton {
  Q_OBJECT
  Q_PROPERTY(int commandId READ CommandIdValue CONSTANT)

 public:
  // What the button draws: the numbers of the push-button theme states.
  enum class DrawState { Normal = 1, Hot = 2, Pressed = 3, Disabled = 4, Defaulted = 5 };

  // The caption is Windows-1252 text ("\xF7" is the divide sign). The look (themed or
  // classic) is chosen here, once: classic when the application style is Qt's "Windows".
  ThemedButton(CommandId id, std::string caption, QWidget* parent = nullptr);

  CommandId Command() const { return id_; }
  int CommandIdValue() const { return static_cast<int>(id_); }
  const std::string& Caption() const { return caption_; }

  // Whether a change is left for whatever paints the button next, or marked for repaint: then
  // it goes out in the next frame, with everything else the event being handled changes (a
  // key's look and the display it changes in one frame).
  enum class Repaint : bool { Later, NextFrame };
  // In latch mode the button draws pressed while it is latched.
  void SetLatchMode(bool on, Repaint when);
  void SetLatched(bool on, Repaint when);
  bool LatchMode() const { return latchMode_; }
  bool Latched() const { return latched_; }
  bool Held() const { return held_; }
  bool Hot() const { return hot_; }
  bool Themed() const { return themed_; }
  DrawState CurrentDrawState() const;

  // "Group 1 Color" .. "Group 3 Color", red in the lowest byte.
  void SetGroupColours(const std::array<std::uint32_t, 3>& colours);
  QColor CaptionColour() const;
  // The face the caption is drawn on, measured from the running style's drawing (the button
  // colour until drawn): its lightest colour behind the caption, and its darkest.
  QColor FaceColour() const;
  QColor DarkestFaceColour() const;
  // The Tab mark: a ring of kTabMarkWidth pixels along the inside of this rectangle, in a colour
  // that stands out from the face and the window.
  static constexpr int kTabMarkWidth = 2;
  QRect TabMarkRect() const;
  QColor TabMarkColour() const;

  QSize sizeHint() const override { return size(); }

  // The drawn faces are kept in `path` between runs: from LoadFaces on, a key whose face (its
  // caption, size, state, colours, font, pixel ratio and the program's version) is in the file
  // is copied from it instead of drawn, and any other is drawn as usual. A file that is not one,
  // or damaged, is ignored. SaveFaces (once the window is on the screen) draws the faces the
  // start missed and writes the file when it missed any. Returns 0 or the error number.
  static void LoadFaces(const std::string& path);
  static int SaveFaces();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Press();
  void Release();
  void SetHot(bool hot);
  void PaintThemed(QPainter& painter, QRect& captionRect);
  void PaintClassic(QPainter& painter, QRect& captionRect);
  void MeasureFace(const QStyleOptionButton& option, const QRect& captionRect);
  void PaintFace(QPainter& painter);
  // What the face drawn now depends on, hashed; 0 when it is not to be kept.
  std::uint64_t FaceKey() const;

  CommandId id_;
  std::string caption_;
  std::array<std::uint32_t, 3> groupColours_{16711680u, 255u, 16711935u};
  bool themed_ = true;
  bool held_ = false;
  bool hot_ = false;
  bool latchMode_ = false;
  bool latched_ = false;
  QColor face_;          // measured face colour, invalid until measured
  QColor darkestFace_;   // the darkest colour of the same measure
  // The faces measured so far, by palette, state and size: a key going down and up again
  // draws from these instead of measuring each time.
  struct FaceMeasure {
    qint64 key = 0;
    QColor lightest, darkest;
  };
  std::array<FaceMeasure, 4> measures_{};
  std::size_t nextMeasure_ = 0;
};

}  // namespace quorix
