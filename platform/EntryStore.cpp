#include "platform/EntryStore.h"

#include "platform/CodePage.h"

#include <array>

namespace platform {

void EntryStore::clear()
{
    size_ = 0;
    count_ = 0;
    // Kept for the next fill where it is small: memory touched afresh
    // costs a page fault a page, which on some machines is most of a
    // load's time.
    if (text_.capacity() + ends_.capacity() > kKeptOnClearBytes) {
        text_.release();
        ends_.release();
    }
    text_.markUsed(0);
    ends_.markUsed(0);
}

void EntryStore::append(QByteArrayView codePageBytes)
{
    appendPart(codePageBytes);
    endEntry();
}

void EntryStore::dropPartialEntry()
{
    size_ = entriesEnd();
    // What a long partial entry took is given back; the entries stay.
    if (text_.capacity() - size_ >= kTrimAfterBytes)
        text_.shrinkTo(size_);
    text_.markUsed(size_);
}

QByteArrayView EntryStore::bytes(qsizetype i) const
{
    if (i < 0 || i >= count_)
        return QByteArrayView();
    const std::size_t at = begin(i);
    return QByteArrayView(text_.data() + at, qsizetype(ends()[i] - at));
}

QString EntryStore::text(qsizetype i) const
{
    return fromCodePage(bytes(i));
}

qsizetype EntryStore::find(QByteArrayView text, qsizetype start, Match match) const
{
    const qsizetype n = count_;
    if (n == 0)
        return -1;
    if (start < 0 || start >= n)
        start = -1;

    const QByteArray key = foldedCodePage(text);
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.constData());
    const auto keySize = std::size_t(key.size());
    const CodePageFoldTable& fold = codePageFoldTable();
    // The bytes an entry may begin with: those that fold to the key's
    // first byte. Most entries are rejected on that byte alone.
    std::array<bool, 256> firstByte{};
    for (std::size_t b = 0; keySize > 0 && b < 256; ++b)
        firstByte[b] = fold[b] == keyBytes[0];
    const auto* entries = reinterpret_cast<const unsigned char*>(text_.data());
    const Offset* ends = this->ends();
    const bool whole = match == Match::Whole;

    // Entries `from` to `to` - 1, in order.
    auto findIn = [&](qsizetype from, qsizetype to) -> qsizetype {
        std::size_t at = begin(from);
        for (qsizetype i = from; i < to; at = ends[i++]) {
            const std::size_t size = ends[i] - at;
            if (whole ? size != keySize : size < keySize)
                continue;
            if (keySize == 0)
                return i;
            const unsigned char* entry = entries + at;
            if (!firstByte[entry[0]])
                continue;
            std::size_t j = 1;
            while (j < keySize && fold[entry[j]] == keyBytes[j])
                ++j;
            if (j == keySize)
                return i;
        }
        return -1;
    };

    const qsizetype after = findIn(start + 1, n);
    return after >= 0 ? after : findIn(0, start + 1);
}

}  // namespace platform
