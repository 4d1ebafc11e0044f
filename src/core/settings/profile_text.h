// The encodings a settings file can be in, as the Windows profile functions tell them apart
// by the byte-order mark: none (the ANSI code page, Windows-1252), UTF-8, UTF-16LE, UTF-16BE.
// The reader works on one text per file; names and values cross into it from Windows-1252.
#pragma once

#include <string>
#include <string_view>

namespace quorix {

enum class ProfileEncoding { Ansi, Utf8, Utf16Le, Utf16Be };

struct ProfileText {
  ProfileEncoding encoding = ProfileEncoding::Ansi;
  // Ansi: the file's bytes. Otherwise UTF-8 without the byte-order mark; a UTF-8 file's bytes
  // stay as they are even where they are not UTF-8, and a lone surrogate of a UTF-16 file is
  // kept in its three-byte form, so that untouched text goes back byte for byte.
  std::string text;
  // UTF-16: an odd last byte, written back as it was.
  std::string tail;
};

ProfileText DecodeProfile(std::string_view bytes);
std::string EncodeProfile(const ProfileText& profile);

// A Windows-1252 name or value as text of a file in that encoding.
std::string ToProfileText(std::string_view cp1252, ProfileEncoding encoding);
// Text of a file in that encoding as Windows-1252; a character the code page lacks, and a
// byte that is not UTF-8, become "?".
std::string FromProfileText(std::string_view text, ProfileEncoding encoding);

}  // namespace quorix
