// The catalogue reader, through the real window: every input is written as
// a catalogue file and loaded by the click handler of a menu label, as a
// user's click loads it. Afterwards the list must hold exactly the file's
// non-empty lines, in order and unchanged, none with a CR in it; the count
// label must agree; a file of more than 32,767 lines must be reported, with
// only the lines before the 32,768th in the list. The list is then painted,
// so that the entries also go through the view once.
//
// Input: the file's bytes as they are, or, to reach the line limit from a
// short input, the tag "\0KVrep", a count (two bytes, little-endian) and a
// body that the file holds that many times over.

#include "FuzzSupport.h"

#include "platform/AppPath.h"
#include "platform/ErrorReport.h"
#include "platform/ListBox.h"
#include "window/ControlId.h"
#include "window/Kelvaron.h"
#include "window/Label.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

namespace {

constexpr qsizetype kMaxLines = 32767;
constexpr qsizetype kMaxFileSize = qsizetype(128) << 10;
constexpr char kRepeatTag[] = {'\0', 'K', 'V', 'r', 'e', 'p'};

struct Fixture
{
    QTemporaryDir dir;
    QStringList errors;
    Kelvaron* window = nullptr;
};

Fixture* fixture = nullptr;

QByteArray catalogueFrom(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArrayView tag(kRepeatTag, sizeof kRepeatTag);
    if (!input.startsWith(tag) || input.size() < tag.size() + 2)
        return input.toByteArray();
    const int times = std::uint8_t(input[tag.size()]) | std::uint8_t(input[tag.size() + 1]) << 8;
    const QByteArrayView body = input.sliced(tag.size() + 2);
    QByteArray file;
    for (int i = 0; i < times && file.size() + body.size() <= kMaxFileSize; ++i)
        file += body;
    return file;
}

struct Expected
{
    std::vector<QByteArrayView> entries;  // into the file's bytes
    qsizetype lines = 0;
    bool tooMany = false;
};

// The file format, one byte at a time: a CR ends a line and an LF right
// after it belongs to that line end; every other byte is text. A file's last
// line needs no line end.
Expected linesOf(const QByteArray& file)
{
    Expected e;
    qsizetype lineStart = 0;
    qsizetype lineLength = 0;
    auto endLine = [&] {
        if (++e.lines > kMaxLines) {
            e.tooMany = true;
            return false;
        }
        if (lineLength > 0)
            e.entries.push_back(QByteArrayView(file.constData() + lineStart, lineLength));
        lineLength = 0;
        return true;
    };
    bool afterCr = false;
    for (qsizetype i = 0; i < file.size(); ++i) {
        const char c = file[i];
        if (afterCr && c == '\n') {
            afterCr = false;
            continue;
        }
        afterCr = c == '\r';
        if (afterCr) {
            if (!endLine())
                return e;
        } else {
            if (lineLength++ == 0)
                lineStart = i;
        }
    }
    if (lineLength > 0)
        endLine();
    return e;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kvfuzz::startApplication();
    fixture = new Fixture;
    kvfuzz::check(fixture->dir.isValid() && QDir(fixture->dir.path()).mkdir(QStringLiteral("Data")),
                  "no temporary program folder");
    platform::setAppPathForTesting(fixture->dir.path());
    platform::setErrorSink([](const QString& message) { fixture->errors << message; });
    fixture->window = new Kelvaron;
    fixture->window->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray file = catalogueFrom(data, size);
    {
        QFile out(fixture->dir.path() + QStringLiteral("/Data/Story.dat"));
        kvfuzz::check(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(file) == file.size(),
                      "cannot write the catalogue");
    }
    fixture->errors.clear();
    Kelvaron& w = *fixture->window;
    emit w.label(ControlId::lblStory)->click();

    const Expected expected = linesOf(file);
    platform::ListBox& list = *w.lstSeznam();
    const platform::EntryStore& store = list.entries().store();

    kvfuzz::check(fixture->errors.size() == (expected.tooMany ? 1 : 0), "wrong number of error reports",
                  fixture->errors.join(QLatin1Char('\n')).toUtf8());
    if (expected.tooMany)
        kvfuzz::check(fixture->errors.first().contains(QStringLiteral("Story.dat")),
                      "the report does not name the file", fixture->errors.first().toUtf8());
    kvfuzz::check(list.listCount() == qsizetype(expected.entries.size()), "wrong number of entries",
                  QByteArray::number(list.listCount()) + " instead of "
                      + QByteArray::number(qsizetype(expected.entries.size())));
    kvfuzz::check(list.listCount() <= kMaxLines, "more entries than lines allowed");
    for (int i = 0; i < list.listCount(); ++i) {
        const QByteArrayView entry = store.bytes(i);
        kvfuzz::check(entry == expected.entries[size_t(i)], "entry differs from its line",
                      "entry " + QByteArray::number(i));
        kvfuzz::check(!entry.isEmpty() && !entry.contains('\r'), "empty entry or CR in an entry");
        // Decoding is the same for every entry; a few of them show it.
        if (i < 64 || i == list.listCount() - 1)
            kvfuzz::check(list.list(i).size() == entry.size(), "entry text is not one character a byte");
    }
    kvfuzz::check(w.label(ControlId::lblKolik)->caption() == QString::number(list.listCount()),
                  "count label disagrees with the list");
    kvfuzz::check(list.listIndex() == -1, "a fresh list has a current entry");

    // Paint what the list shows.
    (void)list.viewport()->grab();
    return 0;
}
