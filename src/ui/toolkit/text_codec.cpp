/*
 * Converts one byte or one UTF-16 unit at a time through the cp1252 functions, with a surrogate
 * pair handled as a single character.
 */
#include "ui/toolkit/text_codec.h"

#include "core/files/cp1252.h"

namespace quorix {

QString ToQString(std::string_view cp1252) {
  // Left uninitialized because the loop below writes each position.
  QString out(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
  QChar* dst = out.data();
  for (const char ch : cp1252) {
    // char may be signed; without the cast, bytes from 0x80 up could turn negative.
    const auto byte = static_cast<unsigned char>(ch);
    *dst++ = QChar(Cp1252ToUnicode(byte));
  }
  return out;
}

std::string ToCp1252(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
  const qsizetype count = text.size();
  for (qsizetype i = 0; i < count; ++i) {
    const char16_t c = units[i];
    if (QChar::isHighSurrogate(c) && i + 1 < count && QChar::isLowSurrogate(units[i + 1])) {
      out += '?';
      ++i;
      continue;
    }
    out += UnicodeToCp1252(c);
  }
  return out;
}

}  // namespace quorix
