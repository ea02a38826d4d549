#include "CatalogueFloor.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace bench {

long CatalogueFloor::load(const char* path)
{
    bytes_.clear();
    ends_.assign(1, 0);
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // A CR at the end of one chunk and an LF at the start of the next are
    // one line end.
    bool afterCr = false;
    for (;;) {
        const ssize_t n = ::read(fd, chunk_.get(), kChunkSize);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            if (n < 0)
                return -1;
            break;
        }
        const char* p = chunk_.get();
        const char* const end = p + n;
        if (afterCr && *p == '\n')
            ++p;
        afterCr = false;
        while (p < end) {
            const auto* cr = static_cast<const char*>(std::memchr(p, '\r', std::size_t(end - p)));
            if (!cr) {
                bytes_.append(p, std::size_t(end - p));
                break;
            }
            bytes_.append(p, std::size_t(cr - p));
            endLine();
            p = cr + 1;
            if (p == end)
                afterCr = true;
            else if (*p == '\n')
                ++p;
        }
    }
    endLine();  // the last line needs no line end
    return long(count());
}

}  // namespace bench
