#include "platform/CodePage.h"

#include "platform/CodePageTables.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

constexpr char16_t kNoChar = 0xFFFD;
// What a character the code page lacks becomes, as the codec has it.
constexpr char kReplacementByte = 0x1A;

using CharTable = char16_t[256];

const CharTable& charTable()
{
    return tables::kCharOfByte;
}

// The byte of a character, or the replacement byte where the code page has
// none.
char byteOfChar(char16_t c)
{
    if (c < 0x80 && tables::kCharOfByte[c] == c)
        return char(c);
    const tables::ByteOfChar* const end = tables::kByteOfChar + tables::kByteOfCharCount;
    const tables::ByteOfChar* found =
        std::lower_bound(tables::kByteOfChar, end, c,
                         [](const tables::ByteOfChar& entry, char16_t key) { return entry.character < key; });
    return found != end && found->character == c ? char(found->byte) : kReplacementByte;
}

// A letter's byte folds to the byte of its lower-case form, when the code
// page holds that form.
CodePageFoldTable buildFoldTable()
{
    const CharTable& chars = charTable();
    CodePageFoldTable table{};
    for (int b = 0; b < 256; ++b) {
        table[b] = static_cast<unsigned char>(b);
        const QChar c(chars[b]);
        if (chars[b] == kNoChar || !c.isLetter())
            continue;
        const char16_t lower = c.toLower().unicode();
        const auto lowerByte = static_cast<unsigned char>(byteOfChar(lower));
        if (lower != chars[b] && chars[lowerByte] == lower)
            table[b] = lowerByte;
    }
    return table;
}

}  // namespace

QByteArray toCodePage(QStringView text)
{
    // One byte a character: a surrogate pair is one character (which the
    // code page lacks), and so is half of one.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        bytes[n++] = QChar::isSurrogate(c) ? kReplacementByte : byteOfChar(c);
    }
    bytes.truncate(n);
    return bytes;
}

QString fromCodePage(QByteArrayView bytes)
{
    const CharTable& table = charTable();
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = table[in[i]];
    return text;
}

const CodePageFoldTable& codePageFoldTable()
{
    static const CodePageFoldTable table = buildFoldTable();
    return table;
}

void foldCodePage(QByteArrayView bytes, char* out)
{
    const CodePageFoldTable& table = codePageFoldTable();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();

    // Catalogue text is mostly ASCII. Eight bytes without a byte above 127
    // fold at once: in each byte, adding 0x3F sets the top bit from 'A' up,
    // adding 0x25 sets it from '[' up (no byte carries into the next), so
    // the bytes 'A'..'Z' get 0x20 added. The table gives the same answer for
    // those bytes; every other block goes through the table.
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kTopBits = 0x80 * kOnes;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, in + i, 8);
        if (word & kTopBits) {
            for (qsizetype j = i; j < i + 8; ++j)
                out[j] = static_cast<char>(table[in[j]]);
            continue;
        }
        const std::uint64_t fromA = word + (0x80 - 'A') * kOnes;
        const std::uint64_t pastZ = word + (0x80 - 'Z' - 1) * kOnes;
        word |= (fromA & ~pastZ & kTopBits) >> 2;
        std::memcpy(out + i, &word, 8);
    }
    for (; i < size; ++i)
        out[i] = static_cast<char>(table[in[i]]);
}

QByteArray foldedCodePage(QByteArrayView bytes)
{
    QByteArray out(bytes.size(), Qt::Uninitialized);
    foldCodePage(bytes, out.data());
    return out;
}

}  // namespace platform
