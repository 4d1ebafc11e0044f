// Windows-1252, the code page of every text the program keeps: one byte per character.
#pragma once

namespace quorix {

// The Unicode character of a byte. The five bytes the code page leaves undefined (81, 8D, 8F,
// 90, 9D) become the C1 control of the same number, as Windows does.
char16_t Cp1252ToUnicode(unsigned char byte);

// The byte of a Unicode character, or "?" for a character the code page lacks.
char UnicodeToCp1252(char32_t c);

}  // namespace quorix
