#pragma once

// The entries of a list control, kept as their code-page bytes.
//
// All entries share one byte buffer, each kept once, as it came. A find
// compares through the code page's fold table, so case is ignored without
// a folded copy; text is decoded only when an entry is asked for as a
// QString.
//
// Memory is taken as entries come, growing the buffer in steps; a store
// that can't grow throws std::bad_alloc from the call that asked for more
// and is left as it was before that call.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <vector>

namespace platform {

class EntryStore {
public:
    enum class Match { Prefix, Whole };

    EntryStore();
    ~EntryStore();
    EntryStore(const EntryStore&) = delete;
    EntryStore& operator=(const EntryStore&) = delete;

    // Keeps the memory of a store of a few MiB for the next fill; more is
    // given back, to the system too.
    void clear();
    void append(QByteArrayView codePageBytes);

    // An entry can also come in parts, as a line comes from a file: its
    // bytes piece by piece, then endEntry() makes them one entry (an empty
    // one too), or dropPartialEntry() forgets them. Until then they are no
    // entry.
    void appendPart(QByteArrayView codePageBytes);
    qsizetype partialSize() const { return qsizetype(size_) - ends_.back(); }
    void endEntry();
    void dropPartialEntry();

    qsizetype count() const { return qsizetype(ends_.size()) - 1; }
    bool isEmpty() const { return count() == 0; }

    // Entry i as stored, and decoded. Out of range gives an empty result.
    QByteArrayView bytes(qsizetype i) const;
    QString text(qsizetype i) const;

    // The first entry that begins with (Prefix) or equals (Whole) `text`,
    // ignoring case, or -1. Tried from the entry after `start` to the last,
    // then from the first up to and including `start`. A start outside
    // 0..count()-1 (-1 among them) tries all entries from the first.
    qsizetype find(QByteArrayView text, qsizetype start, Match match) const;

private:
    static constexpr size_t kFirstCapacity = size_t(64) << 10;
    static constexpr size_t kKeptOnClearBytes = size_t(4) << 20;
    static constexpr size_t kTrimAfterBytes = size_t(1) << 20;
    static void giveBackFreedMemory();
    void reallocate(size_t capacity);
    void releaseText();

    // The entries' bytes, one after another: [0, size_) of capacity_. A
    // malloc'd block, so that a large one grows in place of itself (the
    // system moves its pages) instead of being copied beside itself.
    char* text_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
    // Entry i is [ends_[i], ends_[i + 1]) of text_.
    std::vector<qsizetype> ends_;
};

}  // namespace platform
