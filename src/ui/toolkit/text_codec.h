// Windows-1252 <-> QString: the one place where the core's byte texts meet Qt's Unicode.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace quorix {

// Every byte becomes its Windows-1252 character (the five bytes the code page leaves
// undefined become the C1 control of the same number, as Windows does).
QString ToQString(std::string_view cp1252);
// Every character becomes its Windows-1252 byte; a character the code page lacks becomes "?"
// (one "?" per character, so a surrogate pair gives one).
std::string ToCp1252(const QString& text);

}  // namespace quorix
