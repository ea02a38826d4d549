#include "platform/EntryStore.h"

#include "platform/CodePage.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

EntryStore::EntryStore()
    : ends_{0}
{
}

EntryStore::~EntryStore()
{
    std::free(text_);
}

void EntryStore::clear()
{
    const size_t held = capacity_ + ends_.capacity() * sizeof(qsizetype);
    if (held <= kKeptOnClearBytes) {
        // Kept for the next fill: memory touched afresh costs a page fault
        // a page, which on some machines is most of a load's time.
        size_ = 0;
        ends_.assign(1, 0);
        return;
    }
    releaseText();
    std::vector<qsizetype>{0}.swap(ends_);
    giveBackFreedMemory();
}

void EntryStore::releaseText()
{
    std::free(text_);
    text_ = nullptr;
    size_ = capacity_ = 0;
}

// The buffer at `capacity` bytes (at least size_), or std::bad_alloc with
// the buffer as it was.
void EntryStore::reallocate(size_t capacity)
{
    if (capacity == 0) {
        releaseText();
        return;
    }
    void* grown = std::realloc(text_, capacity);
    if (!grown)
        throw std::bad_alloc();
    text_ = static_cast<char*>(grown);
    capacity_ = capacity;
}

void EntryStore::append(QByteArrayView codePageBytes)
{
    appendPart(codePageBytes);
    endEntry();
}

void EntryStore::appendPart(QByteArrayView codePageBytes)
{
    const auto size = size_t(codePageBytes.size());
    if (size > capacity_ - size_) {
        // Doubling: a catalogue's pieces are at most a chunk, so a store
        // never takes more than twice what it holds.
        size_t capacity = capacity_ == 0 ? kFirstCapacity : capacity_;
        while (capacity - size_ < size)
            capacity *= 2;
        reallocate(capacity);
    }
    if (size > 0)
        std::memcpy(text_ + size_, codePageBytes.data(), size);
    size_ += size;
}

void EntryStore::endEntry()
{
    ends_.push_back(qsizetype(size_));
}

void EntryStore::dropPartialEntry()
{
    size_ = size_t(ends_.back());
    // What a long partial entry took is given back; the entries stay.
    if (capacity_ - size_ >= kTrimAfterBytes) {
        try {
            reallocate(size_);
        } catch (const std::bad_alloc&) {
            // A smaller block that can't be had: the large one stays.
        }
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
    return QByteArrayView(text_ + ends_[size_t(i)], ends_[size_t(i) + 1] - ends_[size_t(i)]);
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
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.constData());
    const qsizetype keySize = key.size();
    const CodePageFoldTable& fold = codePageFoldTable();
    // The bytes an entry may begin with: those that fold to the key's
    // first byte. Most entries are rejected on that byte alone.
    std::array<bool, 256> firstByte{};
    for (int b = 0; keySize > 0 && b < 256; ++b)
        firstByte[size_t(b)] = fold[size_t(b)] == keyBytes[0];
    const auto* entryBytes = reinterpret_cast<const unsigned char*>(text_);
    const qsizetype* ends = ends_.data();
    const bool whole = match == Match::Whole;

    auto matches = [&](qsizetype i) {
        const qsizetype at = ends[i];
        const qsizetype size = ends[i + 1] - at;
        if (whole ? size != keySize : size < keySize)
            return false;
        if (keySize == 0)
            return true;
        const unsigned char* entry = entryBytes + at;
        if (!firstByte[entry[0]])
            return false;
        for (qsizetype j = 1; j < keySize; ++j) {
            if (fold[entry[j]] != keyBytes[j])
                return false;
        }
        return true;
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
