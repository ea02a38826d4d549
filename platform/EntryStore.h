#pragma once

// The entries of a list control, kept as their code-page bytes.
//
// All entries share one byte buffer, with a second buffer beside it that
// holds the same bytes case-folded (folded once, when the entry is added).
// A find therefore only compares folded bytes; text is decoded only when an
// entry is asked for as a QString.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace platform {

class EntryStore {
public:
    enum class Match { Prefix, Whole };

    EntryStore();

    // Keeps the memory of a store of a few MiB for the next fill; more is
    // given back, to the system too.
    void clear();
    void reserve(qsizetype entries, qsizetype bytes);
    void append(QByteArrayView codePageBytes);

    // An entry can also come in parts, as a line comes from a file: its
    // bytes piece by piece, then endEntry() makes them one entry (an empty
    // one too), or dropPartialEntry() forgets them. Until then they are no
    // entry.
    void appendPart(QByteArrayView codePageBytes);
    qsizetype partialSize() const { return qsizetype(bytes_.size()) - ends_.back(); }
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
    static constexpr size_t kKeptOnClearBytes = size_t(4) << 20;
    static constexpr size_t kTrimAfterBytes = size_t(1) << 20;
    static void giveBackFreedMemory();
    void growFolded(size_t capacity);

    std::string bytes_;
    // The whole entries of bytes_, folded. It grows without being cleared
    // first: every byte is written when its entry ends, before anything
    // reads it.
    std::unique_ptr<char[]> folded_;
    size_t foldedCapacity_ = 0;
    // Entry i is [ends_[i], ends_[i + 1]) in both buffers.
    std::vector<qsizetype> ends_;
};

}  // namespace platform
