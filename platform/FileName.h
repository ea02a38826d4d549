#pragma once

// File names as the system keeps them: bytes, in no guaranteed encoding.
//
// The program shows and joins paths as text, and opens them as bytes. The
// two functions below convert without loss in both directions, for any byte
// sequence: a valid UTF-8 sequence is decoded as UTF-8, and each byte of an
// invalid one becomes a lone low surrogate, U+DC80 to U+DCFF, which the
// encoding turns back into that byte. So a folder name from an old archive
// or a legacy mount is found again exactly as it is on the disk.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform {

QString decodeFileName(QByteArrayView bytes);

// The bytes of a name that decodeFileName() made. Text that no decoding
// makes (an unpaired surrogate other than U+DC80..U+DCFF) is written as
// U+FFFD.
QByteArray encodeFileName(QStringView name);

}  // namespace platform
