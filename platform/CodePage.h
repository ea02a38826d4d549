#pragma once

// The program's 8-bit code page: windows-1250 (Central European), the code
// page the catalogue files and the window's own texts are written in.
// Its tables come from Qt's own codec for it, made when the program is
// built (platform/codepage); no table is typed in by hand, and no codec is
// needed while the program runs.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>

namespace platform {

// The text in the code page. Characters the code page lacks become the
// codec's replacement character (byte 0x1A); nothing is dropped and nothing
// fails. The result is zero-terminated (QByteArray always is) and is empty,
// not null, for an empty text.
QByteArray toCodePage(QStringView text);

// The bytes as text, exactly one character per byte: a byte the codec would
// not turn into exactly one character becomes U+FFFD.
QString fromCodePage(QByteArrayView bytes);

// Case folding on code-page bytes: every letter maps to its lower-case form
// when that form is in the code page too, every other byte to itself. Only
// case is folded; accents stay ('Č' 0xC8 -> 'č' 0xE8, 'C' -> 'c', never
// 'Č' -> 'c').
using CodePageFoldTable = std::array<unsigned char, 256>;
const CodePageFoldTable& codePageFoldTable();

// Folds `bytes` into `out`, which must have room for bytes.size() bytes
// (`out` may be `bytes` itself).
void foldCodePage(QByteArrayView bytes, char* out);
QByteArray foldedCodePage(QByteArrayView bytes);

}  // namespace platform
