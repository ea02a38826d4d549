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
// Lines come back as the file's bytes, without their line end.
//
// The file is open from open() to close() (or the reader's end) and no
// longer.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <limits>
#include <memory>

namespace platform {

class SequentialFile
{
public:
    static constexpr qsizetype kChunkSize = 64 * 1024;

    enum class Opened {
        Yes,
        Failed,      // the system refused; error() tells why
        Folder,      // a folder stands at the path
        NotAFile,    // neither a folder nor a regular file (a device, a pipe)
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

    // True when no line is left, and when reading has failed or stopped.
    // Reads on when it has to look.
    bool eof();

    // The next line, without its line end; empty at the end of the file.
    // A line longer than maxBytes is not read further: the result is empty
    // and lineTooLong() is set, and no line follows. The view stays valid
    // until the next call.
    QByteArrayView lineInput(qsizetype maxBytes = std::numeric_limits<qsizetype>::max());
    bool lineTooLong() const { return tooLong_; }

    // The errno of a failed read (0 when none failed). A line that a failed
    // read cut off is not handed out.
    int readError() const { return readError_; }
    // The errno of a failed open.
    int openError() const { return openError_; }

    // Lines handed out by lineInput() since open(), empty lines included.
    qsizetype linesRead() const { return linesRead_; }

    void close();

private:
    bool fill();
    bool readChunk();

    int fd_ = -1;
    std::unique_ptr<char[]> chunk_;
    qsizetype pos_ = 0;
    qsizetype length_ = 0;
    QByteArray line_;  // a line that runs over chunk ends
    qint64 reportedSize_ = 0;
    qsizetype linesRead_ = 0;
    int openError_ = 0;
    int readError_ = 0;
    bool afterCr_ = false;
    bool ended_ = false;
    bool tooLong_ = false;
};

}  // namespace platform
