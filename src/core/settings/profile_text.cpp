/*
 * Converts a whole settings file between its bytes and one working text, and single strings
 * between Windows-1252 and that text. DecodeProfile picks the encoding from the byte-order mark
 * and drops the mark; EncodeProfile needs the same encoding and tail to put the mark, the text and
 * an odd last byte back. For UTF-16 the two pass characters through UTF-8, so AppendUtf8 and
 * NextUtf8 must agree on its form, lone surrogates included. ToProfileText and FromProfileText
 * need that encoding too, and copy the bytes unchanged for Ansi.
 */
#include "core/settings/profile_text.h"

#include <cstdint>

#include "core/files/cp1252.h"

namespace quorix {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;

// No range check here: a surrogate takes the three-byte branch, so 0xD800 becomes ED A0 80, which
// NextUtf8 reads back.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The character at text[pos] and the bytes it takes; a byte that does not start a well-formed
// sequence gives kReplacement and 1. Surrogates (ED A0..BF) are accepted: the decoder below
// writes lone ones that way.
char32_t NextUtf8(std::string_view text, std::size_t pos, std::size_t& length) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = at(pos);
  length = 1;
  if (lead < 0x80) return lead;
  std::size_t need;
  char32_t c;
  // Only the first continuation byte gets narrower limits; they shut out overlong forms after E0
  // and F0, and values above 0x10FFFF after F4.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1, c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2, c = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3, c = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return kReplacement;
  }
  // A sequence cut off by the end of the text counts as malformed; length is still 1, so the
  // caller goes on with the very next byte.
  if (text.size() - pos <= need) return kReplacement;
  for (std::size_t i = 1; i <= need; ++i) {
    const unsigned char b = at(pos + i);
    if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) return kReplacement;
    c = (c << 6) | (b & 0x3F);
  }
  length = need + 1;
  return c;
}

void DecodeUtf16(std::string_view bytes, bool bigEndian, ProfileText& out) {
  const std::size_t units = bytes.size() / 2;
  const auto unit = [&](std::size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[2 * i]);
    const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  out.text.reserve(units);
  for (std::size_t i = 0; i < units; ++i) {
    char32_t c = unit(i);
    // A high surrogate joins only a low one right after it: D83D DE00 gives 0x10000 + (0x3D << 10)
    // + 0x200 = 0x1F600. Otherwise the unit goes on alone.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < units) {
      const char32_t next = unit(i + 1);
      if (next >= 0xDC00 && next < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
        ++i;
      }
    }
    AppendUtf8(out.text, c);
  }
  out.tail.assign(bytes.substr(2 * units));
}

void AppendUtf16(std::string& out, char32_t c, bool bigEndian) {
  const auto put = [&](char32_t u) {
    const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
  };
  // Undoes the pairing in DecodeUtf16: 0x1F600 less 0x10000 is 0xF600, whose upper ten bits give
  // D83D and lower ten DE00.
  if (c >= 0x10000) {
    put(0xD800 + ((c - 0x10000) >> 10));
    put(0xDC00 + ((c - 0x10000) & 0x3FF));
  } else {
    put(c);
  }
}

}  // namespace

ProfileText DecodeProfile(std::string_view bytes) {
  ProfileText out;
  // A file holding just the mark decodes to empty text but keeps its encoding, so the mark is
  // written back.
  if (bytes.starts_with(kUtf16LeBom) || bytes.starts_with(kUtf16BeBom)) {
    const bool bigEndian = bytes.starts_with(kUtf16BeBom);
    out.encoding = bigEndian ? ProfileEncoding::Utf16Be : ProfileEncoding::Utf16Le;
    DecodeUtf16(bytes.substr(2), bigEndian, out);
  } else if (bytes.starts_with(kUtf8Bom)) {
    out.encoding = ProfileEncoding::Utf8;
    out.text.assign(bytes.substr(kUtf8Bom.size()));
  } else {
    out.text.assign(bytes);
  }
  return out;
}

std::string EncodeProfile(const ProfileText& profile) {
  switch (profile.encoding) {
    case ProfileEncoding::Ansi:
      return profile.text;
    case ProfileEncoding::Utf8:
      return std::string(kUtf8Bom) + profile.text;
    case ProfileEncoding::Utf16Le:
    case ProfileEncoding::Utf16Be: {
      const bool bigEndian = profile.encoding == ProfileEncoding::Utf16Be;
      std::string out(bigEndian ? kUtf16BeBom : kUtf16LeBom);
      // Enough for the loop: a UTF-8 byte yields at most two bytes of UTF-16, and a four-byte
      // character yields four.
      out.reserve(2 + 2 * profile.text.size() + profile.tail.size());
      for (std::size_t pos = 0, length = 0; pos < profile.text.size(); pos += length) {
        AppendUtf16(out, NextUtf8(profile.text, pos, length), bigEndian);
      }
      return out + profile.tail;
    }
  }
  return profile.text;
}

std::string ToProfileText(std::string_view cp1252, ProfileEncoding encoding) {
  if (encoding == ProfileEncoding::Ansi) return std::string(cp1252);
  std::string out;
  out.reserve(cp1252.size());
  // Without the cast, bytes from 0x80 up would be negative where char is signed.
  for (const char ch : cp1252) AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(ch)));
  return out;
}

std::string FromProfileText(std::string_view text, ProfileEncoding encoding) {
  if (encoding == ProfileEncoding::Ansi) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0, length = 0; pos < text.size(); pos += length) {
    out += UnicodeToCp1252(NextUtf8(text, pos, length));
  }
  return out;
}

}  // namespace quorix
