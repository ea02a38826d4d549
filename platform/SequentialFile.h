#pragma once

// Sequential reading of a text file, one line at a time, as the catalogue
// files are read.
//
// open() reads the whole file and closes it again at once, so no file stays
// open however the reader is left. Lines then come from memory:
// - CR LF is one line end, and so is a CR alone;
// - an LF that does not follow a CR is part of the line's text;
// - the last line needs no line end, and a line end at the very end of the
//   file opens no further line;
// - an empty line comes back as an empty line (the caller decides what to
//   do with it); every other byte, NUL and 26 among them, is text.
// Lines come back as the file's bytes, without their line end.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

class SequentialFile
{
public:
    SequentialFile() = default;
    ~SequentialFile() { close(); }
    SequentialFile(const SequentialFile&) = delete;
    SequentialFile& operator=(const SequentialFile&) = delete;

    // Opens the file for reading. On failure (missing file or folder, a
    // folder in place of the file, no permission, a read error) gives false
    // and, if `error` is given, the cause in words ("soubor neexistuje"),
    // for the caller to put into its report beside the file's name.
    bool open(const QString& path, QString* error = nullptr);
    bool isOpen() const { return open_; }

    // True when no line is left (also when nothing is open).
    bool eof() const { return !open_ || pos_ >= data_.size(); }

    // The next line, without its line end; empty at the end of the file.
    // The view stays valid until close() or the next open().
    QByteArrayView lineInput();

    // Size of the file in bytes, e.g. to reserve room for its entries.
    qsizetype size() const { return data_.size(); }
    // How many lines the file holds at most (its line ends, plus one), so
    // that a reader can make room for them at once.
    qsizetype lineCountBound() const;

    // Lines handed out by lineInput() since open(), empty lines included.
    qsizetype linesRead() const { return linesRead_; }

    void close();

private:
    QByteArray data_;
    qsizetype pos_ = 0;
    qsizetype linesRead_ = 0;
    bool open_ = false;
};

}  // namespace platform
