#include "ui/toolkit/colours.h"

#include <QWidget>

namespace quorix {

void SetControlColours(QWidget& widget, QPalette::ColorRole textRole, QPalette::ColorRole backgroundRole) {
  widget.setForegroundRole(textRole);
  widget.setBackgroundRole(backgroundRole);
}

void SetFixedTextColour(QWidget& widget, const QColor& text, QPalette::ColorRole backgroundRole) {
  QPalette palette = widget.palette();
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Active, role, text);
    palette.setColor(QPalette::Inactive, role, text);
  }
  widget.setPalette(palette);
  widget.setBackgroundRole(backgroundRole);
}

}  // namespace quorix
