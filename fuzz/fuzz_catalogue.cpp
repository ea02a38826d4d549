// The catalogue loader, as the category click calls it: every input is a
// catalogue file, loaded by platform::loadCatalogue into a list box.
// Afterwards the list must hold exactly the file's non-empty lines, in order
// and unchanged, none with a CR in it, each decoded to one character a
// byte; the outcome's count must be the list's; a file of more than 32,767
// lines must fail with one report that names the file, with only the lines
// before the 32,768th in the list; any other file must load without one.
//
// The file lives in memory (memfd) and is opened by its path under
// /proc/self/fd, through the same open() and read() calls as a file on disk,
// so no input costs a file system write.
//
// Input: the file's bytes as they are, or, to reach the line limit from a
// short input, the tag "\0KVrep", a count (two bytes, little-endian) and a
// body that the file holds that many times over, as far as 80 KiB go: past
// the end of the reader's first 64 KiB chunk, and far enough for 32,768
// lines of up to a character and a line end each.

#include "FuzzSupport.h"

#include "platform/Catalogue.h"
#include "platform/ListBox.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr qsizetype kMaxLines = 32767;
constexpr qsizetype kMaxFileSize = qsizetype(80) << 10;
constexpr char kRepeatTag[] = {'\0', 'K', 'V', 'r', 'e', 'p'};
constexpr qsizetype kRepeatTagSize = qsizetype(sizeof kRepeatTag);

KVFUZZ_NO_COVERAGE constexpr std::uint32_t fnv1a(const char* bytes, qsizetype size)
{
    std::uint32_t hash = 2166136261u;
    for (qsizetype i = 0; i < size; ++i)
        hash = (hash ^ std::uint8_t(bytes[i])) * 16777619u;
    return hash;
}

// The tag is told by a hash of the input's first bytes, not by comparing
// them with it: libFuzzer learns the operands of comparisons and would put
// the tag into a large share of its inputs, each a catalogue of tens of
// thousands of lines that takes a hundred times as long as a short one.
// Long catalogues come from the seeds that hold the tag and their offspring.
KVFUZZ_NO_COVERAGE bool hasRepeatTag(QByteArrayView input)
{
    constexpr std::uint32_t kTagHash = fnv1a(kRepeatTag, kRepeatTagSize);
    return input.size() >= kRepeatTagSize && fnv1a(input.data(), kRepeatTagSize) == kTagHash;
}

struct Fixture {
    int fd = -1;
    QString path;
    platform::ListBox list;
};

Fixture* fixture = nullptr;

// Written over the last input, then cut to size, so the pages the file
// already has are used again.
KVFUZZ_NO_COVERAGE void writeFile(const QByteArray& bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t n = ::pwrite(fixture->fd, bytes.constData() + at, size_t(bytes.size() - at), off_t(at));
        kvfuzz::check(n > 0, "cannot write the catalogue");
        at += n;
    }
    kvfuzz::check(::ftruncate(fixture->fd, off_t(bytes.size())) == 0, "cannot cut the catalogue to size");
}

KVFUZZ_NO_COVERAGE QByteArray catalogueFrom(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!hasRepeatTag(input) || input.size() < kRepeatTagSize + 2)
        return input.toByteArray();
    const int times = std::uint8_t(input[kRepeatTagSize]) | std::uint8_t(input[kRepeatTagSize + 1]) << 8;
    const QByteArrayView body = input.sliced(kRepeatTagSize + 2);
    // As many whole bodies as fit, made by doubling.
    const qsizetype copies = body.isEmpty() ? 0 : std::min<qsizetype>(times, kMaxFileSize / body.size());
    const qsizetype fileSize = copies * body.size();
    QByteArray file;
    file.reserve(fileSize);
    if (copies > 0)
        file.append(body);
    while (file.size() < fileSize)
        file.append(QByteArrayView(file).first(std::min(file.size(), fileSize - file.size())));
    return file;
}

struct Lines {
    qsizetype lines = 0;
    qsizetype entries = 0;
    bool tooMany = false;
};

template <typename Entry>
KVFUZZ_NO_COVERAGE Lines readLines(const QByteArray& file, Entry&& entry)
{
    Lines read;
    const char* p = file.constData();
    const char* const end = p + file.size();
    while (p < end) {
        const auto* cr = static_cast<const char*>(std::memchr(p, '\r', size_t(end - p)));
        const char* const lineEnd = cr ? cr : end;
        if (++read.lines > kMaxLines) {
            read.tooMany = true;
            return read;
        }
        if (lineEnd > p)
            entry(read.entries++, QByteArrayView(p, lineEnd - p));
        if (!cr)
            break;
        p = cr + 1;
        if (p < end && *p == '\n')
            ++p;
    }
    return read;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kvfuzz::startApplication();
    fixture = new Fixture;
    fixture->fd = ::memfd_create("Story.dat", MFD_CLOEXEC);
    kvfuzz::check(fixture->fd >= 0, "no file in memory");
    fixture->path = QStringLiteral("/proc/self/fd/%1").arg(fixture->fd);
    return 0;
}

extern "C" KVFUZZ_NO_COVERAGE int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray file = catalogueFrom(data, size);
    writeFile(file);
    platform::ListBox& list = fixture->list;
    // The list holds what an earlier input left, as it does before a click.
    list.clear();
    const platform::CatalogueLoad load = platform::loadCatalogue(list, fixture->path);

    // Entry by entry as the lines come; a detail is made only for a
    // broken one.
    const platform::EntryStore& store = list.entries().store();
    const int count = list.listCount();
    const Lines expected = readLines(file, [&](qsizetype i, QByteArrayView line) KVFUZZ_NO_COVERAGE {
        if (i >= count)
            kvfuzz::fail("a line is missing from the list", "line " + QByteArray::number(i));
        const QByteArrayView entry = store.bytes(i);
        if (entry != line)
            kvfuzz::fail("entry differs from its line", "entry " + QByteArray::number(i));
        if (entry.isEmpty() || entry.contains('\r'))
            kvfuzz::fail("empty entry or CR in an entry", "entry " + QByteArray::number(i));
        // Decoding is the same for every entry; a few of them show it.
        if ((i < 64 || i == count - 1) && list.list(int(i)).size() != entry.size())
            kvfuzz::fail("entry text is not one character a byte", "entry " + QByteArray::number(i));
    });
    if (count != expected.entries)
        kvfuzz::fail("wrong number of entries",
                     QByteArray::number(count) + " instead of " + QByteArray::number(expected.entries));
    if (load.entries != count)
        kvfuzz::fail("the outcome's count disagrees with the list");
    if (load.failed() != expected.tooMany || load.report.isEmpty() == expected.tooMany)
        kvfuzz::fail("wrong outcome", load.report.toUtf8());
    if (expected.tooMany) {
        if (load.failure != platform::CatalogueLoad::Failure::TooManyLines)
            kvfuzz::fail("wrong failure", load.report.toUtf8());
        const QString name = fixture->path.mid(fixture->path.lastIndexOf(QLatin1Char('/')) + 1);
        if (!load.report.contains(QStringLiteral("„%1“").arg(name)))
            kvfuzz::fail("the report does not name the file", load.report.toUtf8());
    }
    kvfuzz::check(list.listIndex() == -1, "a fresh list has a current entry");
    return 0;
}
