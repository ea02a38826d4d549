#pragma once

// The code page's tables, made at build time from Qt's windows-1250 codec
// (platform/codepage). Internal to CodePage.cpp.

#include <cstddef>

namespace platform::tables {

// The character each byte stands for; U+FFFD for a byte that stands for
// none.
extern const char16_t kCharOfByte[256];

// The byte of each character that a byte stands for (the lowest such
// byte), ordered by the character.
struct ByteOfChar {
    char16_t character;
    unsigned char byte;
};
extern const ByteOfChar kByteOfChar[];
extern const std::size_t kByteOfCharCount;

}  // namespace platform::tables
