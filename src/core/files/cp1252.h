// Windows-1252, the code page of every text the program keeps: one byte per character.
#pragma once

#include <string>
#include <string_view>

namespace quorix {

// The Unicode character of a byte. The five bytes the code page leaves undefined (81, 8D, 8F,
// 90, 9D) become the C1 control of the same number, as Windows does.
char16_t Cp1252ToUnicode(unsigned char byte);

// The byte of a Unicode character, or "?" for a character the code page lacks.
char UnicodeToCp1252(char32_t c);

// Appends the UTF-8 form of a Windows-1252 text to `out`.
void AppendCp1252AsUtf8(std::string& out, std::string_view text);

}  // namespace quorix
