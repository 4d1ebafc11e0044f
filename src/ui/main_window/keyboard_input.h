// The keyboard input control: holds the keyboard focus, paints nothing, and receives every
// key (Tab included, so the focus never leaves it through Tab).
#pragma once

#include <QWidget>
#include <functional>

namespace quorix {

class KeyboardInput : public QWidget {
  Q_OBJECT

 public:
  // (event, true for key-down / false for key-up)
  using KeyHandler = std::function<void(QKeyEvent& event, bool down)>;
  using FocusHandler = std::function<void(bool in)>;

  explicit KeyboardInput(QWidget* parent = nullptr);

  void SetKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }
  void SetFocusHandler(FocusHandler handler) { focusHandler_ = std::move(handler); }
  // Hands a key event over as if it had arrived here (a key pressed in the display).
  void Deliver(QKeyEvent& event, bool down);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  KeyHandler keyHandler_;
  FocusHandler focusHandler_;
};

}  // namespace quorix
