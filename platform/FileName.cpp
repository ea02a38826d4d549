/*
 * Converts file-name bytes to text and back without loss. Decoding takes each valid UTF-8 sequence
 * as one code point and turns any other byte into U+DC00 plus that byte; encoding writes surrogate
 * pairs and ordinary characters as UTF-8 and turns U+DC80..U+DCFF back into their bytes.
 */
#include "platform/FileName.h"

namespace platform {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // + the byte, 0x80..0xFF

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence at p (1 to 4), or 0 when the bytes
// there are no valid sequence: no overlong forms, no surrogates, nothing
// above U+10FFFF.
int validSequenceAt(const unsigned char* p, qsizetype left)
{
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    // Two-byte leads start at 0xC2, since 0xC0 and 0xC1 could only give overlong forms of ASCII.
    if (c >= 0xC2 && c <= 0xDF)
        return left >= 2 && isContinuation(p[1]) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (left < 3 || !isContinuation(p[1]) || !isContinuation(p[2]))
            return 0;
        // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one above 0x9F would
        // encode a surrogate.
        if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] > 0x9F))
            return 0;
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (left < 4 || !isContinuation(p[1]) || !isContinuation(p[2]) || !isContinuation(p[3]))
            return 0;
        // 0xF0 needs at least 0x90 to reach U+10000, and 0xF4 at most 0x8F to stay within
        // U+10FFFF.
        if ((c == 0xF0 && p[1] < 0x90) || (c == 0xF4 && p[1] > 0x8F))
            return 0;
        return 4;
    }
    return 0;
}

void appendUtf8(QByteArray& out, char32_t u)
{
    if (u < 0x80) {
        out += char(u);
    } else if (u < 0x800) {
        out += char(0xC0 | (u >> 6));
        out += char(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += char(0xE0 | (u >> 12));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    } else {
        out += char(0xF0 | (u >> 18));
        out += char(0x80 | ((u >> 12) & 0x3F));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    }
}

}  // namespace

QString decodeFileName(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const int length = validSequenceAt(p + i, bytes.size() - i);
        if (length == 0) {
            // Every byte below 0x80 is a valid sequence, so only 0x80..0xFF get here and the
            // escape is always U+DC80..U+DCFF.
            name += QChar(char16_t(kEscapeBase + p[i]));
            ++i;
            continue;
        }
        // The lead keeps its low 7 - length bits: for length 2, 0x7F >> 2 is 0x1F, five bits.
        char32_t u = length == 1 ? p[i] : p[i] & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            u = (u << 6) | (p[i + k] & 0x3F);
        name += QChar::fromUcs4(u);
        i += length;
    }
    return name;
}

QByteArray encodeFileName(QStringView name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && QChar::isLowSurrogate(name[i + 1].unicode())) {
            appendUtf8(bytes, QChar::surrogateToUcs4(c, name[i + 1].unicode()));
            ++i;
        } else if (c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF) {
            bytes += char(c - kEscapeBase);
        } else if (QChar::isSurrogate(c)) {
            appendUtf8(bytes, 0xFFFD);
        } else {
            appendUtf8(bytes, c);
        }
    }
    return bytes;
}

}  // namespace platform
