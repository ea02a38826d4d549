/*
 * The constructor makes a folder with a "calls" subfolder and, for a non-empty script, an
 * executable xdg-open, and puts that folder on PATH; the destructor restores the saved PATH.
 */
#include "Opener.h"

#include "SetUp.h"

#include "window/BuildTexts.h"

#include <QDir>
#include <QFile>

const QByteArray kMailTarget = QByteArray("mailto:") + AuthorMailAddress
                               + "?subject=N\xc3\xa1vrh_na_vylep\xc5\xa1"
                                 "en\xc3\xad";
const QByteArray kWebTarget = QByteArray("http://") + WebHost;

// Each call first writes part.<pid> beside the script, outside calls/, so calls() never lists a
// file that is still being written.
const QByteArray Opener::kRecording =
    "#!/bin/sh\n"
    "d=${0%/*}\n"
    "{ printf '%s\\n' \"$#\"; for a do printf '%s\\0' \"$a\"; done; } > \"$d/part.$$\"\n"
    "mv \"$d/part.$$\" \"$d/calls/$$\"\n";

Opener::Opener(const QByteArray& script, bool keepPath)
    : oldPath_(qgetenv("PATH"))
{
    if (!dir_.isValid() || !QDir(dir_.path()).mkdir(QStringLiteral("calls")))
        setUpFailed(QStringLiteral("no folder for the opener: ") + dir_.errorString());
    if (!script.isEmpty()) {
        const QString opener = dir_.filePath(QStringLiteral("xdg-open"));
        writeFile(opener, script);
        if (!QFile::setPermissions(opener, QFile::permissions(opener) | QFile::ExeOwner))
            setUpFailed(QStringLiteral("cannot make the opener executable"));
    }
    // With /tmp/x and an old PATH of /usr/bin this gives "/tmp/x:/usr/bin"; without keepPath, PATH
    // is "/tmp/x" alone, so no other xdg-open can be found.
    qputenv("PATH", QFile::encodeName(dir_.path()) + (keepPath ? ":" + oldPath_ : QByteArray()));
}

Opener::~Opener()
{
    qputenv("PATH", oldPath_);
}

QList<QByteArrayList> Opener::calls() const
{
    QList<QByteArrayList> all;
    const QDir calls(dir_.filePath(QStringLiteral("calls")));
    for (const QString& name : calls.entryList(QDir::Files)) {
        QFile file(calls.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray count = file.readLine().trimmed();
        // "a\0b\0" splits into a, b and an empty piece, which is dropped next; a call with no
        // arguments leaves an empty list, matching a count of 0.
        QByteArrayList args = file.readAll().split('\0');
        args.removeLast();  // after the last NUL
        // A count of 3 over two arguments puts "?3" first.
        if (count.toInt() != args.size())
            args.prepend("?" + count);
        all << args;
    }
    return all;
}

int callsOf(const QList<QByteArrayList>& calls, const QByteArray& target)
{
    // Whole lists are compared, so a call with extra arguments or a "?" marker isn't counted.
    return int(calls.count(QByteArrayList{target}));
}
