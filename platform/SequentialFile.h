#pragma once

// Sequential reading of a text file, one line at a time, as the catalogue
// files are read.
//
// The file is read as a stream: fixed chunks, one read() after another,
// until the system says the file has ended; its size as the file system
// reports it plays no part in how much is read. Every read is checked, so a
// read error is never taken for the end of the file. Lines:
// - CR LF is one line end (also where CR ends one chunk and LF begins the
//   next), and so is a CR alone;
// - an LF that does not follow a CR is part of the line's text;
// - the last line needs no line end, and a line end at the very end of the
//   file opens no further line;
// - an empty line comes back as an empty line (the caller decides what to
//   do with it); every other byte, NUL and 26 among them, is text.
// Lines come back as the file's bytes, without their line end, in pieces
// where they run over the end of a chunk (see linePiece()).
//
// The file is open from open() to close() (or the reader's end) and no
// longer.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

class SequentialFile {
public:
    static constexpr qsizetype kChunkSize = 64 * 1024;
    // How often an open() or a read() that a signal interrupts is made
    // again in a row before it counts as failed (with EINTR).
    static constexpr int kInterruptionRetries = 100;

    enum class Opened {
        Yes,
        Failed,    // the system refused; openError() tells why
        Folder,    // a folder stands at the path
        NotAFile,  // neither a folder nor a regular file (a device, a pipe)
    };

    SequentialFile() = default;
    ~SequentialFile() { close(); }
    SequentialFile(const SequentialFile&) = delete;
    SequentialFile& operator=(const SequentialFile&) = delete;

    // Opens a regular file for reading; the path is encoded as FileName.h
    // tells. Anything else is refused without a byte read from it.
    Opened open(const QString& path);
    bool isOpen() const { return fd_ >= 0; }
    // The file's size as the file system reports it when opened: a hint
    // for making room, nothing more.
    qint64 reportedSize() const { return reportedSize_; }

    // True when no line is left, and when a read has failed. Reads on
    // when it has to look.
    bool eof() { return !nextByteReady(); }

    // The next piece of the current line, or of the next line when the
    // last one has ended: the line's bytes up to its line end or up to the
    // end of what has been read so far, without the line end. lineEnded
    // tells whether the line ends with this piece; a line that runs over a
    // chunk end comes in several pieces, and the last of them may be empty.
    // A read error also ends the line (see readError()). The view stays
    // valid until the next call.
    QByteArrayView linePiece(bool& lineEnded);

    // The errno of a failed read (0 when none failed). What was read
    // before it stays valid; nothing follows it.
    int readError() const { return readError_; }
    // The errno of a failed open.
    int openError() const { return openError_; }

    void close();

private:
    // Whether an unread byte of the file is there (past the LF of a CR LF):
    // straight from the buffer where it holds one, else by fill().
    bool nextByteReady()
    {
        if (afterCr_ && pos_ < length_) {
            afterCr_ = false;
            if (chunk_[pos_] == '\n')
                ++pos_;
        }
        return (pos_ < length_ && !afterCr_) || fill();
    }
    bool fill();
    bool readChunk();

    int fd_ = -1;
    // Part of the reader itself (on the caller's stack, for a reader made
    // there), so opening a file allocates nothing and reuses memory that is
    // already there; read() fills only what it reads.
    char chunk_[kChunkSize];
    qsizetype pos_ = 0;
    qsizetype length_ = 0;
    qint64 reportedSize_ = 0;
    int openError_ = 0;
    int readError_ = 0;
    bool inLine_ = false;
    bool afterCr_ = false;
    bool ended_ = false;
};

}  // namespace platform
