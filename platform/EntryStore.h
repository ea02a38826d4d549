#pragma once

// The entries of a list control, kept as their code-page bytes.
//
// All entries share one byte buffer, each kept once, as it came, with the
// offset where each ends beside it. A find compares through the code
// page's fold table, so case is ignored without a folded copy; text is
// decoded only when an entry is asked for as a QString.
//
// Memory is taken as entries come (see PageBuffer); a store that can't
// grow throws std::bad_alloc from the call that asked for more and is left
// as it was before that call. A store holds less than 4 GiB of text.

#include "platform/PageBuffer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

namespace platform {

class EntryStore {
public:
    enum class Match { Prefix, Whole };

    // Keeps the memory of a store of a few MiB for the next fill; more is
    // given back.
    void clear();
    void append(QByteArrayView codePageBytes);

    // An entry can also come in parts, as a line comes from a file: its
    // bytes piece by piece, then endEntry() makes them one entry (an empty
    // one too), or dropPartialEntry() forgets them. Until then they are no
    // entry.
    void appendPart(QByteArrayView codePageBytes)
    {
        const auto size = std::size_t(codePageBytes.size());
        if (size == 0)
            return;
        if (size > kMaxTextBytes - size_)
            throw std::bad_alloc();
        text_.growTo(size_ + size);
        text_.markUsed(size_ + size);
        std::memcpy(text_.data() + size_, codePageBytes.data(), size);
        size_ += size;
    }
    qsizetype partialSize() const { return qsizetype(size_ - entriesEnd()); }
    void endEntry()
    {
        const std::size_t used = std::size_t(count_ + 1) * sizeof(Offset);
        ends_.growTo(used);
        ends_.markUsed(used);
        reinterpret_cast<Offset*>(ends_.data())[count_] = Offset(size_);
        ++count_;
    }
    void dropPartialEntry();

    qsizetype count() const { return count_; }
    bool isEmpty() const { return count_ == 0; }

    // Entry i as stored, and decoded. Out of range gives an empty result.
    QByteArrayView bytes(qsizetype i) const;
    QString text(qsizetype i) const;

    // The first entry that begins with (Prefix) or equals (Whole) `text`,
    // ignoring case, or -1. Tried from the entry after `start` to the last,
    // then from the first up to and including `start`. A start outside
    // 0..count()-1 (-1 among them) tries all entries from the first.
    qsizetype find(QByteArrayView text, qsizetype start, Match match) const;

private:
    using Offset = std::uint32_t;
    static constexpr std::size_t kMaxTextBytes = std::numeric_limits<Offset>::max();
    static constexpr std::size_t kKeptOnClearBytes = std::size_t(4) << 20;
    static constexpr std::size_t kTrimAfterBytes = std::size_t(1) << 20;

    const Offset* ends() const { return reinterpret_cast<const Offset*>(ends_.data()); }
    // Where entry i begins, and where the last whole entry ends.
    std::size_t begin(qsizetype i) const { return i == 0 ? 0 : ends()[i - 1]; }
    std::size_t entriesEnd() const { return begin(count_); }

    // The entries' bytes, [0, size_), one after another.
    PageBuffer text_;
    std::size_t size_ = 0;
    // Entry i ends at ends()[i] in text_ (and the next one begins there).
    PageBuffer ends_;
    qsizetype count_ = 0;
};

}  // namespace platform
