#include "platform/EntryStore.h"

#include "platform/CodePage.h"

#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

EntryStore::EntryStore()
    : ends_{0}
{
}

void EntryStore::clear()
{
    const size_t held = bytes_.capacity() + foldedCapacity_ + ends_.capacity() * sizeof(qsizetype);
    if (held <= kKeptOnClearBytes) {
        // Kept for the next fill: memory touched afresh costs a page fault
        // a page, which on some machines is most of a load's time.
        bytes_.clear();
        ends_.assign(1, 0);
        return;
    }
    std::string().swap(bytes_);
    folded_.reset();
    foldedCapacity_ = 0;
    std::vector<qsizetype>{0}.swap(ends_);
    giveBackFreedMemory();
}

void EntryStore::reserve(qsizetype entries, qsizetype bytes)
{
    ends_.reserve(size_t(entries) + 1);
    bytes_.reserve(size_t(bytes));
    growFolded(size_t(bytes));
}

void EntryStore::growFolded(size_t capacity)
{
    if (capacity <= foldedCapacity_)
        return;
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (const auto used = size_t(ends_.back()); used > 0)
        std::memcpy(grown.get(), folded_.get(), used);
    folded_ = std::move(grown);
    foldedCapacity_ = capacity;
}

void EntryStore::append(QByteArrayView codePageBytes)
{
    appendPart(codePageBytes);
    endEntry();
}

void EntryStore::appendPart(QByteArrayView codePageBytes)
{
    bytes_.append(codePageBytes.data(), size_t(codePageBytes.size()));
}

void EntryStore::endEntry()
{
    const auto at = size_t(ends_.back());
    const size_t size = bytes_.size() - at;
    if (bytes_.size() > foldedCapacity_)
        growFolded(bytes_.capacity());
    foldCodePage(QByteArrayView(bytes_.data() + at, qsizetype(size)), folded_.get() + at);
    ends_.push_back(qsizetype(bytes_.size()));
}

void EntryStore::dropPartialEntry()
{
    bytes_.resize(size_t(ends_.back()));
    // What a long partial entry took is given back; the entries stay.
    if (bytes_.capacity() - bytes_.size() >= kTrimAfterBytes) {
        bytes_.shrink_to_fit();
        giveBackFreedMemory();
    }
}

// The C library keeps freed blocks below its mapping threshold (which grows
// with the blocks it has given back) for the process: after a large
// catalogue, many megabytes that the next, smaller one never needs.
void EntryStore::giveBackFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

QByteArrayView EntryStore::bytes(qsizetype i) const
{
    if (i < 0 || i >= count())
        return QByteArrayView();
    return QByteArrayView(bytes_.data() + ends_[i], ends_[i + 1] - ends_[i]);
}

QString EntryStore::text(qsizetype i) const
{
    return fromCodePage(bytes(i));
}

qsizetype EntryStore::find(QByteArrayView text, qsizetype start, Match match) const
{
    const qsizetype n = count();
    if (n == 0)
        return -1;
    if (start < 0 || start >= n)
        start = -1;

    const QByteArray key = foldedCodePage(text);
    const char* keyData = key.constData();
    const qsizetype keySize = key.size();
    const char* folded = folded_.get();
    const qsizetype* ends = ends_.data();
    const bool whole = match == Match::Whole;

    auto matches = [&](qsizetype i) {
        const qsizetype size = ends[i + 1] - ends[i];
        if (whole ? size != keySize : size < keySize)
            return false;
        return keySize == 0 || std::memcmp(folded + ends[i], keyData, size_t(keySize)) == 0;
    };

    for (qsizetype i = start + 1; i < n; ++i) {
        if (matches(i))
            return i;
    }
    for (qsizetype i = 0; i <= start; ++i) {
        if (matches(i))
            return i;
    }
    return -1;
}

}  // namespace platform
