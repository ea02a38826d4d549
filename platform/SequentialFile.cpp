#include "platform/SequentialFile.h"

#include "platform/FileName.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Makes a system call again while a signal interrupts it (EINTR), but not
// for ever: a file system that answers every call so (a FUSE file system
// can) would hold the window for good. After kInterruptionRetries retries
// in a row the call fails with EINTR, as any other failure.
template <typename Call>
auto retryInterrupted(Call call)
{
    auto result = call();
    for (int retries = 0; result < 0 && errno == EINTR && retries < SequentialFile::kInterruptionRetries; ++retries)
        result = call();
    return result;
}

}  // namespace

SequentialFile::Opened SequentialFile::open(const QString& path)
{
    close();
    openError_ = 0;
    // Without blocking, so that a pipe in place of the file does not hold
    // the window until a writer comes; a regular file reads the same.
    const QByteArray name = encodeFileName(path);
    const int fd =
        retryInterrupted([&name] { return ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK); });
    if (fd < 0) {
        openError_ = errno;
        return Opened::Failed;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        openError_ = errno;
        ::close(fd);
        return Opened::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return S_ISDIR(info.st_mode) ? Opened::Folder : Opened::NotAFile;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        openError_ = errno;
        ::close(fd);
        return Opened::Failed;
    }
    fd_ = fd;
    reportedSize_ = info.st_size;
    return Opened::Yes;
}

void SequentialFile::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    pos_ = length_ = 0;
    reportedSize_ = 0;
    readError_ = 0;
    inLine_ = afterCr_ = ended_ = false;
}

// One more chunk into the buffer; false at the end of the file or when the
// read fails (readError_ then holds why).
bool SequentialFile::readChunk()
{
    const ssize_t n = retryInterrupted([this] { return ::read(fd_, chunk_, size_t(kChunkSize)); });
    pos_ = 0;
    length_ = n > 0 ? qsizetype(n) : 0;
    if (n < 0)
        readError_ = errno;
    if (n <= 0)
        ended_ = true;
    return n > 0;
}

// Makes the next byte of the file the first unread byte of the buffer,
// past the LF of a CR LF; false when there is none.
bool SequentialFile::fill()
{
    if (fd_ < 0 || ended_)
        return false;
    for (;;) {
        if (pos_ == length_ && !readChunk())
            return false;
        if (afterCr_) {
            afterCr_ = false;
            if (chunk_[size_t(pos_)] == '\n') {
                ++pos_;
                continue;
            }
        }
        return true;
    }
}

QByteArrayView SequentialFile::linePiece(bool& lineEnded)
{
    lineEnded = true;
    if (!inLine_) {
        if (!nextByteReady())
            return {};
        inLine_ = true;
    } else if (pos_ == length_ && !readChunk()) {
        inLine_ = false;
        return {};
    }
    const char* begin = chunk_ + pos_;
    const qsizetype left = length_ - pos_;
    const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', size_t(left)));
    if (!cr) {
        pos_ = length_;
        lineEnded = false;
        return QByteArrayView(begin, left);
    }
    pos_ += cr - begin + 1;
    afterCr_ = true;
    inLine_ = false;
    return QByteArrayView(begin, cr - begin);
}

}  // namespace platform
