#include "platform/SystemError.h"

#include <QByteArray>

#include <cerrno>
#include <cstring>

#include <iconv.h>
#include <langinfo.h>

namespace platform {
namespace {

// strerror_r() comes in two kinds: the GNU one (glibc, C++) returns the
// text, which may or may not lie in the buffer; the POSIX one fills the
// buffer and returns a status.
[[maybe_unused]] const char* textOf(const char* result, const char*)
{
    return result;
}
[[maybe_unused]] const char* textOf(int result, const char* buffer)
{
    return result == 0 ? buffer : "";
}

// Bytes of the locale's encoding as UTF-8; bytes that do not decode are
// left out of the text. Empty where iconv does not know the encoding.
QByteArray toUtf8(const char* bytes, const char* encoding)
{
    const iconv_t converter = ::iconv_open("UTF-8", encoding);
    if (converter == iconv_t(-1))
        return {};
    size_t left = std::strlen(bytes);
    // A character of any encoding takes at most 4 bytes of UTF-8.
    QByteArray utf8(qsizetype(left) * 4, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes);
    char* out = utf8.data();
    size_t room = size_t(utf8.size());
    while (left > 0 && ::iconv(converter, &in, &left, &out, &room) == size_t(-1)) {
        if (errno != EILSEQ && errno != EINVAL)
            break;
        ++in;
        --left;
    }
    ::iconv_close(converter);
    utf8.truncate(out - utf8.data());
    return utf8;
}

}  // namespace

QString systemErrorText(int error)
{
    char buffer[256] = {};
    const char* text = textOf(::strerror_r(error, buffer, sizeof buffer), buffer);
    const char* encoding = ::nl_langinfo(CODESET);
    if (std::strcmp(encoding, "UTF-8") == 0)
        return QString::fromUtf8(text);
    const QByteArray utf8 = toUtf8(text, encoding);
    return utf8.isEmpty() ? QString::fromLatin1(text) : QString::fromUtf8(utf8);
}

}  // namespace platform
